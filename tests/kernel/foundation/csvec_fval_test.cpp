// Functions measured on a surface along a curve: the chain rule through
// the surface parameters, pairing across periodic parameters, singular and
// rejected samples, and the records a sample owns.

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/csvec_fval.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/transmit.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/uvisopar.h"
#include "tests/kernel/geometry/geometry_test_world.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// f(u, v) = a u + b v.
class linear_fval final : public QV_csvec_fval {
public:
    linear_fval(const QV_cvec& point, QV_surface* surface, double a, double b)
        : QV_csvec_fval(point, surface, 1, nullptr), m_a(a), m_b(b)
    {
    }
    linear_fval(const QV_cvec& point, const QV_svec& surface_point, double a, double b)
        : QV_csvec_fval(point, surface_point, 1, nullptr), m_a(a), m_b(b)
    {
    }
    QV_fval* copy(QV_fval* target) const override
    {
        if (!target)
            return TPX_new<linear_fval>(*this);
        *static_cast<linear_fval*>(target) = *this;
        return target;
    }
    QV_fval* fval_from_cvec(const QV_cvec& point, QV_fval*) override
    {
        return TPX_new<linear_fval>(point, svec().surface(), m_a, m_b);
    }
    QV_fval* fval_from_cvec_svec(const QV_cvec& point, const QV_svec& surface_point, QV_fval*) override
    {
        return TPX_new<linear_fval>(point, surface_point, m_a, m_b);
    }
    bool evaluate_on_surface(std::int32_t, double* value, double* gradient) override
    {
        *value = m_a * svec().u() + m_b * svec().v();
        gradient[0] = m_a;
        gradient[1] = m_b;
        return true;
    }
    bool initial_spans(QV_fval*, QV_fspan_list&, double*) override { return false; }
    bool classify_spans(QV_fval*, QV_fspan_list&, double, std::int32_t*) override { return false; }

private:
    double m_a, m_b;
};

// The unit disc in polar parameters: u the angle (periodic), v the radius
// (bounded to [0, 1]); the boundary v = 0 is one point.
class disc final : public QV_surface {
public:
    explicit disc(QV_world* world) : QV_surface(nullptr, world) {}
    bool evaluate(double u, double v, int order, QV_vec3* out) const override
    {
        out[0] = QV_vec3(v * std::cos(u), v * std::sin(u), 0);
        if (order >= 1) {
            out[1] = QV_vec3(-v * std::sin(u), v * std::cos(u), 0);
            out[2] = QV_vec3(std::cos(u), std::sin(u), 0);
        }
        return true;
    }
    bool parameters_of_point(const QV_vec3& p, double& u, double& v) const override
    {
        u = std::atan2(p.y, p.x);
        if (u < 0)
            u += 2 * pi;
        v = std::sqrt(p.x * p.x + p.y * p.y);
        return true;
    }
    bool parameter_property(QV_parameter_property& u, QV_parameter_property& v, int& collapsed) const override
    {
        u = {2, 0.0, 2 * pi, 2 * pi};
        v = {0, 0.0, 1.0, 0.0};
        collapsed = collapsed_v_start;
        return true;
    }
};

// A record that counts its deletions.
class counted_record final : public TPX_transmit {
public:
    explicit counted_record(int* deleted) : m_deleted(deleted) {}
    ~counted_record() override { ++*m_deleted; }
    QV_world* get_world() const override { return nullptr; }

private:
    int* m_deleted;
};

using csvec_fval = geometry_test_world;

TEST_F(csvec_fval, the_derivative_follows_the_surface_parameters_along_the_curve)
{
    // The line (0, 0, 5) + t (1, 2, 1) seen on the plane z = 0 has u = t,
    // v = 2t; f = u + 3v gives f = 7t and f' = 7.
    QV_plane plane(nullptr, world, QV_vec3(), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0));
    QV_line line(world, QV_vec3(0, 0, 5), QV_vec3(1, 2, 1));
    linear_fval f(QV_cvec(&line, 1.0, 1), &plane, 1.0, 3.0);
    EXPECT_FALSE(f.ensure(0)); // the surface point is not found yet
    bool projected = false;
    ASSERT_TRUE(f.ensure_svec(nullptr, nullptr, false, &projected));
    EXPECT_TRUE(projected);
    ASSERT_TRUE(f.ensure(1));
    EXPECT_NEAR(f.f(), 7.0, 1e-12);
    EXPECT_NEAR(f.df(), 7.0, 1e-12);
    EXPECT_FALSE(f.on_surface());
    EXPECT_EQ(f.isopar().kind, QV_isopar::none);

    // New samples take their surface point relaxed from this one's.
    QV_fval* at = f.fval_at(2.0, nullptr);
    ASSERT_NE(at, nullptr);
    EXPECT_TRUE(static_cast<linear_fval*>(at)->svec_valid());
    ASSERT_TRUE(at->ensure(1));
    EXPECT_NEAR(at->f(), 14.0, 1e-12);
    TPX_delete(at);
}

