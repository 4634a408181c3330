// The uv data of surface arcs on host-evaluated faces: asked of the host
// once, ordered, classed along the parameter lines, and for the pieces of a
// compound edge taken from the compound edge's arc.

#include "kernel/api/tpx_callback_registry.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/freeform_surface.h"
#include "kernel/geometry/svec.h"
#include "kernel/topology/compound_edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/sarc_uv_data.h"
#include "tests/kernel/topology/owning_test_world.h"

namespace {

// What the host answers, and how often it was asked.
struct host_answers {
    TPX_F_OUTCOME curve = TPX_F_OUTCOME_OK;
    double ends[4] = {0.2, 0.5, 0.8, 0.5};
    TPX_F_ISOPAR_TYPE hint = TPX_F_ISOPAR_TYPE_UNKNOWN;
    TPX_F_OUTCOME box_outcome = TPX_F_OUTCOME_OK;
    double box[4] = {0.9, 1.0, 0.1, 0.0}; // given high before low
    int curve_calls = 0;
    int point_calls = 0;
} host;

TPX_F_OUTCOME parameters_of_curve(TPX_AP*, TPX_AG*, TPX_AG*, double* values, TPX_F_ISOPAR_TYPE* type)
{
    ++host.curve_calls;
    for (int i = 0; i < 4; ++i)
        values[i] = host.ends[i];
    *type = host.hint;
    return host.curve;
}

TPX_F_OUTCOME uvbox(TPX_AP*, TPX_AG*, TPX_AG*, double* box)
{
    for (int i = 0; i < 4; ++i)
        box[i] = host.box[i];
    return host.box_outcome;
}

// The host's surface maps (x, y, z) to (u, v) = (x / 4, y).
TPX_F_OUTCOME parameters_of_point(TPX_AP*, TPX_AG*, double* point, double* u, double* v)
{
    ++host.point_calls;
    *u = point[0] / 4.0;
    *v = point[1];
    return TPX_F_OUTCOME_OK;
}

int tag_storage[2];
TPX_AG* const face_ag = reinterpret_cast<TPX_AG*>(&tag_storage[0]);
TPX_AG* const edge_ag = reinterpret_cast<TPX_AG*>(&tag_storage[1]);

class sarc_uv_data : public owning_test_world {
protected:
    void SetUp() override
    {
        owning_test_world::SetUp();
        host = host_answers{};
        TPX_MDF_register table{};
        table.generic_surface_parameters_of_curve = parameters_of_curve;
        table.face_edge_uvbox = uvbox;
        table.generic_surface_parameters_of_point = parameters_of_point;
        world->mdf_registry->register_me(table, nullptr);
        generic = keep(TPX_new<TPX_generic_face>(face_ag, 1, TPX_new<QV_gensurface>(face_ag, world), world, nullptr));
    }
    TPX_edge* line_edge(double from, double to, TPX_edge* parent = nullptr)
    {
        auto* line = TPX_new<QV_line>(world, QV_vec3(from, 0.5, 0), QV_vec3(1, 0, 0));
        return TPX_new<TPX_linear_edge>(edge_ag, 2, line, QV_cvec(line, QV_vec3(from, 0.5, 0)),
                                        QV_cvec(line, QV_vec3(to, 0.5, 0)), world, parent);
    }
    TPX_fin* fin_on(TPX_face* face, TPX_edge* edge)
    {
        auto* fin = TPX_new<TPX_fin>(face, edge, 1, -1, -1);
        face->add_fin(fin);
        return fin;
    }

    TPX_face* generic = nullptr;
};

TEST_F(sarc_uv_data, the_host_describes_the_arc_once)
{
    TPX_fin* fin = fin_on(generic, keep(line_edge(0.8, 3.2)));
    EXPECT_FALSE(fin->have_uv_data());
    const QV_sarc_uv_data* data = fin->get_uv_data();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(fin->have_uv_data());
    EXPECT_EQ(fin->get_uv_data(), data);
    EXPECT_TRUE(fin->can_map() == false && fin->isopar_alignment());
    EXPECT_EQ(host.curve_calls, 1);
    // The box comes back ordered.
    const double* box = fin->uvbox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box[0], 0.1);
    EXPECT_EQ(box[1], 0.0);
    EXPECT_EQ(box[2], 0.9);
    EXPECT_EQ(box[3], 1.0);
    // Both ends at v = 0.5: along a constant v.
    double v = 0.0;
    EXPECT_FALSE(fin->is_u_constant(nullptr));
    EXPECT_TRUE(fin->is_v_constant(&v));
    EXPECT_EQ(v, 0.5);
    QV_isopar isopar;
    fin->isopar_data(&isopar);
    EXPECT_EQ(isopar.kind, QV_isopar::constant_v);
    EXPECT_EQ(isopar.value, 0.5);
}

