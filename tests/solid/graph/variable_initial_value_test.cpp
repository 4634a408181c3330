#include "solid/graph/variable_g_node.h"

#include "d_node_host_fixture.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/d_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/solve/solver.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

struct variable_value_fixture : graph_test::d_node_host_fixture {
    KSV3_variable_g_node* variable(std::int32_t kind, double value, KSV3_d_node* defining)
    {
        auto* v = new KSV3_variable_g_node(&graph_globals, &geometry, nullptr, nullptr, kind, value);
        v->set_variable_v(defining);
        return v;
    }
};

TEST_F(variable_value_fixture, ADistanceVariableStartsFromItsMeasuredDimension)
{
    KSV3_g_node* a = node(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    KSV3_g_node* b = node(host.add_point({3, 4, 0}), KSV3_GT_POINT);
    auto* d = new KSV3_d_node(&graph_globals, a, b, &dimensions, DISTANCE);
    KSV3_variable_g_node* v = variable(KSV3_variable_g_node::distance_variable, 2.0, d);
    v->initialise_value();
    EXPECT_NEAR(v->enquire_value(), 5.0, 1e-12);
}

TEST_F(variable_value_fixture, AnAngleVariableStaysWithinHalfATurnOfItsValue)
{
    KSV3_g_node* x = node(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    KSV3_g_node* diagonal = node(host.add_line({0, 0, 0}, {1, 1, 0}), KSV3_GT_LINE);
    auto* d = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, ANGLE, 1.0), x, diagonal, &dimensions);
    // The measured quarter of a half turn, moved by whole turns towards the value.
    struct row {
        double value;
        double expected;
    };
    for (const row r : {row{0.0, pi / 4}, row{2 * pi + 0.5, pi / 4 + 2 * pi}, row{-4 * pi, pi / 4 - 4 * pi}}) {
        SCOPED_TRACE(r.value);
        KSV3_variable_g_node* v = variable(KSV3_variable_g_node::angle_variable, r.value, d);
        v->initialise_value();
        EXPECT_NEAR(v->enquire_value(), r.expected, 1e-12);
    }
}

TEST_F(variable_value_fixture, WithoutAMeasurableDimensionTheValueIsKept)
{
    KSV3_g_node* a = node(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    KSV3_g_node* b = node(host.add_point({3, 4, 0}), KSV3_GT_POINT);
    auto* d = new KSV3_d_node(&graph_globals, a, b, &dimensions, DISTANCE);
    KSV3_variable_g_node* simple = variable(KSV3_variable_g_node::simple_variable, 2.0, d);
    KSV3_variable_g_node* undefined = variable(KSV3_variable_g_node::distance_variable, 2.0, nullptr);
    simple->initialise_value();
    undefined->initialise_value();
    EXPECT_EQ(simple->enquire_value(), 2.0);
    EXPECT_EQ(undefined->enquire_value(), 2.0);
}

TEST_F(variable_value_fixture, ResolutionStartsAFreeVariableFromItsDimension)
{
    KSV3_g_node* a = node(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    KSV3_g_node* b = node(host.add_point({0, 0, 7}), KSV3_GT_POINT);
    auto* d = new KSV3_d_node(&graph_globals, a, b, &dimensions, DISTANCE);
    auto* v = new KSV3_variable_g_node(&graph_globals, partition.unknown_list(), nullptr, nullptr,
                                       KSV3_variable_g_node::distance_variable, 1.0);
    v->set_variable_v(d);
    KSV3_solver solver(&partition, &graph_globals);
    solver.resolve_geometries(0);
    EXPECT_NEAR(v->enquire_value(), 7.0, 1e-12);
}

} // namespace
