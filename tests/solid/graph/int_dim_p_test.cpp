// Internal dimensions that share the help points of other dimensions: one
// shared data for both ends, or one per end at the side its flag names.
#include "solid/geometry/geometry_type.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/help_point.h"
#include "solid/graph/int_dim_p.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <memory>

namespace {

struct shared_help : test_support::geometry_host_fixture {
    std::unique_ptr<KSV3_geometry> circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1.0), KSV3_GT_CIRCLE);
    std::unique_ptr<KSV3_geometry> other_circle = on(host.add_circle({0, 0, 3}, {0, 0, 1}, 2.0), KSV3_GT_CIRCLE);
    std::unique_ptr<KSV3_geometry> line = on(host.add_line({0, 0, 5}, {1, 0, 0}), KSV3_GT_LINE);

    // A dimension data between g1 and g2 holding help points at t on each circle end.
    KSV3_shared_dimension_data data(KSV3_geometry& g1, KSV3_geometry& g2, double t)
    {
        KSV3_help_point h1(&globals, g1, KSV3_ALIAS_WHOLE);
        KSV3_help_point h2(&globals, g2, KSV3_ALIAS_WHOLE);
        if (g1.identify() == KSV3_GT_CIRCLE)
            h1.set_value(t);
        else
            h1.set_value(KSV3_vec_3d(3, 0, 5));
        if (g2.identify() == KSV3_GT_CIRCLE)
            h2.set_value(t);
        else
            h2.set_value(KSV3_vec_3d(3, 0, 5));
        return KSV3_shared_dimension_data(
            new KSV3_dimension_data(std::make_unique<KSV3_int_dim_tvhp>(DISTANCE, 1.0, &g1, &g2, &h1, &h2)));
    }
    static double parameter(const KSV3_dimension_data& d, bool first)
    {
        double t = -1.0;
        EXPECT_TRUE(d.help_parameter(first, &t, nullptr, nullptr));
        return t;
    }
};

TEST_F(shared_help, OneSharedDataAnswersForBothEnds)
{
    const KSV3_shared_dimension_data shared = data(*circle, *line, 0.75);
    EXPECT_EQ(shared->n_help_points(), 2);
    KSV3_int_dim_tvp d(ANGLE, 0.5, shared);
    EXPECT_EQ(d.globals(), circle->globals());
    EXPECT_EQ(d.help_data(), shared.get());
    EXPECT_EQ(d.n_help_points(), 2);
    EXPECT_EQ(d.enquire_help_point(true), shared->enquire_help_point(true));
    d.set_help_parameter(true, 1.5);
    EXPECT_DOUBLE_EQ(parameter(*shared.get(), true), 1.5) << "the shared data's own help point moved";
    EXPECT_DOUBLE_EQ(d.parameter_value(circle.get()), 1.5);
    d.set_help_vector(false, KSV3_vec_3d(4, 0, 5));
    EXPECT_EQ(shared->help_vector(false).x, 4.0);
    EXPECT_EQ(d.value(), 0.5);

    const KSV3_int_dim_tvlp aliased(ANGLE, shared, KSV3_ALIAS_CENTRE, KSV3_ALIAS_WHOLE);
    EXPECT_EQ(aliased.value(), 0.0);
    EXPECT_EQ(aliased.alias_type_of(true, nullptr), KSV3_ALIAS_CENTRE);
    EXPECT_TRUE(aliased.help_point_available(false));
}

TEST_F(shared_help, EachEndGoesToItsDataAtItsSide)
{
    const KSV3_shared_dimension_data a = data(*circle, *line, 0.75);
    const KSV3_shared_dimension_data b = data(*line, *other_circle, 2.0);
    // End 1 is a's first end, end 2 is b's second end.
    KSV3_int_dim_tvpp d(DISTANCE, 4.0, circle.get(), other_circle.get(), a, b, true, false);
    EXPECT_EQ(d.n_help_points(), 2);
    EXPECT_EQ(d.help_data(), a.get());
    double t = 0.0;
    ASSERT_TRUE(d.help_parameter(false, &t, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(t, 2.0);
    d.set_help_parameter(false, 1.0);
    EXPECT_DOUBLE_EQ(parameter(*b.get(), false), 1.0);
    EXPECT_DOUBLE_EQ(parameter(*a.get(), true), 0.75) << "the other end's data is left alone";
    EXPECT_DOUBLE_EQ(d.parameter_value(other_circle.get()), 1.0);
    EXPECT_DOUBLE_EQ(d.parameter_value(circle.get()), 0.75);
    EXPECT_EQ(d.parameter_value(line.get()), 0.0);

    // An update names the end and its geometry; a mismatch does nothing.
    d.update_help_point(other_circle->circle_centre(), circle.get(), false);
    EXPECT_DOUBLE_EQ(parameter(*a.get(), true), 0.75);
    EXPECT_DOUBLE_EQ(parameter(*b.get(), false), 1.0);

    // Without a second data, end 2 holds no help point.
    const KSV3_int_dim_tvpp half(DISTANCE, 4.0, circle.get(), other_circle.get(), a, KSV3_shared_dimension_data(),
                                 true, false);
    EXPECT_EQ(half.n_help_points(), 1);
    EXPECT_EQ(half.enquire_help_point(false), nullptr);
}

} // namespace
