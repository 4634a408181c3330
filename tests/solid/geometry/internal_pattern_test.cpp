#include "solid/geometry/internal_pattern.h"

#include "geometry_test_globals.h"
#include "internal_fixture.h"
#include "solid/geometry/internal_spline_curve.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using test_support::expect_vec;
using test_support::quarter_turn_and_shift;

KSV3_dir_3d dir(double x, double y, double z, std::int32_t par_class, std::int32_t dir_class)
{
    return KSV3_dir_3d(test_support::dir(x, y, z), par_class, dir_class);
}

KSV3_transform_3d shift(double x, double y, double z)
{
    KSV3_transform_3d t;
    t.set_translation_only(KSV3_vec_3d(x, y, z));
    return t;
}

struct internal_pattern : ::testing::Test {
    test_support::geometry_globals globals;
};

TEST_F(internal_pattern, LinearPatternKeepsItsStepAndParallelClassWhenMoved)
{
    KSV3_internal_linear_pattern pattern(&globals, KSV3_lpt_3d(dir(1, 0, 0, 7, 9), 2.0));
    EXPECT_EQ(pattern.identify(), KSV3_GT_LINEAR_PATTERN);
    expect_vec(pattern.pattern_base_point(), 0, 0, 0);
    const KSV3_transform_3d moved = shift(5, 6, 7);
    pattern.concatenate_transform(&moved);
    EXPECT_EQ(pattern.pattern_value(), 2.0);
    expect_vec(pattern.pattern_direction().vec_3d(), 1, 0, 0);
    EXPECT_EQ(pattern.pattern_direction().par_class(), 7);
    EXPECT_EQ(pattern.pattern_direction().dir_class(), -1);
    const KSV3_transform_3d turned = quarter_turn_and_shift();
    pattern.concatenate_transform(&turned);
    expect_vec(pattern.pattern_direction().vec_3d(), 0, 1, 0);
    expect_vec(pattern.pattern_base_point(), 0, 0, 0);

    pattern.concatenate_intf_offset(0.5, 1);
    EXPECT_EQ(pattern.pattern_value(), 2.5);
    // A direction without classes keeps the stored parallel class.
    pattern.set_pattern_direction(dir(0, 0, 1, -1, 4));
    EXPECT_EQ(pattern.pattern_direction().par_class(), 7);
    EXPECT_EQ(pattern.pattern_direction().dir_class(), 4);
    pattern.set_pattern_value(3.0);
    EXPECT_EQ(pattern.pattern_value(), 3.0);
}

TEST_F(internal_pattern, CircularPatternMovesItsAxisAndCopiesItsGref)
{
    KSV3_internal_circular_pattern pattern(
        &globals, KSV3_cpt_3d(KSV3_ray_3d(KSV3_vec_3d(1, 0, 0), dir(0, 0, 1, 3, 5)), 0.25));
    EXPECT_EQ(pattern.identify(), KSV3_GT_CIRCULAR_PATTERN);
    const KSV3_transform_3d moved = shift(5, 6, 7);
    pattern.concatenate_transform(&moved);
    expect_vec(pattern.pattern_base_point(), 6, 6, 7);
    EXPECT_EQ(pattern.pattern_value(), 0.25);
    EXPECT_EQ(pattern.pattern_direction().par_class(), 3);
    const KSV3_transform_3d turned = quarter_turn_and_shift();
    pattern.concatenate_transform(&turned);
    expect_vec(pattern.pattern_base_point(), -5, 8, 10);
    expect_vec(pattern.pattern_direction().vec_3d(), 0, 0, 1);

    pattern.concatenate_intf_offset(0.5, 0);
    EXPECT_EQ(pattern.pattern_value(), 0.75);
    pattern.set_pattern_base_point(KSV3_vec_3d(1, 2, 3));
    expect_vec(pattern.pattern_base_point(), 1, 2, 3);

    pattern.set_gref(1);
    const std::unique_ptr<KSV3_internal_geometry> copy(pattern.copy());
    const auto* twin = dynamic_cast<const KSV3_internal_circular_pattern*>(copy.get());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->gref(), 1);
    EXPECT_EQ(twin->pattern_value(), 0.75);
    expect_vec(twin->pattern_base_point(), 1, 2, 3);
    expect_vec(twin->pattern_direction().vec_3d(), 0, 0, 1);
}

TEST_F(internal_pattern, RelativeTransformComposesMovesOntoItsTransform)
{
    const KSV3_transform_3d x = shift(1, 0, 0);
    KSV3_internal_relative_transform relative(&globals, x);
    EXPECT_EQ(relative.identify(), KSV3_GT_RELATIVE_TRANSFORM);
    const KSV3_transform_3d identity;
    relative.concatenate_transform(&identity);
    expect_vec(relative.relative_transform().translation(), 1, 0, 0);
    // T * X maps (0, 0, 0) to T(1, 0, 0) = (1, 3, 3).
    const KSV3_transform_3d t = quarter_turn_and_shift();
    relative.concatenate_transform(&t);
    KSV3_vec_3d origin(0, 0, 0);
    relative.relative_transform().apply(origin);
    expect_vec(origin, 1, 3, 3);
    const std::unique_ptr<KSV3_internal_geometry> copy(relative.copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->identify(), KSV3_GT_RELATIVE_TRANSFORM);
}

// The line from (0, 0, 0) to (2, 0, 0) of degree 1 on the knots 0, 0, 1, 1.
TEST_F(internal_pattern, SplineCurveEvaluatesItsOwnDataAndIsNotCopied)
{
    KSV3_internal_spline_curve curve(&globals);
    EXPECT_EQ(curve.identify(), KSV3_GT_SPLINE_CURVE);
    EXPECT_EQ(curve.copy(), nullptr);
    curve.spline().update_spline_geometry(nullptr, false, false, false, 2, 2,
                                          {KSV3_vec_3d(0, 0, 0), KSV3_vec_3d(2, 0, 0)}, {1.0, 1.0},
                                          {0.0, 0.0, 1.0, 1.0});
    KSV3_vec_3d p;
    KSV3_vec_3d first;
    KSV3_vec_3d second;
    KSV3_vec_3d third;
    curve.parametric_curve_evaluator(0.25, &p, &first, &second, &third, KSV3_DS_UPPER);
    expect_vec(p, 0.5, 0, 0);
    expect_vec(first, 2, 0, 0);
    expect_vec(third, 0, 0, 0);
    EXPECT_EQ(curve.discons(nullptr), curve.spline().discontinuities());

    const KSV3_transform_3d moved = shift(5, 6, 7);
    curve.concatenate_transform(&moved);
    curve.parametric_curve_evaluator(0.25, &p, nullptr, nullptr, nullptr, KSV3_DS_UPPER);
    expect_vec(p, 0.5, 0, 0);

    test_support::geometry_globals other;
    curve.set_globals_from_partition(&other);
    EXPECT_EQ(curve.globals(), &other);
    EXPECT_EQ(curve.spline().globals(), &other);
}

} // namespace
