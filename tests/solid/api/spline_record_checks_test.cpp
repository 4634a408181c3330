#include "solid/api/spline_record_checks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A cubic open curve from four control points with a clamped knot vector.
struct Cp_curve {
    std::vector<double> knots{0, 0, 0, 0, 1, 1, 1, 1};
    std::vector<double> points = std::vector<double>(12, 0.0);
    KSV3_bs_data data{};

    Cp_curve()
    {
        data.data_mask = KSV3_BS_RIGIDITY | KSV3_BS_PERIODICITY | KSV3_BS_DEGREE | KSV3_BS_CP_N | KSV3_BS_CP_VECTORS |
                         KSV3_BS_RATIONALITY | KSV3_BS_KNOT_VECTOR;
        data.degree = 3;
        data.cp_n = 4;
        data.knot_vector = knots.data();
        data.cp_vectors = points.data();
    }
};

// An interpolation-defined cubic through points with given parameters and types.
struct Interp_curve {
    std::vector<double> parameters;
    std::vector<KSV3_bs_itype> types;
    std::vector<double> vectors;
    KSV3_bs_data data{};

    Interp_curve(std::vector<double> params, std::vector<KSV3_bs_itype> kinds)
        : parameters(std::move(params)), types(std::move(kinds)), vectors(3 * parameters.size(), 0.0)
    {
        data.data_mask = KSV3_BS_RIGIDITY | KSV3_BS_PERIODICITY | KSV3_BS_DEGREE | KSV3_BS_INTERP_N |
                         KSV3_BS_INTERP_VECTORS | KSV3_BS_INTERP_PARAMETERS | KSV3_BS_INTERP_TYPES;
        data.degree = 3;
        data.interp_n = static_cast<std::int32_t>(parameters.size());
        data.interp_parameters = parameters.data();
        data.interp_types = types.data();
        data.interp_vectors = vectors.data();
    }
};

constexpr KSV3_bs_itype coi = KSV3_BS_ITYPE_COI;

