// Solve-stage steps of a dimension node that reach its dimension data:
// resetting for a compute brings an internal dimension's help points back
// (not for a DEPENDENCE), and the data's driven value and multipliers.

#include "d_node_host_fixture.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/help_point.h"
#include "solid/graph/int_dim_hp.h"
#include "solid/graph/int_dim_tv.h"

#include <gtest/gtest.h>

namespace {

struct solve_steps : graph_test::d_node_host_fixture {
    KSV3_g_node* circle = node(host.add_circle({0, 0, 0}, {0, 0, 1}, 1.0), KSV3_GT_CIRCLE);
    KSV3_g_node* line = node(host.add_line({0, 0, 5}, {1, 0, 0}), KSV3_GT_LINE);

    // A node of kind between the circle and the line whose internal data
    // holds a help point on each: parameter 0.75 on the circle, (3, 0, 5) on the line.
    KSV3_d_node* with_help_points(dimension_type kind)
    {
        KSV3_help_point on_circle(&globals, *circle->geometry(), KSV3_ALIAS_WHOLE);
        KSV3_help_point on_line(&globals, *line->geometry(), KSV3_ALIAS_WHOLE);
        on_circle.set_value(0.75);
        on_line.set_value(KSV3_vec_3d(3, 0, 5));
        auto* d = new KSV3_d_node(&graph_globals, circle, line, &dimensions, kind);
        d->make_dimension_data(
            KSV3_int_dim_tvhp(kind, 2.0, circle->geometry(), line->geometry(), &on_circle, &on_line));
        return d;
    }
};

TEST_F(solve_steps, ResetForComputeBringsHelpPointsBackButNotForADependence)
{
    for (const dimension_type kind : {DISTANCE, DEPENDENCE}) {
        KSV3_d_node* d = with_help_points(kind);
        KSV3_dimension_data* data = d->dimension_data();
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(data->n_help_points(), 2);
        data->set_help_parameter(true, 1.5);
        data->set_help_vector(false, KSV3_vec_3d(4, 0, 5));

        d->reset_for_compute();
        const bool reset = kind != DEPENDENCE;
        EXPECT_DOUBLE_EQ(data->parameter_value(circle->geometry()), reset ? 0.75 : 1.5) << kind;
        EXPECT_EQ(data->help_vector(false).x, reset ? 3.0 : 4.0) << kind;
    }
}

TEST_F(solve_steps, DataStepsWithAndWithoutData)
{
    auto* bare = new KSV3_d_node(&graph_globals, circle, line, &dimensions, DISTANCE);
    bare->make_variable();
    bare->reset_for_compute();
    bare->reset_all_transforms();
    EXPECT_TRUE(bare->pattern_multiplier().empty());
    EXPECT_EQ(bare->major_axes_alignment(), KSV3_alignment{});

    KSV3_d_node* d = with_help_points(DISTANCE);
    EXPECT_FALSE(d->dimension_data()->variable());
    d->make_variable();
    EXPECT_TRUE(d->dimension_data()->variable());
    EXPECT_TRUE(d->pattern_multiplier().empty()) << "an internal dimension is not patterned";
}

} // namespace
