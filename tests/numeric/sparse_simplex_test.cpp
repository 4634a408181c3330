#include "numeric/sparse_simplex.h"

#include "numeric/matrix.h"

#include "numeric_test_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

using numeric_test::rows_of;
using numeric_test::vec;

using Tarvo::ksv3::matrix::v1::matrix;
using Tarvo::ksv3::matrix::v1::sparse_simplex;
using Tarvo::ksv3::matrix::v1::vector;

// The owner of a solve: accepts residuals within a tolerance and records what
// it was asked.
struct owner {
    double tolerance = 1e-9;
    bool refuse_flag_1 = false; // phase 1 then runs to its end
    int flag_0_budget = -1;     // acceptances of flag 0 left; -1: unlimited
    int abort_at_call = -1;     // answer true at this abort call
    std::vector<int> flags;
    std::vector<int> abort_hundreds;
};

bool accept(void* context, int flag, const vector& values)
{
    auto& o = *static_cast<owner*>(context);
    o.flags.push_back(flag);
    if (flag == 1 && o.refuse_flag_1)
        return false;
    if (flag == 0 && o.flag_0_budget == 0)
        return false;
    for (int i = 0; i < values.size(); ++i)
        if (!(std::fabs(values[i]) <= o.tolerance))
            return false;
    if (flag == 0 && o.flag_0_budget > 0)
        --o.flag_0_budget;
    return true;
}

bool abort_query(void* context, int hundreds)
{
    auto& o = *static_cast<owner*>(context);
    o.abort_hundreds.push_back(hundreds);
    return static_cast<int>(o.abort_hundreds.size()) - 1 == o.abort_at_call;
}

struct programme {
    const char* name;
    matrix a;
    vector b;
    vector c1;
    vector c2;
    vector expected; // optimum worked out by hand
};

// Split unknowns come in (positive, negative) pairs; each expected optimum is
// the unique point of least c1 x and then least c2 x.
std::vector<programme> programmes()
{
    return {
        {"satisfied by zero", rows_of({{1, -1}}), vec({0}), vec({0, 0}), vec({1, 1}), vec({0, 0})},
        {"one equation", rows_of({{1, -1}}), vec({2}), vec({0, 0}), vec({1, 1}), vec({2, 0})},
        {"negative right-hand side", rows_of({{1, -1}}), vec({-2}), vec({0, 0}), vec({1, 1}), vec({0, 2})},
        // The second equation repeats the first: its artificial stays basic at
        // zero with nothing to pivot on, and its row is dropped.
        {"redundant equation", rows_of({{1, -1}, {2, -2}}), vec({2, 4}), vec({0, 0}), vec({1, 1}), vec({2, 0})},
        // x1 + x2 = 3, x1 - x2 = 1: x1 = 2, x2 = 1.
        {"two equations", rows_of({{1, -1, 1, -1}, {1, -1, -1, 1}}), vec({3, 1}), vec({0, 0, 0, 0}), vec({1, 1, 1, 1}),
         vec({2, 0, 1, 0})},
        // x1 + 2 x2 = 4: x1 = 4 costs 4 against x2 = 2 costing 6.
        {"cheaper first unknown", rows_of({{1, -1, 2, -2}}), vec({4}), vec({0, 0, 0, 0}), vec({1, 1, 3, 3}),
         vec({4, 0, 0, 0})},
        // The same equation: x2 = 2 costs 2 against x1 = 4 costing 12.
        {"cheaper second unknown", rows_of({{1, -1, 2, -2}}), vec({4}), vec({0, 0, 0, 0}), vec({3, 3, 1, 1}),
         vec({0, 0, 2, 0})},
        // x + 2 s = 2 with s a slack of first cost: s = 0 before anything else.
        {"first objective empties a slack", rows_of({{1, 2}}), vec({2}), vec({0, 1}), vec({1, 0}), vec({2, 0})},
        // x + y + s = 3, s - t = 2: least s is 2, then least 2x + y is y = 1.
        {"cost-carrying unknown held at its value", rows_of({{1, 1, 1, 0}, {0, 0, 1, -1}}), vec({3, 2}),
         vec({0, 0, 1, 0}), vec({2, 1, 0, 0}), vec({0, 1, 2, 0})},
        // x1 = 1, x2 = 1, x1 + x2 + s = 4: only one point.
        {"held unknown leaves no basic column", rows_of({{1, 0, 0}, {0, 1, 0}, {1, 1, 1}}), vec({1, 1, 4}),
         vec({0, 0, 1}), vec({1, 1, 0}), vec({1, 1, 2})},
        // x + y = 1 priced with y cheaper by 1e-12: against a row-0 norm of
        // about 100 that is noise and y never enters ...
        {"reduced cost below noise", rows_of({{1, 1, 0}}), vec({1}), vec({0, 0, 0}), vec({1, 1 - 1e-12, 100}),
         vec({1, 0, 0})},
        // ... against a norm of about 1.4 it is a real descent.
        {"reduced cost above noise", rows_of({{1, 1, 0}}), vec({1}), vec({0, 0, 0}), vec({1, 1 - 1e-12, 0}),
         vec({0, 1, 0})},
    };
}

void expect_solution(const vector& x, const vector& expected, const char* name, bool lookahead)
{
    ASSERT_EQ(x.size(), expected.size()) << name;
    for (int j = 0; j < x.size(); ++j)
        EXPECT_NEAR(x[j], expected[j], 1e-12) << name << (lookahead ? " with lookahead" : "") << " at " << j;
}

