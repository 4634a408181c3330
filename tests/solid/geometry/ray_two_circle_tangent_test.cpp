#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/root1.h"
#include "solid/geometry/root3.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/bond_data.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/int_dim_tv.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr double tight = 1e-12;

KSV3_dir_3d dir(double x, double y, double z)
{
    return small_normal(KSV3_vec_3d(x, y, z));
}

KSV3_root3 choices(int side1, int side2, int sense)
{
    KSV3_root high;
    KSV3_combine_roots(&high, KSV3_root1(sense), KSV3_root1(side2));
    KSV3_root joined;
    KSV3_combine_roots(&joined, high, KSV3_root1(side1));
    return KSV3_root3(joined);
}

// Signed offset of q from the line across it within the plane of normal n.
double side(const KSV3_ray_3d& line, const KSV3_vec_3d& q, const KSV3_vec_3d& n)
{
    return dot(cross(q - line.point(), line.dir()->vec_3d()), n);
}

struct ray_two_circle_tangent_test : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    const KSV3_dir_3d z = dir(0, 0, 1);
    // Radii 1 and 3, centres 10 apart in z = 0: the outer tangents meet the
    // centre line at asin(2/10), the inner ones at asin(4/10).
    const KSV3_cir_3d c1{g, KSV3_vec_3d(0, 0, 0), z, 1.0};
    const KSV3_cir_3d c2{g, KSV3_vec_3d(10, 0, 0), z, 3.0};
};

TEST_F(ray_two_circle_tangent_test, every_choice_gives_its_own_common_tangent)
{
    for (int side1 = 0; side1 < 2; ++side1)
        for (int side2 = 0; side2 < 2; ++side2)
            for (int sense = 0; sense < 2; ++sense) {
                SCOPED_TRACE(testing::Message() << side1 << side2 << sense);
                KSV3_ray_3d line({4, 6, 2}, dir(0, 1, 1));
                ASSERT_EQ(line.from_two_circles(g, c1, c2, choices(side1, side2, sense), KSV3_current_accuracy(),
                                                nullptr, nullptr, nullptr),
                          4);
                const KSV3_vec_3d& d = line.dir()->vec_3d();
                EXPECT_NEAR(length(d), 1.0, tight);
                EXPECT_NEAR(d.z, 0.0, tight);
                EXPECT_NEAR(line.point().z, 0.0, tight);
                EXPECT_NEAR(line.distance_to_vec(g, c1.centre()), 1.0, 1e-10);
                EXPECT_NEAR(line.distance_to_vec(g, c2.centre()), 3.0, 1e-10);
                const bool inner = side1 != side2;
                EXPECT_NEAR(std::fabs(d.y), inner ? 0.4 : 0.2, 1e-10);
                EXPECT_NEAR(std::fabs(d.x), std::sqrt(inner ? 0.84 : 0.96), 1e-10);
                // The sides of the centres and the sense along O1 - O2.
                EXPECT_EQ(side(line, c1.centre(), z.vec_3d()) < 0.0, side1 == 1);
                EXPECT_EQ(side(line, c2.centre(), z.vec_3d()) < 0.0, side2 == 1);
                EXPECT_EQ(d.x > 0.0, sense == 1);
                // The point is the foot of the old point on the new line.
                EXPECT_NEAR(dot(KSV3_vec_3d(4, 6, 2) - line.point(), d), 0.0, 1e-10);
                EXPECT_EQ(line.from_two_circles_root(g, c1, c2).number(), choices(side1, side2, sense).number());
            }
}

TEST_F(ray_two_circle_tangent_test, no_common_tangent_or_concentric_circles)
{
    // A circle inside the other has no common tangent.
    const KSV3_cir_3d big(g, KSV3_vec_3d(2, 0, 0), z, 20.0);
    for (int side2 = 0; side2 < 2; ++side2) {
        KSV3_ray_3d line({4, 6, 0}, dir(1, 0, 0));
        EXPECT_EQ(line.from_two_circles(g, c1, big, choices(0, side2, 0), KSV3_current_accuracy(), nullptr, nullptr,
                                        nullptr),
                  -1);
    }
    // Touching from inside: the one tangent at the touching point (-1, 0).
    const KSV3_cir_3d touching(g, KSV3_vec_3d(1, 0, 0), z, 2.0);
    KSV3_ray_3d at_touch({-5, 6, 0}, dir(1, 0, 0));
    EXPECT_EQ(at_touch.from_two_circles(g, c1, touching, choices(0, 0, 0), KSV3_current_accuracy(), nullptr, nullptr,
                                        nullptr),
              4);
    EXPECT_NEAR(std::fabs(at_touch.dir()->y()), 1.0, 1e-10);
    EXPECT_NEAR(at_touch.distance_to_vec(g, {-1, 0, 0}), 0.0, 1e-10);
    EXPECT_NEAR(at_touch.point().y, 6.0, 1e-10);

    // Concentric: equal signed radii fall back to the one-circle tangent,
    // different ones have no solution.
    const KSV3_cir_3d same(g, KSV3_vec_3d(0, 0, 0), z, 1.0);
    const KSV3_cir_3d larger(g, KSV3_vec_3d(0, 0, 0), z, 2.0);
    KSV3_ray_3d line({5, 3, 0}, dir(1, 0, 0));
    EXPECT_EQ(line.from_two_circles(g, c1, same, choices(0, 0, 0), KSV3_current_accuracy(), nullptr, nullptr, nullptr),
              3);
    EXPECT_NEAR(line.distance_to_vec(g, c1.centre()), 1.0, tight);
    EXPECT_NEAR(line.point().x, 5.0, tight);
    EXPECT_EQ(line.from_two_circles(g, c1, same, choices(0, 1, 0), KSV3_current_accuracy(), nullptr, nullptr, nullptr),
              -1);
    EXPECT_EQ(line.from_two_circles(g, c1, larger, choices(0, 0, 0), KSV3_current_accuracy(), nullptr, nullptr,
                                    nullptr),
              -1);
}

