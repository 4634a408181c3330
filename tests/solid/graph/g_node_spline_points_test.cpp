#include "bonded_g_node_fixture.h"
#include "solid/splines/assoc_spline_node.h"
#include "solid/splines/spline_g_node_data.h"

#include <memory>

namespace {

struct spline_points : graph_test::bonded_g_node_fixture {
    // A spline curve node whose control points are the nodes given.
    KSV3_spline_g_node_data& curve_through(std::initializer_list<KSV3_g_node*> points, bool periodic = false)
    {
        KSV3_spline_g_node_data& spline = *node(KSV3_GT_SPLINE_CURVE).spline_g_node();
        for (KSV3_g_node* p : points) {
            KSV3_spline_control_point cp;
            cp.point_node = p;
            spline.control_points().push_back(cp);
            p->add_associated_spline(&spline);
        }
        spline.set_periodic(periodic);
        return spline;
    }
    static std::int32_t entries(const KSV3_g_node& g)
    {
        std::int32_t n = 0;
        for (KSV3_node_iter it(g.assoc_spline_node_list()); it.cur() != nullptr; it.next())
            ++n;
        return n;
    }
};

TEST_F(spline_points, EachSplineIsListedOnce)
{
    KSV3_g_node& p = node(KSV3_GT_POINT);
    EXPECT_EQ(p.assoc_spline_node_list(), nullptr);
    EXPECT_FALSE(p.a_spline_control_or_interpolation_vector_point());
    KSV3_spline_g_node_data& spline = curve_through({&p});
    p.add_associated_spline(&spline);
    EXPECT_EQ(entries(p), 1);
    EXPECT_TRUE(p.a_spline_control_or_interpolation_vector_point());

    KSV3_spline_g_node_data& other = curve_through({});
    p.remove_associated_spline(&other); // not listed: nothing changes
    EXPECT_EQ(entries(p), 1);
    p.remove_associated_spline(&spline);
    EXPECT_EQ(entries(p), 0);
    EXPECT_FALSE(p.a_spline_control_point());
}

TEST_F(spline_points, ControlPointsAndRepeatsAreTold)
{
    struct row {
        const char* what;
        int times; // how often the point stands among the control points
        bool periodic, closing, control, repeated;
    } rows[] = {
        {"once", 1, false, false, true, false},
        {"twice in an open curve", 2, false, false, true, true},
        {"first and last of a periodic curve", 2, true, true, true, false},
        {"twice in a periodic curve, not closing it", 2, true, false, true, true},
        {"only an interpolation point", 0, false, false, false, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_g_node& p = node(KSV3_GT_POINT);
        KSV3_g_node& q = node(KSV3_GT_POINT);
        KSV3_spline_g_node_data* spline = nullptr;
        if (r.times == 0) {
            spline = &curve_through({&q});
            p.add_associated_spline(spline);
        } else if (r.times == 1) {
            spline = &curve_through({&q, &p});
        } else {
            spline = r.closing ? &curve_through({&p, &q, &p}, r.periodic) : &curve_through({&q, &p, &p}, r.periodic);
        }
        EXPECT_EQ(p.a_spline_control_point(), r.control);
        EXPECT_EQ(p.a_repeated_spline_cp(), r.repeated);
    }
}

// Whichever of the point and its spline goes first, the other forgets it.
TEST_F(spline_points, ErasedPointsAndSplinesAreForgotten)
{
    KSV3_g_node& p = node(KSV3_GT_POINT);
    KSV3_g_node& q = node(KSV3_GT_POINT);
    KSV3_spline_g_node_data& spline = curve_through({&p, &q});
    p.erase();
    EXPECT_EQ(spline.control_points()[0].point_node, nullptr);
    EXPECT_EQ(spline.control_points()[1].point_node, &q);

    auto own = std::make_unique<KSV3_spline_g_node_data>(&q, 1e-8, nullptr);
    q.add_associated_spline(own.get());
    EXPECT_EQ(entries(q), 2);
    own.reset();
    EXPECT_EQ(entries(q), 1);
}

TEST_F(spline_points, InterpolationVectorPointIsAFixedSystemPointOfACondition)
{
    KSV3_g_node& p = node(KSV3_GT_POINT);
    KSV3_g_node& curve = node(KSV3_GT_SPLINE_CURVE);
    bond(p, curve, COINCIDENT);
    KSV3_interp_condition condition;
    condition.type = KSV3_BS_ITYPE_COI;
    condition.point_node = &p;
    curve.spline_g_node()->conditions().push_back(condition);
    p.set_fixed_status(KSV3_FT_HOST_FIXED);
    EXPECT_FALSE(p.a_spline_interpolation_vector_point()) << "not in a system";
    p.set_system(true);
    EXPECT_TRUE(p.a_spline_interpolation_vector_point());
    curve.spline_g_node()->conditions()[0].type = KSV3_BS_ITYPE_G_COI;
    EXPECT_FALSE(p.a_spline_interpolation_vector_point()) << "a condition of another kind";
    curve.spline_g_node()->conditions()[0].type = KSV3_BS_ITYPE_COI;
    p.set_fixed_status(KSV3_FT_FREE);
    EXPECT_FALSE(p.a_spline_interpolation_vector_point()) << "not fixed";
}

TEST_F(spline_points, EquivalentControlPointThroughSameCentreBonds)
{
    KSV3_g_node& cp = node(KSV3_GT_POINT);
    KSV3_g_node& same = node(KSV3_GT_POINT);
    KSV3_g_node& apart = node(KSV3_GT_POINT);
    curve_through({&cp});
    EXPECT_FALSE(same.an_equivalent_spline_control_point());
    concentric(same, cp);
    EXPECT_TRUE(same.an_equivalent_spline_control_point());
    EXPECT_TRUE(cp.an_equivalent_spline_control_point());
    EXPECT_FALSE(apart.an_equivalent_spline_control_point());
    KSV3_g_node& line = node(KSV3_GT_LINE);
    concentric(line, cp);
    EXPECT_FALSE(line.an_equivalent_spline_control_point()) << "only points";
}

TEST_F(spline_points, StillInPatternWhileAPatternDimensionIsActive)
{
    KSV3_g_node& p = node(KSV3_GT_POINT);
    KSV3_g_node& q = node(KSV3_GT_POINT);
    bond(p, q, DISTANCE);
    EXPECT_FALSE(p.still_in_pattern());
    KSV3_d_node* patterned = bond(p, q, PATTERNED);
    EXPECT_TRUE(p.still_in_pattern());
    EXPECT_TRUE(q.still_in_pattern());
    patterned->make_passive();
    EXPECT_FALSE(p.still_in_pattern());
}

} // namespace
