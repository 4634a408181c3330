#include "kernel/foundation/fval.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/analytic_curves.h"

#include "../geometry/geometry_test_world.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// f(t) = x(t) - offset along a curve; with value_only it cannot give f'.
class x_offset_fval : public QV_cvec_fval {
public:
    x_offset_fval(const QV_cvec& point, double offset, bool value_only)
        : QV_cvec_fval(point, 1), m_offset(offset), m_value_only(value_only)
    {
    }
    QV_fval* copy(QV_fval* target) const override
    {
        if (target) {
            *static_cast<x_offset_fval*>(target) = *this;
            return target;
        }
        return new x_offset_fval(*this);
    }
    QV_fval* fval_from_cvec(const QV_cvec& point, QV_fval*) override
    {
        return new x_offset_fval(point, m_offset, m_value_only);
    }
    bool evaluate(std::int32_t n, double* value, double* derivative) override
    {
        ++evaluations;
        if (n >= 1 && m_value_only)
            return false;
        QV_cvec point = cvec();
        *value = point.pvec().x - m_offset;
        if (n >= 1)
            *derivative = point.deriv(1).x;
        return true;
    }
    bool initial_spans(QV_fval*, QV_fspan_list&, double*) override { return false; }
    bool classify_spans(QV_fval*, QV_fspan_list&, double, std::int32_t*) override { return false; }

    int evaluations = 0;

private:
    double m_offset;
    bool m_value_only;
};

class FvalTest : public geometry_test_world {
protected:
    void SetUp() override
    {
        geometry_test_world::SetUp();
        circle = new QV_circle(world, QV_vec3(), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0), 1.0);
    }
    void TearDown() override
    {
        delete circle;
        geometry_test_world::TearDown();
    }
    QV_circle* circle = nullptr;
};

TEST_F(FvalTest, ValueToleranceFollowsTheWorld)
{
    x_offset_fval f(QV_cvec(circle, 0.0, 0), 0.0, false);
    struct Case {
        double resabs, tolerance;
    };
    for (const Case& c : {Case{1e-5, 1e-6}, Case{1e-7, 1e-7}}) {
        world->res->resabs(c.resabs);
        EXPECT_EQ(f.value_tolerance(0.0), c.tolerance);
    }
    world->res->resabs(1e-5);
    EXPECT_EQ(f.sign(1e-6), 0);
    EXPECT_EQ(f.sign(1.0000001e-6), 1);
    EXPECT_EQ(f.sign(-2e-6), -1);
    EXPECT_TRUE(f.is_zero(-1e-6));
    EXPECT_EQ(f.convergence_tolerance(0), 1e-7);
}

TEST_F(FvalTest, AcceptableRootsAndEvaluation)
{
    // f = x - offset at t = 0, where x = 1: f = 1 - offset.
    struct Case {
        double f;
        bool acceptable; // 0.025 |f| within 1e-6
    };
    for (const Case& c : {Case{3.9e-5, true}, Case{4.1e-5, false}, Case{-3.9e-5, true}}) {
        x_offset_fval f(QV_cvec(circle, 0.0, 0), 1.0 - c.f, false);
        EXPECT_FALSE(f.acceptable_root(nullptr, nullptr, false)); // not evaluated
        ASSERT_TRUE(f.ensure(0));
        EXPECT_NEAR(f.f(), c.f, 1e-15);
        EXPECT_EQ(f.acceptable_root(nullptr, nullptr, false), c.acceptable) << c.f;
    }
    x_offset_fval f(QV_cvec(circle, pi / 2, 0), 0.0, false);
    ASSERT_TRUE(f.ensure(1));
    EXPECT_EQ(f.count(), 1);
    EXPECT_NEAR(f.df(), -1.0, 1e-15);
    const int evaluations = f.evaluations;
    EXPECT_TRUE(f.ensure(0)); // already held
    EXPECT_EQ(f.evaluations, evaluations);
    f.reset();
    EXPECT_EQ(f.count(), -1);
    EXPECT_EQ(f.f(), 0.0);
}

TEST_F(FvalTest, EnsureDownSettlesForValuesOnly)
{
    x_offset_fval f(QV_cvec(circle, 0.0, 0), 0.5, true);
    EXPECT_FALSE(f.ensure(1));
    EXPECT_EQ(f.count(), -1);
    f.ensure_down(1);
    EXPECT_EQ(f.count(), 0);
    EXPECT_NEAR(f.f(), 0.5, 1e-15);
}

TEST_F(FvalTest, SamplesAlongThePeriodicCurve)
{
    x_offset_fval f(QV_cvec(circle, QV_vec3(0, 1, 0)), 0.0, false); // parameter found by the curve
    EXPECT_NEAR(f.t(), pi / 2, 1e-15);
    QV_fval* at = f.fval_at(pi, nullptr);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->t(), pi);
    ASSERT_TRUE(at->ensure(0));
    EXPECT_NEAR(at->f(), -1.0, 1e-15);
    delete at;
    x_offset_fval high(QV_cvec(circle, 6.2, 0), 0.0, false);
    x_offset_fval low(QV_cvec(circle, 0.1, 0), 0.0, false);
    ASSERT_TRUE(high.prepare_pair(&low));
    EXPECT_NEAR(high.t(), 6.2 - 2 * pi, 1e-15);
    EXPECT_NEAR(high.cvec().t(), 6.2 - 2 * pi, 1e-15);
    QV_line line(world, QV_vec3(), QV_vec3(1, 0, 0));
    x_offset_fval on_line(QV_cvec(&line, 6.2, 0), 0.0, false);
    ASSERT_TRUE(on_line.prepare_pair(&low)); // not periodic: unchanged
    EXPECT_EQ(on_line.t(), 6.2);
    QV_curve bare(world);
    x_offset_fval nowhere(QV_cvec(&bare, QV_vec3(1, 1, 1)), 0.0, false);
    EXPECT_EQ(nowhere.t(), 0.0);
    EXPECT_EQ(nowhere.fval_at_near(1.0, nullptr, nullptr), nullptr);
}

} // namespace
