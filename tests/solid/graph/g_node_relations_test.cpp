#include "g_node_host_fixture.h"
#include "bonded_g_node_fixture.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"
#include "solid/journal/call_back_enums.h"

#include <cmath>

namespace {

using relations = graph_test::bonded_g_node_fixture;

TEST_F(relations, ClassNumbersDecideParallelCentreAndIdentity)
{
    KSV3_g_node& l1 = node(KSV3_GT_LINE);
    KSV3_g_node& l2 = node(KSV3_GT_LINE);
    KSV3_g_node& l3 = node(KSV3_GT_LINE);
    KSV3_g_node& p1 = node(KSV3_GT_POINT);
    KSV3_g_node& p2 = node(KSV3_GT_POINT);
    l1.geometry()->set_parallel_class(3);
    l2.geometry()->set_parallel_class(3);
    l3.geometry()->set_parallel_class(4);
    p1.geometry()->set_parallel_class(3);
    EXPECT_TRUE(l1.parallel(l2));
    EXPECT_FALSE(l1.parallel(l3));
    EXPECT_FALSE(l1.parallel(p1)); // a point has no direction
    EXPECT_TRUE(l3.parallel(l3));
    EXPECT_FALSE(p1.parallel(p1));
    // Unassigned classes (0) never match.
    KSV3_g_node& l4 = node(KSV3_GT_LINE);
    KSV3_g_node& l5 = node(KSV3_GT_LINE);
    EXPECT_FALSE(l4.parallel(l5));

    p1.geometry()->set_centre_class(7);
    p2.geometry()->set_centre_class(7);
    EXPECT_TRUE(p1.same_centre(p2));
    p2.geometry()->set_centre_class(8);
    EXPECT_FALSE(p1.same_centre(p2));
    EXPECT_TRUE(p2.same_centre(p2));
    EXPECT_FALSE(l4.same_centre(l5));

    EXPECT_TRUE(p1.true_identical(p1));
    EXPECT_FALSE(p1.true_identical(p2));
    p1.geometry()->set_identity_class(5);
    p2.geometry()->set_identity_class(5);
    EXPECT_TRUE(p1.true_identical(p2));

    KSV3_g_node& c1 = node(KSV3_GT_CIRCLE);
    KSV3_g_node& c2 = node(KSV3_GT_CIRCLE);
    EXPECT_FALSE(c1.equal_radius(c2));
    c1.geometry()->set_internal_freedom_class_number(RADIUS, 9);
    c2.geometry()->set_internal_freedom_class_number(RADIUS, 9);
    EXPECT_TRUE(c1.equal_radius(c2));
    KSV3_g_node& k1 = node(KSV3_GT_CONE);
    KSV3_g_node& k2 = node(KSV3_GT_CONE);
    k1.geometry()->set_internal_freedom_class_number(HALF_ANGLE, 6);
    k2.geometry()->set_internal_freedom_class_number(HALF_ANGLE, 7);
    EXPECT_FALSE(k1.equal_half_angle(k2));
    EXPECT_TRUE(k1.equal_half_angle(k1));
    k2.geometry()->set_internal_freedom_class_number(HALF_ANGLE, 6);
    EXPECT_TRUE(k1.equal_half_angle(k2));
}

TEST_F(relations, SameCentreTypeByKind)
{
    struct row {
        std::int32_t a, b;
        bool expected;
    } rows[] = {
        {KSV3_GT_PLANE, KSV3_GT_PLANE, true},     {KSV3_GT_PLANE, KSV3_GT_POINT, false},
        {KSV3_GT_POINT, KSV3_GT_SPHERE, true},    {KSV3_GT_SPHERE, KSV3_GT_LINE, false},
        {KSV3_GT_LINE, KSV3_GT_CYLINDER, true},   {KSV3_GT_ELLIPSE, KSV3_GT_LINE, true},
        {KSV3_GT_CIRCLE, KSV3_GT_CIRCLE, true},   {KSV3_GT_CIRCLE, KSV3_GT_TORUS, false},
        {KSV3_GT_CONE, KSV3_GT_CONE, true},       {KSV3_GT_SWEEP_SURFACE, KSV3_GT_SWEEP_SURFACE, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.a << ' ' << r.b);
        EXPECT_EQ(node(r.a).same_centre_type(node(r.b)), r.expected);
    }
}

TEST_F(relations, BondSearchesFollowTheirOwnKindOnward)
{
    KSV3_g_node& a = node(KSV3_GT_LINE);
    KSV3_g_node& b = node(KSV3_GT_LINE);
    KSV3_g_node& c = node(KSV3_GT_LINE);
    KSV3_g_node& d = node(KSV3_GT_LINE);
    KSV3_d_node* ab_distance = bond(a, b, DISTANCE);
    KSV3_d_node* ab_tangent = bond(a, b, TANGENT);
    bond(a, b, PARALLEL);
    KSV3_d_node* bc = bond(b, c, PERPENDICULAR);
    // A distance leads nowhere: d is out of reach.
    bond(a, d, DISTANCE);
    EXPECT_EQ(a.constrained_to(b), ab_distance);
    EXPECT_EQ(a.tangent_bond(b), ab_tangent);
    EXPECT_EQ(a.tangent_bond(c), nullptr);
    EXPECT_EQ(a.constrained_perpendicular(c), bc);
    EXPECT_TRUE(a.perpendicular(c));
    EXPECT_FALSE(a.perpendicular(d));
    KSV3_d_node* dc = bond(d, c, DISTANCE);
    dc->set_implies_perpendicular();
    EXPECT_EQ(d.constrained_perpendicular(c), dc);

    // Coincidences are found across same-centre bonds only.
    KSV3_g_node& p = node(KSV3_GT_POINT);
    KSV3_g_node& q = node(KSV3_GT_POINT);
    KSV3_g_node& r = node(KSV3_GT_POINT);
    bond(p, q, DISTANCE);
    EXPECT_EQ(p.constrained_coi(r), nullptr);
    KSV3_d_node* qr = bond(q, r, COINCIDENT);
    EXPECT_EQ(p.constrained_coi(r), nullptr);
    bond(p, q, DISTANCE)->fake_same_centre();
    EXPECT_EQ(p.constrained_coi(r), qr);
    // And a cycle of same-centre bonds ends.
    bond(r, p, DISTANCE)->fake_same_centre();
    EXPECT_EQ(p.constrained_coi(node(KSV3_GT_POINT)), nullptr);
}

TEST_F(relations, ExternalBondsLookPastRedundancy)
{
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& b = node(KSV3_GT_POINT);
    EXPECT_FALSE(a.has_external_bonds());
    KSV3_d_node* d = bond(a, b, DISTANCE);
    EXPECT_TRUE(a.has_external_bonds());
    EXPECT_TRUE(a.has_non_redundant_external_bonds());
    d->end_a()->make_redundant();
    EXPECT_FALSE(a.has_non_redundant_external_bonds());
    d->end_a()->activate();
    d->end_a()->passify();
    d->end_o()->make_redundant();
    EXPECT_FALSE(a.has_non_redundant_external_bonds());
    d->end_o()->activate();
    EXPECT_TRUE(a.has_non_redundant_external_bonds()); // passive, the other end active
}

TEST_F(relations, CommonGeometryByNodeOrIdentityClass)
{
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& b = node(KSV3_GT_POINT);
    KSV3_g_node& c = node(KSV3_GT_POINT);
    KSV3_g_node_stack mine;
    KSV3_g_node_stack theirs;
    mine.push(&a);
    mine.push(&b);
    theirs.push(&c);
    EXPECT_EQ(KSV3_g_node::find_common_geometry(mine, theirs), nullptr);
    b.geometry()->set_identity_class(4);
    c.geometry()->set_identity_class(4);
    EXPECT_EQ(KSV3_g_node::find_common_geometry(mine, theirs), &b);
    b.geometry()->set_identity_class(0);
    theirs.push(&a);
    EXPECT_EQ(KSV3_g_node::find_common_geometry(mine, theirs), &a);
}

TEST_F(relations, DimensionedToByComponent)
{
    KSV3_g_node& circle = node(KSV3_GT_CIRCLE);
    KSV3_g_node& point = node(KSV3_GT_POINT);
    struct row {
        std::uint32_t component;
        KSV3_dimension_to expected;
    } rows[] = {{1, KSV3_DIMENSION_TO_AXIS},          {65, KSV3_DIMENSION_TO_AXIS},
                {32, KSV3_DIMENSION_TO_CENTRE_POINT}, {129, KSV3_DIMENSION_TO_PLANE},
                {195, KSV3_DIMENSION_TO_SPINE},       {2, KSV3_DIMENSION_TO_EXTERIOR}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.component);
        EXPECT_EQ(circle.dim_to(r.component), r.expected);
        EXPECT_EQ(point.dim_to(r.component), KSV3_DIMENSION_TO_NOT_SPECIFIED);
    }
}

