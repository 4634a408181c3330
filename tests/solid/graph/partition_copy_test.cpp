// Partition copies of geometry and set nodes, and the instant fixed status
// a node reports to the host.
#include "host/solid_host.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/g_node.h"
#include "solid/journal/call_back_enums.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct fixture {
    host::solid_host host;
    host::solid_system system{host};
    host::solid_geometry* host_point = host.add_point({1, 2, 3});
    KSV3_g_node* point = KSV3_geometry_node_of(system.add(host_point))->gnode();
    KSV3_basic_g_node* set = KSV3_geometry_node_of(system.add(host.add_set()));
    KSV3_partition other{system.get()->implementation().master_globals(), system.get()->implementation().graph(),
                         false, 1};

    long told(const void* application) const
    {
        return std::count_if(host.calls().begin(), host.calls().end(), [&](const host::solid_call& c) {
            return c.entry == "g_status" && c.object == application;
        });
    }
};

} // namespace

// Both kinds of copy stand for their node in the other partition, on its
// unknown list, with the node's creation number, and are fixed there.
TEST(partition_copy, CopiesStandForTheirNodeAndAreFixed)
{
    fixture f;
    struct row {
        const char* kind;
        KSV3_g_node* node;
        std::int32_t type;
    } rows[] = {{"point", f.point, KSV3_GT_POINT}, {"set", f.set->set_gnode(), KSV3_GT_SET}};
    for (const row& r : rows) {
        KSV3_g_node* copy = r.node->create_partition_copy(&f.other);
        ASSERT_NE(copy, nullptr) << r.kind;
        EXPECT_EQ(copy->owner(), f.other.unknown_list()) << r.kind;
        EXPECT_EQ(copy->type(), r.type) << r.kind;
        EXPECT_EQ(copy->application_pointer(), r.node->application_pointer()) << r.kind;
        EXPECT_EQ(copy->creation_number(), r.node->creation_number()) << r.kind;
        EXPECT_TRUE(copy->fixed()) << r.kind;
        EXPECT_EQ(copy->set_gnode() != nullptr, r.type == KSV3_GT_SET) << r.kind;
        KSV3_i_copy_g_node_data& data = copy->copy_data();
        EXPECT_TRUE(data.created_in_partitioning()) << r.kind;
        EXPECT_EQ(data.original(), copy) << r.kind;
        EXPECT_EQ(data.original_application_gnode(), r.node->gnode()) << r.kind;
        EXPECT_EQ(data.copy_in_partition(0), r.node->gnode()) << r.kind;
        EXPECT_FALSE(r.node->fixed()) << r.kind << ": the original stays free";
    }
}

// A plain node tells the host when it becomes fixed and when it is free
// again, once each; a copy tells nothing.
TEST(partition_copy, InstantStatusReportsFixingOnce)
{
    fixture f;
    f.point->fix();
    f.point->output_instant_status();
    EXPECT_EQ(f.point->output_status(), KSV3_G_FIXED);
    EXPECT_EQ(f.host_point->status, KSV3_G_FIXED);
    f.point->output_instant_status();
    EXPECT_EQ(f.told(f.host_point), 1);
    f.point->unfix();
    f.point->output_instant_status();
    EXPECT_EQ(f.point->output_status(), KSV3_G_UNKNOWN);
    EXPECT_EQ(f.host_point->status, KSV3_G_UNKNOWN);
    EXPECT_EQ(f.told(f.host_point), 2);

    KSV3_g_node* copy = f.point->create_partition_copy(&f.other);
    KSV3_g_node* super_copy = f.point->create_superset_copy();
    f.host.clear_calls();
    for (KSV3_g_node* stand_in : {copy, super_copy}) {
        stand_in->fix();
        stand_in->output_instant_status();
        EXPECT_NE(stand_in->output_status(), KSV3_G_FIXED);
    }
    EXPECT_EQ(f.told(f.host_point), 0);
}

// The records say who owns the geometry: a partition copy and a plain host
// node are no solver nodes, a super-set copy is; none of them stands for
// internal geometry, so only a spline curve's own node is responsible.
TEST(partition_copy, RecordsTellSystemAndInternalGeometry)
{
    fixture f;
    KSV3_g_node* copy = f.point->create_partition_copy(&f.other);
    KSV3_g_node* super_copy = f.point->create_superset_copy();
    struct row {
        const char* kind;
        KSV3_g_node* node;
        bool system;
        KSV3_g_node* my_original;
    } rows[] = {{"plain", f.point, false, nullptr},
                {"partition copy", copy, false, nullptr},
                {"super-set copy", super_copy, true, f.point}};
    for (const row& r : rows) {
        const KSV3_i_copy_g_node_data& data = r.node->copy_data();
        EXPECT_EQ(data.system(false), r.system) << r.kind;
        EXPECT_FALSE(data.internal_geometry(true)) << r.kind;
        EXPECT_FALSE(data.responsible_for_geometry(false)) << r.kind;
        EXPECT_EQ(r.node->copy_data().my_original_g_node(), r.my_original) << r.kind;
    }
    EXPECT_EQ(super_copy->copy_data().original(), f.point);
    EXPECT_FALSE(super_copy->copy_data().created_in_partitioning());
}
