#include "solid/geometry/spl_3d.h"

#include "closed_form_curve.h"
#include "geometry_test_globals.h"
#include "solid/freedom/residual.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/geo_3d_dispatch.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/pla_3d.h"
#include "solid/graph/dimension_type.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Spline data: control points, weights, knots and order as given; also the
// sweep range [0, 1] and a point value.
class spline_data : public KSV3_base_geom_data {
public:
    explicit spline_data(KSV3_geometry* g) : KSV3_base_geom_data(g, nullptr) {}
    bool rational() const override { return is_rational; }
    int my_order() const override { return order; }
    int n_points() const override { return static_cast<int>(points.size()); }
    int n_knots() const override { return static_cast<int>(knots.size()); }
    KSV3_vec_3d my_control_point(int index, bool) const override { return points[index]; }
    double my_weight(int index) const override { return weights[index]; }
    double my_knot(int index) const override { return knots[index]; }
    std::vector<double> knot_vector() const override { return knots; }
    KSV3_parametric_type sweep_limits(double* lower, double* upper) override
    {
        *lower = 0.0;
        *upper = 1.0;
        return KSV3_PARAMETRIC_BOUNDED;
    }
    KSV3_discontinuity_data* discons() const override { return discontinuities.get(); }
    KSV3_vec_3d point_value() const override { return point; }

    bool is_rational = false;
    int order = 3;
    std::vector<KSV3_vec_3d> points;
    std::vector<double> weights;
    std::vector<double> knots;
    std::unique_ptr<KSV3_discontinuity_data> discontinuities;
    KSV3_vec_3d point{0, 0, 0};
};

struct spline {
    explicit spline(KSV3_g3_globals* g, std::int32_t type = KSV3_GT_SPLINE_CURVE) : geometry(g, nullptr, type, nullptr)
    {
        auto owned = std::make_unique<spline_data>(&geometry);
        data = owned.get();
        geometry.set_cache(std::move(owned));
    }
    KSV3_geometry geometry;
    spline_data* data = nullptr;
};

TEST(spline_comparison, KnotVectorsAndWeights)
{
    test_support::geometry_globals g;
    spline a(&g);
    spline b(&g);
    a.data->knots = {0, 0, 1, 2, 2};
    b.data->knots = {10, 10, 12, 14, 14};
    EXPECT_TRUE(a.geometry.equivalent_knot_vector(b.geometry));
    EXPECT_FALSE(a.geometry.identical_knot_vector(b.geometry));
    b.data->knots = {10, 10, 11, 14, 14};
    EXPECT_FALSE(a.geometry.equivalent_knot_vector(b.geometry));
    b.data->knots = {0, 0, 1, 2, 2, 2};
    EXPECT_FALSE(a.geometry.equivalent_knot_vector(b.geometry));
    b.data->knots = {0, 0, 1 + 1e-16, 2, 2};
    EXPECT_TRUE(a.geometry.identical_knot_vector(b.geometry));

    a.data->points = b.data->points = {{0, 0, 0}, {1, 0, 0}};
    a.data->weights = {1, 1};
    b.data->weights = {1, 3};
    // Non-rational splines carry no weights to compare.
    EXPECT_TRUE(a.geometry.same_weights(b.geometry));
    b.data->is_rational = true;
    EXPECT_FALSE(a.geometry.same_weights(b.geometry));
    b.data->weights = {1, 1 + 1e-12};
    EXPECT_TRUE(a.geometry.same_weights(b.geometry));
    b.data->knots = a.data->knots;
    EXPECT_TRUE(a.geometry.spline_can_be_equivalent(b.geometry));
    b.data->order = 4;
    EXPECT_FALSE(a.geometry.spline_can_be_equivalent(b.geometry));
}

TEST(spline_comparison, ControlPointsOnALine)
{
    test_support::geometry_globals g;
    spline s(&g);
    struct row {
        std::vector<KSV3_vec_3d> points;
        bool linear;
    } rows[] = {
        {{{0, 0, 0}, {5, 5, 5}}, true},
        {{{0, 0, 0}, {1, 2, 3}, {2, 4, 6}, {3, 6, 9}}, true},
        {{{0, 0, 0}, {1, 2, 3}, {2, 4, 6.001}, {3, 6, 9}}, false},
        {{{1, 1, 1}, {2, 2, 2}, {1, 1, 1}}, false}, // the ends coincide
    };
    for (const row& r : rows) {
        s.data->points = r.points;
        EXPECT_EQ(s.geometry.control_points_linear(), r.linear) << r.points.size();
    }
}

