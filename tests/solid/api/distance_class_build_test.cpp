// Building distance classes over planes the reference host places: fixed
// planes, distance dimensions and rigid sets.
#include "solid/api/distance_classes.h"

#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/direction_list.h"
#include "solid/graph/g_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/status_dependent_bond.h"
#include "solid/graph/v_node_list.h"
#include "solid/preprocess/plane_distance_path.h"
#include "solid/solve/partition.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <map>

namespace {

struct distance_class_build : test_support::geometry_host_fixture {
    ~distance_class_build() override
    {
        table.empty_table();
        dimensions->erase_list_members();
        geometry->erase_list_members();
    }
    // A plane through height z with normal +z.
    KSV3_g_node* plane(double z, KSV3_fixed_type fixed = KSV3_FT_FREE)
    {
        auto* n = new KSV3_g_node(&graph_globals, geometry);
        n->set_geometry(on(host.add_plane({0, 0, z}, {0, 0, 1}), KSV3_GT_PLANE));
        n->set_fixed_status(fixed);
        return n;
    }
    KSV3_d_node* distance(KSV3_g_node* a, KSV3_g_node* b, double value)
    {
        auto* d = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, DISTANCE, value), a, b, dimensions);
        d->set_end_alias_codes(2, 2);
        return d;
    }
    // Class number and distance of a geometry; (0, 0) when unclassed.
    std::pair<std::int32_t, double> classed(const KSV3_g_node* g) const
    {
        const KSV3_distanced_node* m = g->distanced_node();
        return m == nullptr ? std::pair<std::int32_t, double>{0, 0.0}
                            : std::pair<std::int32_t, double>{m->distance_class()->number(), m->distance()};
    }

    KSV3_partition partition{&graph_globals};
    KSV3_g_node_list* geometry = partition.unknown_list();
    KSV3_v_node_list* dimensions = partition.dimension_list();
    KSV3_distanceds_table table{0};
    KSV3_default_dist_class_builder builder{&partition, &table};
};

TEST_F(distance_class_build, DistanceDimensionsJoinPlanesToTheFixedPlanesClass)
{
    KSV3_g_node* fixed = plane(0.0, KSV3_FT_HOST_FIXED);
    KSV3_g_node* near = plane(3.0);
    KSV3_g_node* far = plane(7.0);
    distance(fixed, near, 10.0);
    distance(near, far, 10.0);
    builder.build();
    EXPECT_EQ(table.class_count(), 1);
    EXPECT_EQ(classed(fixed), (std::pair<std::int32_t, double>{1, 0.0}));
    EXPECT_EQ(classed(near), (std::pair<std::int32_t, double>{1, 10.0}));
    EXPECT_EQ(classed(far), (std::pair<std::int32_t, double>{1, 20.0}));
}

TEST_F(distance_class_build, ParallelFixedPlanesShareAClassAndFreePlanesGetTheirOwn)
{
    KSV3_g_node* first = plane(0.0, KSV3_FT_HOST_FIXED);
    KSV3_g_node* parallel = plane(5.0, KSV3_FT_HOST_FIXED);
    KSV3_g_node* free_plane = plane(2.0);
    KSV3_g_node* point = new KSV3_g_node(&graph_globals, geometry);
    point->set_geometry(on(host.add_point({1, 2, 3}), KSV3_GT_POINT));
    builder.build();
    EXPECT_EQ(classed(first).first, 1);
    EXPECT_EQ(classed(parallel).first, 1);
    EXPECT_EQ(classed(free_plane).first, 2);
    EXPECT_EQ(classed(point).first, 0);
    // A second build starts numbering again.
    builder.build();
    EXPECT_EQ(table.class_count(), 2);
    EXPECT_EQ(classed(free_plane).first, 2);
}

TEST_F(distance_class_build, RigidSetsCarryTheirMembersOffsetsNotTheirInnerDimensions)
{
    auto* set = new KSV3_set_g_node(&graph_globals, geometry);
    KSV3_g_node* fixed = plane(0.0, KSV3_FT_HOST_FIXED);
    KSV3_g_node* base = plane(1.0);
    KSV3_g_node* member = plane(4.0);
    base->join_set(set);
    member->join_set(set);
    distance(fixed, base, 2.0);
    // Inside the set: not followed, whatever its value says.
    distance(base, member, 50.0);
    builder.build();
    EXPECT_EQ(table.class_count(), 1);
    EXPECT_EQ(classed(base), (std::pair<std::int32_t, double>{1, 2.0}));
    // The member sits 3 above the base in the set.
    EXPECT_EQ(classed(member), (std::pair<std::int32_t, double>{1, 5.0}));
}

TEST_F(distance_class_build, ADirectionListBelongsToItsSet)
{
    auto* set = new KSV3_set_g_node(&graph_globals, geometry);
    KSV3_direction_list directions(set);
    EXPECT_EQ(directions.set(), set);
    EXPECT_EQ(directions.globals(), &graph_globals);
    EXPECT_EQ(directions.count(), 0);
}

TEST_F(distance_class_build, PlanesReachEachOtherThroughDistancesAndSets)
{
    auto* set = new KSV3_set_g_node(&graph_globals, geometry);
    KSV3_g_node* a = plane(0.0);
    KSV3_g_node* b = plane(1.0);
    KSV3_g_node* c = plane(2.0);
    KSV3_g_node* lone = plane(3.0);
    KSV3_g_node* point = new KSV3_g_node(&graph_globals, geometry);
    point->set_geometry(on(host.add_point({0, 0, 9}), KSV3_GT_POINT));
    KSV3_d_node* ab = distance(a, b, 1.0);
    b->join_set(set);
    c->join_set(set);
    // A distance through a point is no plane-to-plane distance.
    distance(a, point, 9.0);
    distance(point, lone, 6.0);
    KSV3_status_dependent_bond_list bonds(ab);
    EXPECT_TRUE(KSV3_planes_on_distance_path(a, c, &bonds));
    ASSERT_EQ(bonds.count(), 1);
    EXPECT_EQ(static_cast<KSV3_status_dependent_bond*>(bonds.head())->node(), ab);
    bonds.erase_list_members();
    EXPECT_FALSE(KSV3_planes_on_distance_path(a, lone, &bonds));
    EXPECT_EQ(bonds.count(), 0);
    // The search leaves no node flagged: it answers the same again.
    EXPECT_TRUE(KSV3_planes_on_distance_path(c, a, nullptr));
}

} // namespace
