// The order in which the world takes coincident occluding edges: edges whose
// faces are all hinted hidden, then edges without a set, then by set tag and
// edge tag; nothing precedes while the coincident occlusion mode is off.

#include "tests/kernel/api/host_world_fixture.h"
#include "host/kernel_host.h"

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_world.h"
#include "kernel/hidden_line/sil.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

namespace {

using host::kernel_host;

class edge_occlusion_order : public test_support::host_world {
protected:
    void SetUp() override
    {
        host_world::SetUp();
        ASSERT_EQ(kernel_host::describe(base, model.add(kernel_host::box({0, 0, 0}, {1, 1, 1})), first), TPX_OUTCOME_OK);
        ASSERT_EQ(kernel_host::describe(base, model.add(kernel_host::box({0, 0, 0}, {1, 1, 1})), second),
                  TPX_OUTCOME_OK);
        world->coincident_occlusion_mode = TPX_COINCIDENT_OCCLUSION_MODE_NEWER;
    }

    static TPX_edge* edge(TPX_NODE* node) { return cast_TPX_edge(node); }
    // Hints every face of the edge, or only its first.
    static void hint(TPX_edge* e, int value, bool every_face = true)
    {
        TPX_fin* start = e->first_fin();
        for (TPX_fin* fin = start; fin; fin = every_face && fin->next() != start ? fin->next() : nullptr) {
            fin->face()->provide_qv_data();
            fin->face()->set_visibility_hint(value);
        }
    }

    host::kernel_handles first;  // the set described first: the lower set tag
    host::kernel_handles second;
};

TEST_F(edge_occlusion_order, sets_then_tags_decide_between_plain_edges)
{
    TPX_edge* a = edge(first.edges[0]);
    TPX_edge* b = edge(second.edges[0]);
    ASSERT_LT(cast_TPX_primitive(first.set)->get_tag(), cast_TPX_primitive(second.set)->get_tag());
    // Two edges of one set: the lower tag first.
    TPX_edge* low = edge(first.edges[0]);
    TPX_edge* high = edge(first.edges[1]);
    if (low->get_tag() > high->get_tag())
        std::swap(low, high);
    struct order_case {
        const char* what;
        TPX_edge* first;
        TPX_edge* second;
        bool precedes;
    } cases[] = {
        {"lower set second", b, a, true},
        {"higher set second", a, b, false},
        {"lower tag second", high, low, true},
        {"higher tag second", low, high, false},
        {"itself", a, a, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(world->edge_occlusion_precedes(c.first, c.second), c.precedes) << c.what;
    world->coincident_occlusion_mode = TPX_COINCIDENT_OCCLUSION_MODE_OFF;
    for (const auto& c : cases)
        EXPECT_FALSE(world->edge_occlusion_precedes(c.first, c.second)) << c.what;
}

TEST_F(edge_occlusion_order, edges_hinted_hidden_all_round_come_first)
{
    TPX_edge* a = edge(first.edges[0]);
    TPX_edge* b = edge(second.edges[0]);
    struct hint_case {
        const char* what;
        int value;
        bool every_face;
        bool hidden;
    } cases[] = {
        {"hidden", TPX_FACE_VISIBILITY_HINT_HIDDEN, true, true},
        {"hidden interior", TPX_FACE_VISIBILITY_HINT_HIDDEN_INTERIOR, true, true},
        {"one face hidden", TPX_FACE_VISIBILITY_HINT_HIDDEN, false, false},
        {"visible", TPX_FACE_VISIBILITY_HINT_VISIBLE, true, false},
    };
    for (const auto& c : cases) {
        hint(b, TPX_FACE_VISIBILITY_HINT_UNKNOWN);
        hint(b, c.value, c.every_face);
        EXPECT_EQ(b->all_hints_hidden(), c.hidden) << c.what;
        // The hidden edge of the higher set goes before the other.
        EXPECT_EQ(world->edge_occlusion_precedes(a, b), c.hidden) << c.what;
        EXPECT_EQ(world->edge_occlusion_precedes(b, a), !c.hidden) << c.what;
    }
    // Faces without hidden-line data hint nothing.
    EXPECT_FALSE(a->all_hints_hidden());
}

TEST_F(edge_occlusion_order, an_edge_without_a_set_goes_before_edges_with_one)
{
    TPX_edge* a = edge(first.edges[0]);
    TPX_edge* loose = edge(second.edges[0]);
    TPX_set* owner = loose->set();
    loose->set_set_without_transform(nullptr);
    EXPECT_TRUE(world->edge_occlusion_precedes(a, loose));
    EXPECT_FALSE(world->edge_occlusion_precedes(loose, a));
    // Hints hidden all round still come before no set.
    hint(a, TPX_FACE_VISIBILITY_HINT_HIDDEN);
    EXPECT_FALSE(world->edge_occlusion_precedes(a, loose));
    EXPECT_TRUE(world->edge_occlusion_precedes(loose, a));
    loose->set_set_without_transform(owner);
}

TEST_F(edge_occlusion_order, a_silhouette_edge_stands_in_the_set_of_its_face)
{
    TPX_edge* a = edge(first.edges[0]);
    TPX_edge* b = edge(second.edges[0]);
    // b's silhouette is of a face of the first set: b moves into that set,
    // where tags decide.
    QV_sil sil(cast_TPX_face(first.faces[0]));
    b->set_first_sil(&sil);
    const bool b_lower_tag = b->get_tag() < a->get_tag();
    EXPECT_EQ(world->edge_occlusion_precedes(a, b), b_lower_tag);
    EXPECT_EQ(world->edge_occlusion_precedes(b, a), !b_lower_tag);
    b->set_first_sil(nullptr);
    EXPECT_TRUE(world->edge_occlusion_precedes(b, a));
}

} // namespace
