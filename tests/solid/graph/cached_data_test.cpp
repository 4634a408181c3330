#include "solid/graph/cached_data.h"

#include "graph_test_globals.h"
#include "solid/foundation/node.h"
#include "solid/foundation/node_list.h"
#include "solid/graph/d_node.h"
#include "solid/preprocess/ref_node_lists.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

TEST(cached_data, ListsAreMadeOnFirstRequestAndKeptPerType)
{
    KSV3_cached_data cache(nullptr, nullptr);
    KSV3_ref_bg_node_list* lines = cache.g_node_ref_list(1);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->owner_cache(), &cache);
    EXPECT_EQ(cache.g_node_ref_list(1), lines);
    EXPECT_NE(cache.g_node_ref_list(4), lines);
    EXPECT_EQ(cache.number_of_g_nodes(7), 0);
    EXPECT_EQ(cache.g_node_ref_list(7), cache.g_node_ref_list(7));

    // The named lists are the per-type lists of their types, whichever is asked first.
    EXPECT_EQ(cache.ladder_class_bg_ref_list(), cache.g_node_ref_list(26));
    EXPECT_EQ(cache.g_node_ref_list(31), cache.array_pattern_bg_ref_list());
    EXPECT_EQ(cache.relative_trans_ref_list(), cache.g_node_ref_list(20));
    // The three kinds without a type have lists of their own.
    KSV3_ref_bg_node_list* own[] = {cache.equal_value_node_ref_list(), cache.variable_g_node_ref_list(),
                                    cache.p_node_ref_list()};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(own[i], nullptr);
        for (std::int32_t type :
             {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 25, 26, 28, 29, 31})
            EXPECT_NE(own[i], cache.g_node_ref_list(type)) << type;
        for (int j = 0; j < i; ++j)
            EXPECT_NE(own[i], own[j]);
    }

    // Types without a list answer null and zero.
    for (std::int32_t type : {19, 23, 24, 27, 30, 32}) {
        EXPECT_EQ(cache.g_node_ref_list(type), nullptr) << type;
        EXPECT_EQ(cache.number_of_g_nodes(type), 0);
        EXPECT_FALSE(cache.any_g_nodes_exist(type));
    }
}

TEST(cached_data, DimensionContainersByType)
{
    KSV3_cached_data cache(nullptr, nullptr);
    KSV3_ref_v_node_list* distances = cache.d_node_ref_list(DISTANCE);
    ASSERT_NE(distances, nullptr);
    EXPECT_EQ(distances->container()->list(), distances) << "the container's active list";
    EXPECT_EQ(distances->container()->owner(), &cache);
    EXPECT_EQ(distances->container()->dormant_list(), nullptr);
    EXPECT_EQ(cache.d_node_ref_list(static_cast<dimension_type>(129)),
              cache.d_node_ref_list(static_cast<dimension_type>(130)));
    EXPECT_NE(cache.d_node_ref_list(ANGLE), distances);
    for (dimension_type type :
         {RADIUS, MAJOR_RADIUS, MINOR_RADIUS, HALF_ANGLE, ANGLE_PLANAR, IDENTICAL, EQUAL_DIMENSION_VALUE}) {
        EXPECT_EQ(cache.d_node_ref_list(type), nullptr) << type;
        EXPECT_FALSE(cache.any_d_nodes_exist(type));
    }
    // Every type with a container has its own but the shared angular pair.
    int with_container = 0;
    for (int code = 0; code < 140; ++code)
        if (KSV3_cached_data::dimension_slot(static_cast<dimension_type>(code)) >= 0 && code != 130)
            ++with_container;
    EXPECT_EQ(with_container, KSV3_cached_data::n_dimension_slots);
    EXPECT_NE(cache.equation_ref_list(), cache.inequality_ref_list());
    EXPECT_NE(cache.r_node_ref_list(), cache.equation_ref_list());
}