TEST_F(sarc_uv_data, the_hint_and_the_ends_decide_the_kind)
{
    struct kind_case {
        const char* what;
        TPX_F_ISOPAR_TYPE hint;
        double ends[4];
        bool u_constant, v_constant;
    } cases[] = {
        {"same u", TPX_F_ISOPAR_TYPE_UNKNOWN, {0.3, 0.1, 0.3, 0.9}, true, false},
        {"neither", TPX_F_ISOPAR_TYPE_UNKNOWN, {0.1, 0.1, 0.9, 0.9}, false, false},
        {"the host says u", TPX_F_ISOPAR_TYPE_U, {0.1, 0.1, 0.9, 0.9}, true, false},
        {"the host says neither", TPX_F_ISOPAR_TYPE_NEITHER, {0.3, 0.1, 0.3, 0.9}, false, false},
    };
    for (const kind_case& c : cases) {
        host.hint = c.hint;
        for (int i = 0; i < 4; ++i)
            host.ends[i] = c.ends[i];
        TPX_fin* fin = fin_on(generic, keep(line_edge(0, 1)));
        double u = -1.0;
        EXPECT_EQ(fin->is_u_constant(&u), c.u_constant) << c.what;
        EXPECT_EQ(fin->is_v_constant(nullptr), c.v_constant) << c.what;
        if (c.u_constant) {
            EXPECT_EQ(u, c.ends[0]) << c.what;
        }
    }
}

TEST_F(sarc_uv_data, given_surface_points_are_set_to_the_ends)
{
    struct probe : TPX_sarc {
        using TPX_sarc::set_uv_data;
    };
    TPX_fin* fin = fin_on(generic, keep(line_edge(0, 1)));
    QV_svec start, end;
    ASSERT_NE((fin->*&probe::set_uv_data)(&start, &end), nullptr);
    EXPECT_TRUE(start.uv_are_set() && end.uv_are_set());
    EXPECT_EQ(start.u(), 0.2);
    EXPECT_EQ(end.u(), 0.8);
    EXPECT_EQ(end.v(), 0.5);
}

TEST_F(sarc_uv_data, no_data_where_the_host_cannot_describe_the_arc)
{
    // A failed call is not repeated; without data the answers are the defaults.
    host.curve = TPX_F_OUTCOME_ERROR;
    TPX_fin* fin = fin_on(generic, keep(line_edge(0, 1)));
    EXPECT_EQ(fin->get_uv_data(), nullptr);
    EXPECT_TRUE(fin->have_uv_data());
    EXPECT_EQ(fin->get_uv_data(), nullptr);
    EXPECT_EQ(host.curve_calls, 1);
    EXPECT_FALSE(fin->can_map());
    EXPECT_TRUE(fin->isopar_alignment());
    EXPECT_EQ(fin->uvbox(), nullptr);
    EXPECT_FALSE(fin->is_u_constant(nullptr));
    EXPECT_FALSE(fin->is_v_constant(nullptr));

    // A failed box call leaves data without a box.
    host.curve = TPX_F_OUTCOME_OK;
    host.box_outcome = TPX_F_OUTCOME_ERROR;
    TPX_fin* boxless = fin_on(generic, keep(line_edge(0, 1)));
    EXPECT_NE(boxless->get_uv_data(), nullptr);
    EXPECT_EQ(boxless->uvbox(), nullptr);

    // An analytic face has none and the host is not asked.
    host.curve_calls = 0;
    auto* plane = keep(TPX_new<TPX_planar_face>(
        nullptr, 5, TPX_new<QV_plane>(nullptr, world, QV_vec3(), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0)), world, nullptr));
    TPX_fin* on_plane = fin_on(plane, keep(line_edge(0, 1)));
    EXPECT_EQ(on_plane->get_uv_data(), nullptr);
    EXPECT_EQ(host.curve_calls, 0);
}

TEST_F(sarc_uv_data, pieces_of_a_compound_edge_follow_its_arc)
{
    // The compound edge runs from x = 0.8 to x = 3.2 in three pieces; the
    // host describes the whole arc, and places the inner ends at x / 4.
    host.ends[0] = 0.2;
    host.ends[2] = 0.8;
    auto* line = TPX_new<QV_line>(world, QV_vec3(0.8, 0.5, 0), QV_vec3(1, 0, 0));
    auto* compound = keep(TPX_new<TPX_compound_edge>(edge_ag, 3, line, QV_cvec(line, QV_vec3(0.8, 0.5, 0)),
                                                     QV_cvec(line, QV_vec3(3.2, 0.5, 0)), world, nullptr));
    const double cuts[] = {0.8, 1.6, 2.4, 3.2};
    for (int i = 0; i < 3; ++i)
        compound->add_piece(line_edge(cuts[i], cuts[i + 1], compound));
    fin_on(generic, compound);
    struct expected {
        double start_u, end_u;
        int point_calls; // inner ends placed by the host
    } rows[] = {{0.2, 0.4, 1}, {0.4, 0.6, 2}, {0.6, 0.8, 1}};
    for (int i = 0; i < 3; ++i) {
        host.point_calls = 0;
        TPX_fin* piece = fin_on(generic, compound->piece(i));
        const QV_sarc_uv_data* data = piece->get_uv_data();
        ASSERT_NE(data, nullptr) << i;
        EXPECT_NEAR(data->start_u, rows[i].start_u, 1e-15) << i;
        EXPECT_NEAR(data->end_u, rows[i].end_u, 1e-15) << i;
        EXPECT_EQ(data->start_v, 0.5);
        EXPECT_EQ(host.point_calls, rows[i].point_calls) << i;
        EXPECT_EQ(piece->uvbox(), nullptr); // pieces keep no box
        EXPECT_TRUE(piece->is_v_constant(nullptr)) << i;
    }
    EXPECT_EQ(host.curve_calls, 1); // the compound edge's arc was asked once
}

} // namespace