TEST(spline_comparison, MirrorImagesPairControlPointsByIndex)
{
    test_support::geometry_globals g;
    spline a(&g);
    spline b(&g);
    a.data->knots = b.data->knots = {0, 0, 0, 1, 1, 1};
    a.data->points = {{1, 0, 0}, {2, 1, 0}, {3, 0, 1}};
    // The mirror image in the plane x = 0.
    b.data->points = {{-1, 0, 0}, {-2, 1, 0}, {-3, 0, 1}};
    const KSV3_pla_3d mirror(KSV3_vec_3d(0, 0, 0), x_dir());
    const KSV3_spl_3d left(KSV3_par_3d(&a.geometry));
    const KSV3_spl_3d right(KSV3_par_3d(&b.geometry));
    EXPECT_EQ(left.type(), KSV3_GT_SPLINE_CURVE);
    EXPECT_TRUE(left.symmetric(&g, right, mirror, nullptr));
    // Through the value-level test, on a copy made by the factory.
    std::unique_ptr<KSV3_geo_3d> copy(KSV3_new_geo_3d(right));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->geometry(), &b.geometry);
    EXPECT_TRUE(symmetric(left, &g, mirror, *copy, nullptr));

    // The same points in reverse order do not pair; with a residual every
    // pair is measured and the largest error kept.
    b.data->points = {{-3, 0, 1}, {-2, 1, 0}, {-1, 0, 0}};
    EXPECT_FALSE(left.symmetric(&g, &b.geometry, mirror, nullptr));
    KSV3_residual residual;
    EXPECT_FALSE(left.symmetric(&g, &b.geometry, mirror, &residual));
    // Mirror of (1, 0, 0) against (-3, 0, 1), and of (3, 0, 1) against (-1, 0, 0).
    EXPECT_NEAR(residual.linear(), std::sqrt(2.0 * 2 + 1), 1e-12);

    // Splines that cannot be equivalent are not compared.
    b.data->points.pop_back();
    KSV3_residual misaligned;
    EXPECT_FALSE(left.symmetric(&g, &b.geometry, mirror, &misaligned));
    EXPECT_EQ(misaligned.linear_state(), KSV3_RESIDUAL_MISALIGNED);
    // Without control points every plane mirrors them.
    a.data->points.clear();
    b.data->points.clear();
    EXPECT_TRUE(left.symmetric(&g, &b.geometry, mirror, nullptr));
}

// Two spline curves coincide when their control points pair up by index;
// with a residual the largest point error is kept.
TEST(spline_comparison, SplineCurvesCoincideByControlPoints)
{
    test_support::geometry_globals g;
    spline a(&g);
    spline b(&g);
    a.data->knots = b.data->knots = {0, 0, 0, 1, 1, 1};
    a.data->points = b.data->points = {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    KSV3_residual same;
    EXPECT_TRUE(a.geometry.coincident(KSV3_ALIAS_WHOLE, b.geometry, KSV3_ALIAS_WHOLE, KSV3_current_accuracy(), &same));
    EXPECT_EQ(same.linear(), 0.0);

    // The middle point raised by 0.25: the curves differ.
    b.data->points[1] = {1, 2, 0.25};
    KSV3_residual apart;
    EXPECT_FALSE(
        a.geometry.coincident(KSV3_ALIAS_WHOLE, b.geometry, KSV3_ALIAS_WHOLE, KSV3_current_accuracy(), &apart));
    EXPECT_NEAR(apart.linear(), 0.25, 1e-12);
}

TEST(spline_comparison, ParametersAwayFromDiscontinuitiesAndAtCurveEnds)
{
    test_support::geometry_globals g;
    spline sweep(&g, KSV3_GT_SWEEP_SURFACE);
    const double joint = 0.5;
    sweep.data->discontinuities =
        std::make_unique<KSV3_discontinuity_data>(&sweep.geometry, KSV3_PARAMETRIC_BOUNDED, 1, &joint, 1.0, 0.0, 1e-12);
    double t = -1.0;
    EXPECT_TRUE(sweep.geometry.get_non_discon_parameter(0.3, &t));
    EXPECT_EQ(t, 0.3);
    EXPECT_TRUE(sweep.geometry.get_non_discon_parameter(0.5, &t));
    EXPECT_NEAR(t, 0.5 + 1.0 / 13.146915546, 1e-15);
    spline curve(&g);
    EXPECT_FALSE(curve.geometry.get_non_discon_parameter(0.5, &t));

    // The segment from (1, 1, 0) to (4, 5, 0) over [0, 1] and points at its
    // ends and in its middle.
    test_support::bound_curve segment(
        &g, KSV3_GT_PARAMETRIC_CURVE,
        [](double s, KSV3_vec_3d* p, KSV3_vec_3d*, KSV3_vec_3d*) {
            if (p != nullptr)
                *p = KSV3_vec_3d(1 + 3 * s, 1 + 4 * s, 0);
        },
        KSV3_PARAMETRIC_BOUNDED, 0.0, 1.0);
    spline point(&g, KSV3_GT_POINT);
    point.data->point = KSV3_vec_3d(4, 5, 0);
    EXPECT_TRUE(segment.geometry.find_pcurve_parameter(COINCIDENT, point.geometry, &t));
    EXPECT_EQ(t, 1.0);
    point.data->point = KSV3_vec_3d(1, 1, 0);
    EXPECT_TRUE(segment.geometry.find_pcurve_parameter(COINCIDENT, point.geometry, &t));
    EXPECT_EQ(t, 0.0);
    point.data->point = KSV3_vec_3d(2.5, 3, 0);
    EXPECT_FALSE(segment.geometry.find_pcurve_parameter(COINCIDENT, point.geometry, &t));
    point.data->point = KSV3_vec_3d(1, 1, 0);
    EXPECT_FALSE(segment.geometry.find_pcurve_parameter(DISTANCE, point.geometry, &t));
}

} // namespace
