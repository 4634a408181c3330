#include "solid/geometry/guarded_evaluators.h"

#include "geometry_test_globals.h"
#include "solid/foundation/journal_file.h"
#include "solid/foundation/safe_file.h"
#include "solid/foundation/user_settings.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/internal_framed.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/journal/journaller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

std::string journal_text;

std::size_t record_write(const void* data, std::size_t size, std::size_t count, std::FILE*)
{
    journal_text.append(static_cast<const char*>(data), size * count);
    return count;
}
int record_flush(std::FILE*)
{
    return 0;
}

// Geometry globals of a system that can journal.
class journalling_globals : public test_support::geometry_globals {
public:
    void* idim_sys() const override { return const_cast<int*>(&identity); }
    int identity = 0;
};

constexpr double b = 1.4901161193847656e-8;

TEST(guarded_evaluators, FiniteDifferenceStep)
{
    struct row {
        double t, lower, upper, accuracy;
        KSV3_discontinuity_side side;
        bool ok;
        double h;
    } rows[] = {
        {0.5, 0, 1, 0, KSV3_DS_NO_DISCONTINUITY, true, b},
        {5, 0, 10, 0, KSV3_DS_NO_DISCONTINUITY, true, (5 + 5 * b) - 5},
        {-5, -10, 0, 0, KSV3_DS_NO_DISCONTINUITY, true, (-5 + b) + 5},
        {0.5, 0, 1, 1e-3, KSV3_DS_UPPER, true, 1e-3},
        {0.5, 0, 1, 0, KSV3_DS_LOWER, true, -b},
        {0, 0, 1, 0, KSV3_DS_LOWER, false, -b},                       // below the lower limit
        {1, 0, 1, 0, KSV3_DS_NO_DISCONTINUITY, true, -((1 + b) - 1)}, // no room ahead: backwards
        {1, 0, 1, 0, KSV3_DS_UPPER, false, (1 + b) - 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.t << " side " << r.side);
        double h = 0;
        EXPECT_EQ(finite_difference_step(r.t, r.lower, r.upper, r.accuracy, r.side, &h), r.ok);
        EXPECT_DOUBLE_EQ(h, r.h);
    }
}

struct compare_fixture : ::testing::Test {
    compare_fixture()
    {
        journal_text.clear();
        KSV3_journaller* journaller = globals.graph.my_journaller();
        EXPECT_TRUE(
            journaller->start_journalling(KSV3_safe_file(stdout, &record_write, &record_flush), globals.idim_sys()));
    }
    int warnings() const
    {
        int n = 0;
        for (std::size_t at = journal_text.find("Possibly inaccurate"); at != std::string::npos;
             at = journal_text.find("Possibly inaccurate", at + 1))
            ++n;
        return n;
    }
    journalling_globals globals;
};

