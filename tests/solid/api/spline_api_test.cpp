// Spline curves and surfaces described by value through the dimension
// system: creation and its refusals, enquiry, update, evaluation, limits,
// discontinuities and transforms, checked against closed-form B-splines.
#include "cubic_bezier.h"
#include "host/solid_host.h"
#include "journal_lines.h"
#include "solid/api/bs_data.h"
#include "solid/geometry/discontinuity_side.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

constexpr double tolerance = 1e-9;

struct spline_api : ::testing::Test {
    host::solid_host model;
    host::solid_system system{model};
    KSV3_dimension_system* sys() const { return system.get(); }
};

} // namespace

TEST_F(spline_api, CubicFromControlPointsEvaluatesAsItsBernsteinForm)
{
    cubic_bezier curve;
    KSV3_bs_data d = curve.record();
    auto status = static_cast<KSV3_bs_status>(-1);
    g_node* node = KSV3_add_spline_g(sys(), nullptr, &d, &status);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(status, KSV3_BS_STATUS_OK);
    for (double t : {0.0, 0.25, 0.5, 0.9, 1.0}) {
        double out[6];
        ASSERT_EQ(KSV3_spline_evaluator(sys(), node, t, 1, KSV3_DS_UPPER, out), KSV3_BS_STATUS_OK);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(out[k], curve.at(t, k), tolerance) << "t " << t;
            EXPECT_NEAR(out[3 + k], curve.first(t, k), tolerance) << "t " << t;
        }
    }
    double low = -1;
    double high = -1;
    EXPECT_EQ(KSV3_spline_parameter_limits(sys(), node, &low, &high), KSV3_BS_STATUS_OK);
    EXPECT_DOUBLE_EQ(low, 0.0);
    EXPECT_DOUBLE_EQ(high, 1.0);
    EXPECT_EQ(KSV3_application_g_pointer(sys(), node), nullptr) << "the solver keeps this curve itself";

    // Enquiry gives back what was given.
    std::vector<double> knots(8, -1);
    std::vector<double> points(12, -1);
    KSV3_bs_data e{};
    e.data_mask = KSV3_BS_DEGREE | KSV3_BS_CP_N | KSV3_BS_KNOT_VECTOR | KSV3_BS_CP_VECTORS | KSV3_BS_PERIODICITY;
    e.knot_vector = knots.data();
    e.cp_vectors = points.data();
    ASSERT_EQ(KSV3_enquire_spline(sys(), node, &e), KSV3_BS_STATUS_OK);
    EXPECT_EQ(e.degree, 3);
    EXPECT_EQ(e.cp_n, 4);
    EXPECT_EQ(e.periodicity, KSV3_BS_PERIODICITY_NON_PER);
    EXPECT_EQ(knots, curve.knots);
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_NEAR(points[i], curve.points[i], tolerance);
}