TEST(SplineRecordChecks, ControlPointCurveCounts)
{
    Cp_curve cubic;
    EXPECT_EQ(validate_new_spline(&cubic.data, {}), KSV3_BS_STATUS_OK);
    EXPECT_EQ(cubic.data.bad_data_mask, 0u);

    Cp_curve three;
    three.data.cp_n = 3;
    three.knots.pop_back();
    EXPECT_EQ(validate_new_spline(&three.data, {}), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(three.data.bad_data_mask, std::uint32_t{KSV3_BS_CP_N});

    // A periodic curve, or one with an extended record, needs only two.
    Cp_curve periodic;
    periodic.data.cp_n = 2;
    periodic.knots = {0, 1, 2, 3, 4, 5};
    periodic.data.knot_vector = periodic.knots.data();
    periodic.data.periodicity = KSV3_BS_PERIODICITY_PER;
    EXPECT_EQ(validate_new_spline(&periodic.data, {}), KSV3_BS_STATUS_OK);
    periodic.data.periodicity = KSV3_BS_PERIODICITY_NON_PER;
    EXPECT_EQ(validate_new_spline(&periodic.data, {}), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(validate_new_spline(&periodic.data, {.extended = true}), KSV3_BS_STATUS_OK);
}

TEST(SplineRecordChecks, FirstMissingFieldAloneIsReported)
{
    struct Case {
        std::uint32_t drop;
        std::uint32_t bad;
    };
    const Case cases[] = {
        {KSV3_BS_RIGIDITY | KSV3_BS_DEGREE | KSV3_BS_RATIONALITY, KSV3_BS_RIGIDITY},
        {KSV3_BS_PERIODICITY | KSV3_BS_DEGREE, KSV3_BS_PERIODICITY},
        {KSV3_BS_DEGREE, KSV3_BS_DEGREE},
        {KSV3_BS_CP_N, KSV3_BS_INTERP_N | KSV3_BS_CP_N},
        {KSV3_BS_RATIONALITY, KSV3_BS_RATIONALITY},
        {KSV3_BS_KNOT_VECTOR, KSV3_BS_KNOT_VECTOR},
        {KSV3_BS_CP_VECTORS, KSV3_BS_CP_G_NODES | KSV3_BS_CP_VECTORS},
    };
    for (const Case& c : cases) {
        Cp_curve curve;
        curve.data.data_mask &= ~c.drop;
        curve.data.bad_data_mask = 0xffu; // cleared by the check
        EXPECT_EQ(validate_new_spline(&curve.data, {}), KSV3_BS_STATUS_BAD_DATA) << c.drop;
        EXPECT_EQ(curve.data.bad_data_mask, c.bad) << c.drop;
    }
    EXPECT_EQ(validate_new_spline(nullptr, {}), KSV3_BS_STATUS_BAD_DATA);
}

TEST(SplineRecordChecks, PointerCheckGathersMissingControlPointArrays)
{
    Cp_curve curve;
    curve.data.data_mask |= KSV3_BS_CP_WEIGHTS | KSV3_BS_CP_FREEDOMS;
    curve.data.cp_vectors = nullptr;
    EXPECT_EQ(validate_new_spline(&curve.data, {}), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(curve.data.bad_data_mask, std::uint32_t{KSV3_BS_CP_VECTORS | KSV3_BS_CP_WEIGHTS | KSV3_BS_CP_FREEDOMS});

    Cp_curve rational;
    rational.data.rationality = KSV3_BS_RATIONALITY_RAT;
    EXPECT_EQ(validate_new_spline(&rational.data, {}), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(rational.data.bad_data_mask, std::uint32_t{KSV3_BS_CP_WEIGHTS});
}

TEST(SplineRecordChecks, KnotMultiplicity)
{
    const double five[] = {0, 0, 0, 0, 0, 1, 1, 1};
    const double clamped[] = {0, 0, 0, 0, 1, 1, 1, 1};
    EXPECT_FALSE(bs_knot_multiplicity_ok(3, 4, five));
    EXPECT_TRUE(bs_knot_multiplicity_ok(3, 4, clamped));

    Cp_curve curve;
    curve.knots = {0, 0, 0, 0, 0, 1, 1, 1};
    curve.data.knot_vector = curve.knots.data();
    EXPECT_EQ(validate_new_spline(&curve.data, {}), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(curve.data.bad_data_mask, std::uint32_t{KSV3_BS_KNOT_VECTOR});
}

TEST(SplineRecordChecks, SurfaceKnotCheck)
{
    const double ok[] = {0, 0, 0, 1, 1, 1};
    const double repeated[] = {0, 0, 0, 0, 1, 1};
    const double decreasing[] = {0, 0, 0, 1, 0.5, 1};
    const double empty_range[] = {1, 1, 1, 1, 1, 1};
    EXPECT_TRUE(bs_surface_knot_check(2, 3, ok));
    EXPECT_FALSE(bs_surface_knot_check(2, 3, repeated));
    EXPECT_FALSE(bs_surface_knot_check(2, 3, decreasing));
    EXPECT_FALSE(bs_surface_knot_check(2, 3, empty_range));
}

TEST(SplineRecordChecks, Surfaces)
{
    std::vector<double> knots{0, 0, 0, 1, 1, 1};
    std::vector<double> points(27, 0.0);
    std::vector<double> weights(9, 1.0);
    const auto make = [&] {
        KSV3_bs_surface_data s{};
        s.data_mask = KSV3_BS_SURFACE_RATIONALITY | KSV3_BS_SURFACE_U_PERIODICITY | KSV3_BS_SURFACE_V_PERIODICITY |
                      KSV3_BS_SURFACE_U_DEGREE | KSV3_BS_SURFACE_V_DEGREE | KSV3_BS_SURFACE_U_CP_N |
                      KSV3_BS_SURFACE_V_CP_N | KSV3_BS_SURFACE_CP_VECTORS | KSV3_BS_SURFACE_U_KNOT_VECTOR |
                      KSV3_BS_SURFACE_V_KNOT_VECTOR;
        s.u_degree = s.v_degree = 2;
        s.u_cp_n = s.v_cp_n = 3;
        s.u_knot_vector = s.v_knot_vector = knots.data();
        s.cp_vectors = points.data();
        return s;
    };
    KSV3_bs_surface_data s = make();
    EXPECT_EQ(validate_new_spline_surface(&s), KSV3_BS_STATUS_OK);
    EXPECT_EQ(validate_new_spline_surface(nullptr), KSV3_BS_STATUS_BAD_DATA);

    s.rationality = KSV3_BS_RATIONALITY_RAT; // weights missing
    EXPECT_EQ(validate_new_spline_surface(&s), KSV3_BS_STATUS_BAD_DATA);
    s.data_mask |= KSV3_BS_SURFACE_CP_WEIGHTS;
    s.cp_weights = weights.data();
    EXPECT_EQ(validate_new_spline_surface(&s), KSV3_BS_STATUS_OK);

    s = make();
    s.u_periodicity = KSV3_BS_PERIODICITY_PER; // needs 2 * 2 + 1 control points along u
    EXPECT_EQ(validate_new_spline_surface(&s), KSV3_BS_STATUS_BAD_DATA);

    s = make();
    s.data_mask &= ~std::uint32_t{KSV3_BS_SURFACE_V_KNOT_VECTOR};
    EXPECT_EQ(validate_new_spline_surface(&s), KSV3_BS_STATUS_BAD_DATA);
    s = make();
    s.data_mask &= ~std::uint32_t{KSV3_BS_SURFACE_RIGIDITY}; // rigidity need not be given
    EXPECT_EQ(validate_new_spline_surface(&s), KSV3_BS_STATUS_OK);
}

TEST(SplineRecordChecks, InterpolationConditions)
{
    Interp_curve through4({0, 1, 2, 3}, {coi, coi, coi, coi});
    EXPECT_EQ(validate_new_spline(&through4.data, {}), KSV3_BS_STATUS_OK);

    Interp_curve going_down({0, 2, 1, 3}, {coi, coi, coi, coi});
    EXPECT_EQ(validate_new_spline(&going_down.data, {}), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(going_down.data.bad_data_mask, std::uint32_t{KSV3_BS_INTERP_PARAMETERS});

    // Three points are too few for a cubic.
    Interp_curve three({0, 1, 2}, {coi, coi, coi});
    EXPECT_EQ(validate_new_spline(&three.data, {}), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(three.data.bad_data_mask, std::uint32_t{KSV3_BS_INTERP_N});

    // A direction-and-length pair inside the curve counts once: 5 conditions, 4 independent.
    Interp_curve pair({0, 1, 1, 2, 3}, {coi, KSV3_BS_ITYPE_DERIV1_DIR, KSV3_BS_ITYPE_DERIV1_LEN, coi, coi});
    EXPECT_EQ(validate_new_spline(&pair.data, {}), KSV3_BS_STATUS_OK);
    Interp_curve short_pair({0, 1, 1, 2}, {coi, KSV3_BS_ITYPE_DERIV1_DIR, KSV3_BS_ITYPE_DERIV1_LEN, coi});
    EXPECT_EQ(validate_new_spline(&short_pair.data, {}), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(short_pair.data.bad_data_mask, std::uint32_t{KSV3_BS_INTERP_N});
}

TEST(SplineRecordChecks, ConditionGroupRuleAndItsSwitch)
{
    const KSV3_bs_itype dir = KSV3_BS_ITYPE_DERIV1_DIR;
    Interp_curve lone_dir({0, 1, 1, 2, 3}, {coi, coi, dir, coi, coi});
    EXPECT_EQ(validate_new_spline(&lone_dir.data, {}), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(lone_dir.data.bad_data_mask, std::uint32_t{KSV3_BS_INTERP_TYPES});
    EXPECT_EQ(validate_new_spline(&lone_dir.data, {.splines_29 = true}), KSV3_BS_STATUS_OK);
    // The switch never applies with an extended record.
    EXPECT_EQ(validate_new_spline(&lone_dir.data, {.extended = true, .splines_29 = true}), KSV3_BS_STATUS_BAD_DATA);

    Interp_curve curvature({0, 1, 1, 2, 3}, {coi, coi, KSV3_BS_ITYPE_CURVATURE, coi, coi});
    EXPECT_EQ(validate_new_spline(&curvature.data, {}), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(curvature.data.bad_data_mask, std::uint32_t{KSV3_BS_INTERP_TYPES});
}

TEST(SplineRecordChecks, ParametersFromPoints)
{
    Interp_curve chord({0, 1, 2, 3}, {coi, coi, coi, coi});
    chord.data.data_mask &= ~std::uint32_t{KSV3_BS_INTERP_PARAMETERS};
    // Without parameters the curve must take them from its points by chord length.
    EXPECT_EQ(validate_new_spline(&chord.data, {}), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(chord.data.bad_data_mask, std::uint32_t{KSV3_BS_INTERP_PARAMETERS | KSV3_BS_INTERP_N});
    chord.data.data_mask |= KSV3_BS_PARAMETERISATION | KSV3_BS_DEPENDENCE;
    chord.data.parameterisation = KSV3_BS_PARAMETERISATION_CHORD_LENGTH;
    chord.data.dependence = KSV3_BS_DEPENDENCE_INTERP;
    EXPECT_EQ(validate_new_spline(&chord.data, {}), KSV3_BS_STATUS_OK);
    chord.types[2] = KSV3_BS_ITYPE_DERIV1;
    EXPECT_EQ(validate_new_spline(&chord.data, {}), KSV3_BS_STATUS_BAD_DATA);

    // Parameters with nothing to interpolate.
    Cp_curve cp;
    cp.data.data_mask |= KSV3_BS_INTERP_PARAMETERS;
    EXPECT_EQ(validate_new_spline(&cp.data, {}), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(cp.data.bad_data_mask, std::uint32_t{KSV3_BS_INTERP_PARAMETERS | KSV3_BS_INTERP_N});
}

KSV3_g_node* const fake_nodes[2] = {reinterpret_cast<KSV3_g_node*>(0x10), reinterpret_cast<KSV3_g_node*>(0x20)};
bool only_first_is_point(const KSV3_g_node* node)
{
    return node == fake_nodes[0];
}

TEST(SplineRecordChecks, NodesMustBePoints)
{
    std::vector<KSV3_g_node*> nodes{fake_nodes[0], nullptr, fake_nodes[0], fake_nodes[0]};
    Cp_curve cp;
    cp.data.data_mask |= KSV3_BS_CP_G_NODES;
    cp.data.cp_g_nodes = nodes.data();
    const KSV3_bs_check_context ctx{.is_point = only_first_is_point};
    EXPECT_EQ(validate_new_spline(&cp.data, ctx), KSV3_BS_STATUS_OK); // a null entry is allowed
    nodes[3] = fake_nodes[1];
    EXPECT_EQ(validate_new_spline(&cp.data, ctx), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(cp.data.bad_data_mask, std::uint32_t{KSV3_BS_CP_G_NODES});

    // Every coincidence condition needs a point node.
    const KSV3_bs_itype gcoi = KSV3_BS_ITYPE_G_COI;
    Interp_curve on_nodes({0, 1, 2, 3}, {gcoi, gcoi, coi, gcoi});
    std::vector<KSV3_g_node*> interp{fake_nodes[0], fake_nodes[0], nullptr, fake_nodes[0]};
    on_nodes.data.data_mask |= KSV3_BS_INTERP_G_NODES;
    on_nodes.data.interp_g_nodes = interp.data();
    EXPECT_EQ(validate_new_spline(&on_nodes.data, ctx), KSV3_BS_STATUS_OK);
    interp[1] = nullptr;
    EXPECT_EQ(validate_new_spline(&on_nodes.data, ctx), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(on_nodes.data.bad_data_mask, std::uint32_t{KSV3_BS_INTERP_G_NODES});
}

TEST(SplineRecordChecks, SurfaceUpdatesFitTheSurface)
{
    // The surface as it is: biquadratic, 3 x 3 control points, 6 knots each way.
    KSV3_bs_surface_data now{};
    now.data_mask = KSV3_BS_SURFACE_U_CP_N | KSV3_BS_SURFACE_V_CP_N | KSV3_BS_SURFACE_U_DEGREE;
    now.u_degree = now.v_degree = 2;
    now.u_cp_n = now.v_cp_n = 3;

    std::vector<double> weights(12, 1.0);
    std::vector<double> seven{0, 0, 0, 0.5, 1, 1, 1};
    std::vector<double> linear{0, 0, 0.5, 1, 1};
    std::vector<double> repeated{0, 0, 0, 0, 1, 1};
    struct Case {
        const char* what;
        std::uint32_t mask;
        KSV3_bs_rationality rationality;
        int u_degree;
        int u_cp_n;
        double* u_knots;
        KSV3_bs_status expected;
    };
    const KSV3_bs_rationality non = KSV3_BS_RATIONALITY_NON_RAT;
    const KSV3_bs_rationality rat = KSV3_BS_RATIONALITY_RAT;
    const Case cases[] = {
        {"empty", 0, non, 0, 0, nullptr, KSV3_BS_STATUS_OK},
        {"rational without weights", KSV3_BS_SURFACE_RATIONALITY, rat, 0, 0, nullptr, KSV3_BS_STATUS_BAD_DATA},
        {"rational with weights", KSV3_BS_SURFACE_RATIONALITY | KSV3_BS_SURFACE_CP_WEIGHTS, rat, 0, 0, nullptr,
         KSV3_BS_STATUS_OK},
        {"weights on a non-rational surface", KSV3_BS_SURFACE_CP_WEIGHTS, non, 0, 0, nullptr, KSV3_BS_STATUS_BAD_DATA},
        {"count against the old knots", KSV3_BS_SURFACE_U_CP_N, non, 0, 4, nullptr, KSV3_BS_STATUS_BAD_DATA},
        {"count with new knots", KSV3_BS_SURFACE_U_CP_N | KSV3_BS_SURFACE_U_KNOT_VECTOR, non, 0, 4, seven.data(),
         KSV3_BS_STATUS_OK},
        {"new knots repeated too often", KSV3_BS_SURFACE_U_KNOT_VECTOR, non, 0, 0, repeated.data(),
         KSV3_BS_STATUS_BAD_DATA},
        {"lower degree with its knots", KSV3_BS_SURFACE_U_DEGREE | KSV3_BS_SURFACE_U_KNOT_VECTOR, non, 1, 0,
         linear.data(), KSV3_BS_STATUS_OK},
        {"degree too high for the count", KSV3_BS_SURFACE_U_DEGREE, non, 3, 0, nullptr, KSV3_BS_STATUS_BAD_DATA},
    };
    for (const Case& c : cases) {
        KSV3_bs_surface_data update{};
        update.data_mask = c.mask;
        update.rationality = c.rationality;
        update.u_degree = c.u_degree;
        update.u_cp_n = c.u_cp_n;
        update.u_knot_vector = c.u_knots;
        update.cp_weights = weights.data();
        EXPECT_EQ(validate_spline_surface_update(&update, now), c.expected) << c.what;
    }
    EXPECT_EQ(validate_spline_surface_update(nullptr, now), KSV3_BS_STATUS_BAD_DATA);

    KSV3_bs_surface_data counts_unknown = now;
    counts_unknown.data_mask = KSV3_BS_SURFACE_U_CP_N;
    KSV3_bs_surface_data degree_only{};
    degree_only.data_mask = KSV3_BS_SURFACE_U_DEGREE;
    degree_only.u_degree = 2;
    EXPECT_EQ(validate_spline_surface_update(&degree_only, now), KSV3_BS_STATUS_OK);
    EXPECT_EQ(validate_spline_surface_update(&degree_only, counts_unknown), KSV3_BS_STATUS_BAD_DATA);
}

TEST(SplineRecordChecks, CurveUpdatesFitTheCurve)
{
    const Cp_curve now; // a cubic from four control points, eight knots
    std::vector<double> weights(5, 1.0);
    std::vector<double> vectors(15, 0.0);
    std::vector<double> nine{0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    std::vector<double> five_fold{0, 0, 0, 0, 0, 1, 1, 1};
    struct Case {
        const char* what;
        std::uint32_t mask;
        void (*fill)(KSV3_bs_data&);
        bool generates_surfaces;
        std::uint32_t bad;
    };
    const Case cases[] = {
        {"empty", 0, [](KSV3_bs_data&) {}, false, 0},
        {"flexible while generating surfaces", KSV3_BS_RIGIDITY,
         [](KSV3_bs_data& d) { d.rigidity = KSV3_BS_RIGIDITY_FLEXIBLE; }, true, KSV3_BS_RIGIDITY},
        {"flexible otherwise", KSV3_BS_RIGIDITY, [](KSV3_bs_data& d) { d.rigidity = KSV3_BS_RIGIDITY_FLEXIBLE; }, false,
         0},
        {"rational without weights", KSV3_BS_RATIONALITY,
         [](KSV3_bs_data& d) { d.rationality = KSV3_BS_RATIONALITY_RAT; }, false,
         KSV3_BS_CP_WEIGHTS | KSV3_BS_RATIONALITY},
        {"rational with weights", KSV3_BS_RATIONALITY | KSV3_BS_CP_WEIGHTS,
         [](KSV3_bs_data& d) { d.rationality = KSV3_BS_RATIONALITY_RAT; }, false, 0},
        {"weights on a non-rational curve", KSV3_BS_CP_WEIGHTS, [](KSV3_bs_data&) {}, false,
         KSV3_BS_CP_WEIGHTS | KSV3_BS_RATIONALITY},
        {"count without points", KSV3_BS_CP_N, [](KSV3_bs_data& d) { d.cp_n = 5; }, false,
         KSV3_BS_CP_N | KSV3_BS_CP_G_NODES | KSV3_BS_CP_VECTORS},
        {"count against the old knots", KSV3_BS_CP_N | KSV3_BS_CP_VECTORS, [](KSV3_bs_data& d) { d.cp_n = 5; }, false,
         KSV3_BS_KNOT_VECTOR | KSV3_BS_CP_N},
        {"count with new knots", KSV3_BS_CP_N | KSV3_BS_CP_VECTORS | KSV3_BS_KNOT_VECTOR,
         [](KSV3_bs_data& d) { d.cp_n = 5; }, false, 0},
        {"shape by conditions with control points", KSV3_BS_DEPENDENCE,
         [](KSV3_bs_data& d) { d.dependence = KSV3_BS_DEPENDENCE_INTERP; }, false, KSV3_BS_DEPENDENCE | KSV3_BS_CP_N},
        {"knot repeated five times", KSV3_BS_KNOT_VECTOR, [](KSV3_bs_data& d) { d.knot_vector += 9; }, false,
         KSV3_BS_KNOT_VECTOR},
        {"degree beyond the count", KSV3_BS_DEGREE | KSV3_BS_KNOT_VECTOR, [](KSV3_bs_data& d) { d.degree = 4; }, false,
         KSV3_BS_CP_N},
    };
    // Both knot vectors in one array: nine knots, then the five-fold one.
    std::vector<double> knots = nine;
    knots.insert(knots.end(), five_fold.begin(), five_fold.end());
    for (const Case& c : cases) {
        KSV3_bs_data update{};
        update.data_mask = c.mask;
        update.cp_weights = weights.data();
        update.cp_vectors = vectors.data();
        update.knot_vector = knots.data();
        c.fill(update);
        const KSV3_bs_curve_now state{.state = &now.data, .knot_count = 8, .generates_surfaces = c.generates_surfaces};
        const KSV3_bs_status expected = c.bad == 0 ? KSV3_BS_STATUS_OK : KSV3_BS_STATUS_BAD_DATA;
        EXPECT_EQ(validate_spline_update(&update, state, {}), expected) << c.what;
        EXPECT_EQ(update.bad_data_mask, c.bad) << c.what;
    }
}

TEST(SplineRecordChecks, CurveUpdatesOfConditions)
{
    const Interp_curve now({0, 1, 2, 3}, {coi, coi, coi, coi});
    const KSV3_bs_curve_now state{.state = &now.data, .knot_count = 8};

    std::vector<KSV3_bs_itype> lone_dir{coi, KSV3_BS_ITYPE_DERIV1_DIR, coi, coi};
    KSV3_bs_data update{};
    update.data_mask = KSV3_BS_INTERP_TYPES;
    update.interp_types = lone_dir.data();
    EXPECT_EQ(validate_spline_update(&update, state, {}), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(update.bad_data_mask, std::uint32_t{KSV3_BS_INTERP_TYPES});
    EXPECT_EQ(validate_spline_update(&update, state, {.splines_29 = true}), KSV3_BS_STATUS_OK);

    // Chord-length parameters need a point condition at both ends of an open curve.
    std::vector<KSV3_bs_itype> slope_first{KSV3_BS_ITYPE_DERIV1, coi, coi, coi};
    update.data_mask = KSV3_BS_INTERP_TYPES | KSV3_BS_PARAMETERISATION;
    update.parameterisation = KSV3_BS_PARAMETERISATION_CHORD_LENGTH;
    update.interp_types = slope_first.data();
    EXPECT_EQ(validate_spline_update(&update, state, {}), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(update.bad_data_mask, std::uint32_t{KSV3_BS_INTERP_TYPES | KSV3_BS_INTERP_PARAMETERS});
    update.interp_types = lone_dir.data();
    update.data_mask = KSV3_BS_PARAMETERISATION;
    EXPECT_EQ(validate_spline_update(&update, state, {}), KSV3_BS_STATUS_OK);

    // More conditions need their points and, unless derived from the points, their parameters.
    std::vector<double> vectors(15, 0.0);
    update = KSV3_bs_data{};
    update.data_mask = KSV3_BS_INTERP_N | KSV3_BS_INTERP_VECTORS;
    update.interp_n = 5;
    update.interp_vectors = vectors.data();
    EXPECT_EQ(validate_spline_update(&update, state, {}), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(update.bad_data_mask, std::uint32_t{KSV3_BS_INTERP_PARAMETERS | KSV3_BS_INTERP_N});
    update.data_mask = KSV3_BS_INTERP_N;
    EXPECT_EQ(validate_spline_update(&update, state, {}), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(update.bad_data_mask, std::uint32_t{KSV3_BS_INTERP_N | KSV3_BS_INTERP_G_NODES | KSV3_BS_INTERP_VECTORS});
}

TEST(SplineRecordChecks, EnquiriesAskOnlyForWhatTheCurveHolds)
{
    Cp_curve cp; // made from control points, parameters fixed
    std::vector<double> parameters(4, 0.0);
    KSV3_bs_data asked{};
    asked.data_mask = KSV3_BS_DEGREE | KSV3_BS_INTERP_PARAMETERS | KSV3_BS_INTERP_CON_BAL;
    asked.interp_n = 4;
    asked.interp_parameters = parameters.data();
    EXPECT_EQ(check_spline_enquiry(&asked, cp.data), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(asked.bad_data_mask, std::uint32_t{KSV3_BS_INTERP_PARAMETERS});
    cp.data.parameterisation = KSV3_BS_PARAMETERISATION_CENTRIPETAL;
    EXPECT_EQ(check_spline_enquiry(&asked, cp.data), KSV3_BS_STATUS_OK);
    EXPECT_EQ(asked.bad_data_mask, 0u);

    // A curve with conditions answers for them; its parameters when it was given them.
    Interp_curve through({0, 1, 2, 3}, {coi, coi, coi, coi});
    asked.data_mask = KSV3_BS_INTERP_PARAMETERS | KSV3_BS_INTERP_STATUSES;
    std::vector<KSV3_bs_istatus> statuses(4);
    asked.interp_statuses = statuses.data();
    EXPECT_EQ(check_spline_enquiry(&asked, through.data), KSV3_BS_STATUS_OK);
    through.data.data_mask &= ~std::uint32_t{KSV3_BS_INTERP_PARAMETERS};
    EXPECT_EQ(check_spline_enquiry(&asked, through.data), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(asked.bad_data_mask, std::uint32_t{KSV3_BS_INTERP_PARAMETERS});

    asked.interp_statuses = nullptr; // an asked array must be there
    EXPECT_EQ(check_spline_enquiry(&asked, through.data), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(asked.bad_data_mask, std::uint32_t{KSV3_BS_INTERP_STATUSES});
    EXPECT_EQ(check_spline_enquiry(nullptr, through.data), KSV3_BS_STATUS_BAD_DATA);
}

} // namespace
