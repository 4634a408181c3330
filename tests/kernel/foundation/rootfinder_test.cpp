#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/fval.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/rootfinder.h"
#include "kernel/geometry/analytic_curves.h"

#include "../geometry/geometry_test_world.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

using function = std::function<double(double)>;

// A function of t given with its derivative; its initial span list cuts
// the range into equal spans.
class function_fval : public QV_fval {
public:
    function_fval(QV_world* world, double t, function f, function df, int span_count)
        : m_world(world), m_f(std::move(f)), m_df(std::move(df)), m_span_count(span_count)
    {
        set_t(t);
    }
    QV_world* world() const override { return m_world; }
    QV_fval* copy(QV_fval*) const override { return TPX_new<function_fval>(*this); }
    QV_fval* fval_at(double t, QV_fval*) override
    {
        return TPX_new<function_fval>(m_world, t, m_f, m_df, m_span_count);
    }
    QV_fval* fval_at_near(double t, const QV_fval*, QV_fval* reuse) override { return fval_at(t, reuse); }
    bool evaluate(std::int32_t n, double* value, double* derivative) override
    {
        *value = m_f(t());
        if (n >= 1)
            *derivative = m_df(t());
        return true;
    }
    bool initial_spans(QV_fval* other, QV_fspan_list& list, double* tolerance) override
    {
        *tolerance = value_tolerance(0.0);
        QV_fval* lower = copy(nullptr);
        for (int i = 1; i <= m_span_count; ++i) {
            QV_fval* upper = i == m_span_count ? other->copy(nullptr)
                                               : fval_at(t() + (other->t() - t()) * i / m_span_count, nullptr);
            TPX_new<QV_fspan>(&list, nullptr, lower, upper);
            lower = upper;
        }
        return true;
    }
    bool classify_spans(QV_fval*, QV_fspan_list&, double, std::int32_t* state) override
    {
        *state = -1;
        return true;
    }
    bool prepare_pair(QV_fval*) override { return true; }

private:
    QV_world* m_world;
    function m_f, m_df;
    int m_span_count;
};

struct expected_root {
    double t;
    std::int32_t before, after;
};

class RootfinderTest : public geometry_test_world {
protected:
    // The roots of f on [0, 1] cut into `span_count` spans.
    std::vector<QV_root_record> find(function f, function df, int span_count, bool touching = true, bool* ok = nullptr)
    {
        QV_global_rootfinder finder(TPX_new<function_fval>(world, 0.0, f, df, span_count),
                                    TPX_new<function_fval>(world, 1.0, f, df, span_count));
        finder.touching_roots = touching;
        const bool answered = finder.find_roots();
        if (ok)
            *ok = answered;
        std::vector<QV_root_record> out;
        for (int i = finder.roots.size() - 1; i >= 0; --i) {
            void* r = nullptr;
            finder.roots.examine(&r, i);
            const auto* record = static_cast<QV_root_record*>(r);
            out.push_back({nullptr, record->side_before, record->side_after});
            times.push_back(record->root->t());
        }
        return out;
    }
    void expect(const std::vector<QV_root_record>& got, const std::vector<expected_root>& want, double tol)
    {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(times[i], want[i].t, tol) << i;
            EXPECT_EQ(got[i].side_before, want[i].before) << i;
            EXPECT_EQ(got[i].side_after, want[i].after) << i;
        }
    }
    std::vector<double> times;
};

