// Sampled parametric curve, sweep, spin and parametric surface records of
// the debug transmit file, on closed-form test geometry.

#include "solid/foundation/user_settings.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/g_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/journal/debug_xmt.h"
#include "solid/solve/partition.h"
#include "tests/solid/graph/graph_test_globals.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

void set(KSV3_vec_3d* v, const KSV3_vec_3d& value)
{
    if (v != nullptr)
        *v = value;
}

// The parabola (t, t^2, 0) on [0, 1]; on the lower side of a discontinuity
// it is lifted to z = 1, so the sides can be told apart. As a sweep or spin
// profile it is the same curve; as a surface it is the plane
// (u, v, 0), lifted by 1 on the lower side in u and by 2 on the lower side in v.
class test_data : public KSV3_base_geom_data {
public:
    explicit test_data(KSV3_geometry* g) : KSV3_base_geom_data(g, nullptr) {}
    static KSV3_dir_3d unit(const KSV3_vec_3d& v) { return KSV3_dir_3d(&v); }

    void parametric_curve_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d*,
                                    KSV3_discontinuity_side side, bool) override
    {
        set(p, KSV3_vec_3d(t, t * t, side == KSV3_DS_LOWER ? 1 : 0));
        set(first, KSV3_vec_3d(1, 2 * t, 0));
        set(second, KSV3_vec_3d(0, straight_below_half && t <= 0.5 ? 0 : 2, 0));
    }
    void parametric_discon_data(KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second, int, double t,
                                KSV3_discontinuity_side side) override
    {
        parametric_curve_evaluator(t, p, first, second, nullptr, side, false);
    }
    void sweep_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d*,
                         KSV3_discontinuity_side side, bool, bool) override
    {
        parametric_curve_evaluator(t, p, first, second, nullptr, side, false);
    }
    void spin_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d*,
                        KSV3_discontinuity_side side, bool) override
    {
        parametric_curve_evaluator(t, p, first, second, nullptr, side, false);
    }
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) override
    {
        *lower = 0.0;
        *upper = 1.0;
        return KSV3_PARAMETRIC_BOUNDED;
    }
    KSV3_parametric_type sweep_limits(double* lower, double* upper) override
    {
        return parametric_curve_limits(lower, upper);
    }
    KSV3_parametric_type spin_limits(double* lower, double* upper) override
    {
        return parametric_curve_limits(lower, upper);
    }
    KSV3_dir_3d sweep_direction() const override { return unit(KSV3_vec_3d(0, 0, 1)); }
    KSV3_dir_3d spin_direction() const override { return unit(KSV3_vec_3d(0, 1, 0)); }
    KSV3_vec_3d spin_centre() const override { return KSV3_vec_3d(2, 0, 0); }

    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) override
    {
        *u_type = u_periodic ? KSV3_PARAMETRIC_PERIODIC : KSV3_PARAMETRIC_BOUNDED;
        *u_lower = 0.0;
        *u_upper = 1.0;
        *v_type = KSV3_PARAMETRIC_BOUNDED;
        *v_lower = 0.0;
        *v_upper = 2.0;
    }
    void uv_evaluator(double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                      KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side u_side,
                      KSV3_discontinuity_side v_side, bool, bool) override
    {
        const double lift = (u_side == KSV3_DS_LOWER ? 1 : 0) + (v_side == KSV3_DS_LOWER ? 2 : 0);
        set(p, KSV3_vec_3d(u, v, lift));
        set(du, KSV3_vec_3d(1, 0, 0));
        set(dv, KSV3_vec_3d(0, 1, 0));
        set(duu, KSV3_vec_3d(0, 0, 0));
        set(duv, KSV3_vec_3d(0, 0, 0));
        set(dvv, KSV3_vec_3d(0, 0, 0));
    }
    void parasurface_discon_data(KSV3_vec_3d* p, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                                 KSV3_vec_3d* duv, KSV3_vec_3d* dvv, int, int, double u, double v,
                                 KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side) override
    {
        uv_evaluator(u, v, p, du, dv, duu, duv, dvv, u_side, v_side, false, false);
    }
    KSV3_discontinuity_data* discons() const override { return curve_discontinuities.get(); }
    KSV3_discontinuity_data* my_u_discons() const override { return u_discontinuities.get(); }
    KSV3_discontinuity_data* my_v_discons() const override { return nullptr; }

    std::unique_ptr<KSV3_discontinuity_data> curve_discontinuities;
    std::unique_ptr<KSV3_discontinuity_data> u_discontinuities;
    bool u_periodic = false;
    // The curve claims no curvature up to 0.5.
    bool straight_below_half = false;
};

