// Moving, changing and erasing instance sets keeps the collision pairs,
// the containment records and the per-instance hidden-line data right.

#include "tests/kernel/api/host_world_fixture.h"

#include "kernel/api/tpx_casts.h"
#include "kernel/foundation/named_tables.h"
#include "kernel/geometry/edge_data.h"
#include "kernel/geometry/face_data.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/face_box_tree.h"
#include "kernel/topology/instance_set.h"
#include "kernel/topology/set.h"

namespace {

using host::kernel_host;

class model_change_bookkeeping : public test_support::host_world {
protected:
    void SetUp() override
    {
        test_support::host_world::SetUp();
        ASSERT_EQ(kernel_host::describe(base, model.add(kernel_host::box({0, 0, 0}, {1, 1, 1})), reference, true),
                  TPX_OUTCOME_OK);
        first = add_instance();
        second = add_instance();
    }

    TPX_NODE* add_instance()
    {
        double placement[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
        TPX_NODE* node = nullptr;
        EXPECT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference.set, placement, &node), TPX_OUTCOME_OK);
        return node;
    }

    host::kernel_handles reference;
    TPX_NODE* first = nullptr;
    TPX_NODE* second = nullptr;
};

double moved[4][4] = {{1, 0, 0, 2}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

// Every kind of move puts the pairs out of date, but a running touching
// solve keeps its own pairs current.
TEST_F(model_change_bookkeeping, moves_outdate_collision_pairs_unless_a_touching_solve_runs)
{
    const host::kernel_handles box = describe(kernel_host::box({5, 0, 0}, {6, 1, 1}));
    // 0 transform_instance, 1 set_transform, 2 a set moved, 3 a set's geometry changed.
    auto apply = [&](int kind) {
        switch (kind) {
        case 0:
            return TPX_MD_transform_instance(base, first, moved);
        case 1:
            return world->set_transform(cast_TPX_instance_set(first), &moved[0][0]);
        case 2:
            return TPX_MD_set_has_changed(base, box.set, moved);
        default:
            return TPX_MD_set_has_changed(base, box.set, nullptr);
        }
    };
    for (bool touching : {false, true})
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "move " << i << " touching " << touching);
            // Back to the identity first, so that set_transform always moves.
            ASSERT_EQ(TPX_MD_transform_instance(base, first, nullptr), TPX_OUTCOME_OK);
            world->collision_pairs_current = true;
            world->collision_pairs_state = 0;
            world->in_touching_solve = touching;
            ASSERT_EQ(apply(i), TPX_OUTCOME_OK);
            EXPECT_EQ(world->collision_pairs_state, 2);
            EXPECT_EQ(world->collision_pairs_current, touching);
        }
    world->in_touching_solve = false;
}

// Moving or erasing an instance takes it out of the sets recorded as
// containing it.
TEST_F(model_change_bookkeeping, moved_and_erased_instances_leave_their_containers)
{
    TPX_instance_set* container = cast_TPX_instance_set(second);
    TPX_instance_set* inner = cast_TPX_instance_set(first);
    auto contains = [&] {
        ASSERT_TRUE(container->get_contained_sets()->insert(inner, nullptr));
        ASSERT_TRUE(inner->get_container_sets()->insert(container, nullptr));
    };
    contains();
    world->collision_setup_changed = false;
    ASSERT_EQ(TPX_MD_transform_instance(base, first, moved), TPX_OUTCOME_OK);
    EXPECT_EQ(container->get_contained_sets()->size(), 0);
    EXPECT_TRUE(world->collision_setup_changed);

    contains();
    ASSERT_EQ(TPX_MD_erase_instance_of_set(base, first), TPX_OUTCOME_OK);
    // The erased instance is no longer a key of the container's table.
    EXPECT_EQ(container->get_contained_sets()->size(), 0);
}

// The hidden-line data kept for an erased instance goes; another
// instance's stays.
TEST_F(model_change_bookkeeping, erasing_an_instance_drops_its_hidden_line_data)
{
    TPX_face* face = cast_TPX_face(reference.faces[0]);
    TPX_edge* edge = cast_TPX_edge(reference.edges[0]);
    TPX_instance_set* gone = cast_TPX_instance_set(first);
    TPX_instance_set* kept = cast_TPX_instance_set(second);
    for (TPX_instance_set* instance : {gone, kept}) {
        ASSERT_TRUE(face->establish_qv_table()->insert(instance, TPX_new<QV_face_data>()));
        ASSERT_TRUE(edge->establish_qv_table()->insert(instance, TPX_new<QV_edge_data>(world->res)));
    }
    ASSERT_EQ(TPX_MD_erase_instance_of_set(base, first), TPX_OUTCOME_OK);
    EXPECT_EQ(face->retrieve_table()->look(gone), nullptr);
    EXPECT_EQ(edge->retrieve_table()->look(gone), nullptr);
    EXPECT_NE(face->retrieve_table()->look(kept), nullptr);
    EXPECT_NE(edge->retrieve_table()->look(kept), nullptr);
}

