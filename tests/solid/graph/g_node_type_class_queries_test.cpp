#include "g_node_test_fixture.h"
#include "solid/geometry/geometry_type.h"

namespace {

using fixture = graph_test::g_node_fixture;

constexpr std::int32_t tt = 0; // the partition's kind of types table in these tests

TEST_F(fixture, SameTypeClassNeedsOneNumberedClass)
{
    KSV3_g_node& a = node(KSV3_GT_LINE);
    KSV3_g_node& b = node(KSV3_GT_LINE);
    KSV3_g_node& c = node(KSV3_GT_LINE);
    KSV3_g_node& unnumbered = node(KSV3_GT_LINE);
    KSV3_g_node& point = node(KSV3_GT_POINT);
    a.geometry()->set_line_class(tt, 4);
    b.geometry()->set_line_class(tt, 4);
    c.geometry()->set_line_class(tt, 5);
    a.geometry()->set_direction_class(tt, 2);
    b.geometry()->set_direction_class(tt, 3);
    point.geometry()->set_point_class(tt, 4);

    struct row {
        const char* what;
        KSV3_g_node* x;
        KSV3_g_node* y;
        bool line, direction, point;
    } rows[] = {
        {"one line class, two direction classes", &a, &b, true, false, false},
        {"different line classes", &a, &c, false, false, false},
        {"a line in no class yet", &unnumbered, &unnumbered, false, false, false},
        {"a point has no line class", &a, &point, false, false, false},
        {"a point with itself", &point, &point, false, false, true},
        {"a numbered line with itself", &a, &a, true, true, false},
    };
    for (const row& r : rows) {
        EXPECT_EQ(r.x->same_line_class(*r.y), r.line) << r.what;
        EXPECT_EQ(r.y->same_line_class(*r.x), r.line) << r.what;
        EXPECT_EQ(r.x->same_direction_class(*r.y), r.direction) << r.what;
        EXPECT_EQ(r.x->same_point_class(*r.y), r.point) << r.what;
    }
}

TEST_F(fixture, OtherKindsOfTypeClass)
{
    KSV3_g_node& e1 = node(KSV3_GT_ELLIPSE);
    KSV3_g_node& e2 = node(KSV3_GT_ELLIPSE);
    KSV3_g_node& c1 = node(KSV3_GT_CIRCLE);
    KSV3_g_node& c2 = node(KSV3_GT_CIRCLE);
    for (KSV3_g_node* e : {&e1, &e2}) {
        e->geometry()->set_major_axis_direction_class(tt, 7);
        e->geometry()->set_ellipse_class(tt, 8);
        e->geometry()->set_plane_class(tt, 9);
    }
    c1.geometry()->set_circle_class(tt, 8);
    c2.geometry()->set_circle_class(tt, 8);
    c1.geometry()->set_plane_class(tt, 9);
    c1.geometry()->set_major_axis_direction_class(tt, 7); // a circle has no major axis: ignored
    EXPECT_TRUE(e1.same_major_axis_direction_class(e2));
    EXPECT_TRUE(e1.same_ellipse_class(e2));
    EXPECT_TRUE(e1.same_plane_class(c1));
    EXPECT_FALSE(e1.same_major_axis_direction_class(c1));
    EXPECT_FALSE(e1.same_circle_class(c1));
    EXPECT_TRUE(c1.same_circle_class(c2));
    EXPECT_FALSE(c1.same_plane_class(c2));
}

TEST_F(fixture, InternalFreedomClassesNeedNumbers)
{
    KSV3_g_node& a = node(KSV3_GT_CIRCLE);
    KSV3_g_node& b = node(KSV3_GT_CIRCLE);
    EXPECT_FALSE(a.same_radius_class(a));
    EXPECT_TRUE(a.equal_radius(a));
    a.geometry()->set_internal_freedom_class_number(RADIUS, 3);
    b.geometry()->set_internal_freedom_class_number(RADIUS, 3);
    EXPECT_TRUE(a.same_radius_class(b));
    EXPECT_FALSE(a.same_minor_radius_class(b));
    b.geometry()->set_internal_freedom_class_number(RADIUS, 4);
    EXPECT_FALSE(a.same_radius_class(b));
}

TEST_F(fixture, DirectionAlignmentSignIsWrittenEvenForDifferentClasses)
{
    KSV3_g_node& a = node(KSV3_GT_LINE);
    KSV3_g_node& b = node(KSV3_GT_LINE);
    std::int32_t sign = 0;
    EXPECT_FALSE(a.same_direction_alignment_class(b, &sign));
    EXPECT_EQ(sign, 0);
    a.geometry()->set_direction_alignment_class(tt, KSV3_ALIAS_SELF, 2);
    b.geometry()->set_direction_alignment_class(tt, KSV3_ALIAS_SELF, -3);
    EXPECT_FALSE(a.same_direction_alignment_class(b, &sign));
    EXPECT_EQ(sign, -1);
    b.geometry()->set_direction_alignment_class(tt, KSV3_ALIAS_SELF, -2);
    EXPECT_TRUE(a.same_direction_alignment_class(b, &sign));
    EXPECT_EQ(sign, -1);
    b.geometry()->set_direction_alignment_class(tt, KSV3_ALIAS_SELF, 2);
    EXPECT_TRUE(a.same_direction_alignment_class(b, nullptr));
    EXPECT_TRUE(a.same_direction_alignment_class(b, &sign));
    EXPECT_EQ(sign, 1);
}

TEST_F(fixture, EquivalenceClassNumberByDimensionType)
{
    KSV3_g_node& a = node(KSV3_GT_CIRCLE);
    a.geometry()->set_centre_class(11);
    a.geometry()->set_parallel_class(12);
    a.geometry()->set_identity_class(13);
    EXPECT_EQ(a.equivalence_class_number(CONCENTRIC), 11);
    EXPECT_EQ(a.equivalence_class_number(PARALLEL), 12);
    EXPECT_EQ(a.equivalence_class_number(IDENTICAL), 13);
    EXPECT_EQ(a.equivalence_class_number(PERPENDICULAR), 0);
    a.reset_identity_class();
    EXPECT_EQ(a.equivalence_class_number(IDENTICAL), 0);
    EXPECT_EQ(a.equivalence_class_number(CONCENTRIC), 11);
}

TEST_F(fixture, ClassNumbersCopyOntoAnotherGeometry)
{
    KSV3_g_node& circle = node(KSV3_GT_CIRCLE);
    KSV3_geometry* g = circle.geometry();
    g->set_direction_class(tt, 1);
    g->set_direction_alignment_class(tt, KSV3_ALIAS_SELF, -6);
    g->set_line_class(tt, 2);
    g->set_plane_class(tt, 3);
    g->set_circle_class(tt, 4);
    g->set_circle_class(5, 9); // another kind of table stays behind

    KSV3_geometry copy(&globals, nullptr, KSV3_GT_CIRCLE, nullptr);
    circle.set_classes_of_geometry(copy, tt);
    EXPECT_EQ(copy.direction_class(tt), 1);
    EXPECT_EQ(copy.direction_alignment_class(tt, KSV3_ALIAS_SELF), -6);
    EXPECT_EQ(copy.line_class(tt), 2);
    EXPECT_EQ(copy.plane_class(tt), 3);
    EXPECT_EQ(copy.circle_class(tt), 4);
    EXPECT_EQ(copy.circle_class(5), 0);

    KSV3_geometry line(&globals, nullptr, KSV3_GT_LINE, nullptr);
    circle.set_classes_of_geometry(line, tt);
    EXPECT_EQ(line.direction_class(tt), 1);
    EXPECT_EQ(line.line_class(tt), 2);
    EXPECT_EQ(line.plane_class(tt), -1);
}

} // namespace
