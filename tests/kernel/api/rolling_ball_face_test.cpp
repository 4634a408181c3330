// Generic faces the host describes as rolling-ball blends: the face owns the
// spine edge it was given, whose tag number goes to the next primitive, and
// its surface is the tube of the ball's radius about the spine.

#include "host/kernel_host.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/geometry/rolling_ball_surface.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/rolling_ball_face.h"
#include "kernel/topology/set.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/host_world_fixture.h"
#include "tests/kernel/api/journal_capture.h"

#include <cmath>
#include <string>

namespace {

// The host's blend: its spine edge and radius.
struct blend {
    TPX_AG* spine = nullptr;
    double radius = 0.5;
} host_blend;

TPX_F_OUTCOME rolling_ball(TPX_AP*, TPX_AG*, int* flag, double* radius, TPX_AG** spine, TPX_F_SPINE_CURVE_TYPE*)
{
    *flag = 1;
    *radius = host_blend.radius;
    *spine = host_blend.spine;
    return TPX_F_OUTCOME_OK;
}

TPX_F_OUTCOME no_edge_type(TPX_AP*, TPX_AG*, TPX_EDGE_TYPE*)
{
    return TPX_F_OUTCOME_ERROR;
}

class rolling_ball_face : public test_support::host_world {
protected:
    void SetUp() override
    {
        host_world::SetUp();
        // The spine runs from (0, 0, 0) to (2, 0, 0).
        host::kernel_solid solid;
        solid.vertices = {{{0, 0, 0}}, {{2, 0, 0}}};
        solid.edges.push_back(host::kernel_edge{0, 1});
        host_blend = blend{host::kernel_host::ag(model.add(solid).edges[0]), 0.5};
        md = host::kernel_host::model_data_functions();
        md.generic_surface_is_rolling_ball = rolling_ball;
        TPX_MD_register_frustum_functions(base, &md);
    }
    TPX_face* add()
    {
        TPX_NODE* node = nullptr;
        EXPECT_EQ(TPX_MD_add_face(base, reinterpret_cast<TPX_AG*>(&host_face), &node, TPX_FACE_TYPE_GENERIC),
                  TPX_OUTCOME_OK);
        return node ? cast_TPX_face(node) : nullptr;
    }
    void journal()
    {
        file = capture.host_file();
        TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 3);
        world->application_data_checking = 1;
    }
    bool journal_has(const std::string& text) const { return capture.text.find(text) != std::string::npos; }

    TPX_MDF_register md{};
    int host_face = 0;
    journal_capture capture;
    TPX_FILE file{};
};

TEST_F(rolling_ball_face, the_face_owns_its_spine_and_gives_back_its_tag)
{
    TPX_face* face = add();
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->identify(), TPX_ROLLING_BALL_FACE);
    EXPECT_EQ(face->get_tag(), 1);
    EXPECT_EQ(face->corrupt_flags(), 0);
    auto* rolling = static_cast<TPX_rolling_ball_face*>(face);
    TPX_edge* spine = rolling->spine_edge();
    ASSERT_NE(spine, nullptr);
    EXPECT_EQ(spine->identify(), TPX_LINEAR_EDGE);
    EXPECT_TRUE(spine->is_rolling_ball_spine());
    EXPECT_EQ(world->edges.size(), 0);
    EXPECT_EQ(world->faces.size(), 1);
    EXPECT_TRUE(rolling->rolling_ball_surface()->rolling_ball());
    // The spine's number is issued again.
    EXPECT_EQ(world->new_tag(), 2);
}

TEST_F(rolling_ball_face, the_surface_is_the_tube_about_the_spine)
{
    TPX_face* face = add();
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->surface()->identify(), QV_ROLLING_BALL_SURFACE);
    // The spine line runs (u, 0, 0) at unit speed: every point lies at the
    // radius from the x axis, above the spine's point, and v turns about it.
    QV_vec3 first[1];
    ASSERT_TRUE(face->surface()->evaluate(0.25, 0.0, 0, first));
    for (const double u : {0.0, 0.25, 1.0})
        for (const double v : {0.0, 1.0, M_PI, 5.0}) {
            QV_vec3 at[1];
            ASSERT_TRUE(face->surface()->evaluate(u, v, 0, at));
            EXPECT_NEAR(at[0].x, u, 1e-12);
            EXPECT_NEAR(std::hypot(at[0].y, at[0].z), 0.5, 1e-12);
            if (u == 0.25) {
                // The angle between the two offsets from the axis is v.
                const double dot = at[0].y * first[0].y + at[0].z * first[0].z;
                EXPECT_NEAR(dot, 0.25 * std::cos(v), 1e-12) << v;
            }
        }
}

TEST_F(rolling_ball_face, a_face_joining_a_set_takes_its_spine_along)
{
    TPX_face* face = add();
    ASSERT_NE(face, nullptr);
    TPX_NODE* set_node = nullptr;
    host::kernel_solid& holder = model.add(host::kernel_solid{});
    ASSERT_EQ(TPX_MD_add_set(base, host::kernel_host::ag(holder), &set_node), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_move_to_set(base, face->get_tpx_node_int(), set_node), TPX_OUTCOME_OK);
    TPX_set* set = static_cast<TPX_set*>(cast_TPX_primitive(set_node));
    EXPECT_EQ(static_cast<TPX_rolling_ball_face*>(face)->spine_edge()->set(), set);
    EXPECT_EQ(set->num_generic_faces(), 1);
}

TEST_F(rolling_ball_face, failures_keep_the_face_corrupt_and_report_them)
{
    struct row {
        const char* what;
        bool spine_type_fails;
        double radius;
        const char* message;
        TPX_primitive_type kind;
    } rows[] = {
        {"spine type", true, 0.5, " failure to add rolling ball spine edge", TPX_GENERIC_FACE},
        {"zero radius", false, 0.0, " bad rolling ball surface parameterisation", TPX_ROLLING_BALL_FACE},
    };
    journal();
    for (const row& r : rows) {
        md.edge_type = r.spine_type_fails ? no_edge_type : host::kernel_host::model_data_functions().edge_type;
        TPX_MD_register_frustum_functions(base, &md);
        host_blend.radius = r.radius;
        TPX_face* face = add();
        ASSERT_NE(face, nullptr) << r.what;
        EXPECT_EQ(face->identify(), r.kind) << r.what;
        EXPECT_EQ(face->corrupt_flags(), TPX_CORRUPT_FACE_DATA) << r.what;
        EXPECT_TRUE(journal_has(std::string("face ") + "(TPX_AG = %")) << r.what;
        EXPECT_TRUE(journal_has(r.message)) << r.what << capture.text;
    }
    EXPECT_EQ(world->faces.size(), 2);
    EXPECT_EQ(world->edges.size(), 0);
}

} // namespace
