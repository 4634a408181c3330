#include "solid/graph/d_node.h"

#include "graph_test_globals.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct d_node_values_fixture : ::testing::Test {
    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_g_node_list geometry{"unknown_list", &partition};
    int host_dimension = 0;

    ~d_node_values_fixture() override
    {
        dimensions.erase_list_members();
        geometry.erase_list_members();
    }
    KSV3_basic_g_node* g() { return new KSV3_basic_g_node(&globals, &geometry); }
    KSV3_d_node* bare(dimension_type type) { return new KSV3_d_node(&globals, g(), g(), &dimensions, type); }
    KSV3_d_node* internal(dimension_type type, double value)
    {
        return new KSV3_d_node(&globals, KSV3_int_dim_tv(nullptr, type, value), g(), g(), &dimensions);
    }
    KSV3_d_node* on_host(dimension_type type)
    {
        KSV3_d_node* d = bare(type);
        d->set_dimension_data(KSV3_dimension_data_ptr(new KSV3_dimension_data(&host_dimension, nullptr)));
        return d;
    }
};

TEST_F(d_node_values_fixture, EffectiveTypeComesFromTheDimensionOrFallsBack)
{
    struct row {
        const char* name;
        KSV3_d_node* node;
        dimension_type expected;
    };
    const row rows[] = {
        {"no data, parallel", bare(PARALLEL), DISTANCE},
        {"no data, angle", bare(ANGLE), DISTANCE},
        {"no data, dependence", bare(DEPENDENCE), DEPENDENCE},
        {"internal tangent", internal(TANGENT, 0.0), DISTANCE},
        {"internal perpendicular", internal(PERPENDICULAR, 0.0), ANGLE},
        {"internal midstar end", internal(MIDSTAR_END, 0.0), MIDPOINT},
        {"internal radius", internal(RADIUS, 1.0), RADIUS},
        {"host parallel", on_host(PARALLEL), ANGLE},
        {"host symmetric", on_host(SYMMETRIC), SYMMETRY},
    };
    for (const row& r : rows)
        EXPECT_EQ(r.node->effective_type(), r.expected) << r.name;
}

TEST_F(d_node_values_fixture, EffectiveTypeFollowsTheInternalDimensionNotTheNode)
{
    KSV3_d_node* d = bare(PARALLEL);
    d->set_dimension_data(
        KSV3_dimension_data_ptr(new KSV3_dimension_data(std::make_unique<KSV3_int_dim_tv>(nullptr, CONCENTRIC, 0.0))));
    EXPECT_EQ(d->effective_type(), DISTANCE);
}

TEST_F(d_node_values_fixture, DesiredValueIsTheDimensionsOnlyForValuedTypesOrVariables)
{
    struct row {
        dimension_type type;
        double expected;
    };
    const row rows[] = {
        {DISTANCE, 7.5}, {ANGLE, 7.5}, {CURVE_LENGTH, 7.5}, {PARALLEL, 0.0}, {RADIUS, 0.0}, {TANGENT, 0.0},
    };
    for (const row& r : rows)
        EXPECT_EQ(internal(r.type, 7.5)->desired_value(-3.0), r.expected) << "type " << r.type;

    // A node driven by an equation variable reaches the dimension's value whatever its type.
    alignas(8) unsigned char variable_marker[8] = {};
    KSV3_d_node* driven = internal(PARALLEL, 2.25);
    driven->set_cf_of_variable_g(reinterpret_cast<KSV3_cf_node*>(variable_marker)); // only compared with null
    EXPECT_EQ(driven->desired_value(0.0), 2.25);

    // Without a value the solver can read, a valued type asks for 0.
    EXPECT_EQ(bare(DISTANCE)->desired_value(4.0), 0.0);
    EXPECT_EQ(on_host(DISTANCE)->desired_value(4.0), 0.0);
}

TEST_F(d_node_values_fixture, BaseNodeHasNoHelpParameters)
{
    KSV3_d_node* d = internal(DISTANCE, 1.0);
    double one = 9.0;
    double first = 9.0;
    double second = 9.0;
    EXPECT_FALSE(d->get_help_parameter(&one));
    EXPECT_FALSE(d->get_help_parameters(&first, &second));
    EXPECT_EQ(one, 0.0);
    EXPECT_EQ(first, 0.0);
    EXPECT_EQ(second, 0.0);
}

} // namespace
