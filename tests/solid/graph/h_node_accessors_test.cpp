#include "solid/graph/h_node.h"

#include "graph_test_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct h_node_accessors_fixture : ::testing::Test {
    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_g_node_list geometry{"unknown_list", &partition};

    ~h_node_accessors_fixture() override
    {
        dimensions.erase_list_members();
        geometry.erase_list_members();
    }
    KSV3_g_node* node(std::int32_t type)
    {
        auto* n = new KSV3_g_node(&globals, &geometry);
        n->set_geometry(std::make_unique<KSV3_geometry>(&globals, nullptr, type, nullptr));
        return n;
    }
};

TEST_F(h_node_accessors_fixture, EachEndNamesItsOwnGeometry)
{
    KSV3_g_node* line = node(KSV3_GT_LINE);
    KSV3_g_node* point = node(KSV3_GT_POINT);
    auto* d = new KSV3_d_node(&globals, line, point, &dimensions, DISTANCE);
    KSV3_h_node* a = d->end_a();
    KSV3_h_node* o = d->end_o();
    ASSERT_NE(o, nullptr);

    EXPECT_EQ(a->dimensioned_to(), KSV3_GT_LINE);
    EXPECT_EQ(o->dimensioned_to(), KSV3_GT_POINT);
    EXPECT_EQ(a->geom_hp(), line);
    EXPECT_EQ(o->geom_hp(), point);
    EXPECT_EQ(a->original_application_gnode(), line);
    EXPECT_EQ(o->original_application_gnode(), point);

    // A move changes the end the link sits on, never the host's end.
    KSV3_g_node* other_point = node(KSV3_GT_POINT);
    o->reassign(other_point);
    EXPECT_EQ(o->gnode(), other_point);
    EXPECT_EQ(o->original_application_gnode(), point);
}

TEST_F(h_node_accessors_fixture, OverDefinedCacheHasAFlagPerSubClassAndIsForgottenEachSolve)
{
    KSV3_g_node* line = node(KSV3_GT_LINE);
    auto* d = new KSV3_d_node(&globals, line, node(KSV3_GT_POINT), &dimensions, DISTANCE);
    KSV3_h_node* a = d->end_a();
    const std::int32_t n = line->n_sub_classes();
    ASSERT_GT(n, 0);

    bool* cache = a->get_eff_fixed_od_result_cache();
    ASSERT_NE(cache, nullptr);
    for (std::int32_t i = 0; i < n; ++i) {
        EXPECT_FALSE(cache[i]);
        cache[i] = true;
    }
    // Asked again within the solve: the same flags.
    EXPECT_EQ(a->get_eff_fixed_od_result_cache(), cache);
    EXPECT_TRUE(a->get_eff_fixed_od_result_cache()[n - 1]);

    a->set_effective_fixed_active();
    a->initialise();
    EXPECT_FALSE(a->effective_fixed_directed());
    bool* fresh = a->get_eff_fixed_od_result_cache();
    for (std::int32_t i = 0; i < n; ++i)
        EXPECT_FALSE(fresh[i]);
}

TEST_F(h_node_accessors_fixture, AVariableEndHasNoGeometryNode)
{
    KSV3_g_node* line = node(KSV3_GT_LINE);
    auto* variable = new KSV3_variable_g_node(&globals, &geometry, nullptr, nullptr,
                                              KSV3_variable_g_node::distance_variable, 2.0);
    auto* d = new KSV3_d_node(&globals, line, variable, &dimensions, DISTANCE);
    KSV3_h_node* a = d->end_a();
    KSV3_h_node* o = d->end_o();
    ASSERT_NE(o, nullptr);

    EXPECT_EQ(o->variable_gnode(), variable);
    EXPECT_EQ(o->original_variable_gnode(), variable);
    EXPECT_EQ(o->gnode(), nullptr);
    EXPECT_EQ(o->original_application_gnode(), nullptr);
    EXPECT_EQ(o->get_eff_fixed_od_result_cache(), nullptr);
    EXPECT_EQ(o->geom_hp(), nullptr);
    EXPECT_EQ(a->variable_gnode(), nullptr);
    EXPECT_EQ(a->original_variable_gnode(), nullptr);
    EXPECT_EQ(a->geom_hp(), line);
}

} // namespace
