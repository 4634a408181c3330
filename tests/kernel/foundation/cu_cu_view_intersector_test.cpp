// Crossings of two curves in the view: the closed-form parabola step and
// its iteration, the kinds of contact and the sides each curve passes.

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/cu_cu_view_intersector.h"
#include "kernel/foundation/interval.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/view.h"
#include "kernel/geometry/analytic_curves.h"
#include "tests/kernel/geometry/geometry_test_world.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
using result = QV_cu_cu_view_intersector;

// A straight line that reports a cusp at t = 0.
class cusped_line final : public QV_curve {
public:
    explicit cusped_line(QV_world* world) : QV_curve(world) {}
    bool evaluate(double t, int order, QV_vec3* out) const override
    {
        out[0] = QV_vec3(t, 0, 0);
        if (order >= 1)
            out[1] = QV_vec3(1, 0, 0);
        if (order >= 2)
            out[2] = QV_vec3();
        return true;
    }
    bool is_cusp(const QV_cvec& point, const QV_view&) const override { return point.t() == 0.0; }
};

class cu_cu_view : public geometry_test_world {
protected:
    void SetUp() override
    {
        geometry_test_world::SetUp();
        view = std::make_unique<QV_view>(world->res);
        view->set_view(QV_vec3(0, 0, 1), false);
    }
    void TearDown() override
    {
        view.reset();
        geometry_test_world::TearDown();
    }
    QV_line line(const QV_vec3& point, const QV_vec3& direction) { return QV_line(world, point, direction); }
    QV_circle circle(const QV_vec3& centre, double radius)
    {
        return QV_circle(world, centre, QV_vec3(0, 0, 1), QV_vec3(1, 0, 0), radius);
    }
    std::unique_ptr<QV_view> view;
};

TEST_F(cu_cu_view, crossing_lines_meet_where_the_view_sees_them_cross)
{
    // The first line runs along x = 1 in z = 0, the second along y = 0 in
    // z = 5. Seen along z they cross at t1 = 1, t2 = 3; from an eye at
    // (0, 0, 10) the sight line through (1, 0, 0) meets z = 5 at x = 0.5,
    // so t2 = 2.5.
    QV_line first = line(QV_vec3(1, -1, 0), QV_vec3(0, 1, 0));
    QV_line second = line(QV_vec3(-2, 0, 5), QV_vec3(1, 0, 0));
    struct view_case {
        QV_vec3 view;
        bool perspective;
        double t2;
    };
    for (const view_case& c : {view_case{QV_vec3(0, 0, 1), false, 3.0}, view_case{QV_vec3(0, 0, 10), true, 2.5}}) {
        view->set_view(c.view, c.perspective);
        QV_cu_cu_view_intersector intersector(view.get(), 0.0);
        EXPECT_EQ(intersector.intersect(QV_cvec(&first, 0.0, 2), QV_cvec(&second, 0.0, 2), nullptr, nullptr),
                  result::transversal);
        QV_cvec a, b;
        intersector.last_pair(&a, &b);
        EXPECT_NEAR(a.t(), 1.0, 1e-9) << c.perspective;
        EXPECT_NEAR(b.t(), c.t2, 1e-9) << c.perspective;
        EXPECT_EQ(intersector.result_code(), result::transversal);
    }
}

TEST_F(cu_cu_view, right_angled_lines_take_one_exact_step)
{
    QV_line first = line(QV_vec3(0, -1, 0), QV_vec3(0, 1, 0));
    QV_line second = line(QV_vec3(-2, 0, 0), QV_vec3(1, 0, 0));
    QV_cu_cu_view_intersector intersector(view.get(), 0.0);
    EXPECT_EQ(intersector.closeness_tolerance(), 1e-12);
    // Ranges: the step must land within a range widened by half its length.
    struct range_case {
        double lo, hi;
        int code;
        double t2;
    };
    for (const range_case& c : {range_case{0.0, 1.5, result::transversal, 2.0},
                                range_case{-0.5, 0.5, result::no_crossing, 0.0}}) {
        const QV_interval r1(0.0, 1.0), r2(c.lo, c.hi);
        EXPECT_EQ(intersector.intersect(QV_cvec(&first, 0.0, 2), QV_cvec(&second, 0.0, 2), &r1, &r2), c.code)
            << c.lo << " " << c.hi;
        QV_cvec a, b;
        intersector.last_pair(&a, &b);
        EXPECT_NEAR(b.t(), c.t2, 1e-12);
    }
}