TEST_F(RootfinderTest, SimpleRootsAndRangeEnds)
{
    struct Case {
        const char* name;
        function f, df;
        std::vector<expected_root> roots;
    };
    const Case cases[] = {
        {"t - 0.5", [](double t) { return t - 0.5; }, [](double) { return 1.0; }, {{0.5, 1, 0}}},
        {"t", [](double t) { return t; }, [](double) { return 1.0; }, {{0.0, 3, 0}}},
        {"t - 1", [](double t) { return t - 1.0; }, [](double) { return 1.0; }, {{1.0, 1, 3}}},
        {"zero", [](double) { return 0.0; }, [](double) { return 0.0; }, {{0.0, 3, 2}, {1.0, 2, 3}}},
        {"dip",
         [](double t) { return (t - 0.5) * (t - 0.5) - 1e-4; },
         [](double t) { return 2 * (t - 0.5); },
         {{0.49, 0, 1}, {0.51, 1, 0}}},
        {"above", [](double t) { return (t - 0.5) * (t - 0.5) + 1e-4; }, [](double t) { return 2 * (t - 0.5); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        times.clear();
        bool ok = false;
        const auto got = find(c.f, c.df, 4, true, &ok);
        EXPECT_TRUE(ok);
        expect(got, c.roots, 1e-7);
    }
}

TEST_F(RootfinderTest, TouchingRootAtASpanEnd)
{
    // (t - 0.5)^2 over two spans meeting at 0.5: joined over the zero end.
    const function f = [](double t) { return (t - 0.5) * (t - 0.5); };
    const function df = [](double t) { return 2 * (t - 0.5); };
    expect(find(f, df, 2, true), {{0.5, 0, 0}}, 1e-3); // |f| < resabs within 1e-3 of 0.5
    times.clear();
    expect(find(f, df, 2, false), {}, 0.0);
}

TEST_F(RootfinderTest, NearZeroCheck)
{
    for (double lift : {1e-8, 1e-3}) {
        const function f = [lift](double t) { return lift + 0.0 * t; };
        QV_global_rootfinder finder(TPX_new<function_fval>(
                                        world, 0.0, f, [](double) { return 0.0; }, 2),
                                    TPX_new<function_fval>(
                                        world, 1.0, f, [](double) { return 0.0; }, 2));
        finder.check_near_zero = true;
        world->res->resabs(1e-9); // value tolerance 1e-9: 1e-8 counts as positive
        ASSERT_TRUE(finder.find_roots());
        EXPECT_EQ(finder.roots.size(), 0);
        EXPECT_EQ(finder.near_zero_result, 1); // above the second tolerance too
    }
}

} // namespace

namespace {

TEST_F(RootfinderTest, PiecewiseRootAtAJunctionIsReportedOnce)
{
    const function f = [](double t) { return t - 0.5; };
    const function df = [](double) { return 1.0; };
    QV_fval* junction[1] = {TPX_new<function_fval>(world, 0.5, f, df, 2)};
    QV_piecewise_rootfinder finder(TPX_new<function_fval>(world, 0.0, f, df, 2),
                                   TPX_new<function_fval>(world, 1.0, f, df, 2), 1, junction);
    ASSERT_TRUE(finder.find_piecewise_roots());
    ASSERT_EQ(finder.roots.size(), 1);
    void* r = nullptr;
    finder.roots.examine(&r, 0);
    const auto* record = static_cast<QV_root_record*>(r);
    EXPECT_EQ(record->root->t(), 0.5);
    EXPECT_EQ(record->side_before, QV_SIDE_NEGATIVE);
    EXPECT_EQ(record->side_after, QV_SIDE_POSITIVE);
}

TEST_F(RootfinderTest, PiecewiseRootsInOrder)
{
    // sin(2 pi t) on [0.1, 0.9] in three stretches: roots at 0.5 only inside.
    const function f = [](double t) { return std::sin(6.283185307179586 * t); };
    const function df = [](double t) { return 6.283185307179586 * std::cos(6.283185307179586 * t); };
    QV_fval* cuts[2] = {TPX_new<function_fval>(world, 0.3, f, df, 3), TPX_new<function_fval>(world, 0.7, f, df, 3)};
    QV_piecewise_rootfinder finder(TPX_new<function_fval>(world, 0.1, f, df, 3),
                                   TPX_new<function_fval>(world, 0.9, f, df, 3), 2, cuts);
    ASSERT_TRUE(finder.find_piecewise_roots());
    ASSERT_EQ(finder.roots.size(), 1);
    void* r = nullptr;
    finder.roots.examine(&r, 0);
    EXPECT_NEAR(static_cast<QV_root_record*>(r)->root->t(), 0.5, 1e-7);
}

} // namespace

namespace {

// f = x(t) - offset on a curve, with the curve's march as its initial spans.
class circle_x_fval : public QV_cvec_fval {
public:
    circle_x_fval(const QV_cvec& point, double offset, bool resolved)
        : QV_cvec_fval(point, 1), m_offset(offset), m_resolved(resolved)
    {
    }
    QV_fval* copy(QV_fval*) const override { return TPX_new<circle_x_fval>(*this); }
    QV_fval* fval_from_cvec(const QV_cvec& point, QV_fval*) override
    {
        return TPX_new<circle_x_fval>(point, m_offset, m_resolved);
    }
    bool evaluate(std::int32_t n, double* value, double* derivative) override
    {
        QV_cvec point = cvec();
        *value = point.pvec().x - m_offset;
        if (n >= 1)
            *derivative = point.deriv(1).x;
        return true;
    }
    bool span_resolved(const QV_fval*) const override { return m_resolved; }

private:
    double m_offset;
    bool m_resolved;
};

class CurveRootfinderTest : public geometry_test_world {
protected:
    void SetUp() override
    {
        geometry_test_world::SetUp();
        circle = TPX_new<QV_circle>(world, QV_vec3(), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0), 1.0);
    }
    void TearDown() override
    {
        TPX_delete(circle);
        geometry_test_world::TearDown();
    }
    QV_fval* at(double t, double offset, bool resolved = true)
    {
        return TPX_new<circle_x_fval>(QV_cvec(circle, t, 1), offset, resolved);
    }
    QV_circle* circle = nullptr;
};

TEST_F(CurveRootfinderTest, MarchStepsBecomeSpans)
{
    QV_fval* lower = at(0.1, 0.5);
    QV_fval* upper = at(3.0, 0.5);
    QV_fspan_list list;
    double tau = 0.0;
    ASSERT_TRUE(lower->initial_spans(upper, list, &tau));
    EXPECT_EQ(list.count(), 8); // ceil(2.9 / (pi / 8)) steps
    const double step = 2.9 / 8;
    EXPECT_NEAR(tau, 1.0 - std::cos(step / 2), 1e-15);
    EXPECT_NEAR(list.first()->upper->t(), 0.1 + step, 1e-15);
    EXPECT_EQ(list.last()->upper->t(), 3.0);
    std::int32_t state = 0;
    ASSERT_TRUE(lower->classify_spans(upper, list, tau, &state));
    EXPECT_EQ(state, -1);
    while (list.head())
        static_cast<QV_fspan*>(list.head())->erase();
    QV_delete_fval(lower);
    QV_delete_fval(upper);
}

TEST_F(CurveRootfinderTest, UnresolvedSpansAreHalvedToTheDepthLimit)
{
    QV_fval* lower = at(0.0, 0.5, false);
    QV_fval* upper = at(0.3, 0.5, false); // one march step
    QV_fspan_list list;
    double tau = 0.0;
    ASSERT_TRUE(lower->initial_spans(upper, list, &tau));
    ASSERT_EQ(list.count(), 1);
    std::int32_t state = 0;
    ASSERT_TRUE(lower->classify_spans(upper, list, tau, &state));
    EXPECT_EQ(list.count(), 16); // halved once, then each half three more times
    EXPECT_TRUE(list.first()->depth_exhausted);
    while (list.head())
        static_cast<QV_fspan*>(list.head())->erase();
    QV_delete_fval(lower);
    QV_delete_fval(upper);
}

TEST_F(CurveRootfinderTest, RootOfAFunctionAlongACircle)
{
    QV_global_rootfinder finder(at(0.1, 0.5), at(3.0, 0.5));
    ASSERT_TRUE(finder.find_roots());
    ASSERT_EQ(finder.roots.size(), 1);
    void* r = nullptr;
    finder.roots.examine(&r, 0);
    const auto* record = static_cast<QV_root_record*>(r);
    EXPECT_NEAR(record->root->t(), std::acos(0.5), 1e-7); // x = cos t = 0.5
    EXPECT_EQ(record->side_before, QV_SIDE_POSITIVE);
    EXPECT_EQ(record->side_after, QV_SIDE_NEGATIVE);
}

} // namespace
