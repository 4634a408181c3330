#include "solid/geometry/geometry.h"

#include "geometry_test_globals.h"
#include "host/solid_host.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/gtype_classes.h"
#include "solid/geometry/superset_geom.h"
#include "solid/foundation/node_list.h"
#include "solid/graph/g_node.h"
#include "tests/solid/graph/graph_test_globals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

KSV3_application_geometry* host_pointer(host::solid_geometry* g)
{
    return reinterpret_cast<KSV3_application_geometry*>(g);
}

struct geometry_fixture : ::testing::Test {
    geometry_fixture() { frustum.set_functions(&table); }
    ~geometry_fixture() override { nodes.erase_list_members(); }

    // A geometry node of the given kind holding new geometry of the given type.
    template <class node_type> node_type& node(std::int32_t type)
    {
        auto* n = new node_type(&graph_globals, &nodes);
        n->set_geometry(std::make_unique<KSV3_geometry>(&globals, nullptr, type, nullptr));
        return *n;
    }

    int identify_calls() const
    {
        int n = 0;
        for (const host::solid_call& call : host.calls())
            n += call.entry == "g_identify";
        return n;
    }

    test_support::geometry_globals globals;
    std::int32_t creation_counter = 0;
    graph_test::globals graph_globals{&creation_counter};
    KSV3_node_list nodes{"nodes", -1};
    int application = 0;
    int system = 0;
    KSV3_frustum_functions table = host::solid_host::geometry_functions();
    KSV3_application_frustum frustum{&globals, &application, &system};
    host::solid_host host;
};

