#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/fspan.h"
#include "kernel/foundation/fval.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/cubic_span.h"

#include "../geometry/geometry_test_world.h"

#include <cmath>
#include <deque>
#include <vector>

namespace {

// A function of t alone, f = (t - centre)^2 + lift, singular where asked.
class parabola_fval : public QV_fval {
public:
    parabola_fval(QV_world* world, double t, double centre, double lift, std::vector<double> singular_below,
                  double scale = 1.0, int power = 2)
        : m_world(world), m_centre(centre), m_lift(lift), m_singular_below(std::move(singular_below)), m_scale(scale),
          m_power(power)
    {
        set_t(t);
    }
    QV_world* world() const override { return m_world; }
    QV_fval* copy(QV_fval*) const override { return TPX_new<parabola_fval>(*this); }
    QV_fval* fval_at(double t, QV_fval*) override
    {
        return TPX_new<parabola_fval>(m_world, t, m_centre, m_lift, m_singular_below, m_scale, m_power);
    }
    QV_fval* fval_at_near(double t, const QV_fval*, QV_fval* reuse) override { return fval_at(t, reuse); }
    bool evaluate(std::int32_t n, double* value, double* derivative) override
    {
        *value = m_scale * std::pow(t() - m_centre, m_power) + m_lift;
        if (n >= 1)
            *derivative = m_scale * m_power * std::pow(t() - m_centre, m_power - 1);
        return true;
    }
    bool initial_spans(QV_fval*, QV_fspan_list&, double*) override { return false; }
    bool classify_spans(QV_fval*, QV_fspan_list&, double, std::int32_t*) override { return false; }
    bool prepare_pair(QV_fval*) override { return true; }
    // Singular at t = 0 and wherever a listed bound exceeds t.
    bool singular() override
    {
        for (double bound : m_singular_below)
            if (t() < bound)
                return true;
        return false;
    }

private:
    QV_world* m_world;
    double m_centre, m_lift;
    std::vector<double> m_singular_below;
    double m_scale;
    int m_power;
};

class FspanTest : public geometry_test_world {
protected:
    QV_fval* sample(double t, double centre = 0.5, double lift = 0.0, std::vector<double> singular = {})
    {
        return TPX_new<parabola_fval>(world, t, centre, lift, std::move(singular));
    }
    void TearDown() override
    {
        for (QV_fspan_list& list : lists)
            while (list.head())
                static_cast<QV_fspan*>(list.head())->erase();
        geometry_test_world::TearDown();
    }
    // A span alone in a new list.
    QV_fspan* span(double t0, double t1, double centre = 0.5, double lift = 0.0, std::vector<double> singular = {})
    {
        QV_fspan_list& list = lists.emplace_back();
        return TPX_new<QV_fspan>(&list, nullptr, sample(t0, centre, lift, singular),
                                 sample(t1, centre, lift, singular));
    }