using geometric_alignment = graph_test::g_node_host_fixture;

TEST_F(geometric_alignment, DirectionsDecideWhatTheClassesLeaveOpen)
{
    const double resnor = graph_globals.resnor();
    const auto self = static_cast<KSV3_alias_type>(0);
    KSV3_g_node& x = node_on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    struct row {
        double dx, dy;
        KSV3_parallel_aligned expected;
    } rows[] = {
        {1, 0, KSV3_PA_ALIGNED},
        {-1, 0, KSV3_PA_ANTI_ALIGNED},
        {-resnor / 2, 1, KSV3_PA_ALIGNED}, // not below minus the resolution
        {-2 * resnor, 1, KSV3_PA_ANTI_ALIGNED},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.dx);
        const double n = std::hypot(r.dx, r.dy);
        KSV3_g_node& other = node_on(host.add_line({0, 5, 0}, {r.dx / n, r.dy / n, 0}), KSV3_GT_LINE);
        EXPECT_EQ(x.geometric_parallel_aligned(other, self, self), r.expected);
    }
    KSV3_g_node& point = node_on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    EXPECT_EQ(x.geometric_parallel_aligned(point, self, self), KSV3_PA_NOT_PARALLEL);
    EXPECT_EQ(x.parallel_alignment_sign(x, self, self), 1);
}

} // namespace
