// The sampled-curve side of the debug transmit writer: samples of a curve,
// both sides of a discontinuity with their checks, the curvature check of a
// segment and the host-derivative check.

#include "solid/foundation/user_settings.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/frustum_functions.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/journal/debug_xmt.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace {

using side_curve = std::function<void(double, KSV3_discontinuity_side, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*)>;

// Curve data whose evaluations depend on the side asked for, on [0, 1],
// with an optional discontinuity at 0.5.
class sided_data : public KSV3_base_geom_data {
public:
    sided_data(KSV3_geometry* g, side_curve curve) : KSV3_base_geom_data(g, nullptr), m_curve(std::move(curve)) {}
    void parametric_curve_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d*,
                                    KSV3_discontinuity_side side, bool) override
    {
        m_curve(t, side, p, first, second);
    }
    void parametric_discon_data(KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second, int, double t,
                                KSV3_discontinuity_side side) override
    {
        m_curve(t, side, p, first, second);
    }
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) override
    {
        *lower = 0.0;
        *upper = 1.0;
        return KSV3_PARAMETRIC_BOUNDED;
    }
    KSV3_discontinuity_data* discons() const override { return m_discons.get(); }

    std::unique_ptr<KSV3_discontinuity_data> m_discons;

private:
    side_curve m_curve;
};

struct sided_curve {
    sided_curve(KSV3_g3_globals* globals, side_curve curve)
        : geometry(globals, nullptr, KSV3_GT_PARAMETRIC_CURVE, nullptr)
    {
        auto owned = std::make_unique<sided_data>(&geometry, std::move(curve));
        data = owned.get();
        geometry.set_cache(std::move(owned));
        const double at = 0.5;
        data->m_discons =
            std::make_unique<KSV3_discontinuity_data>(&geometry, KSV3_PARAMETRIC_BOUNDED, 1, &at, 1.0, 0.0, 1e-12);
    }
    KSV3_geometry geometry;
    sided_data* data = nullptr;
};

void set(KSV3_vec_3d* v, const KSV3_vec_3d& value)
{
    if (v != nullptr)
        *v = value;
}

// A planar curve through the origin with unit speed along x and the
// curvature k (a second derivative of length k across it).
side_curve with_curvature(std::function<double(double, KSV3_discontinuity_side)> k)
{
    return [k](double t, KSV3_discontinuity_side side, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second) {
        set(p, KSV3_vec_3d(t, 0, 0));
        set(first, KSV3_vec_3d(1, 0, 0));
        set(second, KSV3_vec_3d(0, k(t, side), 0));
    };
}

std::string sample_text(double t, const KSV3_vec_3d& p, const KSV3_vec_3d& d1, const KSV3_vec_3d& d2)
{
    char text[400];
    std::snprintf(text, sizeof text, " %.16g %.16g %.16g %.16g\n %.16g %.16g %.16g\n %.16g %.16g %.16g\n \n", t, p.x,
                  p.y, p.z, d1.x, d1.y, d1.z, d2.x, d2.y, d2.z);
    return text;
}

struct curve_checks : ::testing::Test {
    test_support::geometry_globals globals;
    std::ostringstream out;
    KSV3_debug_xmt writer{&globals, nullptr, nullptr, out, false, 0, 0};
};

TEST_F(curve_checks, ASampleEvaluatesTheCurveAtItsParameter)
{
    // The helix (cos t, sin t, t).
    sided_curve helix(&globals,
                      [](double t, KSV3_discontinuity_side, KSV3_vec_3d* p, KSV3_vec_3d* d1, KSV3_vec_3d* d2) {
                          set(p, KSV3_vec_3d(std::cos(t), std::sin(t), t));
                          set(d1, KSV3_vec_3d(-std::sin(t), std::cos(t), 1));
                          set(d2, KSV3_vec_3d(-std::cos(t), -std::sin(t), 0));
                      });
    writer.write_sample(&helix.geometry, 0.75);
    EXPECT_EQ(out.str(), sample_text(0.75, KSV3_vec_3d(std::cos(0.75), std::sin(0.75), 0.75),
                                     KSV3_vec_3d(-std::sin(0.75), std::cos(0.75), 1),
                                     KSV3_vec_3d(-std::cos(0.75), -std::sin(0.75), 0)));
}

