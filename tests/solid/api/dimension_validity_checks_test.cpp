#include "solid/api/dimension_validity_checks.h"

#include "solid/foundation/node_list.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/frustum_functions.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/g_node.h"
#include "solid/journal/call_back_enums.h"
#include "tests/solid/geometry/geometry_test_globals.h"
#include "tests/solid/graph/graph_test_globals.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace {

// What the host answers, the same for every geometry unless the geometry
// is the second one (second_*), and how often it was asked.
struct host_answers {
    KSV3_dimension_to component = KSV3_DIMENSION_TO_EXTERIOR;
    KSV3_help_points point = KSV3_DIM_TO_HELP_POINT;
    KSV3_ellipse_parameter ellipse = KSV3_ELLIPSE_PARAMETER_PARAMETER;
    KSV3_d_type radius_kind = KSV3_RADIUS;
    KSV3_d_type dimension_kind = KSV3_DISTANCE;
    KSV3_g_node* angle_axis = nullptr;
    int component_asked = 0;
    int point_asked = 0;
    int ellipse_asked = 0;
};
host_answers* answers = nullptr;

struct checks_fixture : ::testing::Test {
    checks_fixture()
    {
        answers = &host;
        KSV3_frustum_functions table{};
        table.dimension_to_component = [](void*, void*) {
            ++answers->component_asked;
            return answers->component;
        };
        table.dimension_point = [](double*, void*, void*) {
            ++answers->point_asked;
            return answers->point;
        };
        table.ellipse_dimension_parameter = [](void*, void*, double*) {
            ++answers->ellipse_asked;
            return answers->ellipse;
        };
        table.equal_radius_type = [](void*, void*) { return answers->radius_kind; };
        table.dimension_type = [](void*) { return answers->dimension_kind; };
        table.angle_axis = [](void*) { return answers->angle_axis; };
        frustum.set_functions(&table);
    }
    ~checks_fixture() override { answers = nullptr; }

    KSV3_check_end end(int own, int node_index)
    {
        KSV3_check_end e;
        // Only the node's identity is read: stand-ins will do.
        e.node = reinterpret_cast<const KSV3_g_node*>(&hosts[node_index]);
        e.application_geometry = &hosts[node_index];
        e.frustum = &frustum;
        e.facts.own_type = static_cast<KSV3_geometry_type>(own);
        e.facts.effective_type = e.facts.own_type;
        return e;
    }

    bool pair(KSV3_check_end a, KSV3_check_end b, int kind)
    {
        return KSV3_pair_check(call, a, b, kind, component_a, component_b, radius_a, radius_b);
    }

    host_answers host;
    test_support::geometry_globals globals;
    KSV3_application_frustum frustum{&globals, nullptr, nullptr};
    int dimension = 0;
    KSV3_check_call call{&dimension, &frustum, &frustum, false};
    int hosts[3] = {};
    KSV3_dimension_to component_a{}, component_b{};
    std::int32_t radius_a = -1, radius_b = -1;
};