std::string sample(double t, const KSV3_vec_3d& p, const KSV3_vec_3d& d1, const KSV3_vec_3d& d2)
{
    char text[400];
    std::snprintf(text, sizeof text, " %.16g %.16g %.16g %.16g\n %.16g %.16g %.16g\n %.16g %.16g %.16g\n \n", t, p.x,
                  p.y, p.z, d1.x, d1.y, d1.z, d2.x, d2.y, d2.z);
    return text;
}

// The parabola's sample at t on the side (z = 1 on the lower side).
std::string parabola(double t, double z = 0)
{
    return sample(t, KSV3_vec_3d(t, t * t, z), KSV3_vec_3d(1, 2 * t, 0), KSV3_vec_3d(0, 2, 0));
}

bool ends_with(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string surface_block(double u, double v, double lift)
{
    char text[400];
    std::snprintf(text, sizeof text,
                  " U   %.16g \n V   %.16g \n Q   %.16g %.16g %.16g \n QU  1 0 0 \n QV  0 1 0 \n QUU 0 0 0 \n"
                  " QUV 0 0 0 \n QVV 0 0 0 \n \n",
                  u, v, u, v, lift);
    return text;
}

struct sampled_records : ::testing::Test {
    sampled_records()
    {
        graph_globals.set_apply_transforms(KSV3_AT_STATUS_1);
        KSV3_user_settings settings;
        EXPECT_EQ(settings.set_application_data_checking(KSV3_DATA_CHECKING_OFF), KSV3_OUTCOME_SUCCEEDED);
        graph_globals.partition.set_user_settings(settings);
    }
    ~sampled_records() override { list.erase_list_members(); }

    KSV3_g_node& node_of(std::int32_t type)
    {
        auto g = std::make_unique<KSV3_geometry>(&graph_globals, nullptr, type, nullptr);
        auto owned = std::make_unique<test_data>(g.get());
        data = owned.get();
        g->set_cache(std::move(owned));
        return *new KSV3_g_node(&graph_globals, &list, std::move(g));
    }
    // A discontinuity at 0.5 of [0, 1].
    std::unique_ptr<KSV3_discontinuity_data> half(KSV3_g_node& n)
    {
        const double at = 0.5;
        return std::make_unique<KSV3_discontinuity_data>(n.geometry(), KSV3_PARAMETRIC_BOUNDED, 1, &at, 1.0, 0.0,
                                                         1e-12);
    }
    static std::string pointer(const void* p)
    {
        char text[40];
        std::snprintf(text, sizeof text, "%%%016" PRIXPTR, reinterpret_cast<std::uintptr_t>(p));
        return text;
    }
    std::string body(KSV3_g_node& n, std::int32_t position)
    {
        return "POSITION " + std::to_string(position) + " \nVISIBLE 2 \nFIXED 0 \nFDEBUG_INT " +
               std::to_string(n.int_value(&graph_globals)) + " \nUSER_LABEL " + pointer(nullptr) + "\nKSV_LABEL " +
               pointer(&n) + "\nFDEBUG_CREATION_NUMBER " + std::to_string(n.creation_number()) +
               " \nFRUSTUM STATUS " + std::to_string(static_cast<int>(n.output_status())) + " \n";
    }

    std::int32_t creation_counter = 0;
    graph_test::globals graph_globals{&creation_counter};
    KSV3_partition partition{&graph_globals, 0};
    KSV3_g_node_list list{"unknown_list", &partition};
    test_data* data = nullptr;
    std::ostringstream out;
    KSV3_debug_xmt writer{&graph_globals, nullptr, nullptr, out, false, 0, 0};
};

TEST_F(sampled_records, ABoundedCurveIsSampledRegularly)
{
    KSV3_g_node& n = node_of(KSV3_GT_PARAMETRIC_CURVE);
    const std::string samples = parabola(0) + parabola(0.25) + parabola(0.5) + parabola(0.75) + parabola(1);
    const std::string expected = "CLASS DEBUG_PAR_GEOM 1 \nFIS_PERIODIC 0 \nMAX PARAMETER 1 \nMIN PARAMETER 0 \n"
                                 "NO OF DISCONS 0 \nNO OF HELP PARAMS 0 \nNO OF POINTS 5 \nSAMPLE POINTS\n" +
                                 samples + "FIN_SET 0 \n# \nCLASS DEBUG_PCURVE 2 \n" + body(n, 6) +
                                 "FMY_DEBUG_PAR_GEOM TAG 1 \n";
    EXPECT_EQ(writer.write_parametric(4, &n, 6), 2);
    EXPECT_EQ(out.str(), expected);
}

TEST_F(sampled_records, ADiscontinuityIsWrittenOnBothSidesAndSkippedAmongTheSamples)
{
    KSV3_g_node& n = node_of(KSV3_GT_PARAMETRIC_CURVE);
    data->curve_discontinuities = half(n);
    writer.generate_sample_points(&n, 4, 1.0, 0.0);
    std::string samples;
    for (double t : {0.0, 0.125, 0.25, 0.375, 0.625, 0.75, 0.875, 1.0})
        samples += parabola(t);
    EXPECT_EQ(out.str(), "NO OF DISCONS 1 \nDISCON DATA\n" + parabola(0.5) + parabola(0.5, 1) +
                             "NO OF HELP PARAMS 0 \nNO OF POINTS 8 \nSAMPLE POINTS\n" + samples);
}

TEST_F(sampled_records, WithDataCheckingOnEachSegmentsCurvatureIsChecked)
{
    KSV3_user_settings settings;
    ASSERT_EQ(settings.set_application_data_checking(KSV3_DATA_CHECKING_DEFAULT), KSV3_OUTCOME_SUCCEEDED);
    graph_globals.partition.set_user_settings(settings);
    const std::string warning = "### KSV3: WARNING: Regions of zero curvature and non-zero curvature found in "
                                "parameter range 0 to 1 \n";
    KSV3_g_node& curved = node_of(KSV3_GT_PARAMETRIC_CURVE);
    writer.generate_sample_points(&curved, 4, 1.0, 0.0);
    EXPECT_EQ(out.str().find("### "), std::string::npos) << out.str();

    out.str("");
    KSV3_g_node& half_straight = node_of(KSV3_GT_PARAMETRIC_CURVE);
    data->straight_below_half = true;
    writer.generate_sample_points(&half_straight, 4, 1.0, 0.0);
    // The warning comes after the segment's samples were chosen, before any is written.
    EXPECT_NE(out.str().find("NO OF HELP PARAMS 0 \n" + warning + "NO OF POINTS 5 \n"), std::string::npos)
        << out.str();
}

TEST_F(sampled_records, SweepAndSpinSurfacesAddTheSurfaceRecords)
{
    KSV3_g_node& sweep = node_of(KSV3_GT_SWEEP_SURFACE);
    std::int32_t position = 3;
    writer.write_g_node(&sweep, position);
    EXPECT_EQ(position, 4);
    EXPECT_EQ(sweep.int_value(&graph_globals), 4);
    const std::string sweep_text = out.str();
    const std::string sweep_tail = "FIN_SET 0 \n# \nCLASS DEBUG_PARAMETRIC 2 \nFMY_DEBUG_PAR_GEOM TAG 1 \n# \n"
                                   "CLASS SWEEP_SURFACE 3 \nFAXIS 0 0 1 \nFBASE_CURVE TAG 1 \n# \nCLASS WORK_SWEEP 4 \n";
    // The writer's own count of 10 samples per segment.
    EXPECT_NE(sweep_text.find("NO OF POINTS 11 \nSAMPLE POINTS\n" + parabola(0) + parabola(0.1)), std::string::npos);
    EXPECT_NE(sweep_text.find(parabola(0.9) + parabola(1) + sweep_tail + "POSITION 3 \n"), std::string::npos)
        << sweep_text;
    EXPECT_TRUE(ends_with(sweep_text, "FBASE_CURVE TAG 2 \nFMY_SWEEP_SURFACE TAG 3 \n"));

    out.str("");
    KSV3_g_node& spin = node_of(KSV3_GT_SPIN_SURFACE);
    EXPECT_EQ(writer.write_parametric(2, &spin, 1), 8);
    const std::string spin_text = out.str();
    EXPECT_NE(spin_text.find("CLASS SPIN_SURFACE 7 \nFBASE_POINT 2 0 0 \nFAXIS 0 1 0 \nFBASE_CURVE TAG 5 \n# \n"
                             "CLASS WORK_SPIN 8 \nPOSITION 1 \n"),
              std::string::npos)
        << spin_text;
    EXPECT_TRUE(ends_with(spin_text, "FBASE_CURVE TAG 6 \nFMY_SPIN_SURFACE TAG 7 \n"));
}

TEST_F(sampled_records, ASurfaceIsWrittenAsAGrid)
{
    KSV3_g_node& n = node_of(KSV3_GT_PARAMETRIC_SURFACE);
    std::string blocks;
    for (double u : {0.0, 0.5, 1.0})
        for (double v : {0.0, 1.0, 2.0})
            blocks += surface_block(u, v, 0);
    const std::string expected = "CLASS DEBUG_PSURF 1 \nFIS_U_PERIODIC 0 \nU_MIN 0 \nU_MAX 1 \nFIS_V_PERIODIC 0 \n"
                                 "V_MIN 0 \nV_MAX 2 \nNO OF U DISCONS 0 \nNO OF V DISCONS 0 \n \nNO OF POINTS 9 \n"
                                 "NO OF U VALUES 3 \nNO OF V VALUES 3 \nSAMPLE POINTS \n \n" +
                                 blocks + "# \nCLASS WORK_DEBUG_PSURF 2 \n" + body(n, 5) +
                                 "FMY_PARAMETRIC_SURFACE TAG 1 \n";
    EXPECT_EQ(writer.write_parasurf(2, &n, 5), 2);
    EXPECT_EQ(out.str(), expected);
}

TEST_F(sampled_records, APeriodicDirectionLeavesOutItsEnd)
{
    KSV3_g_node& n = node_of(KSV3_GT_PARAMETRIC_SURFACE);
    data->u_periodic = true;
    writer.write_parasurf(2, &n, 1);
    EXPECT_NE(out.str().find("FIS_U_PERIODIC 1 \n"), std::string::npos);
    EXPECT_NE(out.str().find("NO OF POINTS 6 \nNO OF U VALUES 2 \nNO OF V VALUES 3 \n"), std::string::npos);
    EXPECT_EQ(out.str().find(" U   1 \n"), std::string::npos);
}

TEST_F(sampled_records, AUDiscontinuityIsSampledOnBothSides)
{
    KSV3_g_node& n = node_of(KSV3_GT_PARAMETRIC_SURFACE);
    data->u_discontinuities = half(n);
    writer.write_parasurf(2, &n, 1);
    std::string blocks;
    for (double u : {0.0, 0.25, 0.5, 0.75, 1.0})
        for (double v : {0.0, 1.0, 2.0})
            blocks += u == 0.5 ? surface_block(u, v, 0) + surface_block(u, v, 1) : surface_block(u, v, 0);
    EXPECT_NE(out.str().find("NO OF U DISCONS 1 \nU DISCONS: \nUDISCON0 0.5 \nNO OF V DISCONS 0 \n \n"
                             "NO OF POINTS 15 \nNO OF U VALUES 5 \nNO OF V VALUES 3 \nSAMPLE POINTS \n \n" +
                             blocks + "# \n"),
              std::string::npos)
        << out.str();
}

} // namespace
