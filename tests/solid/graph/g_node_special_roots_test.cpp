#include "../geometry/closed_form_curve.h"
#include "g_node_test_fixture.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/index/s_index_data.h"

#include <cmath>
#include <numbers>

namespace {

// A bond whose acting type, minimum flag and help parameter a test chooses.
class chosen_d_node : public KSV3_d_node {
public:
    using KSV3_d_node::KSV3_d_node;
    dimension_type effective_type() const override { return acting; }
    bool minimum() const override { return is_minimum; }
    bool get_help_parameter(double* parameter) const override
    {
        *parameter = help;
        return true;
    }

    dimension_type acting = DISTANCE;
    bool is_minimum = false;
    double help = 0.0;
};

struct special_roots : graph_test::g_node_fixture {
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    ~special_roots() override { dimensions.erase_list_members(); }

    // The bond from own to a fresh far node, seen from own.
    const KSV3_h_node& bond(KSV3_g_node& own, dimension_type acting, std::uint8_t far_code = 0,
                            bool minimum = false, std::int32_t far_position = 0, double help = 0.0)
    {
        KSV3_g_node& far = node(KSV3_GT_POINT);
        far.set_list_position(far_position);
        auto* d = new chosen_d_node(&globals, &own, &far, &dimensions, DISTANCE);
        d->acting = acting;
        d->is_minimum = minimum;
        d->help = help;
        d->set_end_alias_codes(0, far_code);
        return *d->end_a();
    }
};

// End codes of the far end: 8 presents alias 0, 0 alias 1, 1 alias 2.
constexpr std::uint8_t alias0 = 8;
constexpr std::uint8_t alias1 = 0;
constexpr std::uint8_t alias2 = 1;

TEST_F(special_roots, BondOrderByGeometryType)
{
    struct row {
        std::int32_t own_type;
        dimension_type k1, k2;
        std::uint8_t a1, a2;
        bool m1, m2;
        std::int32_t p1, p2;
        bool expected;
        const char* why;
    };
    const row rows[] = {
        // Circles always reorder, the listed kinds never do.
        {KSV3_GT_CIRCLE, PARALLEL, DISTANCE, alias0, alias0, false, false, 0, 0, true, "circle"},
        {11, DISTANCE, PARALLEL, alias0, alias0, false, false, 0, 1, false, "type 11"},
        {25, DISTANCE, PARALLEL, alias0, alias0, false, false, 0, 1, false, "above 22"},
        // A line compares the kind ranks first (distance 1, parallel 10).
        {KSV3_GT_LINE, DISTANCE, PARALLEL, alias2, alias0, false, false, 5, 1, true, "lower rank first"},
        {KSV3_GT_LINE, PARALLEL, DISTANCE, alias0, alias2, false, false, 1, 5, false, "higher rank first"},
        // Equal ranks: the aliases, then the minimum flags, then the positions.
        {KSV3_GT_LINE, DISTANCE, DISTANCE, alias0, alias2, true, false, 5, 1, true, "lower alias first"},
        {KSV3_GT_LINE, DISTANCE, DISTANCE, alias1, alias1, true, false, 1, 5, false, "minimum first"},
        {KSV3_GT_LINE, DISTANCE, DISTANCE, alias1, alias1, false, true, 5, 1, true, "minimum second"},
        {KSV3_GT_LINE, DISTANCE, DISTANCE, alias1, alias1, true, true, 1, 5, true, "both minimum, positions"},
        {KSV3_GT_LINE, DISTANCE, DISTANCE, alias1, alias1, false, false, 5, 1, false, "later position first"},
        // A directional bond presents alias 4 whatever its end code says.
        {KSV3_GT_LINE, static_cast<dimension_type>(1), static_cast<dimension_type>(1), alias0, alias2, false, false,
         5, 1, false, "directional: positions decide"},
        // A cone compares the aliases before the ranks.
        {KSV3_GT_CONE, DISTANCE, PARALLEL, alias2, alias0, false, false, 1, 5, false, "higher alias first"},
        {KSV3_GT_CONE, PARALLEL, DISTANCE, alias0, alias2, false, false, 5, 1, true, "lower alias first"},
        {KSV3_GT_CONE, DISTANCE, PARALLEL, alias1, alias1, true, false, 1, 5, false, "minimum before rank"},
    };
    for (const row& r : rows) {
        KSV3_g_node& own = node(r.own_type);
        const KSV3_h_node& first = bond(own, r.k1, r.a1, r.m1, r.p1);
        const KSV3_h_node& second = bond(own, r.k2, r.a2, r.m2, r.p2);
        EXPECT_EQ(own.will_change_order(first, second), r.expected) << r.why;
    }
}

TEST_F(special_roots, PointOrderOnCurveTurnsAcrossTheJoin)
{
    const auto circle = [](double t, KSV3_vec_3d* p, KSV3_vec_3d*, KSV3_vec_3d*) {
        if (p != nullptr)
            *p = KSV3_vec_3d(std::cos(t), std::sin(t), 0);
    };
    struct row {
        KSV3_parametric_type range;
        double t1, t2;
        std::int32_t expected;
    };
    const double period = 2 * std::numbers::pi;
    const row rows[] = {
        {KSV3_PARAMETRIC_BOUNDED, 0.5, 6.0, 1},  {KSV3_PARAMETRIC_BOUNDED, 6.0, 0.5, -1},
        {KSV3_PARAMETRIC_PERIODIC, 0.5, 1.0, 1}, {KSV3_PARAMETRIC_PERIODIC, 1.0, 0.5, -1},
        // More than half the period apart: the short way crosses the join.
        {KSV3_PARAMETRIC_PERIODIC, 0.5, 6.0, -1}, {KSV3_PARAMETRIC_PERIODIC, 6.0, 0.5, 1},
    };
    for (const row& r : rows) {
        auto* curve = new KSV3_g_node(&globals, &list);
        auto geometry = std::make_unique<KSV3_geometry>(&globals, nullptr, KSV3_GT_PARAMETRIC_CURVE, nullptr);
        geometry->set_cache(
            std::make_unique<test_support::closed_form_data>(geometry.get(), circle, r.range, 0.0, period));
        curve->set_geometry(std::move(geometry));
        const KSV3_h_node& first = bond(*curve, COINCIDENT, 0, false, 0, r.t1);
        const KSV3_h_node& second = bond(*curve, COINCIDENT, 0, false, 0, r.t2);
        EXPECT_EQ(curve->point_order_on_curve_root(first, second), r.expected) << r.t1 << " " << r.t2;
    }
    // Only curves have a point order.
    KSV3_g_node& line = node(KSV3_GT_LINE);
    EXPECT_EQ(line.point_order_on_curve_root(bond(line, COINCIDENT, 0, false, 0, 0.5),
                                             bond(line, COINCIDENT, 0, false, 0, 0.1)),
              0);
}

TEST_F(special_roots, StoredSingularityIndex)
{
    KSV3_g_node& n = node(KSV3_GT_LINE);
    EXPECT_EQ(n.s_index_data(), nullptr);
    EXPECT_FALSE(n.s_index_is_singular());
    EXPECT_FALSE(n.s_index_singular_but_computable());
    EXPECT_FALSE(n.update_s_index_value(0.5));
    EXPECT_EQ(n.s_index_data(), nullptr); // nothing stored by the update

    const double tiny = 0.1 * globals.resnor();
    n.store_s_index_data(KSV3_s_index_data(KSV3_S_INDEX_CASE_4, tiny));
    EXPECT_TRUE(n.s_index_is_singular());
    // The node keeps its own copy and replaces only the value.
    EXPECT_TRUE(n.update_s_index_value(0.5));
    EXPECT_EQ(n.s_index_data()->value(), 0.5);
    EXPECT_EQ(n.s_index_data()->index_case(), KSV3_S_INDEX_CASE_4);
    EXPECT_FALSE(n.s_index_is_singular());
    // An unresolvable configuration is never called singular.
    n.store_s_index_data(KSV3_s_index_data(KSV3_S_INDEX_CASE_0, tiny));
    EXPECT_FALSE(n.s_index_is_singular());
    n.store_s_index_data(KSV3_s_index_data(KSV3_S_INDEX_CASE_6, 1.0));
    EXPECT_TRUE(n.s_index_singular_but_computable());
    EXPECT_FALSE(n.s_index_is_singular());
}

} // namespace