TEST_F(csvec_fval, pairs_pull_periodic_parameters_together)
{
    // A circle of radius 0.5 on the disc: u = t.
    disc surface(world);
    QV_circle circle(world, QV_vec3(), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0), 0.5);
    linear_fval high(QV_cvec(&circle, 6.2, 1), &surface, 1.0, 0.0);
    linear_fval low(QV_cvec(&circle, 0.1, 1), &surface, 1.0, 0.0);
    ASSERT_TRUE(high.prepare_pair(&low));
    EXPECT_TRUE(low.svec_valid());
    EXPECT_NEAR(high.svec().u(), 6.2 - 2 * pi, 1e-12);
    EXPECT_NEAR(high.t(), 6.2 - 2 * pi, 1e-12);
    ASSERT_TRUE(high.ensure(1));
    EXPECT_NEAR(high.f(), 6.2 - 2 * pi, 1e-12);
    EXPECT_NEAR(high.df(), 1.0, 1e-12);
    double period = 0.0;
    ASSERT_TRUE(high.u_period(&period));
    EXPECT_EQ(period, 2 * pi);
    EXPECT_FALSE(high.v_period(&period));
}

TEST_F(csvec_fval, singular_near_a_collapsed_boundary_and_rejected_outside_a_bounded_range)
{
    disc surface(world);
    QV_line line(world, QV_vec3(0, 0, 1), QV_vec3(1, 0, 0)); // above the disc: not on it
    struct sample_case {
        double x;  // the sample's position along the x axis: v = |x|
        bool singular, rejected;
    };
    // resabs 1e-6; the v range [0, 1] may be left by 10 resnor = 1e-8.
    const sample_case cases[] = {
        {0.5e-6, true, false},   // within resabs of the centre
        {2e-6, false, false},    //
        {0.5, false, false},     //
        {1.0 + 5e-9, false, false},
        {1.0 + 2e-8, false, true},
    };
    for (const sample_case& c : cases) {
        linear_fval f(QV_cvec(&line, c.x, 1), &surface, 1.0, 0.0);
        EXPECT_FALSE(f.rejected(0)); // no surface point yet
        bool projected = false;
        ASSERT_TRUE(f.ensure_svec(nullptr, nullptr, false, &projected));
        EXPECT_EQ(f.singular(), c.singular) << c.x;
        EXPECT_EQ(f.rejected(0), c.rejected) << c.x;
    }
}

TEST_F(csvec_fval, records_are_owned_and_not_copied)
{
    QV_plane plane(nullptr, world, QV_vec3(), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0));
    QV_line line(world, QV_vec3(), QV_vec3(1, 0, 0));
    int deleted = 0;
    {
        linear_fval f(QV_cvec(&line, 1.0, 1), &plane, 1.0, 0.0);
        auto* handed = TPX_new<QV_record_stack>();
        handed->push(TPX_new<counted_record>(&deleted));
        handed->push(TPX_new<counted_record>(&deleted));
        f.hand_over_records(handed);
        linear_fval copy(f);
        EXPECT_EQ(copy.record_count(), 0);
        // Assigning moves the target's handed-over records onto its own.
        linear_fval target(QV_cvec(&line, 2.0, 1), &plane, 1.0, 0.0);
        auto* more = TPX_new<QV_record_stack>();
        more->push(TPX_new<counted_record>(&deleted));
        target.hand_over_records(more);
        target = f;
        EXPECT_EQ(target.record_count(), 1);
        EXPECT_EQ(target.t(), 1.0);
        EXPECT_EQ(deleted, 0);
    }
    EXPECT_EQ(deleted, 3);
}

} // namespace

namespace {

TEST_F(csvec_fval, an_isoparametric_line_of_the_surface_gives_its_description)
{
    // The circle of radius 0.5 on the disc: v held at 0.5, u running.
    disc surface(world);
    QV_isopar circle_line;
    circle_line.kind = QV_isopar::constant_v;
    circle_line.value = 0.5;
    QV_uvisopar circle(&surface, circle_line);
    EXPECT_TRUE(circle.am_i_a(QV_SURFCURVE));
    QV_vec3 out[2];
    ASSERT_TRUE(circle.evaluate(pi / 2, 1, out));
    EXPECT_NEAR(out[0].x, 0.0, 1e-15);
    EXPECT_NEAR(out[0].y, 0.5, 1e-15);
    EXPECT_NEAR(out[1].x, -0.5, 1e-15); // d/du of (v cos u, v sin u)
    EXPECT_NEAR(out[1].y, 0.0, 1e-15);
    QV_cvec below(&circle, QV_vec3(0, -0.5, 0));
    ASSERT_TRUE(circle.parameterise_cvec(below));
    EXPECT_NEAR(below.t(), 3 * pi / 2, 1e-15);

    // Along it f = u + 3v is t + 1.5 with derivative 1; the sample lies on
    // the surface and carries the line's description.
    linear_fval f(QV_cvec(&circle, 1.0, 1), &surface, 1.0, 3.0);
    EXPECT_TRUE(f.on_surface());
    EXPECT_EQ(f.isopar().kind, QV_isopar::constant_v);
    EXPECT_EQ(f.isopar().value, 0.5);
    bool projected = true;
    ASSERT_TRUE(f.ensure_svec(nullptr, nullptr, false, &projected));
    EXPECT_FALSE(projected);
    ASSERT_TRUE(f.ensure(1));
    EXPECT_NEAR(f.f(), 2.5, 1e-12);
    EXPECT_NEAR(f.df(), 1.0, 1e-12);

    // A held u runs along v.
    QV_isopar ray_line;
    ray_line.kind = QV_isopar::constant_u;
    ray_line.value = 0.0;
    QV_uvisopar ray(&surface, ray_line);
    ASSERT_TRUE(ray.evaluate(0.25, 1, out));
    EXPECT_NEAR(out[0].x, 0.25, 1e-15);
    EXPECT_NEAR(out[1].x, 1.0, 1e-15);
    EXPECT_FALSE(ray.evaluate(0.25, 2, out)); // no second derivatives
}

} // namespace
