// Releasing an assembly constraint record releases its children first and
// gives every block back; a released child leaves its parent.

#include "kernel/foundation/core_blocks.h"
#include "kernel/proximity/vkt_records.h"
#include "tests/kernel/foundation/counting_memory.h"

#include <gtest/gtest.h>

namespace {

TEST(vkt_records, release_frees_the_record_and_all_its_children)
{
    counting_memory::scope counting;
    auto* vertex = TPX_new<TPX_VKT_vertex_data>();
    auto* face = TPX_new<TPX_VKT_face_data>();
    auto* grandchild = TPX_new<TPX_VKT_vertex_data>();
    auto* other = TPX_new<TPX_VKT_vertex_data>();
    ASSERT_TRUE(vertex && face && grandchild && other);
    vertex->attach(face);
    vertex->attach(other);
    face->attach(grandchild);
    EXPECT_EQ(vertex->child_count(), 2);
    EXPECT_EQ(grandchild->parent(), face);

    // A child released alone leaves its parent.
    other->release();
    EXPECT_EQ(vertex->child_count(), 1);

    vertex->release();
    EXPECT_EQ(counting_memory::allocations, counting_memory::deallocations);
    EXPECT_EQ(counting_memory::array_allocations, counting_memory::array_deallocations);
}

TEST(vkt_records, attaching_elsewhere_moves_a_child)
{
    auto* first = TPX_new<TPX_VKT_vertex_data>();
    auto* second = TPX_new<TPX_VKT_face_data>();
    auto* child = TPX_new<TPX_VKT_vertex_data>();
    first->attach(child);
    second->attach(child);
    EXPECT_EQ(first->child_count(), 0);
    EXPECT_EQ(second->child_count(), 1);
    EXPECT_EQ(child->parent(), second);
    first->release();
    second->release();
}

} // namespace
