#include "flat/utility/rxs_fspan.h"
#include "flat/utility/rxs_fval.h"
#include "flat/utility/rxs_resolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

const RXS_resolution res(1e-6, 1e-9);

// A function sample for the tests: f and f' from closures (f' may be absent or
// failing), tolerances 10^-6, and a count of live samples and of evaluations.
struct test_function {
    std::function<double(double)> f;
    std::function<double(double)> df; // null: derivatives fail
    std::function<bool(double)> clash = [](double) { return true; };
    double value_tolerance = 1e-6;
    double parameter_tolerance = 1e-6;
    int evaluations = 0;
    int alive = 0;
};

class test_fval : public RXS_fval {
public:
    test_fval(test_function* fn, double t) : RXS_fval(t, &res), m_fn(fn) { ++m_fn->alive; }
    test_fval(const test_fval& other) : RXS_fval(other), m_fn(other.m_fn) { ++m_fn->alive; }
    test_fval& operator=(const test_fval& other)
    {
        RXS_fval::operator=(other);
        return *this;
    }
    ~test_fval() override { --m_fn->alive; }

    void set_t(double t) override
    {
        RXS_fval::set_t(t);
        reset();
    }
    RXS_fval* clone_into(RXS_fval* target) override
    {
        if (!target)
            return new test_fval(*this);
        *target = *this;
        return target;
    }
    RXS_fval* new_at(double t, RXS_fval* target) override
    {
        if (!target)
            return new test_fval(m_fn, t);
        target->set_t(t);
        return target;
    }
    RXS_fval* new_between(double t, RXS_fval*, RXS_fval* target) override { return new_at(t, target); }
    bool evaluate(int n, double* value, double* deriv) override
    {
        ++m_fn->evaluations;
        if (n >= 1 && !m_fn->df)
            return false;
        *value = m_fn->f(t());
        if (n >= 1)
            *deriv = m_fn->df(t());
        return true;
    }
    // Spans of equal length.
    bool march_to(RXS_fval* end, RXS_fspan_list* list, double* out) override
    {
        const int span_count = 3;
        RXS_fval* previous = this;
        for (int i = 1; i <= span_count; ++i) {
            RXS_fval* next = i == span_count ? end : new test_fval(m_fn, t() + (end->t() - t()) * i / span_count);
            RXS_get_fspan(previous, next, list, &res, list->head()); // appended at the end
            previous = next;
        }
        *out = 0.0;
        return true;
    }
    bool refine_segmentation(RXS_fspan_list* list, double x, int* count) override
    {
        return RXS_fval::refine_segmentation(list, x, count);
    }
    bool align_to(RXS_fval*) override { return true; }
    double value_tolerance() override { return m_fn->value_tolerance; }
    double parameter_tolerance() override { return m_fn->parameter_tolerance; }
    clash_type check_clash(RXS_fval* end, double) override { return m_fn->clash((t() + end->t()) / 2) ? 1 : 0; }

private:
    test_function* m_fn;
};

// A list holding one span [t0, t1] of fn.
struct one_span {
    one_span(test_function* fn, double t0, double t1)
    {
        span = RXS_get_fspan(new test_fval(fn, t0), new test_fval(fn, t1), &list, &res, nullptr);
    }
    ~one_span()
    {
        while (!list.empty())
            list.head()->erase();
    }
    RXS_fspan_list list;
    RXS_fspan* span;
};