TEST_F(ray_two_circle_tangent_test, alignment_without_a_shared_direction_class_keeps_the_chosen_sides)
{
    // A line-to-circle tangency that fixes its alignment, but no reference
    // bond to measure it against: the radii keep the signs the root chose
    // (they are not zeroed) and the line is not reversed.
    KSV3_dimension_data data(std::make_unique<KSV3_int_dim_tv>(nullptr, TANGENT, 0.0));
    data.set_tan_alignment(KSV3_TAN_ALIGNMENT_OPPOSITE);
    KSV3_bond_data line_circle(KSV3_ray_3d(KSV3_vec_3d(0), dir(1, 0, 0)), KSV3_pos_3d(0, 0, 0), TANGENT, 0.0);
    line_circle.load_applies_to(KSV3_GT_LINE);
    line_circle.load_applies_to_f(KSV3_GT_CIRCLE);
    KSV3_bond_data bond = line_circle;
    bond.load_dim_data(&data);
    ASSERT_TRUE(bond.ta_line_from_circle());
    ASSERT_TRUE(bond.ta_not_circle_from_circle());

    KSV3_ray_3d plain({4, 6, 0}, dir(1, 0, 0));
    KSV3_ray_3d bonded = plain;
    plain.from_two_circles(g, c1, c2, choices(1, 0, 1), KSV3_current_accuracy(), nullptr, nullptr, nullptr);
    EXPECT_EQ(bonded.from_two_circles(g, c1, c2, choices(1, 0, 1), KSV3_current_accuracy(), nullptr, &bond, &bond), 4);
    EXPECT_NEAR(bonded.distance_to_vec(g, c1.centre()), 1.0, 1e-10);
    EXPECT_NEAR(bonded.distance_to_vec(g, c2.centre()), 3.0, 1e-10);
    EXPECT_NEAR(dot(bonded.dir()->vec_3d(), plain.dir()->vec_3d()), 1.0, tight);
    EXPECT_NEAR(length(bonded.point() - plain.point()), 0.0, tight);
}

TEST_F(ray_two_circle_tangent_test, a_fixed_alignment_decides_which_way_the_tangent_runs)
{
    // Two lines of one direction class running against each other (l = -1);
    // the first circle's tangency asks for equal (+1) or opposite (-1)
    // alignment. Whatever side the root picks, the tangent ends with the
    // first centre on the side l times the alignment's sign says.
    globals.set_tt_type(5);
    KSV3_geometry reference(&globals, nullptr, KSV3_GT_LINE, nullptr);
    KSV3_geometry tangent(&globals, nullptr, KSV3_GT_LINE, nullptr);
    KSV3_geometry circle(&globals, nullptr, KSV3_GT_CIRCLE, nullptr);
    for (KSV3_geometry* line : {&reference, &tangent})
        line->set_direction_class(5, 3);
    reference.set_direction_alignment_class(5, KSV3_ALIAS_CENTRE, 4);
    tangent.set_direction_alignment_class(5, KSV3_ALIAS_CENTRE, -4);
    ASSERT_EQ(reference.relative_alignment(tangent, KSV3_ALIAS_CENTRE, KSV3_ALIAS_CENTRE), -1);

    KSV3_dimension_data data(std::make_unique<KSV3_int_dim_tv>(nullptr, TANGENT, 0.0));
    KSV3_bond_data b0(&reference, nullptr, TANGENT);
    KSV3_bond_data b1;
    b1.load_geometries(&tangent, KSV3_GT_LINE, &circle, KSV3_GT_CIRCLE, true);
    b1.load_dim_data(&data);
    for (const KSV3_tan_alignment alignment : {KSV3_TAN_ALIGNMENT_EQUAL, KSV3_TAN_ALIGNMENT_OPPOSITE}) {
        data.set_tan_alignment(alignment);
        ASSERT_TRUE(b1.ta_line_from_circle());
        const double wanted = alignment == KSV3_TAN_ALIGNMENT_EQUAL ? 1.0 : -1.0;
        for (int side1 = 0; side1 < 2; ++side1) {
            SCOPED_TRACE(testing::Message() << alignment << " " << side1);
            KSV3_ray_3d line({4, 6, 0}, dir(1, 0, 0));
            ASSERT_EQ(line.from_two_circles(g, c1, c2, choices(side1, side1, 0), KSV3_current_accuracy(), &b0, &b1,
                                            nullptr),
                      4);
            EXPECT_NEAR(line.distance_to_vec(g, c1.centre()), 1.0, 1e-10);
            EXPECT_NEAR(line.distance_to_vec(g, c2.centre()), 3.0, 1e-10);
            EXPECT_NEAR(side(line, c1.centre(), z.vec_3d()), wanted, 1e-10);
        }
    }
}

} // namespace
