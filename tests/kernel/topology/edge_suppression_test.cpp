// Suppression of an edge in a view: the host's answer, asked once and kept
// on the original, lifted where the edge is an outline, and recorded in the
// edge's hidden-line data when it has some.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_callback_registry.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/geometry_base.h"
#include "kernel/foundation/view.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/hidden_line/sil.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"
#include "tests/kernel/topology/owning_test_world.h"

#include <memory>
#include <vector>

namespace {

int host_flag = 0;
int host_calls = 0;
TPX_AG* const host_edge = reinterpret_cast<TPX_AG*>(&host_flag);

TPX_F_OUTCOME host_suppress(TPX_AP*, TPX_AG*, int* flag)
{
    ++host_calls;
    *flag = host_flag;
    return TPX_F_OUTCOME_OK;
}

enum class shape { two_fins, no_fins, transparent_fin, silhouette, one_prop, two_props };

class edge_suppression : public owning_test_world {
protected:
    TPX_face* plane_face()
    {
        auto* plane = TPX_new<QV_plane>(nullptr, world, QV_vec3(0, 0, 0), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0));
        return keep(TPX_new<TPX_planar_face>(nullptr, 2, plane, world, nullptr));
    }
    // A model edge of a set, used by faces as the shape says.
    TPX_edge* edge(shape made, TPX_AG* geometry = host_edge, TPX_edge* parent = nullptr)
    {
        auto* line = TPX_new<QV_line>(world, QV_vec3(0, 0, 0), QV_vec3(1, 0, 0));
        TPX_edge* result = keep(TPX_new<TPX_linear_edge>(geometry, 1, line, QV_cvec(line, QV_vec3(0, 0, 0)),
                                                         QV_cvec(line, QV_vec3(1, 0, 0)), world, parent));
        result->set_set(set);
        switch (made) {
        case shape::two_fins:
        case shape::transparent_fin:
            for (int sense : {1, -1}) {
                TPX_face* face = plane_face();
                face->add_fin(TPX_new<TPX_fin>(face, result, sense, 0, 0));
                if (made == shape::transparent_fin && sense == -1)
                    face->set_visibility_status(TPX_FACE_VISIBILITY_STATUS_TRANSPARENT);
            }
            break;
        case shape::silhouette:
            sils.push_back(std::make_unique<QV_sil>(plane_face()));
            result->set_first_sil(sils.back().get());
            break;
        case shape::two_props:
        case shape::one_prop:
            for (int i = 0; i < (made == shape::two_props ? 2 : 1); ++i) {
                TPX_face* face = plane_face();
                face->get_props().push(TPX_new<TPX_prop>(face, result));
            }
            break;
        case shape::no_fins:
            break;
        }
        return result;
    }
    void register_host()
    {
        TPX_QVF_register qv{};
        qv.edge_suppress = host_suppress;
        world->qvf_registry->register_me(qv, nullptr);
    }
    void SetUp() override
    {
        geometry_test_world::SetUp();
        set = keep(TPX_new<TPX_set>(nullptr, 5, world, nullptr));
    }

    TPX_set* set = nullptr;
    std::vector<std::unique_ptr<QV_sil>> sils;
};

TEST_F(edge_suppression, host_answer_view_answer_and_outlines)
{
    struct row {
        const char* what;
        shape made;
        int host;      // the kept host answer before the call
        int in_view;   // the view answer; -1: no hidden-line data
        bool expected;
        int recorded;  // the view answer after; -1: still no data
    };
    const row rows[] = {
        {"host says no", shape::two_fins, QV_NO, QV_YES, false, QV_YES},
        {"host yes, view yes", shape::no_fins, QV_YES, QV_YES, true, QV_YES},
        {"view already no", shape::two_fins, QV_YES, QV_NO, false, QV_NO},
        {"two opaque faces", shape::two_fins, QV_YES, QV_UNKNOWN, true, QV_YES},
        {"without data nothing is made", shape::two_fins, QV_YES, -1, true, -1},
        {"free edge is an outline", shape::no_fins, QV_YES, QV_UNKNOWN, false, QV_NO},
        {"a transparent face shows it", shape::transparent_fin, QV_YES, QV_UNKNOWN, false, QV_NO},
        {"silhouette", shape::silhouette, QV_YES, QV_UNKNOWN, false, QV_NO},
        {"one prop is no outline", shape::one_prop, QV_YES, QV_UNKNOWN, true, QV_YES},
        {"two props are an outline", shape::two_props, QV_YES, QV_UNKNOWN, false, QV_NO},
    };
    const QV_view view(world->res);
    for (const row& r : rows) {
        TPX_edge* e = edge(r.made);
        e->set_app_suppressed(r.host);
        if (r.in_view >= 0)
            e->set_suppressed(r.in_view);
        EXPECT_EQ(e->is_suppressed(view), r.expected) << r.what;
        EXPECT_EQ(e->is_occluder(view), !r.expected) << r.what;
        EXPECT_EQ(e->is_suppressed(), r.recorded < 0 ? QV_UNKNOWN : r.recorded) << r.what;
        EXPECT_EQ(e->retrieve_table(), nullptr) << r.what;
    }
}