TEST(Fval, SignsAndCaching)
{
    test_function fn{[](double t) { return t * t; }, [](double t) { return 2 * t; }};
    test_fval s(&fn, 3.0);
    struct Case {
        double x;
        int sign;
    };
    for (const Case& c : {Case{2e-6, 1}, Case{1e-6, 0}, Case{-1.5e-6, -1}, Case{-1e-6, 0}})
        EXPECT_EQ(s.sign(c.x), c.sign) << c.x;
    EXPECT_TRUE(s.is_zero(-1e-6));

    EXPECT_EQ(s.nderiv(), -1);
    ASSERT_TRUE(s.prepare_derivs(1));
    EXPECT_EQ(s.value(), 9.0);
    EXPECT_EQ(s.deriv(), 6.0);
    ASSERT_TRUE(s.prepare_derivs(0));
    EXPECT_EQ(fn.evaluations, 1); // already cached

    test_fval values_first(&fn, 1.0);
    ASSERT_TRUE(values_first.prepare_derivs(0));
    ASSERT_TRUE(values_first.prepare_derivs(1));
    EXPECT_EQ(fn.evaluations, 3);
    EXPECT_EQ(values_first.deriv(), 2.0);

    test_function no_derivative{[](double t) { return t; }, nullptr};
    test_fval values_only_sample(&no_derivative, 2.0);
    EXPECT_FALSE(values_only_sample.prepare_derivs(1));
    EXPECT_EQ(values_only_sample.nderiv(), -1);
    values_only_sample.try_prepare_derivs(1);
    EXPECT_EQ(values_only_sample.nderiv(), 0);
    EXPECT_EQ(values_only_sample.value(), 2.0);
    values_only_sample.reset();
    EXPECT_EQ(values_only_sample.nderiv(), -1);
    EXPECT_EQ(values_only_sample.value(), 0.0);

    test_fval near(&fn, 3.0 + 0.5e-6), far(&fn, 3.0 + 1e-6);
    EXPECT_TRUE(s.is_equal(&near));
    EXPECT_FALSE(s.is_equal(&far));
    EXPECT_EQ(s.check_clash(&far, 0.0), 1); // the test function's own rule
}

TEST(Fval, DiscontinuityRecordsOneSidedLimits)
{
    test_function jump{[](double t) { return t < 0.3 ? 1.0 : 3.0; }, [](double t) { return t < 0.3 ? 0.0 : 2.0; }};
    auto s = std::make_unique<test_fval>(&jump, 0.3);
    s->add_discontinuity();
    RXS_fval_discontinuity* record = s->discontinuity();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->parent(), s.get());
    EXPECT_EQ(record->t(), 0.3);
    double v = 0;
    EXPECT_TRUE(record->l_value(&v));
    EXPECT_EQ(v, 1.0);
    EXPECT_TRUE(record->r_value(&v));
    EXPECT_EQ(v, 3.0);
    EXPECT_TRUE(record->r_deriv(&v));
    EXPECT_EQ(v, 2.0);
    EXPECT_EQ(record->nleftderiv(), 1);
    s->add_discontinuity();
    EXPECT_EQ(s->discontinuity(), record); // the same record

    // A copy keeps its own record, valid after the original is gone.
    test_fval copy(*s);
    s.reset();
    ASSERT_TRUE(copy.discontinuous());
    EXPECT_EQ(copy.discontinuity()->parent(), &copy);
    EXPECT_TRUE(copy.discontinuity()->l_value(&v));
    EXPECT_EQ(v, 1.0);
    test_fval assigned(&jump, 5.0);
    assigned = copy;
    EXPECT_EQ(assigned.t(), 0.3);
    EXPECT_EQ(assigned.discontinuity()->parent(), &assigned);

    // Without derivatives the limits hold values only.
    test_function values_only{[](double t) { return t < 0.3 ? 1.0 : 3.0; }, nullptr};
    test_fval plain(&values_only, 0.3);
    plain.add_discontinuity();
    EXPECT_EQ(plain.discontinuity()->nleftderiv(), 0);
    EXPECT_FALSE(plain.discontinuity()->l_deriv(&v));
    EXPECT_TRUE(plain.discontinuity()->r_value(&v));
    EXPECT_EQ(v, 3.0);
}

TEST(Fval, DefaultRefinementKeepsClashingSpansAndUnitesTheRest)
{
    test_function fn{[](double t) { return t; }, [](double) { return 1.0; }};
    fn.clash = [](double mid) { return mid > 1.0 && mid < 2.0; }; // only the middle of [0, 3]
    {
        RXS_fspan_list list;
        double out;
        auto* start = new test_fval(&fn, 0.0);
        RXS_fspan* whole = RXS_get_fspan(start, new test_fval(&fn, 3.0), &list, &res, nullptr);
        whole->erase(); // march builds the spans itself
        start = new test_fval(&fn, 0.0);
        ASSERT_TRUE(start->march_to(new test_fval(&fn, 3.0), &list, &out));
        ASSERT_EQ(list.count(), 3);
        int count = -1;
        ASSERT_TRUE(list.head()->refine_segmentation(&list, 0.0, &count));
        EXPECT_EQ(count, 1);
        EXPECT_FALSE(list.head()->is_active());
        EXPECT_TRUE(list.head()->next()->is_active());
        EXPECT_FALSE(list.tail()->is_active());
        EXPECT_EQ(list.count(), 3); // the two inactive spans are not neighbours
        while (!list.empty())
            list.head()->erase();
    }
    EXPECT_EQ(fn.alive, 0);

    fn.clash = [](double) { return false; };
    {
        RXS_fspan_list list;
        double out;
        (new test_fval(&fn, 0.0))->march_to(new test_fval(&fn, 3.0), &list, &out);
        int count = -1;
        list.head()->refine_segmentation(&list, 0.0, &count);
        EXPECT_EQ(count, 0);
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(list.head()->start_fval()->t(), 0.0);
        EXPECT_EQ(list.head()->end_fval()->t(), 3.0);
        EXPECT_EQ(fn.alive, 2); // the shared samples went with the united spans
        list.head()->erase();
    }
    EXPECT_EQ(fn.alive, 0);
}

