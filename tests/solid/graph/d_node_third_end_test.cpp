// The third end of a dimension node follows what the host's dimension asks
// for: an angle's axis, a distance directed parallel to a geometry.

#include "g_node_test_fixture.h"
#include "solid/geometry/application_frustum.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"

#include <gtest/gtest.h>

namespace {

// What the test's host answers for its one dimension.
struct host_dimension {
    KSV3_d_type type = KSV3_ANGLE;
    KSV3_g_node* axis = nullptr;
    KSV3_directed_type directed = KSV3_NOT_DIRECTED;
    KSV3_g_node* direction_node = nullptr;
};
host_dimension* current = nullptr;

KSV3_d_type host_type(void*)
{
    return current->type;
}
KSV3_g_node* host_axis(void*)
{
    return current->axis;
}
KSV3_directed_type host_directed(void*, double direction[3], KSV3_g_node** node)
{
    direction[0] = 0.0;
    direction[1] = 0.0;
    direction[2] = 1.0;
    *node = current->direction_node;
    return current->directed;
}

struct third_end : graph_test::g_node_fixture {
    third_end()
    {
        current = &host;
        table.dimension_type = &host_type;
        table.angle_axis = &host_axis;
        table.directed_distance = &host_directed;
        frustum.set_functions(&table);
    }
    ~third_end() override
    {
        dimensions.erase_list_members();
        current = nullptr;
    }
    KSV3_d_node* dimension(dimension_type type)
    {
        auto* d = new KSV3_d_node(&globals, &node(1), &node(1), &dimensions, type);
        d->make_dimension_data(&host, type, &frustum);
        return d;
    }

    host_dimension host;
    KSV3_frustum_functions table{};
    int application = 0;
    int system = 0;
    KSV3_application_frustum frustum{&globals, &application, &system};
    KSV3_v_node_list dimensions{"dimension_list", &partition};
};

TEST_F(third_end, AnAngleFollowsItsAxis)
{
    KSV3_g_node& axis = node(1);
    KSV3_g_node& other_axis = node(1);
    KSV3_d_node* angle = dimension(ANGLE);
    host.axis = &axis;
    angle->verify_h3_node();
    ASSERT_NE(angle->h3_node(), nullptr);
    EXPECT_EQ(angle->third_node(), &axis);
    KSV3_hx_node* first_link = angle->h3_node();
    angle->verify_h3_node();
    EXPECT_EQ(angle->h3_node(), first_link) << "an unchanged axis keeps its link";

    host.axis = &other_axis;
    angle->verify_h3_node();
    EXPECT_EQ(angle->third_node(), &other_axis);

    host.axis = nullptr;
    angle->verify_h3_node();
    EXPECT_EQ(angle->h3_node(), nullptr) << "no axis: the link goes";
}

TEST_F(third_end, APlanarAngleOrAnIgnoredAngleHasNoAxisFromTheHost)
{
    KSV3_g_node& axis = node(1);
    host.axis = &axis;
    KSV3_d_node* angle = dimension(ANGLE);
    host.type = KSV3_ANGLE_PLANAR;
    angle->create_h3_node(&node(1));
    angle->verify_h3_node();
    EXPECT_EQ(angle->h3_node(), nullptr) << "a planar angle's axis is not the host's";

    host.type = KSV3_ANGLE;
    KSV3_g_node& kept = node(1);
    angle->create_h3_node(&kept);
    angle->set_ignore(true);
    angle->verify_h3_node();
    EXPECT_EQ(angle->third_node(), &kept) << "an ignored angle keeps its third end";
}

TEST_F(third_end, ADistanceTakesOnlyAGeometryDirection)
{
    KSV3_g_node& direction = node(1);
    KSV3_g_node& kept = node(1);
    host.type = KSV3_DISTANCE;
    host.direction_node = &direction;
    KSV3_d_node* distance = dimension(DISTANCE);

    struct row {
        KSV3_directed_type directed;
        KSV3_basic_g_node* third;
    };
    const row rows[] = {{KSV3_NOT_DIRECTED, &kept}, {KSV3_FIXED_DIRECTION, &kept}, {KSV3_PARALLEL_TO_GEOM, &direction}};
    for (const row& r : rows) {
        distance->create_h3_node(&kept);
        host.directed = r.directed;
        distance->verify_h3_node();
        EXPECT_EQ(distance->third_node(), r.third) << r.directed;
    }

    KSV3_d_node* radius = dimension(RADIUS);
    radius->create_h3_node(&kept);
    radius->verify_h3_node();
    EXPECT_EQ(radius->third_node(), &kept) << "neither an angle nor a distance";
}

// Set membership of a directed distance counts its direction geometry, and an
// angle about an axis is split off only when its ends lie in two sets.
TEST_F(third_end, DirectionAndAxisDecideSetMembership)
{
    auto* set = new KSV3_set_g_node(&globals, &list);
    auto* other_set = new KSV3_set_g_node(&globals, &list);
    KSV3_g_node& a = node(1);
    KSV3_g_node& b = node(1);
    KSV3_g_node& direction = node(1);
    a.join_set(set);
    b.join_set(set);
    host.type = KSV3_DISTANCE;
    auto* distance = new KSV3_d_node(&globals, &a, &b, &dimensions, DISTANCE);
    distance->make_dimension_data(&host, DISTANCE, &frustum);
    host.direction_node = &direction;

    const struct {
        const char* what;
        KSV3_directed_type directed;
        KSV3_set_g_node* direction_set;
        bool inside;
    } rows[] = {
        {"not directed", KSV3_NOT_DIRECTED, nullptr, true},
        {"fixed direction", KSV3_FIXED_DIRECTION, set, false},
        {"along a geometry of the set", KSV3_PARALLEL_TO_GEOM, set, true},
        {"along a geometry of another set", KSV3_PARALLEL_TO_GEOM, other_set, false},
        {"along a geometry in no set", KSV3_PARALLEL_TO_GEOM, nullptr, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        host.directed = r.directed;
        direction.join_set(r.direction_set);
        KSV3_set_g_node* expected = r.inside ? set : nullptr;
        EXPECT_EQ(distance->still_inside_set(), expected);
        EXPECT_EQ(distance->was_inside_set(), expected);
    }

    host.type = KSV3_ANGLE;
    host.directed = KSV3_NOT_DIRECTED;
    KSV3_g_node& c = node(1);
    c.join_set(other_set);
    auto* angle = new KSV3_d_node(&globals, &a, &c, &dimensions, ANGLE);
    angle->make_dimension_data(&host, ANGLE, &frustum);
    EXPECT_TRUE(angle->should_be_split()) << "no axis";
    host.axis = &direction;
    EXPECT_TRUE(angle->should_be_split()) << "ends in two sets";
    c.join_set(set);
    EXPECT_EQ(angle->still_inside_set(), set);
    EXPECT_FALSE(angle->should_be_split()) << "inside one set";
    c.leave_set();
    EXPECT_TRUE(angle->should_be_split()) << "an end the set let go of";
}

} // namespace
