// The default node-data answers of plain geometry nodes, through the host.
#include "host/solid_host.h"
#include "solid/api/handle_cast.h"
#include "solid/graph/g_node.h"
#include "solid/graph/g_node_data.h"
#include "solid/journal/call_back_enums.h"

#include <gtest/gtest.h>

namespace {

struct fixture {
    host::solid_host host;
    host::solid_system system{host};

    g_node* add(host::solid_geometry* geometry) { return system.add(geometry); }
    static KSV3_g_node_data& data(g_node* node) { return KSV3_basic_of(node)->gnode()->node_data(); }
};

} // namespace

// Patterns cannot be matched by type, points can; a free point has its three
// freedoms, a fixed one none.
TEST(g_node_data_defaults, TypeMatchingAndFreedoms)
{
    fixture f;
    g_node* point = f.add(f.host.add_point({0, 0, 0}));
    g_node* pattern = f.add(f.host.add_pattern(KSV3_CIRCULAR_PATTERN, {0, 0, 0}, {0, 0, 1}, 0.5));
    ASSERT_NE(pattern, nullptr);
    EXPECT_TRUE(fixture::data(point).matches_type());
    EXPECT_FALSE(fixture::data(pattern).matches_type());
    EXPECT_EQ(fixture::data(point).degrees_of_freedom(), 3);
    KSV3_fix(f.system.get(), point);
    EXPECT_EQ(fixture::data(point).degrees_of_freedom(), 0);
}

// A plane is its own coincident plane; a point coincident with a plane
// answers the plane, a point only at a distance from one answers none.
TEST(g_node_data_defaults, CoincidentPlane)
{
    fixture f;
    g_node* plane = f.add(f.host.add_plane({0, 0, 1}, {0, 0, 1}));
    g_node* on = f.add(f.host.add_point({1, 0, 1}));
    g_node* off = f.add(f.host.add_point({1, 0, 4}));
    ASSERT_NE(f.system.add(f.host.add_dimension(KSV3_COINCIDENT, 0.0), on, plane), nullptr);
    ASSERT_NE(f.system.add(f.host.add_dimension(KSV3_DISTANCE, 3.0), off, plane), nullptr);
    EXPECT_EQ(fixture::data(plane).coincident_plane(), KSV3_basic_of(plane)->gnode());
    EXPECT_EQ(fixture::data(on).coincident_plane(), KSV3_basic_of(plane)->gnode());
    EXPECT_TRUE(fixture::data(on).planar());
    EXPECT_EQ(fixture::data(off).coincident_plane(), nullptr);
    EXPECT_FALSE(fixture::data(off).planar());
}