TEST_F(checks_fixture, ComponentTakesTheDefaultOrTheHostsValidAnswer)
{
    struct row {
        const char* what;
        int kind, own;
        KSV3_dimension_to host_says;
        bool resolved;
        KSV3_dimension_to component;
        int effective;
        bool host_asked;
    };
    const row rows[] = {
        {"point keeps the exterior", KSV3_DISTANCE, KSV3_GT_POINT, KSV3_DIMENSION_TO_AXIS, true,
         KSV3_DIMENSION_TO_EXTERIOR, KSV3_GT_POINT, false},
        {"concentric sphere: centre", KSV3_CONCENTRIC, KSV3_GT_SPHERE, KSV3_DIMENSION_TO_EXTERIOR, true,
         KSV3_DIMENSION_TO_CENTRE_POINT, KSV3_GT_POINT, false},
        {"spine of a torus", KSV3_COINCIDENT_WITH_SPINE, KSV3_GT_TORUS, KSV3_DIMENSION_TO_EXTERIOR, true,
         KSV3_DIMENSION_TO_SPINE, KSV3_GT_CIRCLE, false},
        {"circular pattern: axis", KSV3_DISTANCE, KSV3_GT_CIRCULAR_PATTERN, KSV3_DIMENSION_TO_PLANE, true,
         KSV3_DIMENSION_TO_AXIS, KSV3_GT_LINE, false},
        {"distance to a circle asks: plane", KSV3_DISTANCE, KSV3_GT_CIRCLE, KSV3_DIMENSION_TO_PLANE, true,
         KSV3_DIMENSION_TO_PLANE, KSV3_GT_PLANE, true},
        {"cylinder offers no plane", KSV3_DISTANCE, KSV3_GT_CYLINDER, KSV3_DIMENSION_TO_PLANE, false,
         KSV3_DIMENSION_TO_PLANE, KSV3_GT_CYLINDER, true},
        {"parallel ellipse asks: major axis", KSV3_PARALLEL, KSV3_GT_ELLIPSE, KSV3_DIMENSION_TO_MAJOR_AXIS, true,
         KSV3_DIMENSION_TO_MAJOR_AXIS, KSV3_GT_ELLIPSE, true},
        {"distance refuses a major axis", KSV3_DISTANCE, KSV3_GT_ELLIPSE, KSV3_DIMENSION_TO_MAJOR_AXIS, false,
         KSV3_DIMENSION_TO_MAJOR_AXIS, KSV3_GT_ELLIPSE, true},
    };
    for (const row& r : rows) {
        host.component = r.host_says;
        host.component_asked = 0;
        KSV3_check_end e = end(r.own, 0);
        KSV3_dimension_to component{};
        EXPECT_EQ(KSV3_resolve_component(call, r.kind, e, component), r.resolved) << r.what;
        EXPECT_EQ(component, r.component) << r.what;
        EXPECT_EQ(e.facts.effective_type, r.effective) << r.what;
        EXPECT_EQ(host.component_asked > 0, r.host_asked) << r.what;
    }
}

TEST_F(checks_fixture, InformationCheckReadsTheHostsDimensionPoint)
{
    struct row {
        const char* what;
        int type, kind, other;
        KSV3_ellipse_parameter ellipse;
        KSV3_help_points point;
        bool passes;
        int points_asked;
    };
    const row rows[] = {
        {"point needs nothing", KSV3_GT_POINT, KSV3_DISTANCE, KSV3_GT_LINE, KSV3_ELLIPSE_PARAMETER_PARAMETER,
         static_cast<KSV3_help_points>(9), true, 0},
        {"circle distance: any answer", KSV3_GT_CIRCLE, KSV3_DISTANCE, KSV3_GT_POINT, KSV3_ELLIPSE_PARAMETER_PARAMETER,
         KSV3_DIM_TO_INTERNAL_HELP_POINT, true, 1},
        {"circle distance: out of range", KSV3_GT_CIRCLE, KSV3_DISTANCE, KSV3_GT_POINT,
         KSV3_ELLIPSE_PARAMETER_PARAMETER, static_cast<KSV3_help_points>(4), false, 1},
        {"circle tangent: not the centre", KSV3_GT_CIRCLE, KSV3_TANGENT, KSV3_GT_LINE, KSV3_ELLIPSE_PARAMETER_PARAMETER,
         KSV3_DIM_TO_CENTRE, false, 1},
        {"circle tangent: boundary", KSV3_GT_CIRCLE, KSV3_TANGENT, KSV3_GT_LINE, KSV3_ELLIPSE_PARAMETER_PARAMETER,
         KSV3_DIM_TO_BOUNDARY, true, 1},
        {"ellipse by parameter", KSV3_GT_ELLIPSE, KSV3_DISTANCE, KSV3_GT_POINT, KSV3_ELLIPSE_PARAMETER_PARAMETER,
         KSV3_DIM_TO_BOUNDARY, true, 0},
        {"ellipse by vector: help point", KSV3_GT_ELLIPSE, KSV3_DISTANCE, KSV3_GT_POINT, KSV3_ELLIPSE_PARAMETER_VECTOR,
         KSV3_DIM_TO_HELP_POINT, true, 1},
        {"ellipse by vector: boundary", KSV3_GT_ELLIPSE, KSV3_DISTANCE, KSV3_GT_POINT, KSV3_ELLIPSE_PARAMETER_VECTOR,
         KSV3_DIM_TO_BOUNDARY, false, 1},
        {"ellipse, no answer", KSV3_GT_ELLIPSE, KSV3_DISTANCE, KSV3_GT_POINT, static_cast<KSV3_ellipse_parameter>(5),
         KSV3_DIM_TO_HELP_POINT, false, 1},
    };
    for (const row& r : rows) {
        host.ellipse = r.ellipse;
        host.point = r.point;
        host.point_asked = 0;
        const KSV3_check_end e = end(r.type, 0);
        EXPECT_EQ(KSV3_information_check(call, e, static_cast<KSV3_geometry_type>(r.type),
                                         static_cast<KSV3_geometry_type>(r.other), r.kind),
                  r.passes)
            << r.what;
        EXPECT_EQ(host.point_asked, r.points_asked) << r.what;
    }
}

