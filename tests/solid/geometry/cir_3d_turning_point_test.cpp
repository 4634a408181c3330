#include "solid/geometry/cir_3d.h"
#include "solid/geometry/value_help_point.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"
#include "tests/solid/geometry/test_help_point.h"
#include "tests/solid/geometry/expect_vec.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double tight = 1e-12;

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

using test_support::expect_vec;

// A help point that keeps a position and a parameter.
class parameter_help : public test_support::position_help {
public:
    void set_value(double t) override { parameter_value = t; }
    void set_value(const KSV3_help_point& other) override { position = other.vector(); }
    using test_support::position_help::set_value;
    double parameter_value = -1.0;
};

struct cir_3d_turning_point_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    // Radius 2 about the origin in z = 0.
    KSV3_cir_3d circle{g, KSV3_vec_3d(0, 0, 0), dir(0, 0, 1), 2.0};
    parameter_help h1, h2, out1, out2;

    bool turn(const KSV3_geo_3d& other, const KSV3_vec_3d& start, const KSV3_vec_3d& other_start)
    {
        h1.set_value(start);
        h2.set_value(other_start);
        return circle.turning_point(g, &h1, other, &h2, &out1, &out2, nullptr, false, nullptr);
    }
};

TEST_F(cir_3d_turning_point_test, lines_in_the_plane)
{
    // Through the centre: the centre, and the point across the line nearer H.
    const KSV3_ray_3d through(KSV3_vec_3d(-5, 0, 0), dir(1, 0, 0));
    ASSERT_TRUE(turn(through, KSV3_vec_3d(0.3, -1, 0), KSV3_vec_3d(0, 0, 0)));
    expect_vec(out2.vector(), KSV3_vec_3d(0, 0, 0));
    expect_vec(out1.vector(), KSV3_vec_3d(0, -2, 0));
    // Off the centre: the foot, and the nearer end of the diameter towards it.
    const KSV3_ray_3d off(KSV3_vec_3d(0, 5, 0), dir(1, 0, 0));
    ASSERT_TRUE(turn(off, KSV3_vec_3d(0.1, -1.9, 0), KSV3_vec_3d(0, 0, 0)));
    expect_vec(out2.vector(), KSV3_vec_3d(0, 5, 0));
    expect_vec(out1.vector(), KSV3_vec_3d(0, -2, 0));
}

TEST_F(cir_3d_turning_point_test, parallel_plane_keeps_the_start)
{
    ASSERT_TRUE(turn(KSV3_pla_3d(KSV3_vec_3d(0, 0, 4), dir(0, 0, -1)), KSV3_vec_3d(1.2, 1.6, 0), KSV3_vec_3d()));
    expect_vec(out1.vector(), KSV3_vec_3d(1.2, 1.6, 0));
    expect_vec(out2.vector(), KSV3_vec_3d(1.2, 1.6, 4));
}

TEST_F(cir_3d_turning_point_test, circles_in_special_positions)
{
    // Coplanar, centres apart: both on the line of centres, each on its own
    // start's side, with parameters.
    const KSV3_cir_3d beside(g, KSV3_ray_3d(KSV3_vec_3d(6, 0, 0), dir(0, 0, 1)), 1.0, dir(1, 0, 0), dir(0, 1, 0));
    ASSERT_TRUE(turn(beside, KSV3_vec_3d(-1.9, 0.5, 0), KSV3_vec_3d(6.8, 0.5, 0)));
    expect_vec(out1.vector(), KSV3_vec_3d(-2, 0, 0));
    expect_vec(out2.vector(), KSV3_vec_3d(7, 0, 0));
    EXPECT_NEAR(out1.parameter_value, circle.parameter_point(g, KSV3_vec_3d(-2, 0, 0)), tight);
    EXPECT_NEAR(out2.parameter_value, 0.0, tight);

    // Coaxial in another plane: H projected, the other at the same angle or
    // the opposite one, whichever is nearer H2.
    const KSV3_cir_3d above(g, KSV3_vec_3d(0, 0, 3), dir(0, 0, 1), 5.0);
    ASSERT_TRUE(turn(above, KSV3_vec_3d(0, 1, 0), KSV3_vec_3d(0, -4, 3)));
    expect_vec(out1.vector(), KSV3_vec_3d(0, 2, 0));
    expect_vec(out2.vector(), KSV3_vec_3d(0, -5, 3));

    // Identical circles: H itself and its projection.
    ASSERT_TRUE(turn(circle, KSV3_vec_3d(0, 2, 0), KSV3_vec_3d(9, 9, 9)));
    expect_vec(out1.vector(), KSV3_vec_3d(0, 2, 0));
    expect_vec(out2.vector(), KSV3_vec_3d(0, 2, 0));
}

// Circles in general position go to the generic search of parametric
// curves and fall back on their distance extrema from the starts, so the
// pair found is stationary.
TEST_F(cir_3d_turning_point_test, general_positions)
{
    const KSV3_cir_3d skew(g, KSV3_vec_3d(5, 0.5, 0), dir(0, 1, 0), 1.0);
    KSV3_value_help_point on_this(g, circle), on_skew(g, skew), to_this(g, circle), to_skew(g, skew);
    on_this.set_value(KSV3_vec_3d(2, 0, 0));
    on_skew.set_value(KSV3_vec_3d(4, 0.5, 0));
    ASSERT_TRUE(circle.turning_point(g, &on_this, skew, &on_skew, &to_this, &to_skew, nullptr, false, nullptr));
    const KSV3_vec_3d p = to_this.vector();
    const KSV3_vec_3d q = to_skew.vector();
    EXPECT_NEAR(circle.distance_to_vec(g, p), 0.0, 1e-9);
    EXPECT_NEAR(skew.distance_to_vec(g, q), 0.0, 1e-9);
    EXPECT_NEAR(dot(q - p, cross(KSV3_vec_3d(0, 0, 1), p)), 0.0, 1e-9);
    EXPECT_NEAR(dot(q - p, cross(KSV3_vec_3d(0, 1, 0), q - skew.centre())), 0.0, 1e-9);
    // The nearest pair, from starts beside it: (2, 0.5, 0) normalised to radius 2 and (4, 0.5, 0).
    expect_vec(q, KSV3_vec_3d(4, 0.5, 0));
    expect_vec(p, KSV3_vec_3d(4, 0.5, 0) * (2.0 / std::sqrt(16.25)));
}

} // namespace
