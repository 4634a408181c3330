#include "solid/graph/jiggle_iterator.h"

#include "solid/index/s_index_data.h"

#include <gtest/gtest.h>

namespace {

TEST(JiggleIterator, FactorCyclesOneToTenAndValueFollows)
{
    KSV3_jiggle_iterator jiggler;
    // Eleven steps: 1.1, 1.2, ..., 2.0, then 1.1 again.
    for (int step = 0; step < 11; ++step) {
        const int expected_factor = step % 10 + 1;
        EXPECT_EQ(jiggler.factor(), expected_factor);
        EXPECT_DOUBLE_EQ(jiggler.value(), 1.0 + expected_factor / 10.0);
        ++jiggler;
    }
    EXPECT_EQ(KSV3_jiggle_iterator::increment_factor(10), 1);
    EXPECT_EQ(KSV3_jiggle_iterator::increment_factor(4), 5);
    EXPECT_EQ(jiggler.factor(), 2) << "the static step leaves the iterator alone";
    jiggler.reset();
    EXPECT_EQ(jiggler.factor(), 1);
    EXPECT_DOUBLE_EQ(KSV3_jiggle_iterator::convert_to_jiggle_value(0), 1.0);
}

TEST(JiggleIterator, StartValueComesBackAfterTenStepsOrStepsToOne)
{
    for (int start : {1, 5, 10}) {
        KSV3_jiggle_iterator jiggler(start);
        for (int step = 0; step < 10; ++step)
            ++jiggler;
        EXPECT_EQ(jiggler.factor(), start);
    }
    KSV3_jiggle_iterator high(12);
    EXPECT_EQ((++high).factor(), 1);
}

TEST(SIndexData, CasesAndValue)
{
    KSV3_s_index_data unresolvable(KSV3_S_INDEX_CASE_0, 0.5);
    KSV3_s_index_data numeric_only(KSV3_S_INDEX_CASE_3, 2.0);
    KSV3_s_index_data plain(KSV3_S_INDEX_CASE_1, 1.0);
    EXPECT_TRUE(unresolvable.not_resolvable());
    EXPECT_FALSE(unresolvable.not_analytic_solvable());
    EXPECT_TRUE(numeric_only.not_analytic_solvable());
    EXPECT_FALSE(plain.not_resolvable() || plain.not_analytic_solvable());
    plain.set_value(7.5);
    EXPECT_EQ(plain.value(), 7.5);
}

TEST(SIndexData, SingleValueGivesCaseByItsRange)
{
    // Below -2.5: 0; inside (-1.75, -1.25): 3; otherwise below -0.5: 2;
    // above 1.5: 5; the rest: 4. The value is kept as given.
    const struct {
        double x;
        KSV3_s_index_case expected;
    } cases[] = {{-3.0, KSV3_S_INDEX_CASE_0}, {-1.5, KSV3_S_INDEX_CASE_3}, {-1.75, KSV3_S_INDEX_CASE_2},
                 {-2.5, KSV3_S_INDEX_CASE_2}, {-0.5, KSV3_S_INDEX_CASE_4}, {1.5, KSV3_S_INDEX_CASE_4},
                 {10.0, KSV3_S_INDEX_CASE_5}};
    for (const auto& c : cases) {
        const KSV3_s_index_data index(c.x);
        EXPECT_EQ(index.index_case(), c.expected) << c.x;
        EXPECT_EQ(index.value(), c.x);
    }
}

} // namespace