TEST(SparseSimplex, SolvesProgrammes)
{
    for (const bool lookahead : {false, true})
        for (const auto& p : programmes()) {
            owner o;
            vector x(p.expected.size());
            sparse_simplex simplex(p.a, p.b, p.c1, p.c2, &o, accept, x, abort_query, 0, lookahead);
            // Phase 1 ends as soon as the owner accepts the artificials left.
            EXPECT_EQ(simplex.solve(), 0) << p.name;
            expect_solution(x, p.expected, p.name, lookahead);
            ASSERT_FALSE(o.flags.empty());
            EXPECT_EQ(o.flags.front(), 1) << p.name;
            // Every phase asks about aborting at its first iteration.
            EXPECT_EQ(o.abort_hundreds, (std::vector<int>{0, 0, 0})) << p.name;

            // An owner that never accepts early makes phase 1 run to its end.
            owner strict;
            strict.refuse_flag_1 = true;
            vector y(p.expected.size());
            sparse_simplex full(p.a, p.b, p.c1, p.c2, &strict, accept, y, nullptr, 0, lookahead);
            EXPECT_EQ(full.solve(), 1) << p.name;
            expect_solution(y, p.expected, p.name, lookahead);
        }
}

// x_i = b_i for forty equations, b from -19 to 20: every split column but
// one per row has a negative reduced cost, so the lookahead sorts more
// candidates than insertion alone handles.
TEST(SparseSimplex, ManyIndependentEquations)
{
    constexpr int m = 40;
    matrix a(m, 2 * m);
    vector b(m);
    vector c1(2 * m);
    vector c2(2 * m);
    vector expected(2 * m);
    for (int i = 0; i < m; ++i) {
        a(i, 2 * i) = 1.0;
        a(i, 2 * i + 1) = -1.0;
        b[i] = i - 19.0;
        c2[2 * i] = c2[2 * i + 1] = 1.0;
        expected[2 * i] = b[i] > 0.0 ? b[i] : 0.0;
        expected[2 * i + 1] = b[i] < 0.0 ? -b[i] : 0.0;
    }
    for (const bool lookahead : {false, true}) {
        owner o;
        vector x(2 * m);
        sparse_simplex simplex(a, b, c1, c2, &o, accept, x, nullptr, 0, lookahead);
        EXPECT_EQ(simplex.solve(), 0);
        expect_solution(x, expected, "forty equations", lookahead);
    }
}

TEST(SparseSimplex, Failures)
{
    const matrix identity = rows_of({{1, 0}, {0, 1}});
    const vector ones = vec({1, 1});
    const vector zeros = vec({0, 0});
    struct failure_case {
        const char* name;
        matrix a;
        vector b;
        int iteration_limit;
        int abort_at_call;
        int expected;
    };
    const failure_case cases[] = {
        // x1 + x2 = -1 has no point with x >= 0: the artificial stays.
        {"infeasible", rows_of({{1, 1}}), vec({-1}), 0, -1, 2},
        // Two pivots are needed before the artificials are all zero.
        {"one iteration", identity, ones, 1, -1, 2},
        {"two iterations", identity, ones, 2, -1, 2},
        {"three iterations", identity, ones, 3, -1, 0},
        {"abort in phase 1", identity, ones, 0, 0, 2},
        {"abort in phase 2", identity, ones, 0, 1, 3},
        {"abort in phase 3 is not reported", identity, ones, 0, 2, 0},
    };
    for (const auto& c : cases) {
        owner o;
        o.abort_at_call = c.abort_at_call;
        vector x = vec({-7, -7});
        sparse_simplex simplex(c.a, c.b, zeros, ones, &o, accept, x, abort_query, c.iteration_limit, false);
        EXPECT_EQ(simplex.solve(), c.expected) << c.name;
        const double written = c.expected <= 1 ? 1.0 : -7.0;
        EXPECT_EQ(x[0], written) << c.name;
        EXPECT_EQ(x[1], written) << c.name;
    }
}

TEST(SparseSimplex, AcceptedArtificialsArePivotedOut)
{
    // An owner content with any residual accepts the artificials at once; they
    // are driven out at value zero, leaving x = 0.
    owner o;
    o.tolerance = 10.0;
    const matrix a = rows_of({{1, -1}});
    const vector b = vec({2});
    const vector c = vec({1, 1});
    vector x = vec({-7, -7});
    sparse_simplex simplex(a, b, c, c, &o, accept, x, nullptr, 0, false);
    EXPECT_EQ(simplex.solve(), 0);
    EXPECT_EQ(x[0], 0.0);
    EXPECT_EQ(x[1], 0.0);
}

TEST(SparseSimplex, RefusedLookaheadKeepsThePoint)
{
    // x1 + 2 x2 = 4 with x1 cheaper: phase 1 brings in x2 (the larger pivot),
    // phase 3 would bring in x1, but the owner refuses every point after its
    // second acceptance of flag 0 (phase 1's lookahead and the final check of
    // the artificials).
    const programme p = programmes()[5];
    owner o;
    o.flag_0_budget = 2;
    vector x(4);
    sparse_simplex simplex(p.a, p.b, p.c1, p.c2, &o, accept, x, nullptr, 0, true);
    EXPECT_EQ(simplex.solve(), 0);
    expect_solution(x, vec({0, 0, 2, 0}), "refused lookahead", true);
    EXPECT_EQ(o.flags, (std::vector<int>{1, 0, 1, 0, 0}));
}

} // namespace
