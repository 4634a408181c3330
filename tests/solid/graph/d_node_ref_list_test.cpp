// A dimension node names its partition cache's list for its type.

#include "bonded_g_node_fixture.h"
#include "solid/graph/cached_data.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/preprocess/ref_node_lists.h"
#include "solid/preprocess/ref_v_node.h"

namespace {

using d_node_ref_list = graph_test::bonded_g_node_fixture;

// A distance the host lets the solve change.
class non_rigid_distance : public KSV3_int_dim_tv {
public:
    non_rigid_distance() noexcept : KSV3_internal_dimension(nullptr), KSV3_int_dim_tv(nullptr, DISTANCE, 1.0) {}
    KSV3_internal_dimension* copy() const override { return new non_rigid_distance(*this); }
    bool dimension_rigid() const override { return false; }
};

TEST_F(d_node_ref_list, each_type_names_its_own_list_of_the_partition_cache)
{
    KSV3_g_node& a = node(1);
    KSV3_g_node& b = node(1);
    KSV3_cached_data* cache = partition.cached_data();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->owner(), &partition);

    KSV3_d_node* distance = bond(a, b, DISTANCE);
    KSV3_d_node* angle = bond(a, b, ANGLE);
    EXPECT_NE(distance->my_ref_node_list(), nullptr);
    EXPECT_EQ(distance->my_ref_node_list(), cache->d_node_ref_list(DISTANCE));
    EXPECT_EQ(angle->my_ref_node_list(), cache->d_node_ref_list(ANGLE));
    EXPECT_NE(distance->my_ref_node_list(), angle->my_ref_node_list());
}

TEST_F(d_node_ref_list, shared_and_missing_lists)
{
    KSV3_g_node& a = node(1);
    KSV3_g_node& b = node(1);
    KSV3_d_node* first = bond(a, b, static_cast<dimension_type>(129));
    KSV3_d_node* second = bond(a, b, static_cast<dimension_type>(130));
    EXPECT_NE(first->my_ref_node_list(), nullptr);
    EXPECT_EQ(first->my_ref_node_list(), second->my_ref_node_list());
    EXPECT_EQ(bond(a, b, RADIUS)->my_ref_node_list(), nullptr);
}

TEST_F(d_node_ref_list, non_rigid_dimensions_are_found_among_active_entries_only)
{
    KSV3_g_node& a = node(1);
    KSV3_g_node& b = node(1);
    KSV3_cached_data* cache = partition.cached_data();
    EXPECT_FALSE(cache->any_non_rigid_dimensions());
    KSV3_ref_v_node* fixed = new KSV3_ref_v_node(bond(a, b, DISTANCE)); // no data: rigid
    EXPECT_FALSE(cache->any_non_rigid_dimensions());
    auto* loose = new KSV3_d_node(&globals, non_rigid_distance(), &a, &b, &dimensions);
    KSV3_ref_v_node* free = new KSV3_ref_v_node(loose);
    EXPECT_EQ(free->owner(), static_cast<KSV3_node_list*>(cache->d_node_ref_list(DISTANCE)));
    EXPECT_TRUE(cache->any_non_rigid_dimensions());
    free->passify(); // passive entries end the walk
    EXPECT_FALSE(cache->any_non_rigid_dimensions());
    free->activate();
    fixed->passify();
    EXPECT_TRUE(cache->any_non_rigid_dimensions());
    free->erase();
    fixed->erase();
    EXPECT_EQ(cache->number_of_d_nodes(DISTANCE), 0);
}

TEST(d_node_ref_list_outside, a_node_outside_a_partition_has_no_list)
{
    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_v_node_list loose{"loose", nullptr};
    auto* bare = new KSV3_d_node(&globals, &loose);
    EXPECT_EQ(bare->my_ref_node_list(), nullptr);
    loose.erase_list_members();
}

} // namespace
