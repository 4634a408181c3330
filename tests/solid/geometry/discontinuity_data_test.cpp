#include "solid/foundation/geo_3d.h"
#include "solid/geometry/discontinuity_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double accuracy = 1e-9;

KSV3_discontinuity_data make(KSV3_parametric_type type, const std::vector<double>& parameters, double low = 0.0,
                             double high = 1.0)
{
    return KSV3_discontinuity_data(nullptr, type, static_cast<int>(parameters.size()), parameters.data(), high, low,
                                   accuracy);
}

std::vector<double> bounds_of(const KSV3_discontinuity_data& d)
{
    return std::vector<double>(d.bounds(), d.bounds() + d.number_of_bounds());
}

TEST(DiscontinuityData, SeamDiscontinuitiesStandAtBothEnds)
{
    struct bounds_case {
        KSV3_parametric_type type;
        std::vector<double> parameters;
        std::vector<double> bounds;
        bool at_low;
        bool at_high;
    };
    const bounds_case cases[] = {
        {KSV3_PARAMETRIC_PERIODIC, {0, 0.5}, {0, 0.5, 1}, true, false},
        {KSV3_PARAMETRIC_PERIODIC, {0.5, 1}, {0, 0.5, 1}, false, true},
        {KSV3_PARAMETRIC_PERIODIC, {0.25, 0.5}, {0.25, 0.5}, false, false},
        {KSV3_PARAMETRIC_PERIODIC, {0, 0.5, 1}, {0, 0.5, 1}, true, true},
        {KSV3_PARAMETRIC_BOUNDED, {0, 0.5}, {0, 0.5}, false, false},
        {KSV3_PARAMETRIC_BOUNDED, {0.5, 1}, {0.5, 1}, false, false},
    };
    for (const bounds_case& c : cases) {
        const KSV3_discontinuity_data d = make(c.type, c.parameters);
        EXPECT_EQ(bounds_of(d), c.bounds);
        bool at_low = !c.at_low;
        bool at_high = !c.at_high;
        d.check_missing_periodic_data(&at_low, &at_high);
        EXPECT_EQ(at_low, c.at_low);
        EXPECT_EQ(at_high, c.at_high);
        // Copies own their arrays.
        KSV3_discontinuity_data copy = make(KSV3_PARAMETRIC_BOUNDED, {0.1, 0.2, 0.3});
        copy = d;
        EXPECT_EQ(bounds_of(copy), c.bounds);
        EXPECT_NE(copy.bounds(), d.bounds());
        EXPECT_EQ(copy.count(), d.count());
        EXPECT_EQ(copy.type(), d.type());
    }
    const KSV3_discontinuity_data empty = make(KSV3_PARAMETRIC_PERIODIC, {});
    EXPECT_EQ(empty.parameters(), nullptr);
    EXPECT_EQ(empty.bounds(), nullptr);
    EXPECT_EQ(empty.parametric_accuracy(), accuracy);
}

TEST(DiscontinuityData, MatchesAtAParameter)
{
    const KSV3_discontinuity_data periodic = make(KSV3_PARAMETRIC_PERIODIC, {0.25, 0.75});
    const KSV3_discontinuity_data bounded = make(KSV3_PARAMETRIC_BOUNDED, {0.25, 0.75});
    struct match_case {
        const KSV3_discontinuity_data* data;
        double t;
        bool mapped_found;
        int mapped_index;
        bool raw_found;
        int raw_index;
    };
    const match_case cases[] = {
        {&periodic, 1.25, true, 0, false, 2}, {&periodic, -0.25 + 0.5e-9, true, 1, false, 2},
        {&periodic, 0.75, true, 1, true, 1},  {&periodic, 0.25 + 2e-9, false, 2, false, 2},
        {&bounded, 1.25, false, 2, false, 2}, {&bounded, 0.25 - 0.5e-9, true, 0, true, 0},
    };
    for (const match_case& c : cases) {
        int index = -7;
        EXPECT_EQ(c.data->discontinuity_at_parameter(c.t, &index), c.mapped_found) << c.t;
        EXPECT_EQ(index, c.mapped_index) << c.t;
        EXPECT_EQ(c.data->parameter_value_match_at_discontinuity(c.t, &index), c.raw_found) << c.t;
        EXPECT_EQ(index, c.raw_index) << c.t;
    }
}

TEST(DiscontinuityData, FindIntervalOverTheBounds)
{
    // Bounds {0.25, 0.5} on a bounded and a periodic range, and {0, 0.5, 1}
    // running from seam to seam.
    const KSV3_discontinuity_data bounded = make(KSV3_PARAMETRIC_BOUNDED, {0.25, 0.5});
    const KSV3_discontinuity_data periodic = make(KSV3_PARAMETRIC_PERIODIC, {0.25, 0.5});
    const KSV3_discontinuity_data seam = make(KSV3_PARAMETRIC_PERIODIC, {0, 0.5});
    struct interval_case {
        double value;
        int direction;
        int bounded;
        int periodic; // beyond the last bound is before the first: -1 up, 2 down
        int seam;     // beyond the last bound is the first interval: 0 up, 2 down
    };
    const interval_case cases[] = {
        {0.1, 1, -1, -1, 0}, {0.3, 1, 0, 0, 0},  {0.7, 1, 1, -1, 1}, {1 - 1e-10, 1, 1, -1, 0}, {0.1, -1, 0, 0, 1},
        {0.3, -1, 1, 1, 1},  {0.7, -1, 2, 2, 2}, {0.0, -1, 0, 0, 2}, {0.3, 0, 0, 0, 0},
    };
    for (const interval_case& c : cases) {
        // Going up a value within the accuracy above a bound has passed it;
        // going down one within the accuracy below has not.
        const double tolerance = c.direction > 0 ? -accuracy : accuracy;
        EXPECT_EQ(bounded.find_interval(c.value, tolerance, c.direction), c.bounded) << c.value << " " << c.direction;
        EXPECT_EQ(periodic.find_interval(c.value, tolerance, c.direction), c.periodic) << c.value << " " << c.direction;
        EXPECT_EQ(seam.find_interval(c.value, tolerance, c.direction), c.seam) << c.value << " " << c.direction;
    }
}

