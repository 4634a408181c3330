#include "solid/api/interp_spline_solver.h"

#include "solid/foundation/resolutions.h"
#include "solid/geometry/geometry_box.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/splines/interpolation_conditions.h"
#include "solid/splines/spline_g_node_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double resolution = 1e-8;
constexpr double tolerance = 1e-7;

struct curve_fixture : ::testing::Test {
    KSV3_spline_g_node_data data{nullptr, resolution, std::make_unique<KSV3_interp_spline_solver>()};
    KSV3_interp_spline_solver& solver() { return static_cast<KSV3_interp_spline_solver&>(*data.strategy()); }

    void condition(KSV3_bs_itype type, double t, KSV3_vec_3d v, double weight = 1.0)
    {
        KSV3_interp_condition c;
        c.type = type;
        c.parameter = t;
        c.vector = v;
        c.weight = weight;
        data.conditions().push_back(c);
    }
    KSV3_bs_status solve(std::int32_t order, std::int32_t n_cp, const std::vector<double>& knot_values,
                         KSV3_bs_points& points)
    {
        const KSV3_bs_values knots(knot_values.data(), static_cast<int>(knot_values.size()));
        const KSV3_bs_values weights;
        solver().find_initial_control_points(nullptr, n_cp, order, false, knots, points);
        std::uint32_t bad = 0xffu;
        const KSV3_bs_status status = solver().construct_interpolated_nurbs(
            false, order, n_cp, static_cast<std::int32_t>(data.conditions().size()), knots, weights, points, false,
            &bad);
        EXPECT_EQ(bad, 0u) << "this strategy never rejects data";
        return status;
    }
};