TEST_F(geometry_fixture, TypeIsAskedOfTheHostOnlyWhenNotGiven)
{
    struct row {
        const char* what;
        std::int32_t given;
        std::int32_t type;
        std::int32_t bit;
        int identify_calls;
    } rows[] = {
        {"sphere, to identify", KSV3_GT_TO_IDENTIFY, KSV3_GT_SPHERE, 0x20, 1},
        {"line, to identify", KSV3_GT_TO_IDENTIFY, KSV3_GT_LINE, 0x2, 1},
        {"sphere given as a plane", KSV3_GT_PLANE, KSV3_GT_PLANE, 0x8, 0},
        {"sphere given as a sphere", KSV3_GT_SPHERE, KSV3_GT_SPHERE, 0x20, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        host.clear_calls();
        host::solid_geometry* h = std::string(r.what).starts_with("line") ? host.add_line({0, 0, 0}, {0, 0, 1})
                                                                          : host.add_sphere({1, 2, 3}, 4);
        KSV3_geometry g(&globals, host_pointer(h), r.given, &frustum);
        EXPECT_EQ(g.type(), r.type);
        EXPECT_EQ(g.type_bp(), r.bit);
        EXPECT_EQ(identify_calls(), r.identify_calls);
        ASSERT_NE(g.cache(), nullptr);
        EXPECT_EQ(g.cache()->external(), host_pointer(h));
        EXPECT_EQ(g.frustum(), &frustum);
        EXPECT_EQ(g.current_transformp(), &g);
        EXPECT_FALSE(g.rigidity());
        for (int kind = 0; kind < KSV3_TYPE_CLASS_KINDS; ++kind)
            EXPECT_NE(g.type_classes(kind), nullptr);
    }
}

// The cache is chosen from the type as given, before the host is asked.
TEST_F(geometry_fixture, IdentifiedGeometryKeepsTheNeutralCache)
{
    KSV3_geometry g(&globals, host_pointer(host.add_sphere({0, 0, 0}, 1)), KSV3_GT_TO_IDENTIFY, &frustum);
    EXPECT_EQ(typeid(*g.cache()), typeid(KSV3_base_geom_data));
    EXPECT_EQ(g.cache()->sphere_radius(), 0.0);
}

TEST_F(geometry_fixture, GeometryWithoutHostHasACacheWithoutHostPointer)
{
    KSV3_geometry g(&globals, nullptr, KSV3_GT_TO_IDENTIFY, nullptr);
    EXPECT_EQ(g.type(), KSV3_GT_TO_IDENTIFY);
    EXPECT_EQ(g.type_bp(), 0x1000000);
    ASSERT_NE(g.cache(), nullptr);
    EXPECT_EQ(g.cache()->external(), nullptr);

    KSV3_geometry empty(&globals);
    EXPECT_EQ(empty.cache(), nullptr);
    EXPECT_EQ(empty.type(), KSV3_GT_TO_IDENTIFY);
    EXPECT_EQ(empty.type_bp(), 0x1000000);
    EXPECT_EQ(empty.type_classes(0), nullptr);
}

TEST_F(geometry_fixture, SplineCurvesTakeThePlanarBitWhenDeclaredPlanar)
{
    KSV3_geometry spline(&globals, nullptr, KSV3_GT_SPLINE_CURVE, nullptr);
    KSV3_geometry line(&globals, nullptr, KSV3_GT_LINE, nullptr);
    spline.set_type_planar(true);
    line.set_type_planar(true);
    EXPECT_EQ(spline.type_bp(), 0x20000);
    EXPECT_EQ(line.type_bp(), 0x2);
    spline.set_type_planar(false);
    EXPECT_EQ(spline.type_bp(), 0x200);
}

TEST_F(geometry_fixture, ClassNumbersAndCoplanarDataResetTogether)
{
    KSV3_geometry g(&globals, nullptr, KSV3_GT_POINT, nullptr);
    const std::int32_t classes[] = {4, 5, 6};
    g.set_coplanar_data(3, classes, 9);
    ASSERT_EQ(g.coplanar_class_count(), 3);
    EXPECT_EQ(g.coplanar_classes()[0], 4);
    EXPECT_EQ(g.coplanar_classes()[2], 6);
    EXPECT_EQ(g.coplanar_classes()[3], 0);
    EXPECT_EQ(g.plane_coplanar_class(), 9);
    g.set_identity_class(2);
    g.set_internal_freedom_2_class(7);
    globals.set_tt_type(3);
    g.gtype_classes()->set_point_class(11);
    EXPECT_EQ(g.type_classes(3)->point_class(), 11);
    EXPECT_EQ(g.type_classes(0)->point_class(), 0);

    g.reset_class_numbers();
    EXPECT_EQ(g.coplanar_class_count(), 0);
    EXPECT_EQ(g.coplanar_classes(), nullptr);
    EXPECT_EQ(g.plane_coplanar_class(), 0);
    EXPECT_EQ(g.identity_class(), 0);
    EXPECT_EQ(g.internal_freedom_2_class(), 0);
    EXPECT_EQ(g.type_classes(3)->point_class(), 0);
}

// A member geometry moves with its set's geometry only while the set is
// solved as one rigid body, the node is still in it and sets are not solved
// apart.
TEST_F(geometry_fixture, RigidityFollowsTheSet)
{
    struct row {
        bool in_set, still_in_set, rigid_body, apart, no_set;
        bool rigidity;
    } rows[] = {
        {true, true, true, false, false, true},   {true, true, false, false, false, false},
        {true, true, true, true, false, false},   {true, true, true, false, true, false},
        {true, false, true, false, false, false}, {false, false, false, false, false, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.in_set << r.still_in_set << r.rigid_body << r.apart << r.no_set);
        KSV3_set_g_node& set_node = node<KSV3_set_g_node>(KSV3_GT_SET);
        set_node.set_solved_as_rigid_body(r.rigid_body);
        KSV3_g_node& member = node<KSV3_g_node>(KSV3_GT_POINT);
        if (r.in_set)
            member.join_set(&set_node);
        if (!r.still_in_set)
            member.leave_set();
        globals.g3_partition.set_independent_set_members(r.apart);

        KSV3_geometry& g = *member.geometry();
        EXPECT_EQ(g.my_gnode(), &member);
        g.set_current_transformp_and_rigidity(r.no_set);
        EXPECT_EQ(g.rigidity(), r.rigidity);
        EXPECT_EQ(g.current_transformp(), r.rigidity ? static_cast<KSV3_undoable_transform*>(set_node.geometry())
                                                     : static_cast<KSV3_undoable_transform*>(&g));
        EXPECT_EQ(g.independent_transform(), !r.rigidity);
        EXPECT_EQ(g.my_set(), r.in_set && r.still_in_set ? &set_node : nullptr);
        EXPECT_EQ(g.set(), r.in_set ? &set_node : nullptr);
    }
}

TEST_F(geometry_fixture, SolvedForSnapsFollowsTheSetChain)
{
    KSV3_set_g_node& outer = node<KSV3_set_g_node>(KSV3_GT_SET);
    KSV3_set_g_node& inner = node<KSV3_set_g_node>(KSV3_GT_SET);
    inner.join_set(&outer);
    KSV3_g_node& member = node<KSV3_g_node>(KSV3_GT_POINT);
    member.join_set(&inner);

    EXPECT_FALSE(member.geometry()->solved_for_snaps());
    outer.geometry()->set_solved_for_snaps(true);
    EXPECT_TRUE(member.geometry()->solved_for_snaps());
    EXPECT_TRUE(inner.geometry()->solved_for_snaps());
    outer.geometry()->set_solved_for_snaps(false);
    member.geometry()->set_solved_for_snaps(true);
    EXPECT_TRUE(member.geometry()->solved_for_snaps());
    EXPECT_FALSE(inner.geometry()->solved_for_snaps());
}

TEST_F(geometry_fixture, NewGlobalsReachTheGeometry)
{
    KSV3_geometry g(&globals, nullptr, KSV3_GT_POINT, nullptr);
    test_support::geometry_globals other;
    g.set_globals_from_partition(&other);
    EXPECT_EQ(g.globals(), &other);
}

} // namespace

namespace {

TEST(superset_geom, MembersAreKeptOnceNewestFirstAndTheStackGrows)
{
    test_support::geometry_globals globals;
    KSV3_superset_geom super(&globals);
    EXPECT_TRUE(super.a_superset());
    EXPECT_EQ(super.type(), KSV3_GT_SET);
    EXPECT_EQ(super.type_bp(), 0x100000);

    std::vector<std::unique_ptr<KSV3_geometry>> members;
    for (int i = 0; i < 9; ++i)
        members.push_back(std::make_unique<KSV3_geometry>(&globals));
    for (int i = 0; i < 4; ++i)
        super.add_member(members[static_cast<std::size_t>(i)].get());
    super.add_member(members[1].get()); // already held
    EXPECT_EQ(super.member_count(), 4u);
    EXPECT_TRUE(super.members_inline());

    for (std::size_t i = 4; i < 9; ++i)
        super.add_member(members[i].get());
    super.add_member(members[0].get());
    EXPECT_FALSE(super.members_inline());
    ASSERT_EQ(super.member_count(), 9u);
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(super.member(i), members[8 - i].get()) << i;
}

} // namespace