TEST_F(checks_fixture, AGeometryWithoutItsOwnFrustumIsAnsweredByTheGivenOne)
{
    KSV3_check_end internal = end(KSV3_GT_CIRCLE, 0);
    internal.frustum = nullptr;
    host.point = KSV3_DIM_TO_BOUNDARY;
    EXPECT_TRUE(KSV3_information_check(call, internal, KSV3_GT_CIRCLE, KSV3_GT_POINT, KSV3_DISTANCE));
    EXPECT_EQ(host.point_asked, 1);
}

TEST_F(checks_fixture, PairCheckResolvesThenAppliesTheRulesThenAsksTheHost)
{
    // A point at a distance from the plane of a circle; a line may not be.
    host.component = KSV3_DIMENSION_TO_PLANE;
    EXPECT_TRUE(pair(end(KSV3_GT_CIRCLE, 0), end(KSV3_GT_POINT, 1), KSV3_DISTANCE));
    EXPECT_EQ(component_a, KSV3_DIMENSION_TO_PLANE);
    EXPECT_EQ(component_b, KSV3_DIMENSION_TO_EXTERIOR);
    EXPECT_FALSE(pair(end(KSV3_GT_CIRCLE, 0), end(KSV3_GT_LINE, 1), KSV3_DISTANCE));

    // Tangent: circle on plane passes, line on plane does not.
    host.component = KSV3_DIMENSION_TO_EXTERIOR;
    host.point = KSV3_DIM_TO_BOUNDARY;
    EXPECT_TRUE(pair(end(KSV3_GT_CIRCLE, 0), end(KSV3_GT_PLANE, 1), KSV3_TANGENT));
    EXPECT_FALSE(pair(end(KSV3_GT_LINE, 0), end(KSV3_GT_PLANE, 1), KSV3_TANGENT));
    // The host's centre point is no tangency point of a circle.
    host.point = KSV3_DIM_TO_CENTRE;
    EXPECT_FALSE(pair(end(KSV3_GT_CIRCLE, 0), end(KSV3_GT_PLANE, 1), KSV3_TANGENT));
    // Unless the solver works for the assembly component, which skips the host.
    call.solving_for_vkt = true;
    EXPECT_TRUE(pair(end(KSV3_GT_CIRCLE, 0), end(KSV3_GT_PLANE, 1), KSV3_TANGENT));
    call.solving_for_vkt = false;

    // Components start unresolved for kinds that never resolve them.
    EXPECT_TRUE(pair(end(KSV3_GT_CONE, 0), end(KSV3_GT_CONE, 1), KSV3_EQUAL_HALF_ANGLE));
    EXPECT_EQ(component_a, -1);
    EXPECT_EQ(component_b, -1);
}

