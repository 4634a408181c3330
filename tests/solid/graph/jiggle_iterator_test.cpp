#include "solid/graph/jiggle_iterator.h"

#include "solid/graph/s_index_data.h"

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

TEST(SIndexData, CasesAndValue)
{
    KSV3_s_index_data unresolvable(0, 0.5);
    KSV3_s_index_data numeric_only(3, 2.0);
    KSV3_s_index_data plain(1, 1.0);
    EXPECT_TRUE(unresolvable.not_resolvable());
    EXPECT_FALSE(unresolvable.not_analytic_solvable());
    EXPECT_TRUE(numeric_only.not_analytic_solvable());
    EXPECT_FALSE(plain.not_resolvable() || plain.not_analytic_solvable());
    plain.set_value(7.5);
    EXPECT_EQ(plain.value(), 7.5);
}

} // namespace