TEST(Fspan, ListStructure)
{
    test_function fn{[](double t) { return t; }, [](double) { return 1.0; }};
    RXS_fspan_list list;
    auto *a = new test_fval(&fn, 0), *b = new test_fval(&fn, 1), *c = new test_fval(&fn, 2);
    RXS_fspan* s1 = RXS_get_fspan(a, b, &list, &res, nullptr);
    RXS_fspan* s2 = RXS_get_fspan(b, c, &list, &res, s1); // before s1 in the ring: the end
    EXPECT_EQ(list.head(), s1);
    EXPECT_EQ(list.tail(), s2);
    RXS_fspan* front = RXS_get_fspan(new test_fval(&fn, -1), a, &list, &res, nullptr);
    EXPECT_EQ(list.head(), front);
    EXPECT_EQ(front->next(), s1);
    EXPECT_TRUE(front->is_active());

    EXPECT_FALSE(s2->unite_next()); // the last span
    EXPECT_EQ(list.count(), 3);
    EXPECT_TRUE(s1->unite_next());
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(s1->end_fval(), c);
    EXPECT_EQ(fn.alive, 3); // b, the shared sample, is gone

    auto* mid = new test_fval(&fn, 1.5);
    s1->split_at_fval(mid);
    EXPECT_EQ(s1->end_fval(), mid);
    EXPECT_EQ(s1->next()->start_fval(), mid);
    EXPECT_EQ(s1->next()->end_fval(), c);
    EXPECT_EQ(list.tail(), s1->next());

    int walked = 0;
    for (RXS_fspan_list_iter it(&list); it.cur(); ++it)
        ++walked;
    EXPECT_EQ(walked, 3);
    while (!list.empty())
        list.head()->erase();
    EXPECT_EQ(fn.alive, 0);

    // The only span of a list owns both samples.
    one_span single(&fn, 0, 1);
    EXPECT_EQ(fn.alive, 2);
    single.span->erase();
    EXPECT_TRUE(single.list.empty());
    EXPECT_EQ(fn.alive, 0);
}

TEST(Fspan, HermiteModel)
{
    // The cubic model of 2t³ − t from its ends is the function itself.
    RXS_hermite_cubic model;
    model.fit(-1, -1, 5, 2, 14, 23);
    double out[3];
    for (double x : {-0.5, 0.3, 1.7}) {
        EXPECT_NEAR(model.value_at(x, 2, out), 2 * x * x * x - x, 1e-12);
        EXPECT_NEAR(out[1], 6 * x * x - 1, 1e-12);
        EXPECT_NEAR(out[2], 12 * x, 1e-12);
    }
    double points[2];
    ASSERT_EQ(model.stationary_points(-1, 2, 1e-9, points), 2);
    EXPECT_NEAR(points[0], -1 / std::sqrt(6.0), 1e-12);
    EXPECT_NEAR(points[1], 1 / std::sqrt(6.0), 1e-12);
    model.fit(0.5, -0.25, 0.5, 2, 14, 23); // the same cubic on [0.5, 2]: no stationary point inside
    EXPECT_EQ(model.stationary_points(0.5, 2, 1e-9, points), 0);
    // A quadratic: the linear case of p'.
    model.fit(0, 1, -2, 2, 1, 2); // (t − 1)²
    ASSERT_EQ(model.stationary_points(0, 2, 1e-9, points), 1);
    EXPECT_NEAR(points[0], 1.0, 1e-12);
}