TEST_F(checks_fixture, PairCheckRefusesBadEnds)
{
    EXPECT_FALSE(pair(end(KSV3_GT_POINT, 0), end(KSV3_GT_POINT, 0), KSV3_DISTANCE)) << "same node";
    KSV3_check_end no_node = end(KSV3_GT_POINT, 1);
    no_node.node = nullptr;
    EXPECT_FALSE(pair(end(KSV3_GT_POINT, 0), no_node, KSV3_DISTANCE)) << "null node";
    EXPECT_FALSE(pair(end(KSV3_GT_POINT, 0), end(KSV3_GT_SET, 1), KSV3_DISTANCE)) << "not dimensionable";
    EXPECT_FALSE(pair(end(KSV3_GT_POINT, 0), end(KSV3_GT_POINT, 1), 99)) << "unknown kind";
    call.dimension = nullptr;
    EXPECT_FALSE(pair(end(KSV3_GT_POINT, 0), end(KSV3_GT_POINT, 1), KSV3_DISTANCE)) << "null dimension";
}

// A geometry node without a host geometry, however the node class is built.
template <class Node = KSV3_g_node> std::unique_ptr<Node> bare_node(KSV3_ksv3_globals* globals, KSV3_node_list* list)
{
    if constexpr (std::is_constructible_v<Node, KSV3_ksv3_globals*, KSV3_node_list*>)
        return std::make_unique<Node>(globals, list);
    else
        return std::make_unique<Node>();
}

TEST_F(checks_fixture, AngleAxisMustBeDirectional)
{
    std::int32_t counter = 0;
    graph_test::globals node_globals{&counter};
    KSV3_node_list list;
    const std::unique_ptr<KSV3_g_node> axis = bare_node(&node_globals, &list);
    host.angle_axis = axis.get();
    axis->set_geometry(std::make_unique<KSV3_geometry>(&globals, nullptr, KSV3_GT_POINT, nullptr));
    EXPECT_FALSE(pair(end(KSV3_GT_LINE, 0), end(KSV3_GT_PLANE, 1), KSV3_ANGLE));
    axis->set_geometry(std::make_unique<KSV3_geometry>(&globals, nullptr, KSV3_GT_LINE, nullptr));
    EXPECT_TRUE(pair(end(KSV3_GT_LINE, 0), end(KSV3_GT_PLANE, 1), KSV3_ANGLE));
    host.angle_axis = nullptr;
    EXPECT_TRUE(pair(end(KSV3_GT_LINE, 0), end(KSV3_GT_PLANE, 1), KSV3_ANGLE));
}

TEST_F(checks_fixture, EqualRadiusHandsOutTheHostsKinds)
{
    KSV3_check_end torus = end(KSV3_GT_TORUS, 0);
    KSV3_check_end circle = end(KSV3_GT_CIRCLE, 1);
    torus.facts.takes_equal_radius = circle.facts.takes_equal_radius = true;
    // The host's radius answer on a torus means its major radius.
    host.radius_kind = KSV3_RADIUS;
    EXPECT_TRUE(pair(torus, circle, KSV3_EQUAL_RADIUS));
    EXPECT_EQ(radius_a, KSV3_MAJOR_RADIUS);
    EXPECT_EQ(radius_b, KSV3_RADIUS);
    host.radius_kind = KSV3_MINOR_RADIUS;
    EXPECT_TRUE(pair(torus, circle, KSV3_EQUAL_RADIUS));
    EXPECT_EQ(radius_a, KSV3_MINOR_RADIUS);
    host.radius_kind = KSV3_HALF_ANGLE;
    EXPECT_FALSE(pair(torus, circle, KSV3_EQUAL_RADIUS));
    circle.facts.takes_equal_radius = false;
    host.radius_kind = KSV3_RADIUS;
    EXPECT_FALSE(pair(torus, circle, KSV3_EQUAL_RADIUS));
}