void expect_near(const KSV3_vec_3d& a, const KSV3_vec_3d& b, const char* what)
{
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// The cubic Bezier curve and the quadratic one's first derivative, in closed form.
KSV3_vec_3d bezier3(const KSV3_bs_points& p, double t)
{
    const double s = 1 - t;
    return s * s * s * p[0] + 3 * s * s * t * p[1] + 3 * s * t * t * p[2] + t * t * t * p[3];
}

TEST_F(curve_fixture, CountsOfControlPointsAndKnots)
{
    for (double t : {0.0, 0.3, 0.6, 1.0})
        condition(KSV3_BS_ITYPE_COI, t, KSV3_vec_3d(t, 0, 0));
    EXPECT_EQ(solver().determine_n_cp(4, false), 4);
    EXPECT_EQ(solver().determine_n_cp(4, true), 7) << "a periodic cubic adds 3";
    EXPECT_EQ(solver().determine_n_knots(4, 7), 11);
    // A derivative at a position's parameter adds a point; a direction with its length adds one too.
    condition(KSV3_BS_ITYPE_DERIV1, 0.3, KSV3_vec_3d(1, 0, 0));
    condition(KSV3_BS_ITYPE_DERIV1_DIR, 1.0, KSV3_vec_3d(1, 0, 0));
    condition(KSV3_BS_ITYPE_DERIV1_LEN, 1.0, KSV3_vec_3d(2, 0, 0));
    EXPECT_EQ(solver().determine_n_cp(4, false), 6);
    EXPECT_EQ(solver().create_copy()->owner(), nullptr);
}

TEST_F(curve_fixture, StartingPoints)
{
    // The current points stand when their count does not change.
    for (int i = 0; i < 3; ++i) {
        KSV3_spline_control_point cp;
        cp.position = KSV3_vec_3d(i, 2.0 * i, 7);
        data.control_points().push_back(cp);
    }
    const KSV3_bs_values no_knots;
    KSV3_bs_points points;
    solver().find_initial_control_points(nullptr, 3, 3, false, no_knots, points);
    for (int i = 0; i < 3; ++i)
        expect_near(points[i], KSV3_vec_3d(i, 2.0 * i, 7), "kept");

    // One position and no box: a row from it in steps of 0.5 / n.
    const KSV3_vec_3d skew(0.345983492394, -0.489654856, 0.852986345);
    data.control_points().clear();
    condition(KSV3_BS_ITYPE_COI, 0.0, KSV3_vec_3d(1, 2, 3));
    solver().find_initial_control_points(nullptr, 3, 3, false, no_knots, points);
    for (int i = 0; i < 3; ++i)
        expect_near(points[i], KSV3_vec_3d(1, 2, 3) + (i * 0.5 / 3) * skew, "row without box");
    // With a valid box whose longest side is 6: steps of 6 / (2 * 3) = 1.
    const KSV3_resolutions resolutions;
    KSV3_geometry_box box(&resolutions, false);
    box.add(KSV3_vec_3d(0, 0, 0));
    box.add(KSV3_vec_3d(6, 1, -2));
    solver().find_initial_control_points(&box, 3, 3, false, no_knots, points);
    expect_near(points[2], KSV3_vec_3d(1, 2, 3) + 2.0 * skew, "row in a box");

    // Two positions: each point at the average of the p knots after it,
    // placed along the chord: x = 3 s for knots 0 0 0 .5 1 1 1.
    condition(KSV3_BS_ITYPE_COI, 1.0, KSV3_vec_3d(4, 2, 3));
    const std::vector<double> k = {0, 0, 0, 0.5, 1, 1, 1};
    const KSV3_bs_values knots(k.data(), 7);
    solver().find_initial_control_points(nullptr, 4, 3, false, knots, points);
    const double s[] = {0, 0.25, 0.75, 1};
    for (int i = 0; i < 4; ++i)
        expect_near(points[i], KSV3_vec_3d(1 + 3 * s[i], 2, 3), "along the chord");
}

TEST_F(curve_fixture, CubicThroughFourPoints)
{
    const KSV3_vec_3d targets[] = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 1}};
    for (int i = 0; i < 4; ++i)
        condition(KSV3_BS_ITYPE_COI, i / 3.0, targets[i]);
    KSV3_bs_values knots;
    solver().compute_interpolating_knot_vector(KSV3_BS_KNOT_GENERATION_MODE1, 4, knots);
    ASSERT_EQ(knots.size(), 8);
    KSV3_bs_points points;
    ASSERT_EQ(solve(4, 4, std::vector<double>(knots.begin(), knots.end()), points), KSV3_BS_STATUS_OK);
    for (int i = 0; i < 4; ++i)
        expect_near(bezier3(points, i / 3.0), targets[i], "through the condition");
    for (const KSV3_interp_condition& c : data.conditions())
        EXPECT_EQ(c.status, KSV3_BS_ISTATUS_SOLVED);
}

TEST_F(curve_fixture, QuadraticWithTangentAsDerivativeOrAsDirectionAndLength)
{
    // B'(0) = 2 (P1 - P0): a derivative (0, 2, 0) at 0 puts P1 at (0, 1, 0);
    // a direction (0, 1, 0) with length 4 puts it at (0, 2, 0).
    const std::vector<double> knots = {0, 0, 0, 1, 1, 1};
    condition(KSV3_BS_ITYPE_COI, 0.0, KSV3_vec_3d(0, 0, 0));
    condition(KSV3_BS_ITYPE_COI, 1.0, KSV3_vec_3d(2, 0, 0));
    condition(KSV3_BS_ITYPE_DERIV1, 0.0, KSV3_vec_3d(0, 2, 0));
    KSV3_bs_points points;
    ASSERT_EQ(solve(3, 3, knots, points), KSV3_BS_STATUS_OK);
    expect_near(points[1], KSV3_vec_3d(0, 1, 0), "derivative");

    data.conditions().pop_back();
    condition(KSV3_BS_ITYPE_DERIV1_DIR, 0.0, KSV3_vec_3d(0, 3, 0));
    condition(KSV3_BS_ITYPE_DERIV1_LEN, 0.0, KSV3_vec_3d(4, 0, 0));
    ASSERT_EQ(solve(3, 3, knots, points), KSV3_BS_STATUS_OK);
    expect_near(points[0], KSV3_vec_3d(0, 0, 0), "start");
    expect_near(points[1], KSV3_vec_3d(0, 2, 0), "direction and length");
    expect_near(points[2], KSV3_vec_3d(2, 0, 0), "end");
}

