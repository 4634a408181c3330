#include "solid/foundation/svd_degenerate_solver.h"

#include "tests/solid/foundation/test_globals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Tarvo::ksv3::matrix::v1::matrix;
using Tarvo::ksv3::matrix::v1::vector;

matrix from_rows(int m, int n, std::initializer_list<double> values)
{
    matrix a(m, n);
    auto it = values.begin();
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            a(i, j) = *it++;
    return a;
}

vector from_values(std::initializer_list<double> values)
{
    vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v[i++] = x;
    return v;
}

TEST(SvdDegenerateSolver, DropsNoiseAndSolvesWithinTheRank)
{
    test_support::test_globals globals;
    struct Case {
        const char* name;
        matrix a;
        vector b;
        int rank;
        std::vector<double> x; // minimum-norm solution of A x = -b
    };
    const Case cases[] = {
        // The second value is below 1e-12 times the largest entry.
        {"noise on the diagonal", from_rows(2, 2, {1, 0, 0, 1e-14}), from_values({1, 1}), 1, {-1, 0}},
        {"full rank", from_rows(2, 2, {2, 1, 1, 3}), from_values({3, 4}), 2, {-1, -1}},
        // Rows (1, 0), (0, 1), (1, 1): consistent b = (1, 1, 2); the padded
        // third unknown stays 0.
        {"tall consistent", from_rows(3, 2, {1, 0, 0, 1, 1, 1}), from_values({1, 1, 2}), 2, {-1, -1, 0}},
        // (1, 1) x = -2: minimum norm (-1, -1); b is padded to the square copy.
        {"wide", from_rows(1, 2, {1, 1}), from_values({2}), 1, {-1, -1}},
        // Two equal rows: the rank is 1; x = -(1/2)(1, 1) solves both.
        {"dependent rows", from_rows(2, 2, {1, 1, 1, 1}), from_values({1, 1}), 1, {-0.5, -0.5}},
    };
    for (const auto& c : cases) {
        KSV3_svd_degenerate_solver solver;
        vector x(c.a.n_row());
        ASSERT_TRUE(solver.degenerate_solve(globals, c.a, c.b, x)) << c.name;
        EXPECT_TRUE(solver.solved()) << c.name;
        EXPECT_EQ(solver.decided_rank(), c.rank) << c.name;
        ASSERT_EQ(x.size(), static_cast<int>(c.x.size())) << c.name;
        for (int i = 0; i < x.size(); ++i)
            EXPECT_NEAR(x[i], c.x[i], 1e-12) << c.name << " entry " << i;

        KSV3_svd_degenerate_solver ranker;
        EXPECT_EQ(ranker.rank(globals, c.a), c.rank) << c.name;
    }
}

TEST(SvdDegenerateSolver, RefusesNegligibleMatrices)
{
    test_support::test_globals globals; // resnor 1e-11
    struct Case {
        const char* name;
        matrix a;
    };
    const Case cases[] = {
        {"zero", matrix(2, 2)},
        // Passes the largest-entry test but its largest value is below resnor.
        {"below resnor", from_rows(2, 2, {1e-12, 0, 0, 1e-12})},
    };
    for (const auto& c : cases) {
        KSV3_svd_degenerate_solver solver;
        vector x(2);
        x.non_zero(5.0);
        EXPECT_FALSE(solver.degenerate_solve(globals, c.a, from_values({1, 1}), x)) << c.name;
        EXPECT_FALSE(solver.solved()) << c.name;
        EXPECT_EQ(x[0], 5.0) << c.name;
        KSV3_svd_degenerate_solver ranker;
        EXPECT_EQ(ranker.rank(globals, c.a), 0) << c.name;
    }
}

TEST(SvdDegenerateSolver, ReusesTheDecompositionForNewRightHandSides)
{
    test_support::test_globals globals;
    const matrix a = from_rows(3, 3, {4, 0, 0, 0, 2, 0, 0, 0, 1});
    KSV3_svd_degenerate_solver solver;
    solver.load_matrix(a);
    solver.load_vector(from_values({4, 2, 1}));
    vector x(3);
    solver.load_solution_pointer(x);
    ASSERT_TRUE(solver.svd());
    ASSERT_TRUE(solver.process_singular_values(globals));
    EXPECT_EQ(solver.singular_value(1), 4.0);
    EXPECT_EQ(solver.singular_value(2), 2.0);
    EXPECT_EQ(solver.singular_value(3), 1.0);
    solver.back_substitute();
    EXPECT_NEAR(x[0], -1.0, 1e-15);
    EXPECT_NEAR(x[1], -1.0, 1e-15);
    EXPECT_NEAR(x[2], -1.0, 1e-15);
    solver.back_substitute(from_values({8, 0, -3}));
    EXPECT_NEAR(x[0], -2.0, 1e-15);
    EXPECT_NEAR(x[1], 0.0, 1e-15);
    EXPECT_NEAR(x[2], 3.0, 1e-15);

    // A solution target of the wrong size is left alone.
    vector wrong(2);
    solver.load_solution_pointer(wrong);
    solver.back_substitute();
    EXPECT_EQ(wrong[0], 0.0);
}

} // namespace
