#include "geometry_host_fixture.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/transform_3d.h"

#include <vector>

namespace {

// Geometry data that keeps what it is handed and answers distinct values,
// so that a forwarder that drops, swaps or invents an argument shows.
class recording_data : public KSV3_base_geom_data {
public:
    explicit recording_data(KSV3_geometry* g) : KSV3_base_geom_data(g, nullptr) {}
    bool update_cache(bool report_change, bool second) override
    {
        seen_report = report_change;
        seen_second = second;
        return !report_change;
    }
    void update_plane(const KSV3_pla_3d& plane) override { seen_plane = plane; }
    KSV3_transform_3d relative_transform() const override { return own; }
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) override
    {
        *u_type = KSV3_PARAMETRIC_PERIODIC;
        *u_lower = -1.0;
        *u_upper = 2.0;
        *v_type = KSV3_PARAMETRIC_BOUNDED;
        *v_lower = 3.0;
        *v_upper = 7.0;
    }
    void spline_surface_discontinuities(int u_continuity, int v_continuity, int* u_count, int* v_count,
                                        std::vector<double>* u_parameters, std::vector<double>* v_parameters) override
    {
        *u_count = u_continuity;
        *v_count = v_continuity;
        u_parameters->assign(static_cast<std::size_t>(u_continuity), 0.25);
        v_parameters->assign(static_cast<std::size_t>(v_continuity), 0.75);
    }
    double my_weight(int u_index, int v_index) const override { return 10.0 * u_index + v_index; }
    double my_weight(int index) const override { return -index; }
    std::vector<double> knot_vector() const override { return {0, 0, 1, 1}; }

    bool seen_report = false;
    bool seen_second = true;
    KSV3_pla_3d seen_plane;
    KSV3_transform_3d own;
};

struct forwarders_fixture : test_support::geometry_host_fixture {
    forwarders_fixture() : geometry(&globals, nullptr, KSV3_GT_SPLINE_SURFACE, nullptr)
    {
        auto owned = std::make_unique<recording_data>(&geometry);
        data = owned.get();
        geometry.set_cache(std::move(owned));
    }
    KSV3_geometry geometry;
    recording_data* data = nullptr;
};

TEST_F(forwarders_fixture, ArgumentsAndAnswersPassUnchanged)
{
    EXPECT_FALSE(geometry.update_cache(true));
    EXPECT_TRUE(data->seen_report);
    EXPECT_FALSE(data->seen_second);
    EXPECT_TRUE(geometry.update_cache(false));
    EXPECT_FALSE(data->seen_report);

    KSV3_parametric_type ut{}, vt{};
    double ul = 0, uu = 0, vl = 0, vu = 0;
    geometry.uv_limits(&ut, &ul, &uu, &vt, &vl, &vu);
    EXPECT_EQ(ut, KSV3_PARAMETRIC_PERIODIC);
    EXPECT_EQ(vt, KSV3_PARAMETRIC_BOUNDED);
    EXPECT_EQ((std::vector<double>{ul, uu, vl, vu}), (std::vector<double>{-1, 2, 3, 7}));

    int nu = 0, nv = 0;
    std::vector<double> pu, pv;
    geometry.spline_surface_discontinuities(2, 3, &nu, &nv, &pu, &pv);
    EXPECT_EQ(nu, 2);
    EXPECT_EQ(nv, 3);
    EXPECT_EQ(pu, (std::vector<double>{0.25, 0.25}));
    EXPECT_EQ(pv, (std::vector<double>{0.75, 0.75, 0.75}));

    // The two weight forms reach their own data operations.
    EXPECT_EQ(geometry.my_weight(2, 5), 25.0);
    EXPECT_EQ(geometry.my_weight(4), -4.0);
    EXPECT_EQ(geometry.knot_vector(), (std::vector<double>{0, 0, 1, 1}));
}

TEST_F(forwarders_fixture, InitialRelativeTransformIsTheDataOwn)
{
    data->own.set_translation(KSV3_vec_3d(1, 2, 3));
    KSV3_transform_3d moved;
    moved.set_translation(KSV3_vec_3d(10, 0, 0));
    geometry.set_transform(moved);
    const KSV3_vec_3d t = geometry.initial_relative_transform().translation();
    EXPECT_EQ(t.x, 1.0);
    EXPECT_EQ(t.y, 2.0);
    EXPECT_EQ(t.z, 3.0);
}

TEST_F(forwarders_fixture, PlaneUpdateTakesTheGivenPlaneGeometry)
{
    auto plane = on(host.add_plane({0, 0, 4}, {0, 0, 1}), KSV3_GT_PLANE);
    geometry.update_plane(plane.get());
    ASSERT_NE(data->seen_plane.vec(), nullptr);
    EXPECT_NEAR(data->seen_plane.vec()->z, 4.0, 1e-12);
    EXPECT_NEAR(data->seen_plane.dir()->z(), 1.0, 1e-12);
}

TEST_F(forwarders_fixture, HostGeometryForwardsToItsHostData)
{
    host::solid_geometry* h = host.add_point({1, 2, 3});
    auto point = on(h, KSV3_GT_POINT);
    EXPECT_EQ(point->external(), reinterpret_cast<KSV3_application_geometry*>(h));
    EXPECT_FALSE(point->a_copy());
    EXPECT_FALSE(point->an_internal());
    // debug_value is the value: the host's point.
    const KSV3_vec_3d v = point->debug_value();
    EXPECT_EQ((std::vector<double>{v.x, v.y, v.z}), (std::vector<double>{1, 2, 3}));
}

TEST_F(forwarders_fixture, SetTypeLeavesTheTypeBit)
{
    KSV3_geometry g(&globals, nullptr, KSV3_GT_LINE, nullptr);
    EXPECT_EQ(g.identify(), KSV3_GT_LINE);
    g.set_type(KSV3_GT_SPHERE);
    EXPECT_EQ(g.identify(), KSV3_GT_SPHERE);
    EXPECT_EQ(g.type(), KSV3_GT_SPHERE);
    EXPECT_TRUE(g.a_line_or_cylinder());
    EXPECT_TRUE(g.a_curve());
    EXPECT_FALSE(g.a_point_or_sphere());
    EXPECT_FALSE(g.a_surface());
}

} // namespace