    std::deque<QV_fspan_list> lists;
};

TEST(CubicSpan, ModelsAQuadraticExactly)
{
    const QV_resolution res;
    // f = (t - 0.5)^2 - 1e-4 on [0, 1]: f = 0.2499 at both ends, f' = -1 and 1.
    const QV_cubic_span model(0.0, 0.2499, -1.0, 1.0, 0.2499, 1.0, res);
    double t[2];
    ASSERT_EQ(model.stationary_points(t), 1);
    EXPECT_NEAR(t[0], 0.5, 1e-15);
    double out[4];
    model.evaluate(0.25, 3, out);
    EXPECT_NEAR(out[0], 0.0625 - 1e-4, 1e-15);
    EXPECT_NEAR(out[1], -0.5, 1e-15);
    EXPECT_NEAR(out[2], 2.0, 1e-14);
    EXPECT_NEAR(out[3], 0.0, 1e-14);
    // t^3 - t on [-2, 2]: stationary at -1/sqrt(3) and 1/sqrt(3), in order.
    const QV_cubic_span cubic(-2.0, -6.0, 11.0, 2.0, 6.0, 11.0, res);
    ASSERT_EQ(cubic.stationary_points(t), 2);
    EXPECT_NEAR(t[0], -1.0 / std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(t[1], 1.0 / std::sqrt(3.0), 1e-12);
}

TEST_F(FspanTest, SplitThenMergeGivesBackTheSpan)
{
    QV_fspan* s = span(0.0, 1.0);
    QV_fval* lower = s->lower;
    QV_fval* upper = s->upper;
    QV_fspan* second = s->split(sample(0.4));
    EXPECT_EQ(lists.back().count(), 2);
    EXPECT_EQ(second->upper, upper);
    EXPECT_EQ(s->upper, second->lower);
    EXPECT_TRUE(second->active);
    EXPECT_TRUE(second->is_last());
    EXPECT_FALSE(second->merge_next());
    ASSERT_TRUE(s->merge_next());
    EXPECT_EQ(lists.back().count(), 1);
    EXPECT_EQ(s->lower, lower);
    EXPECT_EQ(s->upper, upper);
}

TEST_F(FspanTest, SplitAndMarkKeepsTheHalfWithASignChange)
{
    QV_fspan* s = span(0.0, 1.0, 0.5, -0.01); // f(0) = 0.24, f(0.3) = 0.03, f(0.45) < 0
    QV_fspan* second = s->split_and_mark(sample(0.45, 0.5, -0.01), 1e-6);
    EXPECT_TRUE(s->active);
    EXPECT_FALSE(second->active);
    QV_fspan* t = span(2.0, 3.0, 0.5, -0.01); // both ends positive; the default may hold a root
    t->split_and_mark(sample(2.5, 0.5, -0.01), 1e-6);
    EXPECT_TRUE(t->active);
}

TEST_F(FspanTest, StepOffASingularEnd)
{
    const double eps = world->res->resabs_confactor(); // 1e-7 with the defaults
    struct Case {
        std::vector<double> singular_below;
        double expected; // -1: none
    };
    const Case cases[] = {{{1e-300}, eps + 0.001 * (1 - 2 * eps)}, // only t = 0 is singular
                          {{0.005}, eps + 0.01 * (1 - 2 * eps)},
                          {{0.05}, eps + 0.1 * (1 - 2 * eps)},
                          {{0.5}, -1.0}};
    for (const Case& c : cases) {
        QV_fspan* s = span(0.0, 1.0, 0.5, 0.0, c.singular_below);
        QV_fval* out = nullptr;
        EXPECT_TRUE(s->step_off_singular_end(&out));
        if (c.expected < 0) {
            EXPECT_EQ(out, nullptr);
        } else {
            ASSERT_NE(out, nullptr);
            EXPECT_NEAR(out->t(), c.expected, 1e-15);
            QV_delete_fval(out);
        }
    }
}

TEST_F(FspanTest, OppositePointFromTheCubicModel)
{
    QV_fval* out = nullptr;
    QV_fspan* dipping = span(0.0, 1.0, 0.5, -1e-4);
    ASSERT_TRUE(dipping->find_opposite_point(&out));
    ASSERT_NE(out, nullptr);
    EXPECT_NEAR(out->t(), 0.5, 1e-12);
    EXPECT_NEAR(out->f(), -1e-4, 1e-12);
    QV_delete_fval(out);
    QV_fspan* touching = span(2.0, 3.0, 2.5, 0.0); // touches zero at 2.5: not of opposite sign
    ASSERT_TRUE(touching->find_opposite_point(&out));
    EXPECT_EQ(out, nullptr);
    QV_fspan* clear = span(4.0, 5.0, 4.5, 1.0); // stays positive
    ASSERT_TRUE(clear->find_opposite_point(&out));
    EXPECT_EQ(out, nullptr);
}

} // namespace

namespace {

TEST_F(FspanTest, RootsInsideASpan)
{
    QV_fval* out = nullptr;
    QV_fspan* crossing = span(0.0, 0.5, 0.5, -0.01); // (t - 0.5)^2 - 0.01 = 0 at 0.4
    ASSERT_TRUE(crossing->solve_root(&out, false, false));
    ASSERT_NE(out, nullptr);
    EXPECT_NEAR(out->t(), 0.4, 1e-7);
    QV_delete_fval(out);
    QV_fspan* bottom = span(0.0, 1.0, 0.5, 0.0); // f' = 0 at 0.5, where f = 0 too
    ASSERT_TRUE(bottom->solve_root(&out, true, false));
    ASSERT_NE(out, nullptr);
    EXPECT_NEAR(out->t(), 0.5, 1e-7);
    QV_delete_fval(out);
    QV_fspan* lifted = span(2.0, 3.0, 2.5, 0.01); // f' = 0 at 2.5 but f = 0.01: no root
    ASSERT_TRUE(lifted->solve_root(&out, true, false));
    EXPECT_EQ(out, nullptr);
    QV_fspan* retry = span(4.0, 5.0, 4.5, 0.01); // a second try the samples cannot make
    EXPECT_FALSE(retry->solve_root(&out, true, true));
}

TEST_F(FspanTest, EndOfAZeroRun)
{
    // f = (t - 0)^2 near 0 is within the value tolerance up to t = 1e-3.
    QV_fval* out = nullptr;
    QV_fspan* s = span(0.0, 0.5, 0.0, 0.0);
    ASSERT_TRUE(s->zero_boundary(&out, false));
    ASSERT_NE(out, nullptr);
    EXPECT_NEAR(out->t(), 1e-3, 1e-6); // t^2 = 1e-6, the value tolerance
    QV_delete_fval(out);
}

} // namespace

namespace {

TEST_F(FspanTest, OppositePointWhereTheCubicModelMisleads)
{
    // 100 (t - 0.3)^4 - 2e-5: the model's minimum lies near 0.48, where f is
    // positive; the stationary point of f itself, at 0.3, is negative.
    QV_fspan_list& list = lists.emplace_back();
    QV_fspan* s = TPX_new<QV_fspan>(&list, nullptr,
                                    TPX_new<parabola_fval>(world, 0.0, 0.3, -2e-5, std::vector<double>{}, 100.0, 4),
                                    TPX_new<parabola_fval>(world, 1.0, 0.3, -2e-5, std::vector<double>{}, 100.0, 4));
    QV_fval* out = nullptr;
    ASSERT_TRUE(s->find_opposite_point(&out));
    ASSERT_NE(out, nullptr);
    EXPECT_NEAR(out->t(), 0.3, 1e-2); // f' = 400 (t - 0.3)^3 is flat near its root
    EXPECT_LT(out->f(), -1e-6);
    QV_delete_fval(out);
}

} // namespace
