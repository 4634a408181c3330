#include "solid/geometry/parametric_curve_geom.h"

#include "expect_vec.h"
#include "geometry_test_globals.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type_tables.h"
#include "solid/geometry/jiggled_parametric.h"
#include "solid/geometry/parameters.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/journal/call_back_enums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// The helix P(t) = (cos t, sin t, t / 2) on [0, 4] as the host gives it,
// with what the cache asked of it.
struct helix_host {
    KSV3_parametric_type type = KSV3_PARAMETRIC_BOUNDED;
    double lower = 0.0;
    double upper = 4.0;
    std::vector<double> discontinuities;
    bool planar = false;
    std::vector<double> evaluated;
    std::vector<int> discon_data;
};
helix_host host;

KSV3_vec_3d helix(double t)
{
    return {std::cos(t), std::sin(t), t / 2};
}
KSV3_vec_3d helix_first(double t)
{
    return {-std::sin(t), std::cos(t), 0.5};
}
KSV3_vec_3d helix_second(double t)
{
    return {-std::cos(t), -std::sin(t), 0.0};
}
void put(const KSV3_vec_3d& v, double* out)
{
    if (out != nullptr) {
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
    }
}

KSV3_frustum_functions helix_table()
{
    KSV3_frustum_functions table{};
    table.parametric_curve_limits = [](double* lower, double* upper, void*) {
        *lower = host.lower;
        *upper = host.upper;
        return host.type;
    };
    table.parametric_curve_evaluator = [](double point[3], double first[3], double second[3], void*, double t) {
        host.evaluated.push_back(t);
        put(helix(t), point);
        put(helix_first(t), first);
        put(helix_second(t), second);
    };
    table.pcurve_n_discons = [](void*) { return static_cast<int>(host.discontinuities.size()); };
    table.pcurve_discon_values = [](void*, double* values) {
        for (std::size_t i = 0; i < host.discontinuities.size(); ++i)
            values[i] = host.discontinuities[i];
    };
    table.pcurve_discon_data = [](double point[3], double first[3], double second[3], void*, int discontinuity,
                                  double t, KSV3_discontinuity_side) {
        host.discon_data.push_back(discontinuity);
        put(helix(t), point);
        put(helix_first(t), first);
        put(helix_second(t), second);
    };
    table.parametric_curve_planar = [](double point[3], double normal[3], void*) {
        if (!host.planar)
            return KSV3_PCURVE_NON_PLANAR;
        put(KSV3_vec_3d(1, 2, 3), point);
        put(KSV3_vec_3d(0, 0, 2), normal);
        return KSV3_PCURVE_PLANAR;
    };
    return table;
}

struct parametric_curve_fixture : ::testing::Test {
    parametric_curve_fixture()
    {
        host = helix_host();
        frustum.set_functions(&table);
    }
    // A curve geometry on the host, read once; the host's record starts empty.
    std::unique_ptr<KSV3_geometry> curve()
    {
        auto g = std::make_unique<KSV3_geometry>(&globals, reinterpret_cast<KSV3_application_geometry*>(&host_curve),
                                                 KSV3_GT_PARAMETRIC_CURVE, &frustum);
        g->cache()->update_cache(false, false);
        host.evaluated.clear();
        return g;
    }
    KSV3_vec_3d point_at(KSV3_geometry& g, double t)
    {
        KSV3_vec_3d p(0);
        g.cache()->parametric_curve_evaluator(t, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, false);
        return p;
    }

    test_support::geometry_globals globals;
    int application = 0;
    int host_curve = 0;
    KSV3_frustum_functions table = helix_table();
    KSV3_application_frustum frustum{&globals, &application, nullptr};
};

TEST_F(parametric_curve_fixture, UpdateReadsLimitsAndServesThemWithoutTheHost)
{
    const auto g = curve();
    KSV3_i_geom_data* cache = g->cache();
    ASSERT_NE(dynamic_cast<KSV3_parametric_curve_geom*>(cache), nullptr);
    double lower = -1;
    double upper = -1;
    EXPECT_EQ(cache->parametric_curve_limits(&lower, &upper), KSV3_PARAMETRIC_BOUNDED);
    EXPECT_EQ(lower, 0.0);
    EXPECT_EQ(upper, 4.0);
    EXPECT_FALSE(cache->periodic());
    ASSERT_NE(cache->discons(), nullptr);
    EXPECT_EQ(cache->discons()->count(), 0);

    struct row {
        double t, at;
    } rows[] = {{0.0, 0.0}, {4.0, 4.0}, {-1.0, 0.0}, {9.0, 4.0}}; // outside the bounded range: clamped
    for (const row& r : rows) {
        SCOPED_TRACE(r.t);
        KSV3_vec_3d p(0);
        KSV3_vec_3d d1(0);
        KSV3_vec_3d d2(0);
        cache->parametric_curve_evaluator(r.t, &p, &d1, &d2, nullptr, KSV3_DS_NO_DISCONTINUITY, false);
        test_support::expect_vec(p, helix(r.at), 1e-15);
        test_support::expect_vec(d1, helix_first(r.at), 1e-15);
        test_support::expect_vec(d2, helix_second(r.at), 1e-15);
    }
    EXPECT_TRUE(host.evaluated.empty()) << "the limits never reach the host";
}