TEST_F(cu_cu_view, kinds_of_contact)
{
    QV_line x_axis = line(QV_vec3(0, 0, 0), QV_vec3(1, 0, 0));
    QV_line parallel = line(QV_vec3(0, 1, 0), QV_vec3(1, 0, 0));
    QV_line towards_viewer = line(QV_vec3(0, 0, 0), QV_vec3(0, 0, 1));
    QV_line tangent = line(QV_vec3(0, 1, 0), QV_vec3(1, 0, 0));
    QV_circle unit = circle(QV_vec3(0, 0, 0), 1.0);
    QV_circle shifted = circle(QV_vec3(0, 0.5, 0), 1.0);
    cusped_line cusped(world);
    struct contact_case {
        const char* name;
        QV_curve* first;
        double t1;
        QV_curve* second;
        double t2;
        int code;
    };
    const contact_case cases[] = {
        {"parallel lines", &x_axis, 0.0, &parallel, 0.0, result::parallel},
        {"equal circles, parallel tangents", &unit, pi / 2, &shifted, pi / 2, result::parallel},
        {"line seen end on", &towards_viewer, 0.0, &x_axis, 1.0, result::degenerate},
        {"cusp", &cusped, 0.0, &parallel, 0.0, result::degenerate},
        {"circle and its tangent", &unit, pi / 2, &tangent, 0.0, result::tangential},
    };
    for (const contact_case& c : cases) {
        QV_cu_cu_view_intersector intersector(view.get(), 0.0);
        EXPECT_EQ(intersector.intersect(QV_cvec(c.first, c.t1, 2), QV_cvec(c.second, c.t2, 2), nullptr, nullptr), c.code)
            << c.name;
    }
}

TEST_F(cu_cu_view, circle_and_secant_converge_to_the_nearer_crossing)
{
    // The line y = 0.5 cuts the unit circle at angles pi/6 and 5pi/6, where
    // x = +-sqrt(0.75); the line's parameter is x + 2.
    QV_circle unit = circle(QV_vec3(0, 0, 0), 1.0);
    QV_line secant = line(QV_vec3(-2, 0.5, 0), QV_vec3(1, 0, 0));
    QV_cu_cu_view_intersector intersector(view.get(), 0.0);
    const QV_interval r1(0.0, pi), r2(0.0, 4.0);
    EXPECT_EQ(intersector.intersect(QV_cvec(&unit, 2.4, 2), QV_cvec(&secant, 1.2, 2), &r1, &r2), result::transversal);
    QV_cvec a, b;
    intersector.last_pair(&a, &b);
    EXPECT_NEAR(a.t(), 5 * pi / 6, 1e-9);
    EXPECT_NEAR(b.t(), 2 - std::sqrt(0.75), 1e-9);
    QV_cvec c, d;
    // The first step's other parabola root lies near the other crossing.
    ASSERT_TRUE(intersector.second_pair(&c, &d));
    EXPECT_GT(c.pvec().x, 0.0);
    EXPECT_GT(d.t(), 2.0);
}

