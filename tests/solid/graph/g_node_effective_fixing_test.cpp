#include "g_node_host_fixture.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/d_node.h"
#include "solid/graph/hr_node.h"
#include "solid/graph/r_node.h"

#include <cmath>
#include <vector>

namespace {

struct g_node_effective_fixing : graph_test::g_node_host_fixture {
    ~g_node_effective_fixing() override
    {
        for (KSV3_hr_node* link : links)
            link->erase();
        dimensions.erase_list_members();
        values.erase_list_members();
    }

    KSV3_g_node& point(double x, double y = 0.0, double z = 0.0)
    {
        return node_on(host.add_point({x, y, z}), KSV3_GT_POINT);
    }
    KSV3_d_node& identity(KSV3_g_node& first, KSV3_g_node& second)
    {
        auto* d = new KSV3_d_node(&graph_globals, &first, &second, &dimensions, COINCIDENT);
        d->set_identity();
        d->fake_same_centre();
        return *d;
    }

    KSV3_r_node& value_node(KSV3_g_node& on, dimension_type type, double value, bool rigid)
    {
        auto* r = new KSV3_r_node(&graph_globals, &values, nullptr, &on, type, value, rigid);
        links.push_back(new KSV3_hr_node(r, &on));
        return *r;
    }

    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_v_node_list values{"radius_list", &partition};
    std::vector<KSV3_hr_node*> links; // owned here: value nodes do not own their links yet
};

TEST_F(g_node_effective_fixing, FixedSetEndsTheIdentityChain)
{
    KSV3_g_node& a = point(0);
    KSV3_g_node& b = point(0);
    KSV3_g_node& c = point(0);
    KSV3_g_node& far = point(4);
    identity(a, b);
    identity(b, c);
    new KSV3_d_node(&graph_globals, &a, &far, &dimensions, DISTANCE); // not an identity
    far.fix();
    EXPECT_EQ(a.fixed_set(false, nullptr), nullptr);

    c.set_fixed_status(KSV3_FT_FIXED_DRAGGED);
    EXPECT_EQ(a.fixed_set(false, nullptr), &c);
    EXPECT_EQ(a.fixed_set(false, nullptr), &c); // the visit marks were cleared
    EXPECT_EQ(a.fixed_set(true, nullptr), nullptr); // dragged does not count
    EXPECT_EQ(a.fixed_set(false, &b), nullptr);     // the chain runs through b
    c.set_fixed_status(KSV3_FT_HOST_FIXED);
    EXPECT_EQ(a.fixed_set(true, nullptr), &c);
    EXPECT_EQ(c.fixed_set(true, nullptr), &c); // a fixed node answers itself
}

TEST_F(g_node_effective_fixing, MatchesTheFirstFittingFixedNode)
{
    KSV3_g_node& line = node_on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    KSV3_g_node& across = node_on(host.add_line({0, 0, 0}, {0, 1, 0}), KSV3_GT_LINE);
    KSV3_g_node& beside = node_on(host.add_line({0, 5, 0}, {-1, 0, 0}), KSV3_GT_LINE);
    KSV3_g_node& on = node_on(host.add_line({3, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    // A stack is walked from its latest entry.
    KSV3_g_node_stack fixed;
    for (KSV3_g_node* n : {&on, &beside, &across})
        fixed.push(n);
    KSV3_g_node* out = &line;
    EXPECT_TRUE(line.parallel_to_fixed(fixed, out));
    EXPECT_EQ(out, &beside);
    EXPECT_TRUE(line.same_identical_as_fixed(fixed, out));
    EXPECT_EQ(out, &on);

    KSV3_g_node& centre = point(1, 2, 3);
    KSV3_g_node& circle = node_on(host.add_circle({1, 2, 3}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    KSV3_g_node& elsewhere = point(0, 0, 0);
    KSV3_g_node_stack points;
    points.push(&centre);
    points.push(nullptr); // the walk ends at a null entry
    points.push(&elsewhere);
    EXPECT_FALSE(centre.same_as_fixed(points, out));
    EXPECT_EQ(out, nullptr);
    KSV3_g_node_stack centres;
    centres.push(&centre);
    centres.push(&elsewhere);
    KSV3_g_node& twin = point(1, 2, 3);
    EXPECT_TRUE(twin.same_as_fixed(centres, out));
    EXPECT_EQ(out, &centre);
    // A circle and a point share a centre but not a kind.
    EXPECT_FALSE(circle.same_as_fixed(centres, out));
}

TEST_F(g_node_effective_fixing, EffectivelyFixedCircleGoesBackToItsStoredPlace)
{
    KSV3_g_node& circle = node_on(host.add_circle({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    circle.geometry()->set_transform(shift(1, 2, 3));
    circle.compute_effectively_fixed(); // nothing stored: nothing moves
    EXPECT_NEAR(length(circle.geometry()->value() - KSV3_vec_3d(1, 2, 3)), 0.0, 1e-12);

    circle.store_effectively_fixed_position();
    ASSERT_NE(circle.effectively_fixed_geometry(), nullptr);
    KSV3_transform_3d turned;
    turned.set_rotation(&graph_globals, KSV3_vec_3d(0), x_dir(), y_dir());
    turned.set_translation(KSV3_vec_3d(-4, 0, 1));
    circle.geometry()->set_transform(turned);
    circle.geometry()->set_internal_freedom(0, 2.5);
    circle.compute_effectively_fixed();
    EXPECT_NEAR(circle.geometry()->radius(), 2.0, 1e-12);
    EXPECT_NEAR(length(circle.geometry()->value() - KSV3_vec_3d(1, 2, 3)), 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(circle.geometry()->direction().vec_3d().z), 1.0, 1e-9);
}

TEST_F(g_node_effective_fixing, RigidToFixedNeedsAnAccurateUnmovedWellDefinedNode)
{
    struct rigid_case {
        const char* what;
        KSV3_node_status status;
        KSV3_compute_accuracy jiggled_accuracy;
        double dimension_jiggle; // shift of the jiggled-dimension solution
        bool expected;
    };
    const rigid_case cases[] = {
        {"rigid", KSV3_NS_WELL_DEFINED, 2, 0.0, true},
        {"under-defined", KSV3_NS_UNDER_DEFINED, 2, 0.0, false},
        {"inaccurate jiggle", KSV3_NS_WELL_DEFINED, 1, 0.0, false},
        {"moves with its dimensions", KSV3_NS_WELL_DEFINED, 2, 0.5, false},
    };
    for (const rigid_case& c : cases) {
        SCOPED_TRACE(c.what);
        KSV3_g_node& p = point(1, 1, 1);
        for (const KSV3_at_status at : {KSV3_AT_STATUS_1, KSV3_AT_STATUS_3, KSV3_AT_STATUS_4}) {
            graph_globals.set_apply_transforms(at);
            p.set_compute_accuracy(at == KSV3_AT_STATUS_3 ? c.jiggled_accuracy : 2);
        }
        graph_globals.set_apply_transforms(KSV3_AT_STATUS_1);
        move(p, KSV3_AT_STATUS_4, shift(c.dimension_jiggle));
        p.set_status(c.status);
        EXPECT_EQ(p.rigid_to_fixed(), c.expected);
    }
}

TEST_F(g_node_effective_fixing, OutsideASetNothingIsPassiveInIt)
{
    KSV3_g_node& p = point(0);
    EXPECT_FALSE(p.passive_in_set());
    EXPECT_FALSE(p.effectively_passive_in_set());
    EXPECT_FALSE(p.rigid()); // a host point whose host says nothing of rigidity
    EXPECT_FALSE(p.effectively_rigid());
}

TEST_F(g_node_effective_fixing, SplittableLeavesWholeKindsAndDependeesWhole)
{
    struct split_case {
        const char* what;
        KSV3_geometry_type type;
        dimension_type bond; // to a second point, DISTANCE for an ordinary bond
        bool dependee;       // the node is the second end of the bond
        bool expected;
    };
    const split_case cases[] = {
        {"free point", KSV3_GT_POINT, DISTANCE, false, true},
        {"circle", KSV3_GT_CIRCLE, DISTANCE, false, false},
        {"cone", KSV3_GT_CONE, DISTANCE, false, false},
        {"spline curve", KSV3_GT_SPLINE_CURVE, DISTANCE, false, false},
        {"relative transform", KSV3_GT_RELATIVE_TRANSFORM, DISTANCE, false, false},
        {"held by a rigidity", KSV3_GT_POINT, RIGIDITY, false, false},
        {"what a geometry depends on", KSV3_GT_POINT, DEPENDENCE, true, false},
        {"a dependent geometry", KSV3_GT_LINE, DEPENDENCE, false, false},
    };
    for (const split_case& c : cases) {
        SCOPED_TRACE(c.what);
        KSV3_g_node& n = point(0);
        KSV3_g_node& other = point(1);
        if (c.dependee)
            new KSV3_d_node(&graph_globals, &other, &n, &dimensions, c.bond);
        else
            new KSV3_d_node(&graph_globals, &n, &other, &dimensions, c.bond);
        n.set_geometry_type(c.type);
        EXPECT_EQ(n.splittable(), c.expected);
        dimensions.erase_list_members();
    }
}

TEST_F(g_node_effective_fixing, FixedValueRadiusComesFromARigidValueNode)
{
    KSV3_g_node& circle = node_on(host.add_circle({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    double value = -1.0;
    EXPECT_FALSE(circle.fixed_value_radius(value, RADIUS));
    value_node(circle, RADIUS, 3.0, false); // not rigid: fixes nothing
    value_node(circle, MINOR_RADIUS, 4.0, true); // another type
    EXPECT_FALSE(circle.fixed_value_radius(value, RADIUS));
    KSV3_r_node& fixing = value_node(circle, RADIUS, 5.0, true);
    EXPECT_TRUE(circle.fixed_value_radius(value, RADIUS));
    EXPECT_DOUBLE_EQ(value, 5.0);
    // An over-defined node of the type stops the walk with nothing fixed.
    fixing.set_status(static_cast<KSV3_node_status>(4));
    EXPECT_FALSE(circle.fixed_value_radius(value, RADIUS));
}

} // namespace
