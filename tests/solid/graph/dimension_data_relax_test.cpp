// Help points relaxed onto moved geometry: equal-derivative help parameters
// solved where the condition holds, other dimensions' help points moved to
// their dimension points only where the end's kind lets them, and the torus
// coincidence case.
#include "solid/geometry/dd_help_point.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/help_point.h"
#include "solid/graph/int_dim_hp.h"
#include "tests/solid/geometry/closed_form_curve.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

#include <cmath>
#include <memory>

namespace {

// The parabola (t, t², 0): its tangent (1, 2t, 0) is along (1, 2, 0) at t = 1
// only.
void parabola(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second)
{
    if (p != nullptr)
        *p = KSV3_vec_3d(t, t * t, 0);
    if (first != nullptr)
        *first = KSV3_vec_3d(1, 2 * t, 0);
    if (second != nullptr)
        *second = KSV3_vec_3d(0, 2, 0);
}

struct relax : test_support::geometry_host_fixture {
    test_support::bound_curve curve{&globals, KSV3_GT_PARAMETRIC_CURVE, parabola, KSV3_PARAMETRIC_BOUNDED, -3.0, 3.0};
    std::unique_ptr<KSV3_geometry> slope = on(host.add_line({5, 0, 0}, {1, 2, 0}), KSV3_GT_LINE);