TEST_F(cu_cu_view, sides_of_crossing_and_touching_curves)
{
    QV_line up = line(QV_vec3(0, -1, 0), QV_vec3(0, 1, 0));
    QV_line across = line(QV_vec3(-1, 0, 0), QV_vec3(1, 0, 0));
    QV_line tangent = line(QV_vec3(0, 1, 0), QV_vec3(1, 0, 0));
    QV_circle unit = circle(QV_vec3(0, 0, 0), 1.0);
    QV_circle inner_touch = circle(QV_vec3(0, -1, 0), 2.0);   // touches the unit circle at (0, 1, 0)
    QV_circle nearly_equal = circle(QV_vec3(0, -0.1, 0), 1.1); // curvatures within 0.8 of each other
    struct side_case {
        const char* name;
        QV_curve* first;
        double t1;
        QV_curve* second;
        double t2;
        int code, first_side, second_side;
    };
    const side_case cases[] = {
        // Transversal: the first side is 3 when the first tangent turns the
        // same way about the sight as the second's left normal.
        {"up then across", &up, 1.0, &across, 1.0, result::transversal, 3, 2},
        {"across then up", &across, 1.0, &up, 1.0, result::transversal, 2, 3},
        // Tangential: n = unit(sight x T1); curvatures c = n.A / |T|^2.
        // Circle (c1 = 1) and line (c2 = 0), tangents opposite: (1, 1).
        {"circle and tangent", &unit, pi / 2, &tangent, 1.0, result::tangential, 1, 1},
        // c1 = 1, c2 = 0.5, tangents along: second 1, first 0.
        {"circles touching inside", &unit, pi / 2, &inner_touch, pi / 2, result::tangential, 0, 1},
        {"curvatures too alike", &unit, pi / 2, &nearly_equal, pi / 2, result::parallel, 4, 4},
    };
    for (const side_case& c : cases) {
        QV_cu_cu_view_intersector intersector(view.get(), 0.0);
        int s1 = -1, s2 = -1;
        EXPECT_EQ(intersector.crossing_sides(QV_cvec(c.first, c.t1, 2), QV_cvec(c.second, c.t2, 2), &s1, &s2), c.code)
            << c.name;
        EXPECT_EQ(s1, c.first_side) << c.name;
        EXPECT_EQ(s2, c.second_side) << c.name;
    }
    QV_cu_cu_view_intersector intersector(view.get(), 0.0);
    int s1 = -1, s2 = -1;
    EXPECT_EQ(intersector.transversal_sides(QV_cvec(&up, 1.0, 2), QV_cvec(&across, 1.0, 2), &s1, &s2), 1);
    EXPECT_EQ(s1, 3);
    EXPECT_EQ(s2, 2);
}

TEST_F(cu_cu_view, a_cusp_at_a_range_end_refines_the_start)
{
    // The circle of radius 0.5 about (1, 0.2) cuts y = 0 where
    // cos t = 0.4: at x = 1 + 0.5 sin t, that is 1.458 (t = acos 0.4) and
    // 0.542 (t = 2 pi - acos 0.4). Started near the second, a plain line
    // stays there; a line with a cusp at the start of its range first has
    // the chord crossings of the range halves move the start, to the first.
    cusped_line cusped(world);
    QV_line plain = line(QV_vec3(0, 0, 0), QV_vec3(1, 0, 0));
    QV_circle ring(world, QV_vec3(1, 0.2, 0), QV_vec3(0, 0, 1), QV_vec3(0, -1, 0), 0.5);
    const double t_near = std::acos(0.4), t_far = 2 * pi - t_near;
    struct cusp_case {
        QV_curve* line;
        double t_circle;
    };
    for (const cusp_case& c : {cusp_case{&plain, t_far}, cusp_case{&cusped, t_near}}) {
        QV_cu_cu_view_intersector intersector(view.get(), 0.0);
        const QV_interval r1(0.0, 2.5), r2(0.0, 2 * pi);
        EXPECT_EQ(intersector.intersect(QV_cvec(c.line, 0.6, 2), QV_cvec(&ring, 5.0, 2), &r1, &r2),
                  result::transversal);
        QV_cvec a, b;
        intersector.last_pair(&a, &b);
        EXPECT_NEAR(a.t(), 1 + 0.5 * std::sin(c.t_circle), 1e-9);
        EXPECT_NEAR(b.t(), c.t_circle, 1e-9);
    }
}

} // namespace