TEST(Fspan, ExtremesAndOppositeSamples)
{
    test_function fn{[](double t) { return (t - 0.5) * (t - 0.5) - 0.01; }, [](double t) { return 2 * (t - 0.5); }};
    one_span s(&fn, 0, 1);
    double values[2], params[2];
    ASSERT_EQ(s.span->approx_extremes(values, params), 1);
    EXPECT_NEAR(params[0], 0.5, 1e-12);
    EXPECT_NEAR(values[0], -0.01, 1e-12);

    RXS_fval* extreme = nullptr;
    ASSERT_EQ(s.span->exact_extremes(&extreme), 1);
    EXPECT_NEAR(extreme->t(), 0.5, 1e-6);
    delete extreme;

    RXS_fval* opposite = nullptr;
    ASSERT_TRUE(s.span->find_opposite(&opposite));
    ASSERT_NE(opposite, nullptr);
    EXPECT_NEAR(opposite->t(), 0.5, 1e-12);
    EXPECT_NEAR(opposite->value(), -0.01, 1e-12);
    s.span->split_at_fval(opposite);
    const double zeros[] = {0.4, 0.6};
    int i = 0;
    for (RXS_fspan_list_iter it(&s.list); it.cur(); ++it, ++i) {
        RXS_fval* root = nullptr;
        ASSERT_TRUE(it->find_root(&root, false));
        ASSERT_NE(root, nullptr);
        EXPECT_NEAR(root->t(), zeros[i], 1e-6);
        EXPECT_FALSE(root->discontinuous());
        delete root;
    }

    test_function square{[](double t) { return t * t; }, [](double t) { return 2 * t; }};
    one_span equal_ends(&square, -1, 1);
    EXPECT_EQ(equal_ends.span->approx_extremes(values, params), 1);
    EXPECT_NEAR(params[0], 0.0, 1e-12);
    test_function constant{[](double) { return 1.0; }, [](double) { return 0.0; }};
    one_span flat(&constant, 0, 1);
    EXPECT_EQ(flat.span->approx_extremes(values, params), 0);
    RXS_fval* none = nullptr;
    EXPECT_TRUE(flat.span->find_opposite(&none));
    EXPECT_EQ(none, nullptr);
}

TEST(Fspan, RootsJumpsAndFailures)
{
    test_function jump{[](double t) { return t < 0.3 ? -1.0 : 1.0; }, nullptr};
    {
        one_span s(&jump, 0, 1);
        s.span->start_fval()->prepare_derivs(0);
        s.span->end_fval()->prepare_derivs(0);
        RXS_fval* root = nullptr;
        ASSERT_TRUE(s.span->find_root(&root, false));
        ASSERT_NE(root, nullptr);
        EXPECT_NEAR(root->t(), 0.3, 1e-6);
        EXPECT_TRUE(root->discontinuous());
        delete root;
    }

    test_function positive{[](double t) { return 1.0 + t; }, nullptr};
    {
        one_span s(&positive, 0, 1);
        s.span->start_fval()->prepare_derivs(0);
        s.span->end_fval()->prepare_derivs(0);
        RXS_fval* root = reinterpret_cast<RXS_fval*>(&positive); // must be overwritten
        EXPECT_FALSE(s.span->find_root(&root, false));
        EXPECT_EQ(root, nullptr);
    }
    EXPECT_EQ(jump.alive + positive.alive, 0);
}

TEST(Fspan, SafeSampleNearTheStart)
{
    test_function fn{[](double t) { return t; }, [](double) { return 1.0; }};
    one_span wide(&fn, 0, 1);
    RXS_fval* safe = nullptr;
    ASSERT_TRUE(wide.span->find_safe(&safe));
    ASSERT_NE(safe, nullptr);
    EXPECT_NEAR(safe->t(), 1e-6 + 0.001 * (1 - 2e-6), 1e-18);
    delete safe;
    one_span narrow(&fn, 0, 2e-6);
    ASSERT_TRUE(narrow.span->find_safe(&safe));
    EXPECT_EQ(safe, nullptr);
}

TEST(Fval, CrosserRecord)
{
    const RXS_crosser_fval crossing(0.25, -1.0, 2.0);
    EXPECT_EQ(crossing.get_parameter(), 0.25);
    EXPECT_EQ(crossing.get_low_value(), -1.0);
    EXPECT_EQ(crossing.get_high_value(), 2.0);
}

} // namespace
