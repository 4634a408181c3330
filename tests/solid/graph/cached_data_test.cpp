#include "solid/graph/cached_data.h"

#include "solid/foundation/node.h"
#include "solid/preprocess/ref_node_lists.h"

#include <gtest/gtest.h>

#include <initializer_list>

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