TEST_F(edge_suppression, the_host_is_asked_once_and_the_answer_kept)
{
    register_host();
    const QV_view view(world->res);
    struct row {
        const char* what;
        int flag;
        bool expected;
        int kept;
    };
    for (const row& r : {row{"host suppresses", 7, true, QV_YES}, row{"host keeps", 0, false, QV_NO}}) {
        host_flag = r.flag;
        host_calls = 0;
        TPX_edge* e = edge(shape::two_fins);
        e->set_app_suppressed(QV_UNKNOWN);
        e->provide_qv_data();
        EXPECT_EQ(e->is_suppressed(view), r.expected) << r.what;
        EXPECT_EQ(e->is_app_suppressed(), r.kept) << r.what;
        EXPECT_EQ(host_calls, 1) << r.what;
        EXPECT_EQ(e->is_suppressed(view), r.expected) << r.what;
        EXPECT_EQ(host_calls, 1) << r.what;
    }

    // A child edge asks about its compound edge and keeps the answer there.
    host_flag = 1;
    host_calls = 0;
    TPX_edge* compound = edge(shape::no_fins);
    compound->set_app_suppressed(QV_UNKNOWN);
    TPX_edge* child = edge(shape::two_fins, nullptr, compound);
    child->set_app_suppressed(QV_UNKNOWN);
    EXPECT_TRUE(child->is_suppressed(view));
    EXPECT_EQ(host_calls, 1);
    EXPECT_EQ(compound->is_app_suppressed(), QV_YES);
    // A child whose own answer is unknown takes the compound edge's.
    TPX_edge* sibling = edge(shape::two_fins, nullptr, compound);
    sibling->set_app_suppressed(QV_UNKNOWN);
    EXPECT_TRUE(sibling->is_suppressed(view));
    EXPECT_EQ(host_calls, 1);
}

TEST_F(edge_suppression, edges_the_host_cannot_be_asked_about_are_kept)
{
    register_host();
    host_flag = 1;
    host_calls = 0;
    const QV_view view(world->res);

    TPX_edge* without_geometry = edge(shape::two_fins, nullptr);
    TPX_edge* interpenetration = edge(shape::two_fins);
    interpenetration->set_set(nullptr);
    for (TPX_edge* e : {without_geometry, interpenetration}) {
        e->set_app_suppressed(QV_UNKNOWN);
        e->provide_qv_data();
        EXPECT_FALSE(e->is_suppressed(view));
        EXPECT_TRUE(e->is_occluder(view));
        EXPECT_EQ(e->is_app_suppressed(), QV_NO);
    }
    EXPECT_EQ(host_calls, 0);

    // Without a registered function the flag stays 0: kept, answer no.
    world->qvf_registry->register_me(TPX_QVF_register{}, nullptr);
    TPX_edge* unasked = edge(shape::two_fins);
    unasked->set_app_suppressed(QV_UNKNOWN);
    EXPECT_FALSE(unasked->is_suppressed(view));
    EXPECT_EQ(unasked->is_app_suppressed(), QV_NO);
}

TEST_F(edge_suppression, a_new_edge_asks_the_host_once)
{
    register_host();
    const QV_view view(world->res);
    for (const int flag : {1, 0}) {
        host_flag = flag;
        host_calls = 0;
        TPX_edge* fresh = edge(shape::two_fins);
        EXPECT_EQ(fresh->is_app_suppressed(), QV_UNKNOWN);
        EXPECT_EQ(fresh->is_suppressed(view), flag != 0) << flag;
        EXPECT_EQ(fresh->is_suppressed(view), flag != 0) << flag;
        EXPECT_EQ(host_calls, 1) << flag;
        EXPECT_EQ(fresh->is_app_suppressed(), flag != 0 ? QV_YES : QV_NO);
    }
}

} // namespace
