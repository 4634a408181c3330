#include "numeric/matrix.h"
#include "numeric/sparse_cholesky_decom.h"
#include "numeric/sparse_elim_tree.h"

#include "numeric_test_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <random>
#include <tuple>
#include <vector>

namespace {

using numeric_test::rows_of;
using numeric_test::stored;
using numeric_test::triplets;
using numeric_test::vec;

using namespace Tarvo::ksv3::matrix::v1;
using sparse = sparse_col<double>;

// The upper triangle of a symmetric matrix, as the factorisation takes it.
sparse upper_of(const matrix& a)
{
    matrix upper(a);
    for (int j = 0; j < a.n_col(); ++j)
        for (int i = j + 1; i < a.n_row(); ++i)
            upper(i, j) = 0.0;
    sparse s;
    s.load(upper);
    return s;
}

// L's pattern by dense symbolic elimination: L(k, j) is non-zero when A(j, k)
// is, or when some earlier column i holds both rows j and k.
std::vector<std::vector<bool>> symbolic_factor(const std::vector<std::vector<bool>>& a)
{
    const std::size_t n = a.size();
    std::vector<std::vector<bool>> l(n, std::vector<bool>(n, false));
    for (std::size_t k = 0; k < n; ++k) {
        l[k][k] = true;
        for (std::size_t j = 0; j < k; ++j) {
            bool nz = a[j][k];
            for (std::size_t i = 0; i < j && !nz; ++i)
                nz = l[k][i] && l[j][i];
            l[k][j] = nz;
        }
    }
    return l;
}

TEST(EliminationTree, HandWorkedTrees)
{
    struct Case {
        matrix a;
        std::vector<int> parent, postorder, first, counts;
    };
    const std::vector<Case> cases{
        // Diagonal: roots only.
        {rows_of({{1, 0, 0}, {0, 2, 0}, {0, 0, 3}}), {-1, -1, -1}, {0, 1, 2}, {0, 1, 2}, {1, 1, 1}},
        // Tridiagonal: a path.
        {rows_of({{2, 1, 0, 0}, {1, 2, 1, 0}, {0, 1, 2, 1}, {0, 0, 1, 2}}),
         {1, 2, 3, -1},
         {0, 1, 2, 3},
         {0, 0, 0, 0},
         {2, 2, 2, 1}},
        // Node 3 has children 1 and 2, node 2 has child 0: postorder 1, 0, 2, 3.
        {rows_of({{4, 0, 1, 0}, {0, 4, 0, 1}, {1, 0, 4, 1}, {0, 1, 1, 4}}),
         {2, 3, 3, -1},
         {1, 0, 2, 3},
         {1, 0, 1, 0},
         {2, 2, 2, 1}},
        // An arrow pointing at the last node: fill-free star.
        {rows_of({{5, 0, 0, 1}, {0, 5, 0, 1}, {0, 0, 5, 1}, {1, 1, 1, 5}}),
         {3, 3, 3, -1},
         {0, 1, 2, 3},
         {0, 1, 2, 0},
         {2, 2, 2, 1}},
        // An arrow from the first node fills everything in.
        {rows_of({{5, 1, 1, 1}, {1, 5, 0, 0}, {1, 0, 5, 0}, {1, 0, 0, 5}}),
         {1, 2, 3, -1},
         {0, 1, 2, 3},
         {0, 0, 0, 0},
         {4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        const sparse_elim_tree tree(upper_of(c.a));
        ASSERT_EQ(tree.n(), c.a.n_col());
        for (int j = 0; j < tree.n(); ++j) {
            const auto k = static_cast<std::size_t>(j);
            EXPECT_EQ(tree.parent(j), c.parent[k]) << j;
            EXPECT_EQ(tree.postorder(j), c.postorder[k]) << j;
            EXPECT_EQ(tree.first(j), c.first[k]) << j;
            EXPECT_EQ(tree.column_count(j), c.counts[k]) << j;
        }
    }
}

TEST(EliminationTree, MatchesDenseSymbolicElimination)
{
    std::mt19937 random(12345);
    for (int trial = 0; trial < 20; ++trial) {
        const int n = 5 + trial;
        std::vector<std::vector<bool>> pattern(static_cast<std::size_t>(n), std::vector<bool>(n, false));
        matrix a(n, n);
        for (int j = 0; j < n; ++j) {
            a(j, j) = 1.0;
            for (int i = 0; i < j; ++i)
                if (random() % 6 == 0) {
                    a(i, j) = 1.0;
                    pattern[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = true;
                }
        }
        const auto l = symbolic_factor(pattern);
        const sparse_elim_tree tree(upper_of(a));
        for (int j = 0; j < n; ++j) {
            int count = 0;
            int parent = -1;
            for (int i = n - 1; i >= j; --i)
                if (l[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]) {
                    ++count;
                    if (i > j)
                        parent = i;
                }
            EXPECT_EQ(tree.column_count(j), count) << "trial " << trial << " column " << j;
            EXPECT_EQ(tree.parent(j), parent) << "trial " << trial << " column " << j;
        }
        // Postorder: every node after its descendants, a permutation of 0..n-1.
        std::vector<int> position(static_cast<std::size_t>(n), -1);
        for (int k = 0; k < n; ++k)
            position[static_cast<std::size_t>(tree.postorder(k))] = k;
        for (int j = 0; j < n; ++j) {
            ASSERT_GE(position[static_cast<std::size_t>(j)], 0);
            if (tree.parent(j) != -1) {
                EXPECT_LT(position[static_cast<std::size_t>(j)], position[static_cast<std::size_t>(tree.parent(j))]);
            }
        }
    }
}

TEST(SparseCholesky, FactorsOfPositiveDefiniteMatrices)
{
    struct Case {
        matrix a;
        triplets l; // by hand, column by column, diagonal first
    };
    const std::vector<Case> cases{
        {rows_of({{4}}), {{0, 0, 2.0}}},
        {rows_of({{4, 2, 2}, {2, 5, 3}, {2, 3, 6}}),
         {{0, 0, 2.0}, {1, 0, 1.0}, {2, 0, 1.0}, {1, 1, 2.0}, {2, 1, 1.0}, {2, 2, 2.0}}},
        {rows_of({{9, 0, 3}, {0, 16, 8}, {3, 8, 6}}),
         {{0, 0, 3.0}, {2, 0, 1.0}, {1, 1, 4.0}, {2, 1, 2.0}, {2, 2, 1.0}}},
    };
    for (const Case& c : cases)
        for (bool relative : {false, true}) {
            const sparse_cholesky_factor factor(upper_of(c.a), relative);
            EXPECT_TRUE(factor.factorised());
            EXPECT_EQ(stored(factor), c.l);
            // Entries stored below the diagonal are ignored.
            sparse full;
            full.load(c.a);
            const sparse_cholesky_factor from_full(full, relative);
            EXPECT_EQ(stored(from_full), c.l);
        }
}

TEST(SparseCholesky, RefusedPivots)
{
    struct Case {
        matrix a;
        bool relative;
        bool singular, not_positive;
    };
    const std::vector<Case> cases{
        {rows_of({{-4}}), false, false, true},
        {rows_of({{-4}}), true, false, true},
        {rows_of({{1e-30}}), true, true, false},
        {rows_of({{1e-30}}), false, true, false},
        {rows_of({{4, 2}, {2, 1}}), false, true, false},
        {rows_of({{4, 2}, {2, 1}}), true, true, false},
        {rows_of({{1, 2}, {2, 1}}), true, false, true},
        // Absolute threshold 4.93e-24: above it factorises; a negative pivot
        // below it in magnitude is singular, above it not positive.
        {rows_of({{1e-23}}), false, false, false},
        {rows_of({{1e-25}}), false, true, false},
        {rows_of({{-1e-25}}), false, true, false},
        {rows_of({{-1e-23}}), false, false, true},
        // A column of negligible scale is singular in relative mode only.
        {rows_of({{1e-20}}), false, false, false},
        {rows_of({{1e-20}}), true, true, false},
        // Pivot 1e-15 after eliminating 1: below ten epsilons of the column.
        {rows_of({{1, 1}, {1, 1 + 1e-15}}), true, true, false},
        {rows_of({{1, 1}, {1, 1 + 1e-15}}), false, false, false},
        {rows_of({{1, 1}, {1, 1 + 1e-14}}), true, false, false},
        // L(0, 0) = 1e-2 raises the threshold by 1 / L(0, 0) = 100: a pivot
        // of 1e-17 against 2.2e-15 * 100 * 1e-4.
        {rows_of({{1e-4, 1e-4}, {1e-4, 1e-4 + 1e-17}}), true, true, false},
        {rows_of({{1e-4, 1e-4}, {1e-4, 1e-4 + 1e-17}}), false, false, false},
    };
    for (const Case& c : cases) {
        const sparse_cholesky_factor factor(upper_of(c.a), c.relative);
        EXPECT_EQ(factor.singular(), c.singular) << c.a(0, 0) << " relative " << c.relative;
        EXPECT_EQ(factor.not_positive(), c.not_positive) << c.a(0, 0) << " relative " << c.relative;
    }
}

TEST(SparseCholesky, SolveReportsTheOutcome)
{
    // A z = b with z = (1, 2, 3) chosen and b worked out by hand.
    vector b = vec({14, 21, 26});
    bool singular = true;
    EXPECT_TRUE(sparse_cholesky_decom::sparse_cholesky_solve(upper_of(rows_of({{4, 2, 2}, {2, 5, 3}, {2, 3, 6}})), b,
                                                             true, &singular));
    EXPECT_FALSE(singular);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(b[i], i + 1.0, 1e-14);

    b = vec({1, 1});
    EXPECT_FALSE(sparse_cholesky_decom::sparse_cholesky_solve(upper_of(rows_of({{1, 2}, {2, 1}})), b, true, &singular));
    EXPECT_FALSE(singular);
    EXPECT_EQ(b, vec({1, 1}));

    EXPECT_FALSE(sparse_cholesky_decom::sparse_cholesky_solve(upper_of(rows_of({{4, 2}, {2, 1}})), b, true, &singular));
    EXPECT_TRUE(singular);
    EXPECT_FALSE(sparse_cholesky_decom::sparse_cholesky_solve(upper_of(rows_of({{4, 2}, {2, 1}})), b, true, nullptr));

    vector negated;
    vector_negated(negated, vec({1, -2, 0}));
    EXPECT_EQ(negated, vec({-1, 2, -0.0}));
}

TEST(MinimumNormSolve, HandWorkedSystems)
{
    struct Case {
        matrix j;
        vector r, x;
    };
    const std::vector<Case> cases{
        {rows_of({{1, 1}}), vec({2}), vec({-1, -1})},
        // J J^T = [[2, 1], [1, 2]]; y = -(J J^T)^-1 r = (0, -1); x = J^T y.
        {rows_of({{1, 0, 1}, {0, 1, 1}}), vec({1, 2}), vec({0, -1, -1})},
        {rows_of({{2, 0, 0, 0}, {0, 0, 3, 0}}), vec({4, 3}), vec({-2, 0, -1, 0})},
    };
    for (const Case& c : cases) {
        sparse j;
        j.load(c.j);
        vector x;
        bool singular = true;
        sparse transpose;
        sparse product;
        ASSERT_TRUE(j.sparse_minimum_norm_solve(c.r, x, true, &singular, &transpose, &product));
        EXPECT_FALSE(singular);
        ASSERT_EQ(x.size(), c.x.size());
        for (int i = 0; i < x.size(); ++i)
            EXPECT_NEAR(x[i], c.x[i], 1e-15) << i;
        EXPECT_EQ(transpose.n_row(), c.j.n_col());
        EXPECT_EQ(transpose.n_col(), c.j.n_row());
        EXPECT_EQ(product.n_col(), c.j.n_row());
        vector without_holders;
        ASSERT_TRUE(j.sparse_minimum_norm_solve(c.r, without_holders, false, nullptr));
        EXPECT_EQ(without_holders, x);
    }
}

TEST(MinimumNormSolve, DependentRowsAreSingularAndLeaveXAlone)
{
    sparse j;
    j.load(rows_of({{1, 1, 0}, {2, 2, 0}}));
    vector x = vec({7, 7, 7});
    bool singular = false;
    EXPECT_FALSE(j.sparse_minimum_norm_solve(vec({1, 1}), x, true, &singular));
    EXPECT_TRUE(singular);
    EXPECT_EQ(x, vec({7, 7, 7}));
}

TEST(MinimumNormSolve, LargeSparseSystemMatchesTheDenseFormula)
{
    // A 30 x 60 banded Jacobian; the answer -J^T (J J^T)^-1 r by dense algebra.
    const int m = 30;
    const int n = 60;
    matrix jd(m, n);
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < 4; ++k)
            jd(i, 2 * i + k < n ? 2 * i + k : k) = 1.0 + 0.25 * k + 0.01 * i;
    vector r(m);
    for (int i = 0; i < m; ++i)
        r[i] = std::sin(1.0 + i);

    matrix jjt = jd * jd.transpose();
    matrix inverse(m, m);
    ASSERT_TRUE(jjt.inverse(inverse, true));
    vector y(m);
    mat_mul_m_v(inverse, r, y);
    vector expected(n);
    mat_mul_mt_v(jd, y, expected);

    sparse j;
    j.load(jd);
    vector x;
    ASSERT_TRUE(j.sparse_minimum_norm_solve(r, x, true, nullptr));
    ASSERT_EQ(x.size(), n);
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(x[i], -expected[i], 1e-12) << i;
    vector jx(m);
    mat_mul_m_v(jd, x, jx);
    for (int i = 0; i < m; ++i)
        EXPECT_NEAR(jx[i], -r[i], 1e-12) << i;
}

} // namespace