TEST(cached_data, CountsAndTests)
{
    KSV3_cached_data cache(nullptr, nullptr);
    EXPECT_FALSE(cache.any_surfaces());
    EXPECT_FALSE(cache.any_e_nodes_exist());

    new KSV3_node(cache.g_node_ref_list(16)); // a sweep spline surface is not asked
    EXPECT_FALSE(cache.any_surfaces());
    new KSV3_node(cache.g_node_ref_list(13));
    EXPECT_TRUE(cache.any_surfaces());

    new KSV3_node(cache.inequality_ref_list());
    EXPECT_EQ(cache.number_of_e_nodes(), 1);
    new KSV3_node(cache.equation_ref_list());
    new KSV3_node(cache.equation_ref_list());
    EXPECT_EQ(cache.number_of_equations(), 2);
    EXPECT_EQ(cache.number_of_e_nodes(), 3);
    new KSV3_node(cache.d_node_ref_list(TANGENT));
    EXPECT_EQ(cache.number_of_d_nodes(TANGENT), 1);
    EXPECT_TRUE(cache.any_d_nodes_exist(TANGENT));
    EXPECT_FALSE(cache.any_d_nodes_exist(DISTANCE));
    new KSV3_node(cache.p_node_ref_list());
    EXPECT_TRUE(cache.any_p_nodes_exist());
    EXPECT_FALSE(cache.any_variable_g_nodes_exist());
    EXPECT_FALSE(cache.any_r_nodes_exist());

    for (KSV3_node_list* list : std::initializer_list<KSV3_node_list*>{
             cache.g_node_ref_list(16), cache.g_node_ref_list(13), cache.inequality_ref_list(),
             cache.equation_ref_list(), cache.d_node_ref_list(TANGENT), cache.p_node_ref_list()})
        list->erase_list_members();
}

} // namespace

namespace {

struct bounded_d_node : KSV3_d_node {
    bounded_d_node(KSV3_ksv3_globals* globals, KSV3_node_list* list, bool rigid_value)
        : KSV3_d_node(globals, list), rigid_value(rigid_value)
    {
    }
    bool a_bounded_dimension() const override { return true; }
    bool rigid() const override { return rigid_value; }
    bool rigid_value;
};

TEST(cached_data, BoundedDimensionsAreCountedByRigidity)
{
    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_node_list nodes("nodes", -1);
    KSV3_cached_data cache(&globals, nullptr);
    auto* rigid = new bounded_d_node(&globals, &nodes, true);
    auto* free = new bounded_d_node(&globals, &nodes, false);
    auto* plain = new KSV3_d_node(&globals, &nodes);
    auto* vertex = new KSV3_v_node(&globals, &nodes);
    for (KSV3_v_node* n : std::initializer_list<KSV3_v_node*>{rigid, free, plain, vertex})
        cache.add(n);
    EXPECT_EQ(cache.number_of_rigid_bounded_dimensions(), 1);
    EXPECT_EQ(cache.number_of_non_rigid_bounded_dimensions(), 1);
    cache.add(free);
    EXPECT_EQ(cache.number_of_non_rigid_bounded_dimensions(), 2);
    for (KSV3_v_node* n : std::initializer_list<KSV3_v_node*>{rigid, free, free, plain, vertex})
        cache.remove(n);
    EXPECT_EQ(cache.number_of_rigid_bounded_dimensions(), 0);
    EXPECT_EQ(cache.number_of_non_rigid_bounded_dimensions(), 0);
    nodes.erase_list_members();
}

std::vector<KSV3_node*> members(const KSV3_node_list* list)
{
    std::vector<KSV3_node*> out;
    for (KSV3_node_iter it(list); it.cur() != nullptr; ++it)
        out.push_back(it.cur());
    return out;
}

TEST(cached_data, RecordedListsGetTheirOrderBack)
{
    KSV3_cached_data cache(nullptr, nullptr);
    KSV3_node_list* points = cache.g_node_ref_list(0);
    KSV3_node_list* distances = cache.d_node_ref_list(DISTANCE);
    KSV3_node_list* ladders = cache.ladder_class_bg_ref_list(); // named: not recorded
    std::vector<KSV3_node*> before[3];
    KSV3_node_list* lists[3] = {points, distances, ladders};
    for (int l = 0; l < 3; ++l)
        for (int i = 0; i < 4; ++i)
            new KSV3_node(lists[l]); // each new node becomes the head
    for (int l = 0; l < 3; ++l)
        before[l] = members(lists[l]);

    cache.cache_list_orders();
    for (KSV3_node_list* list : lists) {
        // Scramble: the head to the tail, then the new head to the tail again.
        list->head()->move_to_tail();
        list->head()->next()->move_to_head();
    }
    for (int l = 0; l < 3; ++l)
        ASSERT_NE(members(lists[l]), before[l]);
    cache.restore_cached_list_orders();
    EXPECT_EQ(members(points), before[0]);
    EXPECT_EQ(members(distances), before[1]);
    EXPECT_NE(members(ladders), before[2]) << "a list made through its named request is not numbered";
    EXPECT_EQ(cache.g_node_ref_list(26), ladders);

    for (KSV3_node_list* list : lists)
        list->erase_list_members();
}

} // namespace
