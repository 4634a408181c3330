// What a numerical solve asks of a dimension node: the value to reach, the
// target, a forgotten imposed value, and a not-resolvable report.

#include "solid/graph/cached_dimension_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_component.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/node_status.h"
#include "tests/solid/graph/d_node_host_fixture.h"

#include <array>

namespace {

struct numerical_values : graph_test::d_node_host_fixture {
    KSV3_g_node* point(std::array<double, 3> p) { return node(host.add_point(p), KSV3_GT_POINT); }
    KSV3_d_node* internal(KSV3_g_node* a, KSV3_g_node* b, dimension_type type, double value)
    {
        return new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, type, value), a, b, &dimensions);
    }
    KSV3_d_node* hosted(KSV3_g_node* a, KSV3_g_node* b, double value)
    {
        host::solid_dimension* h = host.add_dimension(KSV3_DISTANCE, value);
        auto* d = new KSV3_d_node(&graph_globals, a, b, &dimensions, DISTANCE);
        auto* data = new KSV3_cached_dimension_data(&graph_globals, h, DISTANCE, &frustum);
        d->set_dimension_data(KSV3_dimension_data_ptr(data));
        data->initialise();
        return d;
    }
};

TEST_F(numerical_values, RequiredValueIsTheMeasuredDistanceAndTheTargetTheNodesValue)
{
    KSV3_d_node* d = internal(point({0, 0, 0}), point({3, 4, 0}), DISTANCE, 2.0);
    double required = -1.0;
    EXPECT_TRUE(d->required_value(nullptr, &required));
    EXPECT_NEAR(required, 5.0, 1e-12);
    EXPECT_NEAR(d->numerical_desired_value(), 2.0, 1e-12);
}

TEST_F(numerical_values, ResetSatisfiedValueForgetsTheImposedValue)
{
    KSV3_d_node* d = hosted(point({0, 0, 0}), point({3, 4, 0}), 2.0);
    auto* data = dynamic_cast<KSV3_cached_dimension_data*>(d->dimension_data());
    ASSERT_NE(data, nullptr);
    data->set_use_value(5.0);
    ASSERT_TRUE(data->already_set_use_value());
    d->reset_satisfied_value();
    EXPECT_FALSE(data->already_set_use_value());
}

TEST_F(numerical_values, NotResolvableReportMakesTheNodeNotResolvable)
{
    KSV3_d_node* d = internal(point({0, 0, 0}), point({3, 4, 0}), DISTANCE, 2.0);
    ASSERT_NE(d->status(), KSV3_NS_NOT_RESOLVABLE);
    d->set_not_resolvable(KSV3_g_component(34u));
    EXPECT_EQ(d->status(), KSV3_NS_NOT_RESOLVABLE);
}

} // namespace
