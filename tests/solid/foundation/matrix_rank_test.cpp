#include "solid/foundation/matrix_rank.h"

#include "tests/solid/foundation/test_globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Tarvo::ksv3::matrix::v1::matrix;
using Tarvo::ksv3::matrix::v1::vector;

matrix diagonal(std::vector<double> d)
{
    const int n = static_cast<int>(d.size());
    matrix a(n, n);
    for (int i = 0; i < n; ++i)
        a(i, i) = d[i];
    return a;
}

struct rank_result {
    int rank = -1;
    int weak = 99;
    double conditioning = -1.0;
};

rank_result rank_of(const matrix& a, bool absolute_only = false)
{
    test_support::test_globals globals;
    rank_result r;
    r.rank = KSV3_matrix_rank(globals, a, nullptr, &r.conditioning, &r.weak, nullptr, nullptr, absolute_only, nullptr);
    return r;
}

TEST(MatrixRank, GapsDecideRankAndWeakOffset)
{
    struct Case {
        const char* name;
        matrix a;
        bool absolute_only;
        int rank, weak;
        double conditioning;
    };
    const Case cases[] = {
        // 1e-12 is absolutely negligible; 10 / 1e-3 lies between the small
        // (50) and big (50000) gaps, so 1e-3 is weak.
        {"absolute drop, weak value", diagonal({10, 1e-3, 1e-12}), false, 2, -1, 1e-4},
        // 1e-6 / 1e-8 first makes a weak offset, then 10 / 1e-6 drops
        // everything below 10 and the offset is reset.
        {"gap drop resets offset", diagonal({10, 1e-6, 1e-8}), false, 1, 0, 1.0},
        {"absolute only keeps gaps", diagonal({10, 1e-6, 1e-8}), true, 3, 0, 1e-9},
        // Values above 1 are never dropped, whatever the gap.
        {"large values kept", diagonal({1e9, 2}), false, 2, 0, 2e-9},
        // 1 / 1e-4 = 1e4 exceeds the big gap 5000 of a 3 x 3 matrix ...
        {"three by three gap", diagonal({1, 1, 1e-4}), false, 2, 0, 1.0},
        // ... but on a 2 x 2 matrix the gaps are 100 times wider: only weak.
        {"two by two gap", diagonal({1, 1e-4}), false, 2, -1, 1e-4},
        {"full rank", diagonal({1, 2}), false, 2, 0, 0.5},
    };
    for (const auto& c : cases) {
        const auto r = rank_of(c.a, c.absolute_only);
        EXPECT_EQ(r.rank, c.rank) << c.name;
        EXPECT_EQ(r.weak, c.weak) << c.name;
        EXPECT_NEAR(r.conditioning, c.conditioning, 1e-12 * c.conditioning) << c.name;
    }
}

TEST(MatrixRank, ZeroMatrixHasIdentityNullSpaces)
{
    test_support::test_globals globals;
    std::unique_ptr<matrix> null_space, left_null_space;
    KSV3_row_dependence dependence[3] = {KSV3_ROW_INDEPENDENT, KSV3_ROW_INDEPENDENT, KSV3_ROW_INDEPENDENT};
    EXPECT_EQ(KSV3_matrix_rank(globals, matrix(3, 3), dependence, nullptr, nullptr, &null_space, &left_null_space,
                               false, nullptr),
              0);
    ASSERT_TRUE(null_space && left_null_space);
    matrix identity(3, 3);
    identity.set_identity();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dependence[i], KSV3_ROW_DEPENDENT);
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ((*null_space)(i, j), identity(i, j));
            EXPECT_EQ((*left_null_space)(i, j), identity(i, j));
        }
    }
}

TEST(MatrixRank, FullRankMakesNoNullSpace)
{
    test_support::test_globals globals;
    std::unique_ptr<matrix> null_space;
    KSV3_row_dependence dependence[2] = {KSV3_ROW_DEPENDENT, KSV3_ROW_DEPENDENT};
    int weak = 7;
    EXPECT_EQ(
        KSV3_matrix_rank(globals, diagonal({1, 2}), dependence, nullptr, &weak, &null_space, nullptr, false, nullptr),
        2);
    EXPECT_EQ(weak, 0);
    EXPECT_EQ(dependence[0], KSV3_ROW_INDEPENDENT);
    EXPECT_EQ(dependence[1], KSV3_ROW_INDEPENDENT);
    EXPECT_EQ(null_space, nullptr);
}

TEST(MatrixRank, NullSpacesAndDependenceOfDependentRows)
{
    // Rows (1, 2, 0), (2, 4, 0), (0, 0, 3): rank 2. Right null space along
    // (2, -1, 0) / sqrt(5); left null space along (2, -1, 0) / sqrt(5) too;
    // the first two rows lean on the dropped direction, the third does not.
    test_support::test_globals globals;
    matrix a(3, 3);
    a(0, 0) = 1;
    a(0, 1) = 2;
    a(1, 0) = 2;
    a(1, 1) = 4;
    a(2, 2) = 3;
    std::unique_ptr<matrix> null_space, left_null_space;
    KSV3_row_dependence dependence[3];
    vector values(3);
    ASSERT_EQ(KSV3_matrix_rank(globals, a, dependence, nullptr, nullptr, &null_space, &left_null_space, false, &values),
              2);
    EXPECT_EQ(dependence[0], KSV3_ROW_DEPENDENT);
    EXPECT_EQ(dependence[1], KSV3_ROW_DEPENDENT);
    EXPECT_EQ(dependence[2], KSV3_ROW_INDEPENDENT);
    EXPECT_NEAR(values[0], 5.0, 1e-12); // the block [[1, 2], [2, 4]] has eigenvalues 5 and 0
    EXPECT_NEAR(values[1], 3.0, 1e-12);
    EXPECT_NEAR(values[2], 0.0, 1e-12);
    ASSERT_TRUE(null_space && left_null_space);
    ASSERT_EQ(null_space->n_col(), 1);
    ASSERT_EQ(left_null_space->n_col(), 1);
    const double s5 = std::sqrt(5.0);
    for (const matrix* basis : {null_space.get(), left_null_space.get()}) {
        const double sign = (*basis)(0, 0) > 0 ? 1.0 : -1.0;
        EXPECT_NEAR(sign * (*basis)(0, 0), 2.0 / s5, 1e-12);
        EXPECT_NEAR(sign * (*basis)(1, 0), -1.0 / s5, 1e-12);
        EXPECT_NEAR((*basis)(2, 0), 0.0, 1e-12);
    }
}

TEST(MatrixRank, WideMatrixIsPaddedToSquare)
{
    // One row (3, 4): rank 1 and a two-dimensional null space spanned, in
    // the padded 2 x 2 problem, by (-4, 3) / 5 alone.
    test_support::test_globals globals;
    matrix a(1, 2);
    a(0, 0) = 3;
    a(0, 1) = 4;
    std::unique_ptr<matrix> null_space;
    ASSERT_EQ(KSV3_matrix_rank(globals, a, nullptr, nullptr, nullptr, &null_space, nullptr, false, nullptr), 1);
    ASSERT_TRUE(null_space);
    ASSERT_EQ(null_space->n_row(), 2);
    ASSERT_EQ(null_space->n_col(), 1);
    EXPECT_NEAR(3 * (*null_space)(0, 0) + 4 * (*null_space)(1, 0), 0.0, 1e-14);
    EXPECT_NEAR(std::hypot((*null_space)(0, 0), (*null_space)(1, 0)), 1.0, 1e-14);
}

} // namespace
