// Handles and primitives lead to each other; null stays null.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_world.h"
#include "kernel/topology/primitive.h"
#include "kernel/topology/set.h"
#include "kernel/topology/tpx_node.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

namespace {

TEST(casts, handle_and_primitive_lead_to_each_other)
{
    TPX_BASE* base = nullptr;
    ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK);
    {
        QV_world* world = base->api_world()->qvworld();
        TPX_primitive primitive(nullptr, world->new_tag(), world);
        TPX_NODE* node = cast_tpx_node(&primitive);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->primitive, &primitive);
        EXPECT_EQ(TPX_cast_TPX_primitive(node), &primitive);
        EXPECT_EQ(cast_TPX_primitive(node), &primitive);
        // A node is its own handle.
        EXPECT_EQ(cast_tpx_node(node), node);
        EXPECT_EQ(cast_TPX_node_int(node), node);
    }
    EXPECT_EQ(cast_TPX_generic_edge(nullptr), nullptr);
    EXPECT_EQ(cast_TPX_generic_face(nullptr), nullptr);
    EXPECT_EQ(cast_TPX_elliptical_edge(nullptr), nullptr);
    EXPECT_EQ(cast_TPX_polygonal_edge(nullptr), nullptr);
    EXPECT_EQ(cast_TPX_facetted_face(nullptr), nullptr);
    EXPECT_EQ(cast_tpx_node(static_cast<TPX_primitive*>(nullptr)), nullptr);
    EXPECT_EQ(TPX_cast_TPX_primitive(nullptr), nullptr);
    TPX_BASE_delete(base);
}

TEST(casts, handle_arrays_become_primitive_arrays)
{
    TPX_BASE* base = nullptr;
    ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK);
    TPX_NODE* a = nullptr;
    TPX_NODE* b = nullptr;
    ASSERT_EQ(TPX_MD_add_set(base, nullptr, &a), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_add_reference_set(base, nullptr, &b), TPX_OUTCOME_OK);
    TPX_NODE* nodes[3] = {a, nullptr, b};
    TPX_instance_set* items[3] = {};
    TPX_array<TPX_instance_set*> array{3, items};
    cast_TPX_instance_set_array(array, nodes);
    EXPECT_EQ(items[0], cast_TPX_instance_set(a));
    EXPECT_EQ(items[1], nullptr);
    EXPECT_EQ(static_cast<TPX_primitive*>(items[2]), cast_TPX_primitive(b));
    cast_TPX_instance_set_array(array, nullptr);
    EXPECT_EQ(items[0], nullptr);
    EXPECT_EQ(items[2], nullptr);
    // A count of 0 leaves the items alone.
    items[0] = cast_TPX_instance_set(a);
    TPX_array<TPX_instance_set*> empty{0, items};
    cast_TPX_instance_set_array(empty, nullptr);
    EXPECT_EQ(items[0], cast_TPX_instance_set(a));
    TPX_BASE_delete(base);
}

TEST(casts, instances_of_a_set_are_collected_from_the_top_of_the_list)
{
    TPX_BASE* base = nullptr;
    ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK);
    TPX_NODE* reference = nullptr;
    TPX_NODE* other = nullptr;
    TPX_NODE* ordinary = nullptr;
    TPX_NODE* instances[3] = {};
    ASSERT_EQ(TPX_MD_add_reference_set(base, nullptr, &reference), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_add_reference_set(base, nullptr, &other), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference, nullptr, &instances[0]), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_add_set(base, nullptr, &ordinary), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, other, nullptr, &instances[1]), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference, nullptr, &instances[2]), TPX_OUTCOME_OK);
    QV_world* world = base->api_world()->qvworld();
    QV_typed_stack<TPX_instance_set> found;
    EXPECT_EQ(collect_instances_of_set(cast_TPX_set(reference), world->instance_sets, &found), 2);
    ASSERT_EQ(found.size(), 2);
    TPX_instance_set* first = nullptr;
    TPX_instance_set* second = nullptr;
    found.examine(&first, 1); // pushed first
    found.examine(&second, 0);
    // The list is walked from its top: the latest instance comes first.
    EXPECT_EQ(first, cast_TPX_instance_set(instances[2]));
    EXPECT_EQ(second, cast_TPX_instance_set(instances[0]));
    // The ordinary set is no instance of itself.
    QV_typed_stack<TPX_instance_set> none;
    EXPECT_EQ(collect_instances_of_set(cast_TPX_set(ordinary), world->instance_sets, &none), 0);
    EXPECT_TRUE(none.empty());
    TPX_BASE_delete(base);
}

} // namespace