TEST_F(compare_fixture, DerivativesDisagreeingWithTheirEstimateAreReported)
{
    const double c15 = std::cos(15 * 3.141592653589793 / 180);
    const double s15 = std::sin(15 * 3.141592653589793 / 180);
    const double c10 = std::cos(10 * 3.141592653589793 / 180);
    const double s10 = std::sin(10 * 3.141592653589793 / 180);
    struct row {
        const char* what;
        KSV3_vec_3d estimate, supplied;
        bool agrees;
        int messages;
        const char* text;
    } rows[] = {
        {"exact", KSV3_vec_3d(1, 2, 3), KSV3_vec_3d(1, 2, 3), true, 0, ""},
        {"scaled", KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(1.5, 0, 0), false, 1, "supplied/expected ratio = 1.500000"},
        {"turned 15 degrees", KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(c15, s15, 0), false, 1, "15.000000 degrees"},
        {"turned 10 degrees", KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(c10, s10, 0), true, 0, ""},
        {"opposed", KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(-1, 0, 0), false, 1, "Opposite sign"},
        {"short against long", KSV3_vec_3d(1e-2, 0, 0), KSV3_vec_3d(1e-7, 0, 0), false, 1, "Supplied length 1e-07"},
        {"short against short", KSV3_vec_3d(1e-4, 0, 0), KSV3_vec_3d(1e-7, 0, 0), true, 0, ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        journal_text.clear();
        EXPECT_EQ(compare_derivative(&globals, r.estimate, r.supplied, "curve first", 7), r.agrees);
        EXPECT_EQ(warnings(), r.messages) << journal_text;
        if (r.messages > 0) {
            EXPECT_NE(journal_text.find("WARNING: (call 7): Possibly inaccurate curve first derivative."),
                      std::string::npos)
                << journal_text;
            EXPECT_NE(journal_text.find(r.text), std::string::npos) << journal_text;
        }
    }
}

TEST(guarded_evaluators, ReportsAreDroppedWithoutAJournal)
{
    journalling_globals globals;
    journal_text.clear();
    EXPECT_FALSE(compare_derivative(&globals, KSV3_vec_3d(1, 0, 0), KSV3_vec_3d(2, 0, 0), "sweep second", 1));
    EXPECT_TRUE(journal_text.empty());
}

// The host numbers discontinuities from 1; its answer reaches the caller
// unchanged, and without data checking nothing is compared.
TEST(guarded_evaluators, DiscontinuityDataReachesTheHostNumberedFromOne)
{
    static int number = -1;
    static KSV3_discontinuity_side seen_side = KSV3_DS_NO_DISCONTINUITY;
    journalling_globals globals;
    KSV3_frustum_functions table{};
    table.pcurve_discon_data = [](double point[3], double first[3], double*, void*, int discontinuity, double,
                                  KSV3_discontinuity_side side) {
        number = discontinuity;
        seen_side = side;
        point[0] = 1;
        first[0] = 5; // far from anything a difference would give
    };
    int application = 0;
    KSV3_application_frustum frustum(&globals, &application, nullptr);
    frustum.set_functions(&table);
    int host_curve = 0;
    KSV3_geometry curve(&globals, reinterpret_cast<KSV3_application_geometry*>(&host_curve), KSV3_GT_PARAMETRIC_CURVE,
                        &frustum);
    KSV3_vec_3d point(0);
    KSV3_vec_3d first(0);
    journal_text.clear();
    guarded_parametric_curve_discon_data(&globals, &point, &first, nullptr, curve, 2, 0.5, KSV3_DS_UPPER);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(seen_side, KSV3_DS_UPPER);
    EXPECT_EQ(point.x, 1.0);
    EXPECT_EQ(first.x, 5.0);
    EXPECT_TRUE(journal_text.empty());
}

// The host's sphere of radius 2 with d/du scaled by 1.5: under data checking
// EXTRA "surface qu" is reported and the right "surface qv" is not; with the
// checking at its default, nothing.
TEST_F(compare_fixture, SurfaceDerivativesAreComparedUnderDataChecking)
{
    KSV3_frustum_functions table{};
    table.parametric_surface_limits = [](KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                                         KSV3_parametric_type* v_type, double* v_lower, double* v_upper, void*) {
        *u_type = KSV3_PARAMETRIC_BOUNDED;
        *u_lower = 0.0;
        *u_upper = 3.0;
        *v_type = KSV3_PARAMETRIC_BOUNDED;
        *v_lower = -1.0;
        *v_upper = 1.0;
    };
    table.parametric_surface_evaluator = [](double p[3], double du[3], double dv[3], double duu[3], double duv[3],
                                            double dvv[3], void*, double u, double v) {
        const double cu = std::cos(u);
        const double su = std::sin(u);
        const double cv = std::cos(v);
        const double sv = std::sin(v);
        auto put = [](double* out, double x, double y, double z) {
            if (out != nullptr) {
                out[0] = x;
                out[1] = y;
                out[2] = z;
            }
        };
        put(p, 2 * cu * cv, 2 * su * cv, 2 * sv);
        put(du, -3 * su * cv, 3 * cu * cv, 0); // 1.5 times too long
        put(dv, -2 * cu * sv, -2 * su * sv, 2 * cv);
        put(duu, -2 * cu * cv, -2 * su * cv, 0);
        put(duv, 2 * su * sv, -2 * cu * sv, 0);
        put(dvv, -2 * cu * cv, -2 * su * cv, -2 * sv);
    };
    int application = 0;
    KSV3_application_frustum frustum(&globals, &application, nullptr);
    frustum.set_functions(&table);
    int host_surface = 0;
    KSV3_geometry surface(&globals, reinterpret_cast<KSV3_application_geometry*>(&host_surface),
                          KSV3_GT_PARAMETRIC_SURFACE, &frustum);
    surface.cache()->update_cache(false, false);

    for (const KSV3_data_checking_mode mode : {KSV3_DATA_CHECKING_EXTRA, KSV3_DATA_CHECKING_DEFAULT}) {
        SCOPED_TRACE(mode);
        KSV3_user_settings settings;
        ASSERT_EQ(settings.set_application_data_checking(mode), KSV3_OUTCOME_SUCCEEDED);
        globals.partition.set_user_settings(settings);
        journal_text.clear();
        KSV3_vec_3d v[3] = {KSV3_vec_3d(0), KSV3_vec_3d(0), KSV3_vec_3d(0)};
        guarded_para_surface_evaluator(&globals, &v[0], &v[1], &v[2], nullptr, nullptr, nullptr, surface, 0.5, 0.2);
        EXPECT_NEAR(v[1].x, -3 * std::sin(0.5) * std::cos(0.2), 1e-15) << "values are never changed";
        if (mode == KSV3_DATA_CHECKING_EXTRA) {
            EXPECT_EQ(warnings(), 1) << journal_text;
            EXPECT_NE(journal_text.find("Possibly inaccurate surface qu derivative. Supplied length 2.94"),
                      std::string::npos)
                << journal_text;
            EXPECT_NE(journal_text.find("ratio = 1.500000"), std::string::npos) << journal_text;
        } else {
            EXPECT_EQ(warnings(), 0) << journal_text;
        }
    }
}

// A curve the solver made itself has no host code behind it: its internal
// geometry evaluates it (here a circle of radius 2 about (1, 2, 3)).
TEST(guarded_evaluators, TheSolversOwnCurveIsEvaluatedByItsInternalGeometry)
{
    journalling_globals globals;
    KSV3_geometry circle(&globals, nullptr,
                         KSV3_internal_handle(new KSV3_internal_circle(&globals, KSV3_vec_3d(1, 2, 3),
                                                                       z_dir(), 2)),
                         KSV3_GT_TO_IDENTIFY, nullptr);
    for (double t : {0.0, 0.7, 2.5}) {
        SCOPED_TRACE(t);
        KSV3_vec_3d point;
        KSV3_vec_3d first;
        KSV3_vec_3d second;
        guarded_parametric_curve_evaluator(&globals, &point, &first, &second, circle, t);
        const KSV3_vec_3d radial = point - KSV3_vec_3d(1, 2, 3);
        EXPECT_NEAR(dot(radial, radial), 4.0, 1e-12);
        EXPECT_NEAR(radial.z, 0.0, 1e-15);
        EXPECT_NEAR(dot(first, radial), 0.0, 1e-12);
        EXPECT_NEAR(dot(first, first), 4.0, 1e-12);
        EXPECT_NEAR(second.x, -radial.x, 1e-12);
        EXPECT_NEAR(second.y, -radial.y, 1e-12);
    }
}

} // namespace