TEST_F(curve_fixture, PeriodicQuadraticClosesThroughThreePoints)
{
    // Uniform knots -2 .. 5 over the period [0, 3]: at each knot the curve is
    // the midpoint of two consecutive control points, so the three classes
    // come out as v0 - v1 + v2, v0 + v1 - v2 and -v0 + v1 + v2.
    const KSV3_vec_3d v[] = {{0, 0, 0}, {2, 0, 0}, {1, 3, 1}};
    for (int i = 0; i < 3; ++i)
        condition(KSV3_BS_ITYPE_COI, i, v[i]);
    data.set_periodic(true);
    data.set_closing_parameter(3.0);
    const std::int32_t n_cp = solver().determine_n_cp(3, true);
    ASSERT_EQ(n_cp, 5);
    KSV3_bs_values knots;
    solver().compute_interpolating_knot_vector(KSV3_BS_KNOT_GENERATION_MODE1, 3, knots);
    ASSERT_EQ(knots.size(), solver().determine_n_knots(3, n_cp));
    for (int i = 0; i < knots.size(); ++i)
        EXPECT_EQ(knots[i], i - 2.0);
    KSV3_bs_points points;
    solver().find_initial_control_points(nullptr, n_cp, 3, true, knots, points);
    ASSERT_EQ(solver().construct_interpolated_nurbs(true, 3, n_cp, 3, knots, KSV3_bs_values(), points, false, nullptr),
              KSV3_BS_STATUS_OK);
    const KSV3_vec_3d expected[] = {v[0] - v[1] + v[2], v[0] + v[1] - v[2], -v[0] + v[1] + v[2]};
    for (int i = 0; i < n_cp; ++i)
        expect_near(points[i], expected[i % 3], "periodic control point");
}

TEST_F(curve_fixture, RationalQuadraticThroughAQuarterCircle)
{
    // The unit quarter circle is the quadratic with control points (1, 0),
    // (1, 1), (0, 1) and weights 1, sqrt(2)/2, 1; through its ends and its
    // middle (sqrt(2)/2, sqrt(2)/2) the middle control point must be (1, 1).
    const double h = std::sqrt(0.5);
    condition(KSV3_BS_ITYPE_COI, 0.0, KSV3_vec_3d(1, 0, 0));
    condition(KSV3_BS_ITYPE_COI, 0.5, KSV3_vec_3d(h, h, 0));
    condition(KSV3_BS_ITYPE_COI, 1.0, KSV3_vec_3d(0, 1, 0));
    const std::vector<double> k = {0, 0, 0, 1, 1, 1};
    const std::vector<double> w = {1, h, 1};
    const KSV3_bs_values knots(k.data(), 6);
    const KSV3_bs_values weights(w.data(), 3);
    KSV3_bs_points points;
    solver().find_initial_control_points(nullptr, 3, 3, false, knots, points);
    ASSERT_EQ(solver().construct_interpolated_nurbs(false, 3, 3, 3, knots, weights, points, false, nullptr),
              KSV3_BS_STATUS_OK);
    expect_near(points[1], KSV3_vec_3d(1, 1, 0), "middle control point");
}

