#include "host/solid_host.h"
#include "solid/api/graph.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/g_node.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A host system with two points, and a second partition (index 1) of its graph.
struct fixture {
    host::solid_host host;
    host::solid_system system{host};
    host::solid_geometry* first_point = host.add_point({1, 2, 3});
    KSV3_g_node* first = KSV3_geometry_node_of(system.add(first_point))->gnode();
    KSV3_g_node* second = KSV3_geometry_node_of(system.add(host.add_point({4, 5, 6})))->gnode();
    KSV3_partition other{system.get()->implementation().master_globals(), system.get()->implementation().graph(),
                         false, 1};
};

const std::vector<KSV3_g_node*>& table_of(KSV3_g_node* node)
{
    return dynamic_cast<KSV3_not_copy_g_node_data&>(node->copy_data()).partition_copies();
}

} // namespace

// The table is sized to exactly the index registered last: a new table
// starts with the node itself, a later smaller index cuts it down.
TEST(copy_g_node_data, PartitionCopyTableFollowsTheLastIndex)
{
    fixture f;
    KSV3_i_copy_g_node_data& data = f.first->copy_data();
    EXPECT_TRUE(table_of(f.first).empty());
    EXPECT_EQ(data.copy_in_partition(3), nullptr);
    data.set_copy_in_partition(f.second, 3);
    EXPECT_EQ(table_of(f.first), (std::vector<KSV3_g_node*>{f.first, nullptr, nullptr, f.second}));
    data.set_copy_in_partition(f.second, 1);
    EXPECT_EQ(table_of(f.first), (std::vector<KSV3_g_node*>{f.first, f.second}));
    struct row {
        int index;
        KSV3_g_node* expected;
    } rows[] = {{0, f.first}, {1, f.second}, {2, nullptr}, {3, nullptr}, {-1, nullptr}};
    for (const row& r : rows)
        EXPECT_EQ(data.copy_in_partition(r.index), r.expected) << r.index;
    // The own partition answers the node whatever the table holds.
    data.set_copy_in_partition(f.second, 0);
    EXPECT_EQ(data.copy_in_partition(0), f.first);
    // Initialising the node forgets its copies.
    f.first->initialise(1);
    EXPECT_TRUE(table_of(f.first).empty());
    EXPECT_EQ(data.copy_in_partition(1), nullptr);
}

// What each kind of record answers about the node it belongs to.
TEST(copy_g_node_data, RecordsAnswerForTheirKind)
{
    fixture f;
    auto* stand_in = new KSV3_g_node(f.other.globals(), f.first->application_pointer(), f.other.unknown_list(),
                                     f.first->geometry()->type(), f.first->geometry()->frustum());
    stand_in->set_partition_copy_of(f.first);
    f.first->copy_data().set_copy_in_partition(stand_in, 1);
    KSV3_g_node* super_copy = f.first->create_superset_copy();
    KSV3_orig_copy_g_node_data derived(f.second, f.first);

    struct row {
        const char* kind;
        KSV3_i_copy_g_node_data& data;
        KSV3_g_node* my_original;
        KSV3_g_node* original;
        bool in_partitioning;
        KSV3_g_node* application_gnode;
        KSV3_g_node* in_partition_0;
        KSV3_g_node* in_partition_1;
    } rows[] = {
        {"plain", f.first->copy_data(), nullptr, f.first, false, f.first, f.first, stand_in},
        {"partition copy", stand_in->copy_data(), nullptr, stand_in, true, f.first, f.first, stand_in},
        {"super-set copy", super_copy->copy_data(), f.first, f.first, false, super_copy, super_copy, nullptr},
        {"derived", derived, nullptr, f.first, false, f.second, f.second, nullptr},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.kind);
        EXPECT_EQ(r.data.my_original_g_node(), r.my_original);
        EXPECT_EQ(static_cast<const KSV3_i_copy_g_node_data&>(r.data).my_original_g_node(), r.my_original);
        EXPECT_EQ(r.data.original(), r.original);
        EXPECT_EQ(r.data.created_in_partitioning(), r.in_partitioning);
        EXPECT_EQ(r.data.original_application_gnode(), r.application_gnode);
        EXPECT_EQ(r.data.original_application_set(), nullptr); // no sets here
        EXPECT_EQ(r.data.copy_in_partition(0), r.in_partition_0);
        EXPECT_EQ(r.data.copy_in_partition(1), r.in_partition_1);
        EXPECT_EQ(r.data.copy_in_partition(2), nullptr);
    }
    // Only the plain record keeps a table.
    stand_in->copy_data().set_copy_in_partition(f.second, 2);
    EXPECT_EQ(stand_in->copy_data().copy_in_partition(2), nullptr);
}

// A super-set copy lives in its original's list, reads the same host
// geometry and is no partition copy.
TEST(copy_g_node_data, SuperSetCopyReadsTheSameGeometry)
{
    fixture f;
    KSV3_g_node* copy = f.first->create_superset_copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, f.first);
    EXPECT_EQ(copy->owner(), f.first->owner());
    EXPECT_EQ(copy->application_pointer(), f.first_point);
    ASSERT_NE(copy->geometry(), nullptr);
    EXPECT_EQ(copy->geometry()->type(), f.first->geometry()->type());
    EXPECT_EQ(copy->geometry()->frustum(), f.first->geometry()->frustum());
    EXPECT_EQ(copy->copy_data().node(), copy);
    EXPECT_EQ(dynamic_cast<KSV3_ss_copy_g_node_data*>(&copy->copy_data()) != nullptr, true);
    EXPECT_EQ(dynamic_cast<KSV3_partition_copy_g_node_data*>(&copy->copy_data()), nullptr);
}