// Limits are read only when both are wanted, so that an immutable cache
// keeps its own; the planarity is always asked, the plane set only when given.
TEST_F(parametric_curve_fixture, FrustumCurveDataReadsLimitsOnlyWhenBothAreWanted)
{
    host.planar = true;
    host.type = KSV3_PARAMETRIC_PERIODIC;
    int ag = 0;
    KSV3_parametric_type type = KSV3_PARAMETRIC_BOUNDED;
    double lower = 7;
    double upper = 8;
    KSV3_pcurve_type planarity = KSV3_PCURVE_NON_PLANAR;
    frustum.parametric_curve_data(&type, &lower, nullptr, &planarity, nullptr, &ag);
    EXPECT_EQ(type, KSV3_PARAMETRIC_BOUNDED);
    EXPECT_EQ(lower, 7.0);
    EXPECT_EQ(planarity, KSV3_PCURVE_PLANAR);

    KSV3_pla_3d plane;
    frustum.parametric_curve_data(&type, &lower, &upper, &planarity, &plane, &ag);
    EXPECT_EQ(type, KSV3_PARAMETRIC_PERIODIC);
    EXPECT_EQ(lower, 0.0);
    EXPECT_EQ(upper, 4.0);
    test_support::expect_vec(plane.point(), KSV3_vec_3d(1, 2, 3), 0.0);
    test_support::expect_vec(plane.dir()->vec_3d(), KSV3_vec_3d(0, 0, 1), 1e-15);
}

TEST_F(parametric_curve_fixture, RingKeepsTheLastTenEvaluations)
{
    const auto g = curve();
    for (int i = 1; i <= 11; ++i)
        test_support::expect_vec(point_at(*g, 0.3 * i), helix(0.3 * i), 1e-15);
    ASSERT_EQ(host.evaluated.size(), 11u);
    // The eleventh replaced the first; the second to the eleventh are held.
    for (int i = 2; i <= 11; ++i)
        test_support::expect_vec(point_at(*g, 0.3 * i), helix(0.3 * i), 1e-15);
    EXPECT_EQ(host.evaluated.size(), 11u);
    // Asking the first again goes to the host and replaces the second.
    test_support::expect_vec(point_at(*g, 0.3), helix(0.3), 1e-15);
    EXPECT_EQ(host.evaluated.size(), 12u);
    point_at(*g, 0.3 * 3);
    EXPECT_EQ(host.evaluated.size(), 12u);
    point_at(*g, 0.3 * 2);
    EXPECT_EQ(host.evaluated.size(), 13u);

    // An update empties the ring.
    g->cache()->update_cache(false, false);
    host.evaluated.clear();
    point_at(*g, 0.9);
    EXPECT_EQ(host.evaluated.size(), 1u);
}

TEST_F(parametric_curve_fixture, DisabledCacheAsksTheHostEveryTime)
{
    const auto g = curve();
    g->cache()->disable_cache();
    for (int i = 0; i < 3; ++i) {
        point_at(*g, 1.5);
        point_at(*g, 0.0); // even a limit
    }
    EXPECT_EQ(host.evaluated.size(), 6u);
    // Re-enabled by an update, the ring filled while disabled is gone.
    g->cache()->update_cache(false, false);
    host.evaluated.clear();
    point_at(*g, 1.5);
    point_at(*g, 1.5);
    EXPECT_EQ(host.evaluated.size(), 1u);
}

TEST_F(parametric_curve_fixture, DiscontinuitiesAreAnsweredByTheHostsDisconData)
{
    host.discontinuities = {1.0, 2.5};
    const auto g = curve();
    KSV3_discontinuity_data* discons = g->cache()->discons();
    ASSERT_NE(discons, nullptr);
    ASSERT_EQ(discons->count(), 2);
    EXPECT_EQ(discons->parameters()[1], 2.5);

    KSV3_vec_3d p(0);
    KSV3_vec_3d d1(0);
    g->cache()->parametric_curve_evaluator(2.5, &p, &d1, nullptr, nullptr, KSV3_DS_UPPER, false);
    test_support::expect_vec(p, helix(2.5), 1e-15);
    test_support::expect_vec(d1, helix_first(2.5), 1e-15);
    // Within the parametric accuracy of it too.
    g->cache()->parametric_curve_evaluator(1.0 + 0.5 * g->parametric_accuracy(), &p, nullptr, nullptr, nullptr,
                                           KSV3_DS_LOWER, false);
    ASSERT_EQ(host.discon_data.size(), 2u);
    EXPECT_EQ(host.discon_data[0], 2); // the second, counted from 1 by the host
    EXPECT_EQ(host.discon_data[1], 1);
    EXPECT_TRUE(host.evaluated.empty());
    // Away from it the ordinary evaluator answers.
    point_at(*g, 2.0);
    EXPECT_EQ(host.evaluated.size(), 1u);
}

