// Coincidences with a spine and between ellipses, and concentricities that
// hold a circle as they would a line.

#include "bonded_g_node_fixture.h"
#include "solid/freedom/residual.h"
#include "solid/graph/int_dim_tv.h"
#include "tests/solid/graph/d_node_host_fixture.h"

namespace {

struct special_pairs : graph_test::d_node_host_fixture {
    KSV3_d_node* internal(KSV3_g_node* a, KSV3_g_node* b, dimension_type type)
    {
        auto* d = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, type, 0.0), a, b, &dimensions);
        d->set_end_alias_codes(2, 2);
        return d;
    }
};

TEST_F(special_pairs, CoincidenceWithASpineNeedsCoincidentCircles)
{
    KSV3_g_node* circle = node(host.add_circle({1, 2, 3}, {0, 0, 1}, 4), KSV3_GT_CIRCLE);
    KSV3_g_node* same = node(host.add_circle({1, 2, 3}, {0, 0, 1}, 4), KSV3_GT_CIRCLE);
    KSV3_g_node* wider = node(host.add_circle({1, 2, 3}, {0, 0, 1}, 4.5), KSV3_GT_CIRCLE);
    KSV3_g_node* tilted = node(host.add_circle({1, 2, 3}, {0, 1, 0}, 4), KSV3_GT_CIRCLE);
    const struct {
        KSV3_g_node* other;
        double out;
    } rows[] = {{same, 0.0}, {wider, 7.0}, {tilted, 7.0}};
    for (const auto& r : rows) {
        KSV3_d_node* d = internal(circle, r.other, COINCIDENT_WITH_SPINE);
        double out = -1.0;
        EXPECT_TRUE(d->coincident_with_spine_special_constraint(circle, r.other, 7.0, &out, nullptr));
        EXPECT_EQ(out, r.out);
        EXPECT_EQ(d->measure_special_constraint(circle, r.other, 1.0, nullptr), 3.0 * r.out / 7.0);
    }
    // Any other type leaves the out value alone.
    double out = -1.0;
    EXPECT_FALSE(internal(circle, wider, COINCIDENT)
                     ->coincident_with_spine_special_constraint(circle, wider, 7.0, &out, nullptr));
    EXPECT_EQ(out, -1.0);
}

TEST_F(special_pairs, EllipsesCoincideWithTheirRadiiAndAxes)
{
    KSV3_g_node* ellipse = node(host.add_ellipse({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 3, 2), KSV3_GT_ELLIPSE);
    KSV3_g_node* same = node(host.add_ellipse({0, 0, 0}, {0, 0, 1}, {-1, 0, 0}, 3, 2), KSV3_GT_ELLIPSE);
    KSV3_g_node* narrower = node(host.add_ellipse({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 3, 1.5), KSV3_GT_ELLIPSE);
    KSV3_g_node* turned = node(host.add_ellipse({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, 3, 2), KSV3_GT_ELLIPSE);
    KSV3_g_node* circle = node(host.add_circle({0, 0, 0}, {0, 0, 1}, 3), KSV3_GT_CIRCLE);
    const struct {
        KSV3_g_node* other;
        double out;
    } rows[] = {{same, 0.0}, {narrower, 5.0}, {turned, 5.0}};
    for (const auto& r : rows) {
        KSV3_d_node* d = internal(ellipse, r.other, COINCIDENT);
        double out = -1.0;
        EXPECT_TRUE(d->ellipse_special_constraint(ellipse, r.other, 5.0, &out, nullptr));
        EXPECT_EQ(out, r.out);
        // The special pair is measured by the same test.
        EXPECT_TRUE(d->special_constraint(ellipse, r.other));
        EXPECT_EQ(d->measure_special_constraint(ellipse, r.other, 2.0, nullptr), 6.0 * r.out / 5.0);
    }
    double out = -1.0;
    EXPECT_FALSE(internal(ellipse, circle, COINCIDENT)->ellipse_special_constraint(ellipse, circle, 5.0, &out, nullptr));
    EXPECT_EQ(out, -1.0);
}

struct effective_line : graph_test::bonded_g_node_fixture {
    // A bond seeing each end by the alias code given (0 centre, 2 whole).
    KSV3_d_node* bond_to(KSV3_g_node& a, KSV3_g_node& b, dimension_type type, std::uint8_t code_a,
                         std::uint8_t code_b)
    {
        KSV3_d_node* d = bond(a, b, type);
        d->set_end_alias_codes(code_a, code_b);
        return d;
    }
};

TEST_F(effective_line, ACircleOnALineInARigidSetActsAsALine)
{
    KSV3_g_node& circle = node(KSV3_GT_CIRCLE);
    KSV3_g_node& line = node(KSV3_GT_LINE);
    KSV3_g_node& plane = node(KSV3_GT_PLANE);
    KSV3_d_node* d = bond_to(circle, line, CONCENTRIC, 0, 0);
    EXPECT_FALSE(d->circle_is_effective_line()) << "the circle is in no set";

    auto* set = new KSV3_set_g_node(&globals, &list);
    set->add_member(&circle);
    EXPECT_TRUE(d->circle_is_effective_line());
    EXPECT_FALSE(bond_to(circle, line, DISTANCE, 0, 0)->circle_is_effective_line()) << "not a concentricity";
    EXPECT_FALSE(bond_to(circle, plane, CONCENTRIC, 0, 1)->circle_is_effective_line()) << "a plane is no line";
}

TEST_F(effective_line, AnyDimensionOnTheCurveSpoilsIt)
{
    KSV3_g_node& circle = node(KSV3_GT_CIRCLE);
    KSV3_g_node& line = node(KSV3_GT_LINE);
    KSV3_g_node& point = node(KSV3_GT_POINT);
    auto* set = new KSV3_set_g_node(&globals, &list);
    set->add_member(&circle);
    KSV3_d_node* d = bond_to(circle, line, CONCENTRIC, 0, 0);
    bond_to(circle, point, DISTANCE, 0, 0);
    EXPECT_TRUE(d->circle_is_effective_line());
    bond_to(circle, point, DISTANCE, 2, 0);
    EXPECT_FALSE(d->circle_is_effective_line());
}

TEST_F(effective_line, OtherMembersMustBeHeldInTheSetOrAlignedWithTheCircle)
{
    KSV3_g_node& circle = node(KSV3_GT_CIRCLE);
    KSV3_g_node& axis = node(KSV3_GT_LINE);
    KSV3_g_node& member = node(KSV3_GT_LINE);
    KSV3_g_node& outside = node(KSV3_GT_POINT);
    auto* set = new KSV3_set_g_node(&globals, &list);
    set->add_member(&circle);
    set->add_member(&member);
    KSV3_d_node* d = bond_to(circle, axis, CONCENTRIC, 0, 0);
    EXPECT_TRUE(d->circle_is_effective_line()) << "a member without bonds";
    bond_to(member, circle, DISTANCE, 0, 0);
    EXPECT_TRUE(d->circle_is_effective_line()) << "its bond lies inside the set";
    bond(member, outside, DISTANCE);
    EXPECT_FALSE(d->circle_is_effective_line()) << "a bond leaves the set";
    circle.geometry()->set_parallel_class(3);
    member.geometry()->set_parallel_class(3);
    EXPECT_TRUE(d->circle_is_effective_line()) << "a line parallel to the circle";
}

} // namespace