    // Data of type between the parabola, its help point at parameter t0, and
    // the line along (1, 2, 0), which has no help point.
    std::unique_ptr<KSV3_dimension_data> on_parabola(dimension_type type, double t0)
    {
        KSV3_help_point start(&globals, curve.geometry, KSV3_ALIAS_WHOLE);
        start.set_value(t0);
        return std::make_unique<KSV3_dimension_data>(std::make_unique<KSV3_int_dim_tvhp>(
            type, 0.0, &curve.geometry, slope.get(), &start, nullptr));
    }
};

TEST_F(relax, HelpParametersOfEqualDirection)
{
    struct row {
        const char* what;
        dimension_type type;
        bool locked;
        bool answer;
        double t1;
    };
    const row rows[] = {
        {"solved where the tangent runs along the line", EQUAL_DIRECTION, false, true, 1.0},
        {"a locked end keeps its parameter", EQUAL_DIRECTION, true, true, 0.3},
        {"a type without a solver fails and keeps it", DISTANCE, false, false, 0.3},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        std::unique_ptr<KSV3_dimension_data> data = on_parabola(r.type, 0.3);
        if (r.locked)
            const_cast<KSV3_dd_help_point*>(data->enquire_help_point(true))->set_lock(0, 1);
        double t1 = -1.0;
        double t2 = -1.0;
        bool unmapped1 = true;
        EXPECT_EQ(data->get_help_parameters(&t1, &t2, &curve.geometry, slope.get(), &unmapped1, nullptr), r.answer);
        EXPECT_NEAR(t1, r.t1, 1e-9);
        EXPECT_EQ(t2, 0.0);
        EXPECT_FALSE(unmapped1);
    }
}

TEST_F(relax, WithoutHelpPointsBothParametersAreZero)
{
    KSV3_dimension_data data(std::make_unique<KSV3_int_dim_tvhp>(EQUAL_DIRECTION, 0.0, &curve.geometry, slope.get(),
                                                                 nullptr, nullptr));
    double t1 = -1.0;
    double t2 = -1.0;
    EXPECT_TRUE(data.get_help_parameters(&t1, &t2, &curve.geometry, slope.get(), nullptr, nullptr));
    EXPECT_EQ(t1, 0.0);
    EXPECT_EQ(t2, 0.0);
}

TEST_F(relax, EqualDerivativeHelpPointMovesToTheSolvedParameter)
{
    for (const bool through_relax : {false, true}) {
        SCOPED_TRACE(through_relax ? "relax_help_parameters" : "relax_eqder_parameters");
        std::unique_ptr<KSV3_dimension_data> data = on_parabola(EQUAL_DIRECTION, 0.3);
        std::unique_ptr<KSV3_help_point> out1;
        std::unique_ptr<KSV3_help_point> out2;
        if (through_relax)
            data->relax_help_parameters(&curve.geometry, slope.get(), true, &out1, &out2);
        else
            data->relax_eqder_parameters(&curve.geometry, slope.get(), true, &out1, &out2);
        EXPECT_NEAR(data->parameter_value(&curve.geometry), 1.0, 1e-9);
        EXPECT_LT(length(data->help_vector(true) - KSV3_vec_3d(1, 1, 0)), 1e-9);
        ASSERT_NE(out1, nullptr);
        EXPECT_NEAR(out1->parameter(), 1.0, 1e-9);
        EXPECT_EQ(out2, nullptr) << "the line end has no parameter to move";
    }
}

// A unit circle about z and the line y = 5: the dimension points are
// (0, 1, 0) and (0, 5, 0).
TEST_F(relax, OnlyEndsWhoseKindMayRelaxMoveTheHelpPoints)
{
    std::unique_ptr<KSV3_geometry> circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1.0), KSV3_GT_CIRCLE);
    std::unique_ptr<KSV3_geometry> line = on(host.add_line({0, 5, 0}, {1, 0, 0}), KSV3_GT_LINE);
    std::unique_ptr<KSV3_geometry> other = on(host.add_line({0, 0, 3}, {0, 1, 0}), KSV3_GT_LINE);
    KSV3_help_point on_circle(&globals, *circle, KSV3_ALIAS_WHOLE);
    KSV3_help_point on_line(&globals, *line, KSV3_ALIAS_WHOLE);
    KSV3_help_point on_other(&globals, *other, KSV3_ALIAS_WHOLE);
    on_circle.set_value(0.75);
    on_line.set_value(KSV3_vec_3d(3, 5, 0));
    on_other.set_value(KSV3_vec_3d(0, 7, 3));

    KSV3_dimension_data round(
        std::make_unique<KSV3_int_dim_tvhp>(DISTANCE, 4.0, circle.get(), line.get(), &on_circle, &on_line));
    std::unique_ptr<KSV3_help_point> out1;
    std::unique_ptr<KSV3_help_point> out2;
    round.relax_help_parameters(circle.get(), line.get(), false, &out1, &out2);
    EXPECT_LT(length(round.help_vector(true) - KSV3_vec_3d(0, 1, 0)), 1e-8);
    EXPECT_LT(length(round.help_vector(false) - KSV3_vec_3d(0, 5, 0)), 1e-8);
    ASSERT_NE(out1, nullptr);
    ASSERT_NE(out2, nullptr);
    EXPECT_LT(length(out1->vector() - KSV3_vec_3d(0, 1, 0)), 1e-8);
    EXPECT_LT(length(out2->vector() - KSV3_vec_3d(0, 5, 0)), 1e-8);

    // Two lines: neither end's parameters may relax, so nothing moves.
    KSV3_dimension_data straight(
        std::make_unique<KSV3_int_dim_tvhp>(DISTANCE, 3.0, line.get(), other.get(), &on_line, &on_other));
    straight.relax_help_parameters(line.get(), other.get(), false, nullptr, nullptr);
    EXPECT_LT(length(straight.help_vector(true) - KSV3_vec_3d(3, 5, 0)), 1e-12);
    EXPECT_LT(length(straight.help_vector(false) - KSV3_vec_3d(0, 7, 3)), 1e-12);
}