TEST_F(parametric_curve_fixture, PlanarReportSetsThePlaneAndThePlanarBitOnlyBeforeImmutable)
{
    host.planar = true;
    const auto planar = curve();
    EXPECT_EQ(planar->type_bp(), KSV3_BP_PLANAR_PARAMETRIC_CURVE);
    test_support::expect_vec(planar->cache()->pcurve_plane_point(), KSV3_vec_3d(1, 2, 3), 0.0);
    const KSV3_dir_3d normal = planar->cache()->pcurve_direction();
    test_support::expect_vec(normal.vec_3d(), KSV3_vec_3d(0, 0, 1), 1e-15);
    // Still reported planar: it stays so.
    planar->cache()->update_cache(false, false);
    EXPECT_EQ(planar->type_bp(), KSV3_BP_PLANAR_PARAMETRIC_CURVE);

    host.planar = false;
    const auto skew = curve();
    EXPECT_EQ(skew->type_bp() & KSV3_BP_PLANAR, 0u);
    EXPECT_TRUE(std::isnan(skew->cache()->pcurve_plane_point().x));
    host.planar = true; // a planar report once the cache is immutable
    skew->cache()->update_cache(false, false);
    EXPECT_EQ(skew->type_bp() & KSV3_BP_PLANAR, 0u);
}

TEST_F(parametric_curve_fixture, ThirdDerivativeIsNumerical)
{
    const auto g = curve();
    for (double t : {0.7, 2.0, 3.9}) {
        SCOPED_TRACE(t);
        KSV3_vec_3d third(0);
        g->cache()->parametric_curve_evaluator(t, nullptr, nullptr, nullptr, &third, KSV3_DS_NO_DISCONTINUITY, false);
        test_support::expect_vec(third, KSV3_vec_3d(std::sin(t), -std::cos(t), 0.0), 1e-4);
    }
}

// During jiggled-dimension evaluation a jiggled curve is a small circle in
// its osculating plane touching it at the jiggled parameter c.
TEST_F(parametric_curve_fixture, JiggledCurveIsATinyOsculatingCircle)
{
    const auto g = curve();
    const double c = 1.2;
    KSV3_jiggled_parametric jiggled(g.get(), KSV3_1_parameter(c, KSV3_DS_NO_DISCONTINUITY));
    KSV3_g3_partition_globals* partition = globals.g3_partition_globals();
    partition->set_jig_para_oth(&jiggled);
    globals.set_apply_transforms(KSV3_AT_STATUS_4);
    partition->set_jiggled_evaluation(true);

    const double r = 1e-8 / std::sqrt(1e-11);
    const double w = std::numbers::pi * r / (std::sqrt(1e-11) * 4 * 4.0);
    const KSV3_vec_3d tangent = helix_first(c) / length(helix_first(c));
    const KSV3_vec_3d normal = helix_second(c); // already of unit length
    const KSV3_vec_3d centre = helix(c) - r * normal;
    for (double t : {c, c + 0.001, c - 0.004}) {
        SCOPED_TRACE(t);
        const double theta = (t - c) * w;
        KSV3_vec_3d p(0);
        KSV3_vec_3d d1(0);
        KSV3_vec_3d d2(0);
        g->cache()->parametric_curve_evaluator(t, &p, &d1, &d2, nullptr, KSV3_DS_NO_DISCONTINUITY, true);
        test_support::expect_vec(p, centre + r * (std::cos(theta) * normal + std::sin(theta) * tangent), 1e-14);
        EXPECT_NEAR(distance_to_vec(p, centre), r, 1e-14);
        EXPECT_NEAR(length(d1), w * r, 1e-12);
        EXPECT_NEAR(dot(d1, p - centre), 0.0, 1e-14);
        test_support::expect_vec(d2, -w * w * (p - centre), 1e-9);
    }
    // Without the jiggle flag the curve itself answers.
    test_support::expect_vec(point_at(*g, c + 0.001), helix(c + 0.001), 1e-15);
    // With no jiggled parametric the curve itself answers too.
    partition->set_jig_para_oth(nullptr);
    KSV3_vec_3d p(0);
    g->cache()->parametric_curve_evaluator(c + 0.001, &p, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, true);
    test_support::expect_vec(p, helix(c + 0.001), 1e-15);
}

} // namespace
