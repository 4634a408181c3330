#include "g_node_test_fixture.h"
#include "solid/api/distance_classes.h"

namespace {

struct distanced_planes : graph_test::g_node_fixture {
    KSV3_distanceds_table table{0};
    KSV3_distanced_class* first = new KSV3_distanced_class(&table);
    KSV3_distanced_class* second = new KSV3_distanced_class(&table);

    KSV3_g_node& member(std::int32_t type, KSV3_distanced_class* cls, double distance)
    {
        KSV3_g_node& n = node(type);
        new KSV3_distanced_node(cls->members(), &n, distance);
        return n;
    }
};

TEST_F(distanced_planes, SameClassOfPlanesOnly)
{
    KSV3_g_node& a = member(KSV3_GT_PLANE, first, 0.0);
    KSV3_g_node& b = member(KSV3_GT_PLANE, first, 2.5);
    KSV3_g_node& c = member(KSV3_GT_PLANE, second, 0.0);
    KSV3_g_node& line = member(KSV3_GT_LINE, first, 1.0);
    KSV3_g_node& loose1 = node(KSV3_GT_PLANE);
    KSV3_g_node& loose2 = node(KSV3_GT_PLANE);

    struct row {
        const char* what;
        KSV3_g_node* x;
        KSV3_g_node* y;
        bool expected;
    };
    const row rows[] = {
        {"two planes of one class", &a, &b, true},
        {"the other way round", &b, &a, true},
        {"planes of different classes", &a, &c, false},
        {"a line in the class is no plane", &a, &line, false},
        {"a line against the plane", &line, &a, false},
        {"a plane in no class", &a, &loose1, false},
        {"two planes in no class", &loose1, &loose2, false},
        {"a classless plane with itself", &loose1, &loose1, true},
        {"a line with itself", &line, &line, true},
    };
    for (const row& r : rows)
        EXPECT_EQ(r.x->distanced(*r.y), r.expected) << r.what;
}

TEST_F(distanced_planes, LeavingTheClassEndsTheRelation)
{
    KSV3_g_node& a = member(KSV3_GT_PLANE, first, 0.0);
    KSV3_g_node& b = member(KSV3_GT_PLANE, first, 1.0);
    ASSERT_TRUE(a.distanced(b));
    b.distanced_node()->erase();
    EXPECT_EQ(b.distanced_node(), nullptr);
    EXPECT_FALSE(a.distanced(b));
}

} // namespace
