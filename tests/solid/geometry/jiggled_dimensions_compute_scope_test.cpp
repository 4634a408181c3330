#include "solid/geometry/jiggled_dimensions_compute_scope.h"

#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/graph_test_globals.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct jiggled_scope : ::testing::Test {
    ~jiggled_scope() override
    {
        dimensions.erase_list_members();
        geometry.erase_list_members();
    }

    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_g_node_list geometry{"unknown_list", &partition};
};

// Nested scopes over a node's data, or over data given directly, are each
// set up once and tidied once, on every way out of the block.
TEST_F(jiggled_scope, NestedScopesBalanceOnTheDimensionData)
{
    auto* d =
        new KSV3_d_node(&globals, KSV3_int_dim_tv(nullptr, DISTANCE, 1.0), new KSV3_basic_g_node(&globals, &geometry),
                        new KSV3_basic_g_node(&globals, &geometry), &dimensions);
    KSV3_dimension_data* data = d->dimension_data();
    ASSERT_NE(data, nullptr);
    {
        const KSV3_jiggled_dimensions_compute_scope outer(d);
        EXPECT_EQ(data->jiggled_computes(), 1);
        const KSV3_jiggled_dimensions_compute_scope inner(data, nullptr, nullptr);
        EXPECT_EQ(data->jiggled_computes(), 2);
    }
    EXPECT_EQ(data->jiggled_computes(), 0);

    const auto leave_early = [&] {
        const KSV3_jiggled_dimensions_compute_scope scope(d);
        if (data->jiggled_computes() == 1)
            throw 1;
    };
    EXPECT_THROW(leave_early(), int);
    EXPECT_EQ(data->jiggled_computes(), 0);
}

} // namespace