// A ring torus (R 3, r 1) about z: a point on its outer equator is outer.
TEST_F(relax, TorusCoincidenceCase)
{
    std::unique_ptr<KSV3_geometry> torus = on(host.add_torus({0, 0, 0}, {0, 0, 1}, 3.0, 1.0), KSV3_GT_TORUS);
    std::unique_ptr<KSV3_geometry> point = on(host.add_point({4, 0, 0}), KSV3_GT_POINT);
    std::unique_ptr<KSV3_geometry> inner_point = on(host.add_point({2, 0, 0}), KSV3_GT_POINT);
    KSV3_help_point outer_help(&globals, *point, KSV3_ALIAS_WHOLE);
    outer_help.set_value(KSV3_vec_3d(4, 0, 0));
    KSV3_help_point inner_help(&globals, *inner_point, KSV3_ALIAS_WHOLE);
    inner_help.set_value(KSV3_vec_3d(2, 0, 0));

    KSV3_dimension_data plain(
        std::make_unique<KSV3_int_dim_tvhp>(COINCIDENT, 0.0, torus.get(), point.get(), nullptr, nullptr));
    EXPECT_EQ(plain.torus_coincidence_case(torus.get()), KSV3_TORUS_COI_OUTER) << "orientation unknown";

    struct row {
        const char* what;
        KSV3_surface_orientation orientation;
        const KSV3_help_point* help;
        int expected;
    };
    const row rows[] = {
        {"aligned, help point on the inner half", KSV3_SURFACE_ORIENTATION_ALIGN, &inner_help, KSV3_TORUS_COI_INNER},
        {"aligned, help point on the outer half", KSV3_SURFACE_ORIENTATION_ALIGN, &outer_help, KSV3_TORUS_COI_OUTER},
        {"aligned without a help point", KSV3_SURFACE_ORIENTATION_ALIGN, nullptr, KSV3_TORUS_COI_OUTER},
        {"anti-aligned: a ring torus", KSV3_SURFACE_ORIENTATION_ANTI_ALIGN, &outer_help, KSV3_TORUS_COI_INNER},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_dimension_data data(
            std::make_unique<KSV3_int_dim_tvhp>(COINCIDENT, 0.0, torus.get(), point.get(), nullptr, r.help));
        ASSERT_TRUE(data.sroot().set_specified_values(KSV3_HALF_SPACE_NOT_SPECIFIED, KSV3_HALF_SPACE_NOT_SPECIFIED,
                                                      r.orientation, false, false));
        EXPECT_EQ(data.torus_coincidence_case(torus.get()), r.expected);
    }
}

// Unit circles in z = 0 about (0, 0, 0) and (0, 5, 0) with help parameters
// 0.75 and 2: a locked end keeps its help point and the free end takes the nearest
// point to it; two locked ends both keep theirs.
TEST_F(relax, LockedEndsKeepTheirHelpPoints)
{
    std::unique_ptr<KSV3_geometry> lower = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1.0), KSV3_GT_CIRCLE);
    std::unique_ptr<KSV3_geometry> upper = on(host.add_circle({0, 5, 0}, {0, 0, 1}, 1.0), KSV3_GT_CIRCLE);
    KSV3_help_point on_lower(&globals, *lower, KSV3_ALIAS_WHOLE);
    KSV3_help_point on_upper(&globals, *upper, KSV3_ALIAS_WHOLE);
    on_lower.set_value(0.75);
    on_upper.set_value(2.0);
    const KSV3_vec_3d c2(0, 5, 0);
    const auto at = [](const KSV3_geometry& circle, double t) {
        return circle.value() + circle.x_axis().vec_3d() * std::cos(t) + circle.y_axis().vec_3d() * std::sin(t);
    };
    const KSV3_vec_3d h1 = at(*lower, 0.75);
    const KSV3_vec_3d h2 = at(*upper, 2.0);
    struct row {
        const char* what;
        bool lock1;
        bool lock2;
        KSV3_vec_3d p1;
        KSV3_vec_3d p2;
    };
    const row rows[] = {
        {"end 1 locked", true, false, h1, c2 + (h1 - c2) * (1.0 / length(h1 - c2))},
        {"end 2 locked", false, true, h2 * (1.0 / length(h2)), h2},
        {"both locked", true, true, h1, h2},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_dimension_data data(
            std::make_unique<KSV3_int_dim_tvhp>(DISTANCE, 3.0, lower.get(), upper.get(), &on_lower, &on_upper));
        if (r.lock1)
            const_cast<KSV3_dd_help_point*>(data.enquire_help_point(true))->set_lock(0, 1);
        if (r.lock2)
            const_cast<KSV3_dd_help_point*>(data.enquire_help_point(false))->set_lock(0, 1);
        KSV3_help_point p1(&globals, *lower, KSV3_ALIAS_WHOLE);
        KSV3_help_point p2(&globals, *upper, KSV3_ALIAS_WHOLE);
        EXPECT_EQ(data.get_improved_dimension_points(lower.get(), upper.get(), KSV3_croot(), p1, p2, KSV3_ALIAS_WHOLE,
                                                     KSV3_ALIAS_WHOLE, nullptr),
                  KSV3_dimension_data::DP_CONSISTENT);
        EXPECT_LT(length(p1.vector() - r.p1), 1e-9);
        EXPECT_LT(length(p2.vector() - r.p2), 1e-9);
    }
}

} // namespace
