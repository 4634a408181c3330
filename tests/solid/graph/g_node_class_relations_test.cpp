#include "bonded_g_node_fixture.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/h_node.h"
#include "solid/index/perpendicular_table.h"

namespace {

constexpr std::int32_t tt = 0; // the partition's kind of types table in these tests
constexpr std::int32_t local_tt = 5;

struct class_relations : graph_test::bonded_g_node_fixture {
    KSV3_g_node& line(std::int32_t direction_class, std::int32_t parallel_class = 0)
    {
        KSV3_g_node& n = node(KSV3_GT_LINE);
        n.geometry()->set_direction_class(tt, direction_class);
        n.geometry()->set_parallel_class(parallel_class);
        return n;
    }
    KSV3_g_node& point(std::int32_t point_class)
    {
        KSV3_g_node& n = node(KSV3_GT_POINT);
        n.geometry()->set_point_class(tt, point_class);
        return n;
    }
};

// A dimension that measures its angle about a given axis node.
struct axis_angle : KSV3_d_node {
    axis_angle(KSV3_ksv3_globals* g, KSV3_g_node* a, KSV3_g_node* b, KSV3_v_node_list* list, KSV3_g_node* axis)
        : KSV3_d_node(g, a, b, list, ANGLE), m_axis(axis)
    {
    }
    KSV3_g_node* angle_axis() const override { return m_axis; }
    KSV3_g_node* m_axis;
};

TEST_F(class_relations, NotParallelNeedsAnAngularRelationship)
{
    KSV3_g_node& a = line(1);
    KSV3_g_node& b = line(2);
    KSV3_g_node& c = line(3);
    KSV3_g_node& d = line(4);
    KSV3_g_node& unclassed = line(0);
    KSV3_g_node& e = line(5);
    bond(a, b, ANGLE);
    bond(c, d, PERPENDICULAR);
    bond(a, e, DISTANCE);
    struct row {
        const char* what;
        KSV3_g_node* x;
        KSV3_g_node* y;
        bool not_parallel, can_be_perpendicular;
    } rows[] = {
        {"an angle joins the classes", &a, &b, true, true},
        {"seen from the other end", &b, &a, true, true},
        {"a perpendicular joins them", &c, &d, true, true},
        {"a distance relates no directions", &a, &e, false, true},
        {"no bond at all", &b, &c, false, true},
        {"one class twice", &a, &a, false, false},
        {"one node in no class", &a, &unclassed, true, true},
    };
    for (const row& r : rows) {
        EXPECT_EQ(r.x->not_parallel(*r.y), r.not_parallel) << r.what;
        EXPECT_EQ(r.x->can_be_perpendicular(*r.y), r.can_be_perpendicular) << r.what;
    }
}

TEST_F(class_relations, NotConcentricNeedsAPositionRelationship)
{
    KSV3_g_node& p = point(1);
    KSV3_g_node& q = point(2);
    KSV3_g_node& r = point(3);
    KSV3_g_node& s = point(1);
    KSV3_g_node& unclassed = point(0);
    bond(p, q, DISTANCE);
    EXPECT_TRUE(p.not_concentric(q));
    EXPECT_TRUE(q.not_concentric(p));
    EXPECT_FALSE(p.not_concentric(r)); // nothing positions them apart
    EXPECT_FALSE(p.not_concentric(s)); // one class
    EXPECT_TRUE(p.not_concentric(unclassed));
}

TEST_F(class_relations, PerpendicularFromClassesTableOrBonds)
{
    KSV3_g_node& a = line(1, 10);
    KSV3_g_node& b = line(2, 20);
    KSV3_g_node& c = line(0, 30);
    KSV3_g_node& d = line(0, 0);
    bond(a, b, PERPENDICULAR);
    bond(c, d, PERPENDICULAR);
    // Without a table the classes decide, then the bonds.
    EXPECT_TRUE(a.perpendicular(b, false, false));
    EXPECT_TRUE(c.perpendicular(d, false, false));
    EXPECT_FALSE(a.perpendicular(c, false, false));

    // With a table it decides by parallel class numbers unless classes are asked for.
    KSV3_perpendicular_table& table = partition.make_perpendicular_table();
    table.add_perpendicular(10, 30);
    EXPECT_FALSE(a.perpendicular(b, false, false));
    EXPECT_TRUE(a.perpendicular(b, true, false));
    EXPECT_TRUE(a.perpendicular(b, false, true));
    EXPECT_TRUE(a.perpendicular(c, false, false));
    EXPECT_TRUE(c.perpendicular(d, false, false)); // a zero class number falls back to the bonds
    KSV3_g_node& p = point(1);
    EXPECT_FALSE(p.perpendicular(a, true, true));
}

TEST_F(class_relations, AngledFromTheTable)
{
    KSV3_g_node& a = line(1, 10);
    KSV3_g_node& b = line(2, 20);
    KSV3_g_node& c = line(3, 30);
    EXPECT_FALSE(a.angled(b)); // no table yet
    partition.make_perpendicular_table().add_angled(20, 10);
    EXPECT_TRUE(a.angled(b));
    EXPECT_TRUE(b.angled(a));
    EXPECT_FALSE(a.angled(c));
    EXPECT_FALSE(point(1).angled(a));
}

TEST_F(class_relations, AngleAxisParallelToThisNode)
{
    KSV3_g_node& axis = line(1, 10);
    KSV3_g_node& parallel_to_axis = line(1, 10);
    KSV3_g_node& other_direction = line(2, 20);
    KSV3_g_node& other = line(3, 30);
    KSV3_g_node& far = line(4, 40);
    EXPECT_FALSE(parallel_to_axis.an_angle_axis_for(other));
    new axis_angle(&globals, &other, &far, &dimensions, &axis);
    EXPECT_TRUE(parallel_to_axis.an_angle_axis_for(other));
    EXPECT_TRUE(axis.an_angle_axis_for(far));
    EXPECT_FALSE(other_direction.an_angle_axis_for(other));
    // A table that does not hold the two perpendicular rules it out.
    KSV3_perpendicular_table& table = partition.make_perpendicular_table();
    EXPECT_FALSE(parallel_to_axis.an_angle_axis_for(other));
    table.add_perpendicular(10, 30);
    EXPECT_TRUE(parallel_to_axis.an_angle_axis_for(other));
}

TEST_F(class_relations, LocalClasses)
{
    KSV3_g_node& a = line(1);
    KSV3_g_node& b = line(2);
    KSV3_g_node& c = line(3);
    a.geometry()->set_direction_class(local_tt, 7);
    b.geometry()->set_direction_class(local_tt, 7);
    c.geometry()->set_direction_class(local_tt, 8);
    EXPECT_TRUE(a.locally_parallel(b));
    EXPECT_FALSE(a.parallel(b));
    EXPECT_FALSE(a.locally_parallel(c));
    EXPECT_FALSE(a.locally_perpendicular(c));
    bond(a, c, PERPENDICULAR);
    EXPECT_TRUE(a.locally_perpendicular(c));
    EXPECT_TRUE(c.locally_perpendicular(a));

    KSV3_g_node& p = point(1);
    KSV3_g_node& q = point(2);
    p.geometry()->set_point_class(local_tt, 5);
    q.geometry()->set_point_class(local_tt, 5);
    EXPECT_TRUE(p.locally_same_centre(q));
    q.geometry()->set_point_class(local_tt, 6);
    EXPECT_FALSE(p.locally_same_centre(q));
}

TEST_F(class_relations, CommonPointAndPlaneThroughCoincidences)
{
    KSV3_g_node& l1 = line(1);
    KSV3_g_node& l2 = line(2);
    KSV3_g_node& l3 = line(3);
    KSV3_g_node& p = point(1);
    KSV3_g_node& q = point(2);
    KSV3_g_node& plane = node(KSV3_GT_PLANE);
    bond(l1, p, COINCIDENT);
    bond(l2, p, COINCIDENT);
    bond(l3, q, COINCIDENT);
    bond(l1, plane, COINCIDENT);
    bond(l2, plane, COINCIDENT);
    bond(l3, plane, DISTANCE);
    EXPECT_EQ(l1.common_point(l2), &p);
    EXPECT_EQ(l1.common_point(p), &p); // a point is coincident with itself
    EXPECT_EQ(l1.common_point(l3), nullptr);
    EXPECT_EQ(l1.common_plane(l2), &plane);
    EXPECT_EQ(l1.common_plane(l3), nullptr);
    EXPECT_EQ(l1.coplanar_gnodes(l2, p), nullptr); // p is not in the plane
    bond(p, plane, COINCIDENT);
    EXPECT_EQ(l1.coplanar_gnodes(l2, p), &plane);
    EXPECT_EQ(l1.coplanar_gnodes(l2, l3), nullptr);
    KSV3_g_node& cylinder = node(KSV3_GT_CYLINDER);
    bond(cylinder, plane, COINCIDENT);
    EXPECT_EQ(cylinder.common_plane(l1), nullptr); // a cylinder cannot lie in a plane
}

TEST_F(class_relations, PlaneTangentToThisNodeAndACylinderStandingForOther)
{
    KSV3_g_node& sphere = node(KSV3_GT_SPHERE);
    KSV3_g_node& plane = node(KSV3_GT_PLANE);
    KSV3_g_node& cylinder = node(KSV3_GT_CYLINDER);
    KSV3_g_node& twin = node(KSV3_GT_CYLINDER);
    KSV3_g_node& stranger = node(KSV3_GT_CYLINDER);
    KSV3_g_node& point = node(KSV3_GT_POINT);
    EXPECT_EQ(sphere.tangent_to_common_plane(cylinder), nullptr);
    bond(sphere, plane, TANGENT);
    bond(plane, point, COINCIDENT);
    EXPECT_EQ(sphere.tangent_to_common_plane(cylinder), nullptr); // the cylinder is not on it yet
    bond(plane, cylinder, TANGENT);
    cylinder.geometry()->set_identity_class(4);
    twin.geometry()->set_identity_class(4);
    EXPECT_EQ(sphere.tangent_to_common_plane(cylinder), &plane);
    EXPECT_EQ(sphere.tangent_to_common_plane(twin), &plane);
    EXPECT_EQ(sphere.tangent_to_common_plane(stranger), nullptr);
    EXPECT_EQ(sphere.tangent_to_common_plane(point), nullptr);
}

TEST_F(class_relations, BondsOutsideTheSet)
{
    auto& set = node<KSV3_set_g_node>(KSV3_GT_SET);
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& b = node(KSV3_GT_POINT);
    KSV3_g_node& outside = node(KSV3_GT_POINT);
    a.join_set(&set);
    b.join_set(&set);
    bond(a, b, DISTANCE);
    EXPECT_FALSE(a.has_bonds_outside_set());
    EXPECT_FALSE(b.has_bonds_outside_set());
    EXPECT_FALSE(outside.has_bonds_outside_set());
    KSV3_d_node* d = bond(a, outside, DISTANCE);
    EXPECT_TRUE(a.has_bonds_outside_set());
    EXPECT_FALSE(outside.has_bonds_outside_set()); // in no set, joined to no set's inside
    d->end_a()->passify();
    EXPECT_FALSE(a.has_bonds_outside_set());
}

} // namespace