// Both sides of the discontinuity at 0.5, upper first, each preceded by the
// messages its sides call for when data checking is on.
TEST_F(curve_checks, DiscontinuitySidesAreCheckedThenWrittenUpperFirst)
{
    const KSV3_vec_3d x(1, 0, 0);
    const KSV3_vec_3d y(0, 1, 0);
    const KSV3_vec_3d zero(0, 0, 0);
    struct sides {
        KSV3_vec_3d p, d1, d2;
    };
    struct row {
        const char* what;
        sides upper, lower;
        bool checking;
        const char* messages;
    } const rows[] = {
        {"curvature jump", {zero, x, zero}, {zero, x * 2.0, y}, true, ""},
        {"gap",
         {zero, x, zero},
         {y * 1e-3, x, y},
         true,
         "### KSV3: ERROR: Position values different at upper and lower side of discontinuity 1 at parameter 0.500000 "
         "\n"},
        {"gap within the resolution", {zero, x, zero}, {y * 1e-9, x, y}, true, ""},
        {"corner",
         {zero, x, zero},
         {zero, y, zero},
         true,
         "### KSV3: ERROR: First derivatives not parallel at discontinuity 1 at parameter 0.500000 \n"},
        {"cusp (opposite tangents)", {zero, x, zero}, {zero, x * -1.0, zero}, true, ""},
        {"smooth",
         {zero, x, y},
         {zero, x, y},
         true,
         "### KSV3: WARNING: No discontinuity at index 1, parameter 0.500000 \n"},
        {"gap, checking off", {zero, x, zero}, {y, y, zero}, false, ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_user_settings settings;
        ASSERT_EQ(
            settings.set_application_data_checking(r.checking ? KSV3_DATA_CHECKING_DEFAULT : KSV3_DATA_CHECKING_OFF),
            KSV3_OUTCOME_SUCCEEDED);
        globals.partition.set_user_settings(settings);
        bool flag_while_evaluating = false;
        sided_curve curve(&globals,
                          [&](double, KSV3_discontinuity_side side, KSV3_vec_3d* p, KSV3_vec_3d* d1, KSV3_vec_3d* d2) {
                              flag_while_evaluating = writer.check_derivs();
                              const sides& s = side == KSV3_DS_UPPER ? r.upper : r.lower;
                              set(p, s.p);
                              set(d1, s.d1);
                              set(d2, s.d2);
                          });
        out.str("");
        writer.write_sample(&curve.geometry, 0);
        EXPECT_TRUE(flag_while_evaluating);
        EXPECT_FALSE(writer.check_derivs());
        EXPECT_EQ(out.str(), std::string(r.messages) + sample_text(0.5, r.upper.p, r.upper.d1, r.upper.d2) +
                                 sample_text(0.5, r.lower.p, r.lower.d1, r.lower.d2));
    }
}

TEST_F(curve_checks, SegmentsMixingZeroAndNonZeroCurvatureAreReported)
{
    using side = KSV3_discontinuity_side;
    struct row {
        const char* what;
        std::function<double(double, side)> k;
        bool consistent;
        bool swapped_before, swapped_after;
    } const rows[] = {
        {"straight", [](double, side) { return 0.0; }, true, false, false},
        {"constant curvature", [](double, side) { return 2.0; }, true, true, false},
        {"straight in its first half", [](double t, side) { return t > 0.5 ? 1.0 : 0.0; }, false, false, false},
        {"curved only at its middle", [](double t, side) { return t == 0.25 ? 1.0 : 0.0; }, false, false, false},
        // The ends match only with their sides exchanged.
        {"sides exchanged",
         [](double t, side s) {
             if (t == 0.0)
                 return s == KSV3_DS_UPPER ? 1.0 : 3.0;
             if (t == 1.0)
                 return s == KSV3_DS_LOWER ? 2.0 : 3.0;
             return 1.5;
         },
         true, true, true},
        {"sides exchanged, flag already cleared",
         [](double t, side s) {
             if (t == 0.0)
                 return s == KSV3_DS_UPPER ? 1.0 : 3.0;
             return s == KSV3_DS_LOWER ? 2.0 : 3.0;
         },
         true, false, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        sided_curve curve(&globals, with_curvature(r.k));
        out.str("");
        bool swapped = r.swapped_before;
        EXPECT_EQ(writer.check_segment(&curve.geometry, 0.0, 0.25, 1.0, swapped), r.consistent);
        EXPECT_EQ(swapped, r.swapped_after);
        EXPECT_EQ(out.str(), r.consistent ? ""
                                          : "### KSV3: WARNING: Regions of zero curvature and non-zero curvature "
                                            "found in parameter range 0 to 1 \n");
    }
}

// Globals of a system writing a transmit: host derivative reports go to the writer.
class transmitting_globals : public test_support::geometry_globals {
public:
    KSV3_debug_xmt* transmit_writer() const override { return writer; }
    bool doing_debug_xmit() const override { return writer != nullptr; }
    KSV3_debug_xmt* writer = nullptr;
};

// The cache of a host curve on [0, 1] without discontinuities.
class host_curve_data : public KSV3_base_geom_data {
public:
    host_curve_data(KSV3_geometry* g, KSV3_application_geometry* host)
        : KSV3_base_geom_data(g, host),
          m_discons(std::make_unique<KSV3_discontinuity_data>(g, KSV3_PARAMETRIC_BOUNDED, 0, nullptr, 1.0, 0.0, 1e-12))
    {
    }
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) override
    {
        *lower = 0.0;
        *upper = 1.0;
        return KSV3_PARAMETRIC_BOUNDED;
    }
    KSV3_discontinuity_data* discons() const override { return m_discons.get(); }

private:
    std::unique_ptr<KSV3_discontinuity_data> m_discons;
};

KSV3_debug_xmt* seen_writer = nullptr;
bool flag_at_host = false;
int host_calls = 0;
double first_scale = 1.0;

TEST(curve_derivative_check, HostDerivativesAreComparedIntoTheFile)
{
    transmitting_globals globals;
    std::ostringstream out;
    KSV3_debug_xmt writer(&globals, nullptr, nullptr, out, false, 0, 0);
    globals.writer = &writer;
    seen_writer = &writer;
    KSV3_frustum_functions table{};
    // The parabola (t, t², 0) on [0, 1], its first derivative scaled by first_scale.
    table.parametric_curve_evaluator = [](double point[3], double first[3], double second[3], void*, double t) {
        ++host_calls;
        flag_at_host = seen_writer->check_derivs();
        if (point != nullptr) {
            point[0] = t;
            point[1] = t * t;
            point[2] = 0;
        }
        if (first != nullptr) {
            first[0] = first_scale;
            first[1] = first_scale * 2 * t;
            first[2] = 0;
        }
        if (second != nullptr) {
            second[0] = 0;
            second[1] = 2;
            second[2] = 0;
        }
    };
    table.parametric_curve_limits = [](double* lower, double* upper, void*) {
        *lower = 0;
        *upper = 1;
        return KSV3_PARAMETRIC_BOUNDED;
    };
    table.pcurve_n_discons = [](void*) { return 0; };
    int application = 0;
    KSV3_application_frustum frustum(&globals, &application, nullptr);
    frustum.set_functions(&table);
    int host_curve = 0;
    KSV3_geometry curve(&globals, reinterpret_cast<KSV3_application_geometry*>(&host_curve), KSV3_GT_PARAMETRIC_CURVE,
                        &frustum);
    curve.set_cache(
        std::make_unique<host_curve_data>(&curve, reinterpret_cast<KSV3_application_geometry*>(&host_curve)));

    struct row {
        double scale;
        bool reported;
    } const rows[] = {{1.0, false}, {3.0, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.scale);
        first_scale = r.scale;
        host_calls = 0;
        flag_at_host = false;
        out.str("");
        writer.check_derivative(&curve, 0.5);
        EXPECT_GT(host_calls, 0);
        EXPECT_TRUE(flag_at_host);
        EXPECT_FALSE(writer.check_derivs());
        EXPECT_EQ(out.str().find("KSV3: ERROR: Possibly inaccurate curve first derivative") != std::string::npos,
                  r.reported)
            << out.str();
    }

    // Kinds that are neither curves nor swept or spun profiles are not evaluated.
    KSV3_geometry point(&globals, reinterpret_cast<KSV3_application_geometry*>(&host_curve), KSV3_GT_POINT, &frustum);
    host_calls = 0;
    writer.check_derivative(&point, 0.5);
    EXPECT_EQ(host_calls, 0);
    EXPECT_FALSE(writer.check_derivs());
}

} // namespace