TEST_F(model_change_bookkeeping, erasing_everything_resets_the_traversal_stamp)
{
    world->visit_stamp = 41;
    ASSERT_EQ(TPX_MD_erase_all(base), TPX_OUTCOME_OK);
    EXPECT_EQ(world->visit_stamp, 0);
}

} // namespace

// Moves, geometry changes and simplification mark exactly the instances
// they touch for a new hidden-line region.
TEST_F(model_change_bookkeeping, changes_mark_the_touched_instances_regions_stale)
{
    TPX_instance_set* const one = cast_TPX_instance_set(first);
    TPX_instance_set* const two = cast_TPX_instance_set(second);
    struct change_case {
        const char* name;
        bool one_marked;
        bool two_marked;
    };
    const change_case cases[] = {
        {"transform_instance", true, false},
        {"set_transform", true, false},
        {"reference set changed", true, true},
        {"simplify_all", true, true},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_EQ(TPX_MD_transform_instance(base, first, nullptr), TPX_OUTCOME_OK);
        one->qv_region_recomputed();
        two->qv_region_recomputed();
        switch (i) {
        case 0:
            ASSERT_EQ(TPX_MD_transform_instance(base, first, moved), TPX_OUTCOME_OK);
            break;
        case 1:
            ASSERT_EQ(world->set_transform(one, &moved[0][0]), TPX_OUTCOME_OK);
            break;
        case 2:
            ASSERT_EQ(TPX_MD_set_has_changed(base, reference.set, nullptr), TPX_OUTCOME_OK);
            break;
        default:
            world->simplify_all(false, false);
            break;
        }
        EXPECT_EQ(one->qv_region_needs_recompute(), cases[i].one_marked);
        EXPECT_EQ(two->qv_region_needs_recompute(), cases[i].two_marked);
    }
}

// Erasing an instance, or a set with its instances, takes them out of the
// interpenetration edge tables of the instance sets left.
TEST_F(model_change_bookkeeping, erasures_leave_the_interpenetration_edge_tables)
{
    const host::kernel_handles placed = describe(kernel_host::box({5, 0, 0}, {6, 1, 1}));
    TPX_instance_set* const kept = cast_TPX_instance_set(second);
    TPX_instance_set* const erased = cast_TPX_instance_set(first);
    TPX_set* const set = cast_TPX_set(placed.set);
    TPX_interpenetration_edge_table* const table = kept->get_interpenetration_edge_table();
    ASSERT_NE(table, nullptr);
    TPX_edge* edge = nullptr;
    ASSERT_TRUE(set->edges().examine(&edge, 0));
    // Two edges made with the erased instance, one with the erased set.
    table->insert(erased, edge);
    table->insert(erased, edge);
    table->insert(set, edge);
    table->insert(kept, edge);
    ASSERT_EQ(TPX_MD_erase_instance_of_set(base, first), TPX_OUTCOME_OK);
    TPX_edge* found = nullptr;
    EXPECT_FALSE(table->look(erased, &found));
    EXPECT_TRUE(table->look(set, &found));
    ASSERT_EQ(TPX_MD_erase_set(base, placed.set), TPX_OUTCOME_OK);
    EXPECT_FALSE(table->look(set, &found));
    EXPECT_TRUE(table->look(kept, &found));
}

// A change of a set's own geometry and simplification drop its face box
// tree; simplification also clears a reference set's faces-boxed mark; a
// mere move keeps both.
TEST_F(model_change_bookkeeping, geometry_changes_drop_the_face_box_tree)
{
    TPX_set* const set = cast_TPX_set(reference.set);
    struct tree_case {
        const char* name;
        bool tree_kept;
        bool boxed_kept;
    };
    const tree_case cases[] = {{"moved", true, true}, {"changed", false, true}, {"simplify_all", false, false}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].name);
        auto* tree = TPX_new<TPX_face_box_tree>();
        ASSERT_NE(tree, nullptr);
        set->set_face_boxes_tree(tree);
        set->set_faces_boxed(true);
        if (i == 0)
            ASSERT_EQ(TPX_MD_set_has_changed(base, reference.set, moved), TPX_OUTCOME_OK);
        else if (i == 1)
            ASSERT_EQ(TPX_MD_set_has_changed(base, reference.set, nullptr), TPX_OUTCOME_OK);
        else
            world->simplify_all(false, false);
        EXPECT_EQ(set->face_boxes_tree() == tree, cases[i].tree_kept);
        EXPECT_EQ(set->faces_boxed(), cases[i].boxed_kept);
    }
}
