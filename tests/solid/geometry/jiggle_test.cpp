#include "solid/geometry/jiggle.h"

#include "geometry_test_globals.h"
#include "solid/foundation/resolutions.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Resolutions 1e-8 and 1e-11: the scale resabs / sqrt(resnor).
struct jiggle_fixture : ::testing::Test {
    test_support::geometry_globals globals;
    double s = 1e-8 / std::sqrt(1e-11);
};

TEST_F(jiggle_fixture, AngleScaleAndRadius)
{
    // 2.95 sqrt(1e-11) is below 1e-4, so the floor serves.
    EXPECT_DOUBLE_EQ(KSV3_find_jiggle_rotation_angle(globals.resolutions(), 1), 1e-4 * 0.54321);
    EXPECT_DOUBLE_EQ(KSV3_find_jiggle_rotation_angle(globals.resolutions(), 4), 8 * 1e-4 * 0.54321);
    KSV3_resolutions coarse;
    coarse.resabs = 1e-3;
    coarse.resnor = 1e-6;
    EXPECT_DOUBLE_EQ(KSV3_find_jiggle_rotation_angle(coarse, 1), 2.95e-3 * 0.54321);
    EXPECT_DOUBLE_EQ(jiggle_scale(&globals), s);
    EXPECT_DOUBLE_EQ(KSV3_jiggle_radius_value(&globals, 2), s * 1.92837465 * 2);
}

TEST_F(jiggle_fixture, FirstAttemptShiftsByTheFixedTranslation)
{
    KSV3_transform_3d t;
    double radius = 0;
    jiggle_transform(&globals, nullptr, 0, true, true, &t, &radius, nullptr, false, false);
    EXPECT_DOUBLE_EQ(t.translation().x, 1.23456789 * s);
    EXPECT_DOUBLE_EQ(t.translation().y, 0.5 * 1.87654321 * s);
    EXPECT_DOUBLE_EQ(t.translation().z, 0.5 * 1.29384756 * s);
    EXPECT_DOUBLE_EQ(radius, 1.92837465 * s);
    KSV3_vec_3d v(1, 0, 0);
    t.rot().apply(v);
    EXPECT_EQ(v.x, 1.0); // no turn

    // reverse_all negates the shift, the turn and the radius together.
    KSV3_transform_3d back;
    jiggle_transform(&globals, nullptr, 0, true, true, &back, &radius, nullptr, false, true);
    EXPECT_DOUBLE_EQ(back.translation().x, -1.23456789 * s);
    EXPECT_DOUBLE_EQ(radius, -1.92837465 * s);
    jiggle_transform(&globals, nullptr, 0, false, true, nullptr, &radius, nullptr, false, false);
    EXPECT_EQ(radius, 0.0);
}

TEST_F(jiggle_fixture, ShiftAwayFromTheAvoidDirectionIsTurnedToTheBisector)
{
    // Attempt 0 shifts along (1.2346, 0.9383, 0.6469); -x points away from it.
    const KSV3_vec_3d minus_x(-1, 0, 0);
    const KSV3_dir_3d avoid(&minus_x);
    KSV3_transform_3d t;
    jiggle_transform(&globals, nullptr, 0, false, true, &t, nullptr, &avoid, false, false);
    KSV3_vec_3d plain(0);
    KSV3_random_translation(1, s, &plain);
    const KSV3_vec_3d bisector = plain / length(plain) + minus_x;
    const KSV3_vec_3d expected = bisector * (length(plain) / length(bisector));
    EXPECT_NEAR(t.translation().x, expected.x, 1e-15);
    EXPECT_NEAR(t.translation().y, expected.y, 1e-15);
    EXPECT_NEAR(length(t.translation()), length(plain), 1e-15);

    // A shift already towards the avoid direction is kept.
    const KSV3_vec_3d plus_x(1, 0, 0);
    const KSV3_dir_3d towards(&plus_x);
    jiggle_transform(&globals, nullptr, 0, false, true, &t, nullptr, &towards, false, false);
    EXPECT_DOUBLE_EQ(t.translation().x, plain.x);
}

// With a centre the jiggle turns about the fixed axis through the shifted
// centre, by the attempt's angle; reverse_angle turns the other way.
TEST_F(jiggle_fixture, TurnAboutTheShiftedCentre)
{
    const KSV3_vec_3d centre(10, 20, 30);
    KSV3_transform_3d t;
    jiggle_transform(&globals, &centre, 3, false, false, &t, nullptr, nullptr, false, false);
    KSV3_vec_3d shift(0);
    KSV3_random_translation(4, s, &shift);
    KSV3_vec_3d pivot = centre + shift;
    const KSV3_vec_3d fixed = pivot;
    t.apply(pivot);
    EXPECT_NEAR(distance_to_vec(pivot, fixed), 0.0, 1e-12);

    const KSV3_vec_3d axis = KSV3_vec_3d(1.987654321, 1.546789324456, 1.87644567654) /
                             length(KSV3_vec_3d(1.987654321, 1.546789324456, 1.87644567654));
    KSV3_vec_3d across = cross(axis, KSV3_vec_3d(1, 0, 0));
    across = across / length(across);
    KSV3_vec_3d turned = across;
    t.rot().apply(turned);
    const double angle = KSV3_find_jiggle_rotation_angle(globals.resolutions(), 4);
    EXPECT_NEAR(dot(turned, across), std::cos(angle), 1e-15);
    // About the axis, in the sense of the rotation from sine and cosine.
    const double sine = dot(cross(across, turned), axis);
    EXPECT_NEAR(std::fabs(sine), std::sin(angle), 1e-15);

    KSV3_transform_3d reversed;
    jiggle_transform(&globals, &centre, 3, false, false, &reversed, nullptr, nullptr, true, false);
    KSV3_vec_3d back = across;
    reversed.rot().apply(back);
    EXPECT_NEAR(dot(cross(across, back), axis), -sine, 1e-15);
}

} // namespace
