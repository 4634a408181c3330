// Help points, help parameters and parameter nodes through the host.
#include "host/solid_host.h"
#include "solid/api/handle_cast.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/curve_length_d_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/p_node.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// A point at distance 2 from the circle of radius 3 about the z axis; the
// host puts the dimension's point on the circle at (0, 3, 0).
struct circle_model {
    host::solid_host host;
    host::solid_system system{host};
    KSV3_dimension_system* s = system.get();
    host::solid_geometry* circle_geometry = host.add_circle({0, 0, 0}, {0, 0, 1}, 3.0);
    g_node* circle = system.add(circle_geometry);
    g_node* point = system.add(host.add_point({0, 5, 0}));
    g_node* plane = system.add(host.add_plane({0, 0, 0}, {0, 0, 1}));
    host::solid_dimension* distance_host = host.add_dimension(KSV3_DISTANCE, 2.0);
    d_node* distance = nullptr;
    circle_model()
    {
        distance_host->ends.push_back({circle_geometry, KSV3_DIMENSION_TO_EXTERIOR, KSV3_DIM_TO_HELP_POINT, {0, 3, 0}});
        distance = system.add(distance_host, circle, point);
    }
};

} // namespace

// The host's help point comes back as it was given; geometries without an
// application parameter have help parameter 0; null nodes leave the output.
TEST(help_point_enquiries, HostHelpPointAndParameterlessGeometry)
{
    circle_model m;
    ASSERT_NE(m.distance, nullptr);
    double point[3] = {-1, -1, -1};
    KSV3_enquire_help_point(m.s, m.circle, m.distance, point);
    EXPECT_NEAR(point[0], 0.0, 1e-9);
    EXPECT_NEAR(point[1], 3.0, 1e-9);
    EXPECT_NEAR(point[2], 0.0, 1e-9);
    EXPECT_EQ(KSV3_enquire_help_parameter(m.s, m.point, m.distance), 0.0);
    EXPECT_EQ(KSV3_enquire_help_parameter(m.s, m.plane, m.distance), 0.0);
    double u = 7.0;
    double v = 8.0;
    KSV3_enquire_help_parameters(m.s, m.circle, m.distance, &u, &v); // a curve has one parameter
    EXPECT_EQ(u, 7.0);
    EXPECT_EQ(v, 8.0);
    double untouched[3] = {4, 5, 6};
    KSV3_enquire_help_point(m.s, nullptr, m.distance, untouched);
    EXPECT_EQ(untouched[0], 4.0);
}

// A parameter node is made on the dimension's end at a curve with a
// parameter (an ellipse), once; a geometry that is no end of the dimension
// gets none.
TEST(help_point_enquiries, ParameterNodeOnAnEnd)
{
    circle_model m;
    host::solid_geometry* ellipse_geometry = m.host.add_ellipse({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 4.0, 2.0);
    g_node* ellipse = m.system.add(ellipse_geometry);
    host::solid_dimension* distance_host = m.host.add_dimension(KSV3_DISTANCE, 1.0);
    distance_host->ends.push_back({ellipse_geometry, KSV3_DIMENSION_TO_EXTERIOR, KSV3_DIM_TO_HELP_POINT, {4, 0, 0}});
    d_node* distance = m.system.add(distance_host, ellipse, m.point);
    ASSERT_NE(distance, nullptr);
    int host_parameter = 0;
    p_node* made = KSV3_parameter_node(m.s, &host_parameter, ellipse, distance);
    ASSERT_NE(made, nullptr);
    auto* node = dynamic_cast<KSV3_p_node*>(reinterpret_cast<KSV3_basic_g_node*>(made));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->application_pointer(), &host_parameter);
    EXPECT_EQ(node->geometry_node(), KSV3_basic_of(ellipse)->gnode());
    EXPECT_EQ(KSV3_parameter_node(m.s, &host_parameter, ellipse, distance), made);
    EXPECT_EQ(KSV3_parameter_node(m.s, &host_parameter, m.plane, distance), nullptr);
    EXPECT_EQ(KSV3_parameter_node(m.s, &host_parameter, ellipse, nullptr), nullptr);
}

// A curve length whose two ends are one parameter node on a closed curve
// measures the whole curve: 2 pi r on a circle of radius 3.
TEST(help_point_enquiries, CurveLengthOfAWholeCircle)
{
    circle_model m;
    KSV3_node_list parameters{"parameters", -1};
    int host_p = 0;
    int host_q = 0;
    KSV3_d_node& distance = *KSV3_dimension_of(m.distance);
    auto* p = new KSV3_p_node(distance.globals(), &host_p, distance.end_a(), &parameters, false);
    auto* q = new KSV3_p_node(distance.globals(), &host_q, distance.end_a(), &parameters, false);
    auto handle = [](KSV3_p_node* node) { return reinterpret_cast<p_node*>(static_cast<KSV3_basic_g_node*>(node)); };
    d_node* length = KSV3_add_dp(m.s, m.host.add_dimension(KSV3_CURVE_LENGTH, 1.0), handle(p), handle(q));
    ASSERT_NE(length, nullptr);
    auto* node = dynamic_cast<KSV3_curve_length_d_node*>(KSV3_dimension_of(length));
    ASSERT_NE(node, nullptr);
    node->set_parameter_nodes(p, p);
    double measured = 0.0;
    ASSERT_EQ(KSV3_measured_value(m.s, length, &measured), KSV3_MEASURED_STATUS_MEASURED);
    EXPECT_NEAR(measured, 2.0 * std::numbers::pi * 3.0, 1e-9);
    double untouched = -1.0;
    EXPECT_EQ(KSV3_measured_value(m.s, m.distance, &untouched), KSV3_MEASURED_STATUS_UNSUPPORTED_TYPE);
    EXPECT_EQ(untouched, -1.0);
    KSV3_erase_d(m.s, length);
    parameters.erase_list_members();
}