TEST_F(curve_fixture, TooManyConditionsOverDefineTheCurve)
{
    // Two free points (6 freedoms) against three positions of weight 1.
    for (double t : {0.0, 0.5, 1.0})
        condition(KSV3_BS_ITYPE_COI, t, KSV3_vec_3d(t, 0, 0));
    KSV3_bs_points points;
    EXPECT_EQ(solve(2, 2, {0, 0, 1, 1}, points), KSV3_BS_STATUS_OVER_DEFINED);
    for (const KSV3_interp_condition& c : data.conditions())
        EXPECT_EQ(c.status, KSV3_BS_ISTATUS_OVER_DEFINED);
}

TEST_F(curve_fixture, FixedControlPointsStayUnlessTheConditionsDefineTheCurve)
{
    // A line whose first control point is fixed: the end point moves to
    // the end position; a start position too is one condition too many.
    data.control_points().resize(2);
    data.control_points()[0].position = KSV3_vec_3d(5, 5, 5);
    data.control_points()[0].freedom = KSV3_BS_CP_FREEDOM_FIXED;
    data.control_points()[1].position = KSV3_vec_3d(1, 0, 0);
    condition(KSV3_BS_ITYPE_COI, 1.0, KSV3_vec_3d(3, 0, 0));
    KSV3_bs_points points;
    EXPECT_EQ(solve(2, 2, {0, 0, 1, 1}, points), KSV3_BS_STATUS_OK);
    expect_near(points[0], KSV3_vec_3d(5, 5, 5), "fixed point kept");
    expect_near(points[1], KSV3_vec_3d(3, 0, 0), "free point moved");
    condition(KSV3_BS_ITYPE_COI, 0.0, KSV3_vec_3d(0, 0, 0));
    EXPECT_EQ(solve(2, 2, {0, 0, 1, 1}, points), KSV3_BS_STATUS_OVER_DEFINED);
    // A curve defined by its conditions moves every point.
    data.set_dependence(KSV3_BS_DEPENDENCE_INTERP);
    EXPECT_EQ(solve(2, 2, {0, 0, 1, 1}, points), KSV3_BS_STATUS_OK);
    expect_near(points[0], KSV3_vec_3d(0, 0, 0), "freed point");
}

TEST_F(curve_fixture, ContradictingConditionsAtOneParameter)
{
    // Two positions at one parameter of a line: the balance holds (6 of 6)
    // but both ask the start point to be in two places.
    condition(KSV3_BS_ITYPE_COI, 0.0, KSV3_vec_3d(0, 0, 0));
    condition(KSV3_BS_ITYPE_COI, 0.0, KSV3_vec_3d(1, 0, 0));
    KSV3_bs_points points(2);
    points[0] = KSV3_vec_3d(0, 0, 0);
    points[1] = KSV3_vec_3d(1, 1, 1);
    const std::vector<double> k = {0, 0, 1, 1};
    const KSV3_bs_values knots(k.data(), 4);
    EXPECT_EQ(solver().construct_interpolated_nurbs(false, 2, 2, 2, knots, KSV3_bs_values(), points, false, nullptr),
              KSV3_BS_STATUS_OVER_DEFINED);
    for (const KSV3_interp_condition& c : data.conditions())
        EXPECT_EQ(c.status, KSV3_BS_ISTATUS_OVER_DEFINED);
}

TEST_F(curve_fixture, CountsBeyondTheDataAreNotSolved)
{
    condition(KSV3_BS_ITYPE_COI, 0.0, KSV3_vec_3d(0, 0, 0));
    const std::vector<double> k = {0, 0, 1, 1};
    const KSV3_bs_values knots(k.data(), 4);
    KSV3_bs_points one_point(1);
    EXPECT_EQ(solver().construct_interpolated_nurbs(false, 2, 2, 1, knots, KSV3_bs_values(), one_point, false, nullptr),
              KSV3_BS_STATUS_NOT_SOLVED)
        << "two control points asked, one given";
    KSV3_bs_points points(2);
    EXPECT_EQ(solver().construct_interpolated_nurbs(false, 2, 2, 3, knots, KSV3_bs_values(), points, false, nullptr),
              KSV3_BS_STATUS_NOT_SOLVED)
        << "three conditions asked, one held";
    EXPECT_EQ(data.conditions()[0].status, KSV3_BS_ISTATUS_NOT_SOLVED);
}

