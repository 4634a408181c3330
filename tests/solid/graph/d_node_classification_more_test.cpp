// Coplanar, distanced and coincident-or-concentric kinds of dimension nodes.

#include "bonded_g_node_fixture.h"

namespace {

struct d_node_kinds : graph_test::bonded_g_node_fixture {
    // A bond seeing both ends as planes.
    KSV3_d_node* planar(KSV3_g_node& a, KSV3_g_node& b, dimension_type type)
    {
        KSV3_d_node* d = bond(a, b, type);
        d->set_end_alias_codes(1, 1);
        return d;
    }
};

TEST_F(d_node_kinds, CoplanarIsACoplanarityOrAnIntersectionOfLines)
{
    KSV3_g_node& l1 = node(KSV3_GT_LINE);
    KSV3_g_node& l2 = node(KSV3_GT_LINE);
    KSV3_g_node& p = node(KSV3_GT_POINT);
    EXPECT_TRUE(bond(l1, p, COPLANAR)->coplanar());
    EXPECT_TRUE(bond(l1, l2, INTERSECT)->coplanar());
    EXPECT_FALSE(bond(l1, p, INTERSECT)->coplanar());
    EXPECT_FALSE(bond(l1, l2, DISTANCE)->coplanar());
}

TEST_F(d_node_kinds, DistancedNeedsPlanarComponentsAtBothEnds)
{
    KSV3_g_node& q1 = node(KSV3_GT_PLANE);
    KSV3_g_node& q2 = node(KSV3_GT_PLANE);
    KSV3_g_node& l1 = node(KSV3_GT_LINE);
    KSV3_g_node& l2 = node(KSV3_GT_LINE);
    EXPECT_TRUE(planar(q1, q2, DISTANCE)->distanced()); // without data a distance is rigid
    EXPECT_FALSE(bond(l1, l2, DISTANCE)->distanced());
    EXPECT_FALSE(planar(q1, q2, ANGLE)->distanced());
    KSV3_d_node* identity = planar(q1, q2, COINCIDENT);
    EXPECT_FALSE(identity->distanced());
    identity->set_identity();
    EXPECT_TRUE(identity->distanced());
}

TEST_F(d_node_kinds, CoincidentOrConcentricByType)
{
    KSV3_g_node& a = node(KSV3_GT_POINT);
    KSV3_g_node& b = node(KSV3_GT_POINT);
    for (dimension_type type : {CONCENTRIC, COINCIDENT, COINCIDENT_AROUND_SPINE})
        EXPECT_TRUE(bond(a, b, type)->coincident_or_concentric()) << type;
    for (dimension_type type : {DISTANCE, TANGENT, PARALLEL})
        EXPECT_FALSE(bond(a, b, type)->coincident_or_concentric()) << type;
}

} // namespace