TEST(DiscontinuityData, FindDiscontinuityWithinAStep)
{
    const KSV3_discontinuity_data one = make(KSV3_PARAMETRIC_BOUNDED, {0.5});
    const KSV3_discontinuity_data two = make(KSV3_PARAMETRIC_PERIODIC, {0.25, 0.75});
    const KSV3_discontinuity_data seam_high = make(KSV3_PARAMETRIC_PERIODIC, {0.5, 1});
    const KSV3_discontinuity_data single = make(KSV3_PARAMETRIC_PERIODIC, {0.5});
    const KSV3_discontinuity_data shifted = make(KSV3_PARAMETRIC_BOUNDED, {2.5}, 2.0, 3.0);
    struct step_case {
        const KSV3_discontinuity_data* data;
        double t;
        double step;
        KSV3_discontinuity_side side;
        KSV3_discontinuity_side found;
        int index;
    };
    const step_case cases[] = {
        {&one, 0.4, 0.2, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_UPPER, 0},
        {&one, 0.4, 0.05, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY, -1},
        {&one, 0.6, -0.2, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_LOWER, 0},
        // Starting on the discontinuity: from above going up it is behind,
        // from below it lies ahead.
        {&one, 0.5, 0.1, KSV3_DS_UPPER, KSV3_DS_NO_DISCONTINUITY, -1},
        {&one, 0.5, 0.1, KSV3_DS_LOWER, KSV3_DS_UPPER, 0},
        // Periodic: 0.7 + 0.1 passes 0.75; 0.9 + 0.2 wraps past the seam to 0.1,
        // not reaching 0.25; 0.9 + 0.4 reaches 0.25 after the seam.
        {&two, 0.7, 0.1, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_UPPER, 1},
        {&two, 0.9, 0.2, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY, -1},
        {&two, 0.9, 0.4, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_UPPER, 0},
        {&two, 0.3, -0.1, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_LOWER, 0},
        {&two, 0.1, -0.4, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_LOWER, 1},
        // Periodic with the last discontinuity on the seam (parameters {0.5, 1}):
        // 0.3 + 0.3 meets 0.5 (parameter 0), 0.8 + 0.3 the seam (parameter 1).
        {&seam_high, 0.3, 0.3, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_UPPER, 0},
        {&seam_high, 0.8, 0.3, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_UPPER, 1},
        {&seam_high, 0.2, -0.3, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_LOWER, 1},
        {&seam_high, 0.7, -0.1, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY, -1},
        // A periodic range with one discontinuity is one interval joined at
        // the seam: a step over 0.5 still meets it, either way and round the
        // seam (0.9 + 0.7 reaches 0.5 at 1.5), and a step short of it does not.
        {&single, 0.4, 0.2, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_UPPER, 0},
        {&single, 0.6, -0.2, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_LOWER, 0},
        {&single, 0.9, 0.7, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_UPPER, 0},
        {&single, 0.1, -0.7, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_LOWER, 0},
        {&single, 0.9, 0.4, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY, -1},
        {&single, 0.4, 0.05, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY, -1},
        {&single, 1.4, 0.2, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_UPPER, 0},
        // A bounded range ends at its ends: stepping past high (0.9 + 0.3)
        // or below low (0.1 - 0.3) does not come round to 0.5.
        {&one, 0.9, 0.3, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY, -1},
        {&one, 0.1, -0.3, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY, -1},
        {&one, 0.3, 0.9, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_UPPER, 0},
        {&shifted, 2.9, 0.3, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY, -1},
        {&shifted, 2.9, -0.5, KSV3_DS_NO_DISCONTINUITY, KSV3_DS_LOWER, 0},
    };
    for (const step_case& c : cases) {
        int index = -7;
        EXPECT_EQ(c.data->find_discontinuity(c.t, c.step, &index, c.side), c.found) << c.t << " " << c.step;
        EXPECT_EQ(index, c.index) << c.t << " " << c.step;
    }
    // Without parameters the index is left alone.
    const KSV3_discontinuity_data none = make(KSV3_PARAMETRIC_BOUNDED, {});
    int index = 5;
    EXPECT_EQ(none.find_discontinuity(0.1, 0.5, &index, KSV3_DS_LOWER), KSV3_DS_NO_DISCONTINUITY);
    EXPECT_EQ(index, 5);
}

} // namespace
