// The resolutions at which the model counts as satisfied, through the backdoor.
#include "host/solid_host.h"
#include "solid/api/journal_lines.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Two free points 5 apart held by a distance of 5 and one of 5 + deviation.
struct model {
    host::solid_host host;
    host::solid_system system{host};
    g_node* a = system.add(host.add_point({0, 0, 0}));
    g_node* b = system.add(host.add_point({3, 4, 0}));

    explicit model(double deviation)
    {
        system.add(host.add_dimension(KSV3_DISTANCE, 5.0), a, b);
        system.add(host.add_dimension(KSV3_DISTANCE, 5.0 + deviation), a, b);
    }
};

// The resolutions in force now.
std::pair<double, double> resolutions(const host::solid_system& system)
{
    double linear = 0.0;
    double size = 0.0;
    KSV3_get_resolution(system.get(), &linear, &size);
    return {linear, size};
}

} // namespace

// A model that holds answers the current resolutions after one round; a
// deviation the linear resolution misses raises it to ten times the
// deviation at the same normalised resolution (1e-11); too large a
// deviation leaves the limits. The resolutions in force come back.
TEST(satisfied_resolutions, RaiseTheLinearResolutionToTenTimesTheDeviation)
{
    struct row {
        const char* what;
        double deviation;
        KSV3_satisfied_resolutions_return answer;
        double linear;
    };
    const row rows[] = {
        {"holds", 0.0, KSV3_SRR_SUCCEEDED, 1e-8},
        {"within the resolution", 5e-9, KSV3_SRR_SUCCEEDED, 1e-8},
        {"a micron off", 1e-6, KSV3_SRR_SUCCEEDED, 1e-5},
        {"beyond a tenth and a thousand times the resolution", 0.05, KSV3_SRR_FAILED, 0.0},
        {"beyond one", 0.2, KSV3_SRR_FAILED, 0.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        model m(r.deviation);
        double linear = -1.0;
        double size = -1.0;
        EXPECT_EQ(KSV3_satisfied_resolutions(m.system.get(), &linear, &size), r.answer);
        if (r.answer == KSV3_SRR_SUCCEEDED) {
            EXPECT_NEAR(linear, r.linear, 1e-6 * r.linear);
            EXPECT_NEAR(size, r.linear / 1e-11, 1e-6 * r.linear / 1e-11);
        } else {
            EXPECT_EQ(linear, -1.0);
            EXPECT_EQ(size, -1.0);
        }
        const auto [resabs, size_in_force] = resolutions(m.system);
        EXPECT_DOUBLE_EQ(resabs, 1e-8);
        EXPECT_DOUBLE_EQ(size_in_force, 1000.0);
    }
}

// Disabled, the backdoor answers FAILED and journals nothing; enabled, the
// marker and the call's own entry name the answer.
TEST(satisfied_resolutions, BackdoorGateAndJournal)
{
    model m(1e-6);
    journal_path path("satisfied_resolutions", "backdoor_");
    ASSERT_EQ(KSV3_journal2(m.system.get(), path.name().c_str()), 1);
    KSV3_backdoor(m.system.get(), 0);
    double linear = -1.0;
    EXPECT_EQ(KSV3_satisfied_resolutions(m.system.get(), &linear, nullptr), KSV3_SRR_FAILED);
    EXPECT_EQ(linear, -1.0);
    KSV3_backdoor(m.system.get(), 1);
    EXPECT_EQ(KSV3_satisfied_resolutions(m.system.get(), &linear, nullptr), KSV3_SRR_SUCCEEDED);
    KSV3_journal2(m.system.get(), path.name().c_str());
    const auto lines = lines_with(path.path(), "KSV3_satisfied_resolutions");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("KSV3_SRR_SUCCEEDED"), std::string::npos) << lines[1];
}

// With the search switched on, an evaluation of a model that holds settles
// at once (0) with the host's resolutions in force; model checking is back
// off afterwards.
TEST(satisfied_resolutions, EvaluationRunsTheResolutionSearch)
{
    constexpr int find_resolutions = 80010;
    constexpr int model_checking = 30170;
    model m(0.0);
    ASSERT_LE(KSV3_set_option2(m.system.get(), find_resolutions, 1), KSV3_SET_OPT_OK_NO_CHANGE);
    KSV3_evaluate(m.system.get(), KSV3_EVALUATE_STANDARD);
    EXPECT_EQ(KSV3_find_resolutions_result(m.system.get()), 0);
    const auto [resabs, size] = resolutions(m.system);
    EXPECT_DOUBLE_EQ(resabs, 1e-8);
    EXPECT_DOUBLE_EQ(size, 1000.0);
    int state = -1;
    KSV3_option_state(m.system.get(), model_checking, &state);
    EXPECT_EQ(state, 0);
}
