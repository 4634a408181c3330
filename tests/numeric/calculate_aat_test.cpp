#include "numeric/calculate_aat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace Tarvo::ksv3::matrix::v1;

TEST(AAtProduct, BothMethodsGiveTheHandComputedProduct)
{
    // Rows (1, 0, 2), (0, 3, 0), (4, 0, -1): A A^T worked out by hand.
    const std::vector<double> a{1, 0, 2, 0, 3, 0, 4, 0, -1};
    const std::vector<double> expected{5, 0, 2, 0, 9, 0, 2, 0, 17};
    for (auto method : {&calculate_AAt, &calculate_AAt_non_sparse, &calculate_AAt_sparse}) {
        std::vector<double> out(9, -1.0);
        method(a.data(), 3, 3, out.data());
        EXPECT_EQ(out, expected);
    }
}

TEST(AAtProduct, TenPercentNonZerosChoosesTheMethod)
{
    // An infinite entry tells the methods apart: the dense dot product of rows
    // 0 and 1 meets inf * 0 (NaN), the sparse merge never multiplies by a
    // zero that is not stored. m = 4, n = 10: the threshold is 4 entries.
    struct Case {
        int non_zeros;
        bool dense;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c : {Case{4, false}, Case{5, true}}) {
        std::vector<double> a(40, 0.0);
        a[0] = inf;  // row 0, column 0
        a[11] = 1.0; // row 1, column 1
        a[22] = 1.0; // row 2, column 2
        a[33] = 1.0; // row 3, column 3
        if (c.non_zeros == 5)
            a[39] = 2.0; // row 3, column 9
        std::vector<double> out(16, 0.0);
        calculate_AAt(a.data(), 4, 10, out.data());
        EXPECT_EQ(std::isnan(out[1]), c.dense) << c.non_zeros;
        EXPECT_EQ(std::isnan(out[4]), c.dense) << c.non_zeros;
        EXPECT_EQ(out[15], c.non_zeros == 5 ? 5.0 : 1.0);
        EXPECT_EQ(out[0], inf);
    }
}

TEST(AAtProduct, RowsWithoutCommonColumnsGiveZero)
{
    const std::vector<double> a{0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
    std::vector<double> out(4, -1.0);
    calculate_AAt_sparse(a.data(), 2, 10, out.data());
    EXPECT_EQ(out, (std::vector<double>{25, 0, 0, 49}));
}

} // namespace