TEST_F(checks_fixture, DependencePassesWithoutAskingForPoints)
{
    KSV3_check_end surface = end(KSV3_GT_PARAMETRIC_SURFACE, 0);
    surface.facts.has_parameters = true;
    host.point = static_cast<KSV3_help_points>(7);
    EXPECT_TRUE(pair(surface, end(KSV3_GT_CIRCLE, 1), KSV3_DEPENDENCE));
    EXPECT_EQ(host.point_asked, 0);
}

TEST_F(checks_fixture, ThreeGeometryCheck)
{
    KSV3_check_end a = end(KSV3_GT_POINT, 0), b = end(KSV3_GT_POINT, 1), mid = end(KSV3_GT_POINT, 2);
    EXPECT_TRUE(KSV3_three_check(call, a, b, mid, KSV3_MIDPOINT));
    KSV3_check_end same = end(KSV3_GT_POINT, 0);
    EXPECT_FALSE(KSV3_three_check(call, a, b, same, KSV3_MIDPOINT)) << "reference is an end";
    KSV3_check_end line_mid = end(KSV3_GT_LINE, 2);
    EXPECT_FALSE(KSV3_three_check(call, a, b, line_mid, KSV3_MIDPOINT)) << "reference not a point";

    // A planar angle asks an ellipse for its component with the solver's kind 129.
    KSV3_check_end ellipse = end(KSV3_GT_ELLIPSE, 0), line = end(KSV3_GT_LINE, 1), plane = end(KSV3_GT_PLANE, 2);
    host.component = KSV3_DIMENSION_TO_PLANE;
    host.component_asked = 0;
    EXPECT_TRUE(KSV3_three_check(call, ellipse, line, plane, KSV3_ANGLE_PLANAR));
    EXPECT_EQ(host.component_asked, 1);
    host.component = static_cast<KSV3_dimension_to>(9);
    EXPECT_FALSE(KSV3_three_check(call, ellipse, line, plane, KSV3_ANGLE_PLANAR));
}

TEST_F(checks_fixture, PatternReferenceKindAndRelativeTransforms)
{
    KSV3_dimension_end linear{KSV3_GT_LINEAR_PATTERN, KSV3_GT_LINEAR_PATTERN};
    KSV3_dimension_end circular{KSV3_GT_CIRCULAR_PATTERN, KSV3_GT_CIRCULAR_PATTERN};
    host.dimension_kind = KSV3_EQUAL_RADIUS;
    EXPECT_EQ(KSV3_pattern_reference_kind(&frustum, &dimension, linear, circular), KSV3_EQUAL_RADIUS);
    linear.pattern_reference = circular.pattern_reference = true;
    EXPECT_EQ(KSV3_pattern_reference_kind(&frustum, &dimension, linear, circular), 126);
    KSV3_dimension_end point{KSV3_GT_POINT, KSV3_GT_POINT};
    point.pattern_reference = true;
    EXPECT_EQ(KSV3_pattern_reference_kind(&frustum, &dimension, linear, point), KSV3_EQUAL_RADIUS);

    EXPECT_TRUE(KSV3_relative_transform_check(KSV3_dimension_end{KSV3_GT_CONE, KSV3_GT_CONE}, KSV3_HALF_ANGLE));
    EXPECT_FALSE(KSV3_relative_transform_check(KSV3_dimension_end{KSV3_GT_CONE, KSV3_GT_CONE}, KSV3_RADIUS));
    EXPECT_TRUE(KSV3_relative_transform_check(linear, KSV3_PATTERN_VALUE));
}

} // namespace