TEST(InterpolationConditions, RemovalLightestFirstEqualWeightsTogether)
{
    // Two free classes: 6 freedoms.
    const std::vector<bool> free = {true, true};
    const std::vector<std::int32_t> classes = {0, 1};
    struct row {
        const char* what;
        std::vector<KSV3_bs_itype> types;
        std::vector<double> weights;
        std::int32_t balance;
        std::vector<KSV3_bs_istatus> statuses;
    };
    const auto S = KSV3_BS_ISTATUS_SOLVED, R = KSV3_BS_ISTATUS_REMOVED, O = KSV3_BS_ISTATUS_OVER_DEFINED;
    const auto COI = KSV3_BS_ITYPE_COI, DIR = KSV3_BS_ITYPE_DERIV1_DIR, LEN = KSV3_BS_ITYPE_DERIV1_LEN,
               CURV = KSV3_BS_ITYPE_CURVATURE;
    const row rows[] = {
        {"balanced", {COI, COI}, {0.5, 0.25}, 0, {S, S}},
        {"one over: the 0.25 goes", {COI, DIR, LEN, CURV}, {0.5, 0.5, 0.25, 1.0}, 0, {S, S, R, S}},
        {"not enough: both 0.5 go", {COI, COI, LEN, CURV}, {0.5, 0.5, 0.25, 1.0}, 5, {R, R, R, S}},
        {"mandatory never goes", {COI, COI, COI}, {1.0, 1.0, 0.5}, 0, {S, S, R}},
        {"still over", {COI, COI, COI}, {1.0, 1.0, 1.0}, -3, {O, O, O}},
    };
    for (const row& r : rows) {
        std::vector<KSV3_bs_istatus> statuses;
        EXPECT_EQ(KSV3_remove_interpolation_conditions(free, classes, r.types, r.weights, statuses), r.balance)
            << r.what;
        EXPECT_EQ(statuses, r.statuses) << r.what;
    }
}

TEST(InterpolationConditions, EquivalenceClasses)
{
    const KSV3_g_node* shared = reinterpret_cast<const KSV3_g_node*>(std::uintptr_t{0x40});
    KSV3_bs_points points(7);
    for (int i = 0; i < 7; ++i)
        points[i] = KSV3_vec_3d(i, 0, 0);
    points[5] = KSV3_vec_3d(1e-9, 0, 0); // within the resolution of point 0
    const std::vector<const KSV3_g_node*> none(7, nullptr);
    std::vector<const KSV3_g_node*> on_node(7, nullptr);
    on_node[1] = on_node[3] = shared;
    struct row {
        const char* what;
        std::uint32_t mask;
        bool periodic;
        const std::vector<const KSV3_g_node*>* nodes;
        std::vector<std::int32_t> classes;
    };
    const row rows[] = {
        {"open: one each", 0, false, &none, {0, 1, 2, 3, 4, 5, 6}},
        {"periodic cubic wraps the last three", 0, true, &none, {0, 1, 2, 3, 0, 1, 2}},
        {"one point node", 0, false, &on_node, {0, 1, 2, 1, 3, 4, 5}},
        {"given count and vectors: coincident points",
         KSV3_BS_CP_N | KSV3_BS_CP_VECTORS,
         true,
         &none,
         {0, 1, 2, 3, 4, 0, 5}},
        {"given count, no vectors: no wrap", KSV3_BS_CP_N, true, &none, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const row& r : rows) {
        std::vector<std::int32_t> classes;
        assign_equivalence_classes(resolution, r.mask, 7, 4, r.periodic, *r.nodes, points, classes);
        EXPECT_EQ(classes, r.classes) << r.what;
    }
}

} // namespace
