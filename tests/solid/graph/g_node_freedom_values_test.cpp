#include "g_node_host_fixture.h"

namespace {

using freedom_values = graph_test::g_node_host_fixture;

TEST_F(freedom_values, SettingAFreedomValueByType)
{
    KSV3_g_node& circle = node_on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE);
    circle.set_internal_freedom_value(true, 3); // a circle has one radius
    EXPECT_DOUBLE_EQ(circle.geometry()->radius(), 3.0);
    EXPECT_DOUBLE_EQ(circle.measured_internal_freedom(0), 3.0);

    KSV3_g_node& torus = node_on(host.add_torus({0, 0, 0}, {0, 0, 1}, 5, 1), KSV3_GT_TORUS);
    torus.set_internal_freedom_value(true, 0.5);
    torus.set_internal_freedom_value(false, 6);
    EXPECT_DOUBLE_EQ(torus.geometry()->minor_radius(), 0.5);
    EXPECT_DOUBLE_EQ(torus.geometry()->major_radius(), 6.0);

    KSV3_g_node& cone = node_on(host.add_cone({0, 0, 0}, {0, 0, 1}, 1, 0.5), KSV3_GT_CONE);
    cone.set_internal_freedom_value(false, 0.25);
    EXPECT_DOUBLE_EQ(cone.geometry()->cone_half_angle(), 0.25);

    KSV3_g_node& point = node_on(host.add_point({1, 2, 3}), KSV3_GT_POINT);
    point.set_internal_freedom_value(false, 9); // nothing to set
    EXPECT_NEAR(length(point.geometry()->value() - KSV3_vec_3d(1, 2, 3)), 0.0, 1e-12);
}

TEST_F(freedom_values, TinyRadiiOfFixedGeometryAreInvalid)
{
    const double tiny = graph_globals.resabs() / 2;
    struct row {
        host::solid_geometry* h;
        std::int32_t type;
        bool fixed, invalid;
    } rows[] = {
        {host.add_sphere({0, 0, 0}, tiny), KSV3_GT_SPHERE, true, true},
        {host.add_sphere({0, 0, 0}, tiny), KSV3_GT_SPHERE, false, false},
        {host.add_sphere({0, 0, 0}, 1), KSV3_GT_SPHERE, true, false},
        {host.add_torus({0, 0, 0}, {0, 0, 1}, 5, tiny), KSV3_GT_TORUS, true, true},
        {host.add_torus({0, 0, 0}, {0, 0, 1}, 5, 1), KSV3_GT_TORUS, true, false},
        {host.add_cone({0, 0, 0}, {0, 0, 1}, tiny, 0.5), KSV3_GT_CONE, true, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << ' ' << r.fixed);
        KSV3_g_node& n = node_on(r.h, r.type);
        if (r.fixed)
            n.fix();
        EXPECT_EQ(n.invalid_internal_freedoms(), r.invalid);
    }
}

} // namespace