// Refused records make no node; each reports the fields at fault.
TEST_F(spline_api, RefusedCurvesMakeNoNode)
{
    struct row {
        const char* what;
        void (*spoil)(KSV3_bs_data&, std::vector<double>&);
        std::uint32_t bad;
    };
    const row rows[] = {
        {"no rigidity, whatever else is missing",
         [](KSV3_bs_data& d, std::vector<double>&) { d.data_mask &= ~(KSV3_BS_RIGIDITY | KSV3_BS_DEGREE); },
         KSV3_BS_RIGIDITY},
        {"three control points of a cubic", [](KSV3_bs_data& d, std::vector<double>&) { d.cp_n = 3; },
         KSV3_BS_CP_N},
        {"a knot five times",
         [](KSV3_bs_data&, std::vector<double>& k) { k = {0, 0, 0, 0, 0, 1, 1, 1}; }, KSV3_BS_KNOT_VECTOR},
    };
    for (const row& r : rows) {
        cubic_bezier curve;
        KSV3_bs_data d = curve.record();
        r.spoil(d, curve.knots);
        d.knot_vector = curve.knots.data();
        d.bad_data_mask = 0xdead;
        KSV3_bs_status status = KSV3_BS_STATUS_OK;
        EXPECT_EQ(KSV3_add_spline_g(sys(), nullptr, &d, &status), nullptr) << r.what;
        EXPECT_EQ(status, KSV3_BS_STATUS_BAD_DATA) << r.what;
        EXPECT_EQ(d.bad_data_mask, r.bad) << r.what;
    }
    EXPECT_EQ(KSV3_add_spline_g(sys(), nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(KSV3_list_g_nodes(sys(), 0, nullptr, nullptr), 0);
}

// Four points at parameters 0, 1/3, 2/3, 1: the cubic through them meets each at its parameter.
TEST_F(spline_api, InterpolatedCurvePassesThroughItsConditions)
{
    std::vector<double> vectors = {0, 0, 0, 1, 1, 0, 2, -1, 0, 3, 0, 2};
    std::vector<double> parameters = {0, 1.0 / 3, 2.0 / 3, 1};
    KSV3_bs_data d{};
    d.data_mask = KSV3_BS_RIGIDITY | KSV3_BS_PERIODICITY | KSV3_BS_DEGREE | KSV3_BS_INTERP_N |
                  KSV3_BS_INTERP_VECTORS | KSV3_BS_INTERP_PARAMETERS;
    d.degree = 3;
    d.interp_n = 4;
    d.interp_vectors = vectors.data();
    d.interp_parameters = parameters.data();
    KSV3_bs_status status = KSV3_BS_STATUS_BAD_DATA;
    g_node* node = KSV3_add_spline_g(sys(), nullptr, &d, &status);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(status, KSV3_BS_STATUS_OK);
    for (int i = 0; i < 4; ++i) {
        double out[3];
        ASSERT_EQ(KSV3_spline_evaluator(sys(), node, parameters[i], 0, KSV3_DS_UPPER, out), KSV3_BS_STATUS_OK);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out[k], vectors[3 * i + k], 1e-7) << "condition " << i;
    }
    std::array<KSV3_bs_istatus, 4> statuses;
    statuses.fill(KSV3_BS_ISTATUS_NOT_SOLVED);
    KSV3_bs_data e{};
    e.data_mask = KSV3_BS_INTERP_N | KSV3_BS_INTERP_STATUSES | KSV3_BS_CP_N;
    e.interp_statuses = statuses.data();
    ASSERT_EQ(KSV3_enquire_spline(sys(), node, &e), KSV3_BS_STATUS_OK);
    EXPECT_EQ(e.interp_n, 4);
    EXPECT_EQ(e.cp_n, 4);
    for (KSV3_bs_istatus s : statuses)
        EXPECT_EQ(s, KSV3_BS_ISTATUS_SOLVED);
}

// Chord-length parameters follow from the points: distances 1 and 2 give 0, 1/3, 1.
TEST_F(spline_api, ChordLengthParametersComeFromThePoints)
{
    std::vector<double> vectors = {0, 0, 0, 1, 0, 0, 3, 0, 0};
    KSV3_bs_data d{};
    d.data_mask = KSV3_BS_RIGIDITY | KSV3_BS_PERIODICITY | KSV3_BS_DEGREE | KSV3_BS_INTERP_N |
                  KSV3_BS_INTERP_VECTORS | KSV3_BS_PARAMETERISATION | KSV3_BS_DEPENDENCE;
    d.degree = 2;
    d.interp_n = 3;
    d.interp_vectors = vectors.data();
    d.parameterisation = KSV3_BS_PARAMETERISATION_CHORD_LENGTH;
    d.dependence = KSV3_BS_DEPENDENCE_INTERP;
    g_node* node = KSV3_add_spline_g(sys(), nullptr, &d, nullptr);
    ASSERT_NE(node, nullptr);
    std::array<double, 3> parameters{};
    KSV3_bs_data e{};
    e.data_mask = KSV3_BS_INTERP_PARAMETERS;
    e.interp_parameters = parameters.data();
    ASSERT_EQ(KSV3_enquire_spline(sys(), node, &e), KSV3_BS_STATUS_OK);
    EXPECT_NEAR(parameters[0], 0.0, tolerance);
    EXPECT_NEAR(parameters[1], 1.0 / 3, tolerance);
    EXPECT_NEAR(parameters[2], 1.0, tolerance);
    double out[3];
    ASSERT_EQ(KSV3_spline_evaluator(sys(), node, 1.0 / 3, 0, KSV3_DS_UPPER, out), KSV3_BS_STATUS_OK);
    EXPECT_NEAR(out[0], 1.0, 1e-7);
}

// Parameters of a curve made from control points alone cannot be asked for.
TEST_F(spline_api, EnquiryOfFieldsTheCurveDoesNotHaveFillsNothing)
{
    cubic_bezier curve;
    KSV3_bs_data d = curve.record();
    g_node* node = KSV3_add_spline_g(sys(), nullptr, &d, nullptr);
    ASSERT_NE(node, nullptr);
    double parameter = -5;
    KSV3_bs_data e{};
    e.data_mask = KSV3_BS_INTERP_PARAMETERS | KSV3_BS_DEGREE;
    e.interp_parameters = &parameter;
    e.degree = -5;
    EXPECT_EQ(KSV3_enquire_spline(sys(), node, &e), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(e.bad_data_mask, static_cast<std::uint32_t>(KSV3_BS_INTERP_PARAMETERS));
    EXPECT_EQ(parameter, -5);
    EXPECT_EQ(e.degree, -5);
}

TEST_F(spline_api, UpdatesMoveTheCurveOrLeaveItWhenRefused)
{
    cubic_bezier curve;
    KSV3_bs_data d = curve.record();
    g_node* node = KSV3_add_spline_g(sys(), nullptr, &d, nullptr);
    ASSERT_NE(node, nullptr);
    // New control points for the same knots.
    for (std::size_t i = 0; i < curve.points.size(); i += 3)
        curve.points[i + 2] += 1.0;
    KSV3_bs_data u{};
    u.data_mask = KSV3_BS_CP_VECTORS;
    u.cp_vectors = curve.points.data();
    ASSERT_EQ(KSV3_update_spline(sys(), node, &u), KSV3_BS_STATUS_OK);
    double out[3];
    ASSERT_EQ(KSV3_spline_evaluator(sys(), node, 0.5, 0, KSV3_DS_UPPER, out), KSV3_BS_STATUS_OK);
    EXPECT_NEAR(out[2], curve.at(0.5, 2), tolerance);

    // Rational without weights is refused and changes nothing.
    KSV3_bs_data r{};
    r.data_mask = KSV3_BS_RATIONALITY;
    r.rationality = KSV3_BS_RATIONALITY_RAT;
    EXPECT_EQ(KSV3_update_spline(sys(), node, &r), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(r.bad_data_mask, static_cast<std::uint32_t>(KSV3_BS_CP_WEIGHTS | KSV3_BS_RATIONALITY));
    ASSERT_EQ(KSV3_spline_evaluator(sys(), node, 0.5, 0, KSV3_DS_UPPER, out), KSV3_BS_STATUS_OK);
    EXPECT_NEAR(out[2], curve.at(0.5, 2), tolerance);

    KSV3_bs_data empty{};
    EXPECT_EQ(KSV3_update_spline(sys(), node, &empty), KSV3_BS_STATUS_OK);
    EXPECT_EQ(KSV3_update_spline(sys(), node, nullptr), KSV3_BS_STATUS_BAD_DATA);
}

// A cubic with a double inner knot is discontinuous in its second derivative there.
TEST_F(spline_api, DiscontinuitiesByLevel)
{
    std::vector<double> points(18);
    for (int i = 0; i < 6; ++i)
        points[3 * i] = i;
    std::vector<double> knots = {0, 0, 0, 0, 0.5, 0.5, 1, 1, 1, 1};
    cubic_bezier base;
    KSV3_bs_data d = base.record();
    d.cp_n = 6;
    d.cp_vectors = points.data();
    d.knot_vector = knots.data();
    g_node* node = KSV3_add_spline_g(sys(), nullptr, &d, nullptr);
    ASSERT_NE(node, nullptr);
    int count = -1;
    double parameters[4] = {};
    EXPECT_EQ(KSV3_spline_discontinuities(sys(), node, 2, &count, parameters), KSV3_BS_STATUS_OK);
    ASSERT_EQ(count, 1);
    EXPECT_DOUBLE_EQ(parameters[0], 0.5);
    EXPECT_EQ(KSV3_spline_discontinuities(sys(), node, 1, &count, parameters), KSV3_BS_STATUS_OK);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(KSV3_spline_discontinuities(sys(), node, 0, &count, parameters), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(KSV3_spline_discontinuities(sys(), node, 3, &count, parameters), KSV3_BS_STATUS_BAD_DATA);
}

namespace {

// The bilinear patch through four corners: P(u, v) = sum of corners by (1-u or u)(1-v or v).
struct bilinear_patch {
    std::vector<double> corners = {0, 0, 0, 0, 2, 1, 3, 0, 2, 3, 2, 0}; // (0,0), (0,1), (1,0), (1,1)
    std::vector<double> u_knots = {0, 0, 1, 1};
    std::vector<double> v_knots = {0, 0, 1, 1};

    KSV3_bs_surface_data record()
    {
        KSV3_bs_surface_data s{};
        s.data_mask = KSV3_BS_SURFACE_RATIONALITY | KSV3_BS_SURFACE_U_PERIODICITY | KSV3_BS_SURFACE_V_PERIODICITY |
                      KSV3_BS_SURFACE_U_DEGREE | KSV3_BS_SURFACE_V_DEGREE | KSV3_BS_SURFACE_U_CP_N |
                      KSV3_BS_SURFACE_V_CP_N | KSV3_BS_SURFACE_CP_VECTORS | KSV3_BS_SURFACE_U_KNOT_VECTOR |
                      KSV3_BS_SURFACE_V_KNOT_VECTOR;
        s.u_degree = 1;
        s.v_degree = 1;
        s.u_cp_n = 2;
        s.v_cp_n = 2;
        s.cp_vectors = corners.data();
        s.u_knot_vector = u_knots.data();
        s.v_knot_vector = v_knots.data();
        return s;
    }
    double at(double u, double v, int k) const
    {
        return (1 - u) * (1 - v) * corners[k] + (1 - u) * v * corners[3 + k] + u * (1 - v) * corners[6 + k] +
               u * v * corners[9 + k];
    }
    double du(double v, int k) const
    {
        return (1 - v) * (corners[6 + k] - corners[k]) + v * (corners[9 + k] - corners[3 + k]);
    }
};

} // namespace

TEST_F(spline_api, SurfaceEvaluatesTransformsAndAnswersItsRecord)
{
    bilinear_patch patch;
    KSV3_bs_surface_data s = patch.record();
    KSV3_bs_status status = KSV3_BS_STATUS_BAD_DATA;
    g_node* node = KSV3_add_spline_surface_g(sys(), nullptr, &s, &status);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(status, KSV3_BS_STATUS_OK);
    double out[18];
    ASSERT_EQ(KSV3_spline_surface_evaluator(sys(), node, 0.5, 0.25, 1, KSV3_DS_UPPER, KSV3_DS_UPPER, out),
              KSV3_BS_STATUS_OK);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(out[k], patch.at(0.5, 0.25, k), tolerance);
        EXPECT_NEAR(out[3 + k], patch.du(0.25, k), tolerance);
    }
    out[0] = -7;
    EXPECT_EQ(KSV3_spline_surface_evaluator(sys(), node, 0.5, 0.25, 3, KSV3_DS_UPPER, KSV3_DS_UPPER, out),
              KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(out[0], -7) << "nothing written";

    double limits[4] = {-1, -1, -1, -1};
    EXPECT_EQ(KSV3_spline_surface_parameter_limits(sys(), node, &limits[0], &limits[1], &limits[2], &limits[3]),
              KSV3_BS_STATUS_OK);
    EXPECT_EQ((std::vector<double>(limits, limits + 4)), (std::vector<double>{0, 1, 0, 1}));

    double move[4][4] = {{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}};
    EXPECT_EQ(KSV3_transform_spline(sys(), node, move), KSV3_BS_STATUS_OK);
    ASSERT_EQ(KSV3_spline_surface_evaluator(sys(), node, 0.5, 0.25, 0, KSV3_DS_UPPER, KSV3_DS_UPPER, out),
              KSV3_BS_STATUS_OK);
    EXPECT_NEAR(out[0], patch.at(0.5, 0.25, 0) + 1, tolerance);
    EXPECT_NEAR(out[1], patch.at(0.5, 0.25, 1) + 2, tolerance);
    EXPECT_NEAR(out[2], patch.at(0.5, 0.25, 2) + 3, tolerance);

    std::vector<double> u_knots(4, -1);
    KSV3_bs_surface_data e{};
    e.data_mask = KSV3_BS_SURFACE_U_CP_N | KSV3_BS_SURFACE_V_DEGREE | KSV3_BS_SURFACE_U_KNOT_VECTOR;
    e.u_knot_vector = u_knots.data();
    ASSERT_EQ(KSV3_enquire_spline_surface(sys(), node, &e), KSV3_BS_STATUS_OK);
    EXPECT_EQ(e.u_cp_n, 2);
    EXPECT_EQ(e.v_degree, 1);
    EXPECT_EQ(u_knots, patch.u_knots);
    e.u_knot_vector = nullptr;
    EXPECT_EQ(KSV3_enquire_spline_surface(sys(), node, &e), KSV3_BS_STATUS_BAD_DATA);
}

// Curve members refuse surfaces and other geometry, surface members curves; null is bad data.
TEST_F(spline_api, MembersAnswerNotASplineForOtherKinds)
{
    cubic_bezier curve;
    KSV3_bs_data d = curve.record();
    g_node* spline = KSV3_add_spline_g(sys(), nullptr, &d, nullptr);
    bilinear_patch patch;
    KSV3_bs_surface_data s = patch.record();
    g_node* surface = KSV3_add_spline_surface_g(sys(), nullptr, &s, nullptr);
    g_node* point = system.add(model.add_point({0, 0, 0}));
    ASSERT_NE(spline, nullptr);
    ASSERT_NE(surface, nullptr);
    double out[18];
    double low = 0;
    double high = 0;
    KSV3_bs_data e{};
    KSV3_bs_surface_data es{};
    double identity[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    EXPECT_EQ(KSV3_spline_evaluator(sys(), surface, 0.5, 0, KSV3_DS_UPPER, out), KSV3_BS_STATUS_NOT_A_SPLINE);
    EXPECT_EQ(KSV3_spline_parameter_limits(sys(), point, &low, &high), KSV3_BS_STATUS_NOT_A_SPLINE);
    EXPECT_EQ(KSV3_enquire_spline(sys(), point, &e), KSV3_BS_STATUS_NOT_A_SPLINE);
    EXPECT_EQ(KSV3_enquire_spline_surface(sys(), spline, &es), KSV3_BS_STATUS_NOT_A_SPLINE);
    EXPECT_EQ(KSV3_spline_surface_evaluator(sys(), spline, 0, 0, 0, KSV3_DS_UPPER, KSV3_DS_UPPER, out),
              KSV3_BS_STATUS_NOT_A_SPLINE);
    EXPECT_EQ(KSV3_transform_spline(sys(), point, identity), KSV3_BS_STATUS_NOT_A_SPLINE);
    EXPECT_EQ(KSV3_spline_evaluator(sys(), nullptr, 0.5, 0, KSV3_DS_UPPER, out), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(KSV3_transform_spline(sys(), spline, nullptr), KSV3_BS_STATUS_BAD_DATA);
    KSV3_erase_g(sys(), spline);
    KSV3_erase_g(sys(), surface);
    EXPECT_EQ(KSV3_list_g_nodes(sys(), 0, nullptr, nullptr), 1) << "the point stays";
}

// The call line and the result line of a creation and of an evaluation.
TEST_F(spline_api, JournalRecordsCallAndResult)
{
    journal_path path("spline_api", "splines_");
    ASSERT_EQ(KSV3_journal2(sys(), path.name().c_str()), 1);
    cubic_bezier curve;
    KSV3_bs_data d = curve.record();
    KSV3_bs_status status = KSV3_BS_STATUS_BAD_DATA;
    g_node* node = KSV3_add_spline_g(sys(), nullptr, &d, &status);
    ASSERT_NE(node, nullptr);
    double out[3];
    KSV3_spline_evaluator(sys(), node, 0.0, 0, KSV3_DS_UPPER, out);
    KSV3_journal2(sys(), path.name().c_str());
    const auto adds = lines_with(path.path(), "KSV3_add_spline_g");
    ASSERT_EQ(adds.size(), 2u);
    EXPECT_NE(adds[1].find("KSV3_BS_STATUS_OK"), std::string::npos) << adds[1];
    const auto evaluations = lines_with(path.path(), "KSV3_spline_evaluator");
    ASSERT_EQ(evaluations.size(), 2u);
    EXPECT_NE(evaluations[1].find("KSV3_BS_STATUS_OK"), std::string::npos) << evaluations[1];
}
