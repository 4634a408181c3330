#include "solid/api/spline_record_checks.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace {

constexpr double eps = 2.220446049250313e-15;

bool given(const KSV3_bs_data& d, std::uint32_t bit)
{
    return (d.data_mask & bit) != 0;
}

// Marks the record at fault and answers the failure status.
KSV3_bs_status refuse(KSV3_bs_data& d, std::uint32_t bits)
{
    d.bad_data_mask |= bits;
    return KSV3_BS_STATUS_BAD_DATA;
}

// One group of consecutive conditions whose parameters lie within tolerance of
// the group's first parameter.
struct Condition_group {
    int begin = 0;
    int end = 0;
    int dir = 0;
    int len = 0;
    int curvature = 0;
    bool decreasing = false;
};

Condition_group next_group(const KSV3_bs_data& d, int begin)
{
    Condition_group g;
    g.begin = begin;
    const double p = d.interp_parameters[begin];
    const double tol = (std::fabs(p) + 1.0) * eps;
    int j = begin;
    for (; j < d.interp_n && d.interp_parameters[j] <= p + tol; ++j) {
        if (d.interp_parameters[j] < p - tol)
            g.decreasing = true;
        if (given(d, KSV3_BS_INTERP_TYPES)) {
            g.dir += d.interp_types[j] == KSV3_BS_ITYPE_DERIV1_DIR;
            g.len += d.interp_types[j] == KSV3_BS_ITYPE_DERIV1_LEN;
            g.curvature += d.interp_types[j] == KSV3_BS_ITYPE_CURVATURE;
        }
    }
    g.end = j;
    return g;
}

bool has_interp_points(const KSV3_bs_data& d)
{
    return given(d, KSV3_BS_INTERP_G_NODES) || given(d, KSV3_BS_INTERP_VECTORS);
}

} // namespace

bool bs_pointer_check(KSV3_bs_data& d)
{
    bool ok = true;
    const auto need = [&](std::uint32_t bit, const void* array) {
        if (given(d, bit) && array == nullptr) {
            d.bad_data_mask |= bit;
            ok = false;
        }
    };
    need(KSV3_BS_CP_VECTORS, d.cp_vectors);
    need(KSV3_BS_CP_WEIGHTS, d.cp_weights);
    need(KSV3_BS_CP_FREEDOMS, d.cp_freedoms);
    if (given(d, KSV3_BS_KNOT_VECTOR) && d.knot_vector == nullptr) {
        d.bad_data_mask |= KSV3_BS_KNOT_VECTOR;
        return false;
    }
    if (!ok)
        return false;
    need(KSV3_BS_INTERP_G_NODES, d.interp_g_nodes);
    need(KSV3_BS_INTERP_STATUSES, d.interp_statuses);
    need(KSV3_BS_INTERP_D_STATUSES, d.interp_d_statuses);
    if (d.interp_n > 0) {
        need(KSV3_BS_INTERP_VECTORS, d.interp_vectors);
        need(KSV3_BS_INTERP_PARAMETERS, d.interp_parameters);
        need(KSV3_BS_INTERP_TYPES, d.interp_types);
        need(KSV3_BS_INTERP_WEIGHTS, d.interp_weights);
        need(KSV3_BS_INTERP_DURATIONS, d.interp_durations);
    }
    return ok;
}

bool bs_knot_multiplicity_ok(int degree, int n, const double* knots)
{
    const int count = degree + n + 1;
    if (count <= 0 || knots == nullptr)
        return true; // the count check refuses such a curve
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += knots[i] * knots[i];
    const double tol = std::sqrt(sum) * eps;
    int run = 1;
    for (int i = 1; i < count; ++i) {
        run = std::fabs(knots[i] - knots[i - 1]) < tol ? run + 1 : 1;
        if (run > degree + 1)
            return false;
    }
    return true;
}

bool bs_surface_knot_check(int p, int n, const double* k)
{
    if (k == nullptr || p < 1 || n <= p)
        return false;
    double m = 0.0;
    for (int i = 0; i <= n + p; ++i)
        m = std::fmax(m, std::fabs(k[i]));
    const double tol = m * eps;
    for (int i = 1; i <= n + p; ++i)
        if (k[i] < k[i - 1])
            return false;
    for (int j = 1; j <= n - 1; ++j)
        if (std::fabs(k[j] - k[j + p]) < tol)
            return false;
    return std::fabs(k[p] - k[n]) >= tol;
}

KSV3_bs_status validate_new_spline(KSV3_bs_data* data, const KSV3_bs_check_context& context)
{
    if (data == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    KSV3_bs_data& d = *data;
    d.bad_data_mask = 0;
    if (!bs_pointer_check(d))
        return KSV3_BS_STATUS_BAD_DATA;
    for (const std::uint32_t bit : {KSV3_BS_RIGIDITY, KSV3_BS_PERIODICITY, KSV3_BS_DEGREE})
        if (!given(d, bit))
            return refuse(d, bit);

    const bool cp_defined = given(d, KSV3_BS_CP_N);
    if (!cp_defined && !given(d, KSV3_BS_INTERP_N))
        return refuse(d, KSV3_BS_INTERP_N | KSV3_BS_CP_N);

    // A direction-and-length pair at one parameter counts as one condition.
    const bool points = has_interp_points(d);
    const bool walkable =
        points && given(d, KSV3_BS_INTERP_TYPES) && given(d, KSV3_BS_INTERP_PARAMETERS) && d.interp_n >= 1;
    int conditions = given(d, KSV3_BS_INTERP_N) ? d.interp_n : 0;
    if (walkable) {
        for (int i = 0; i < d.interp_n;) {
            const Condition_group g = next_group(d, i);
            if (g.decreasing)
                return refuse(d, KSV3_BS_INTERP_PARAMETERS);
            if (g.end < d.interp_n && g.dir == g.len)
                conditions -= g.dir;
            i = g.end;
        }
    }

    if (given(d, KSV3_BS_CP_G_NODES) && d.cp_g_nodes == nullptr)
        return refuse(d, KSV3_BS_CP_G_NODES);
    const bool cp_nodes_only = given(d, KSV3_BS_CP_G_NODES) && !given(d, KSV3_BS_CP_VECTORS);
    if (!cp_nodes_only) {
        if (given(d, KSV3_BS_CP_VECTORS) && d.cp_vectors == nullptr)
            return refuse(d, KSV3_BS_CP_VECTORS);
        if (!given(d, KSV3_BS_CP_VECTORS) && !points)
            return refuse(d, cp_defined ? KSV3_BS_CP_G_NODES | KSV3_BS_CP_VECTORS
                                        : KSV3_BS_INTERP_G_NODES | KSV3_BS_INTERP_VECTORS);
    }

    if (cp_defined) {
        if (!given(d, KSV3_BS_RATIONALITY))
            return refuse(d, KSV3_BS_RATIONALITY);
        if (!given(d, KSV3_BS_KNOT_VECTOR) || d.knot_vector == nullptr)
            return refuse(d, KSV3_BS_KNOT_VECTOR);
        if (d.rationality == KSV3_BS_RATIONALITY_RAT && (!given(d, KSV3_BS_CP_WEIGHTS) || d.cp_weights == nullptr))
            return refuse(d, KSV3_BS_CP_WEIGHTS);
        if (!bs_knot_multiplicity_ok(d.degree, d.cp_n, d.knot_vector))
            return refuse(d, KSV3_BS_KNOT_VECTOR);
    } else if (given(d, KSV3_BS_KNOT_VECTOR) && !bs_knot_multiplicity_ok(d.degree, conditions, d.knot_vector)) {
        // An interpolation-defined curve has one control point per independent condition.
        return refuse(d, KSV3_BS_KNOT_VECTOR);
    }

    if (d.degree < 1)
        return refuse(d, KSV3_BS_DEGREE);
    const bool periodic = d.periodicity == KSV3_BS_PERIODICITY_PER;
    const int minimum = context.extended || periodic ? 2 : d.degree + 1;
    if (!cp_defined && conditions < minimum)
        return refuse(d, KSV3_BS_INTERP_N);
    if (cp_defined && d.cp_n < minimum)
        return refuse(d, KSV3_BS_CP_N);
    const auto is_point = [&](const KSV3_g_node* node) {
        return context.is_point == nullptr || context.is_point(node);
    };
    if (given(d, KSV3_BS_CP_G_NODES) && cp_defined)
        for (int i = 0; i < d.cp_n; ++i)
            if (d.cp_g_nodes[i] != nullptr && !is_point(d.cp_g_nodes[i]))
                return refuse(d, KSV3_BS_CP_G_NODES);
    if (given(d, KSV3_BS_INTERP_G_NODES))
        for (int i = 0; i < d.interp_n; ++i) {
            const bool coincidence = !given(d, KSV3_BS_INTERP_TYPES) || d.interp_types[i] == KSV3_BS_ITYPE_G_COI;
            if (coincidence && (d.interp_g_nodes[i] == nullptr || !is_point(d.interp_g_nodes[i])))
                return refuse(d, KSV3_BS_INTERP_G_NODES);
        }

    if (given(d, KSV3_BS_DEPENDENCE) && d.dependence == KSV3_BS_DEPENDENCE_INTERP && cp_defined)
        return refuse(d, KSV3_BS_DEPENDENCE | KSV3_BS_CP_N);
    if (given(d, KSV3_BS_INTERP_G_NODES) && d.interp_g_nodes == nullptr)
        return refuse(d, KSV3_BS_INTERP_G_NODES);
    if (given(d, KSV3_BS_INTERP_VECTORS) && d.interp_vectors == nullptr && d.interp_n >= 1)
        return refuse(d, KSV3_BS_INTERP_VECTORS);

    bool derived = false;
    if (given(d, KSV3_BS_INTERP_PARAMETERS) && !points)
        return refuse(d, KSV3_BS_INTERP_PARAMETERS | KSV3_BS_INTERP_N);
    if (points && (!given(d, KSV3_BS_INTERP_PARAMETERS) || (d.interp_parameters == nullptr && d.interp_n > 0))) {
        const auto param = given(d, KSV3_BS_PARAMETERISATION) ? d.parameterisation : KSV3_BS_PARAMETERISATION_VARIABLE;
        const auto dep = given(d, KSV3_BS_DEPENDENCE) ? d.dependence : KSV3_BS_DEPENDENCE_CP;
        bool ok = (param == KSV3_BS_PARAMETERISATION_CHORD_LENGTH || param == KSV3_BS_PARAMETERISATION_CENTRIPETAL) &&
                  dep == KSV3_BS_DEPENDENCE_INTERP;
        if (given(d, KSV3_BS_INTERP_TYPES))
            for (int i = 0; ok && i < d.interp_n; ++i)
                ok = d.interp_types[i] == KSV3_BS_ITYPE_COI || d.interp_types[i] == KSV3_BS_ITYPE_G_COI;
        if (!ok)
            return refuse(d, KSV3_BS_INTERP_PARAMETERS | KSV3_BS_INTERP_N);
        derived = true; // the curve takes its parameters from its points
    }

    if (given(d, KSV3_BS_INTERP_TYPES) && !(given(d, KSV3_BS_INTERP_G_NODES) && given(d, KSV3_BS_INTERP_VECTORS)))
        for (int i = 0; i < d.interp_n; ++i) {
            if (d.interp_types[i] == KSV3_BS_ITYPE_G_COI) {
                if (!given(d, KSV3_BS_INTERP_G_NODES))
                    return refuse(d, KSV3_BS_INTERP_G_NODES);
            } else if (!given(d, KSV3_BS_INTERP_VECTORS)) {
                return refuse(d, KSV3_BS_INTERP_VECTORS);
            }
        }

    const bool relaxed = context.splines_29 && !context.extended;
    if (!relaxed && points && given(d, KSV3_BS_INTERP_TYPES) && !derived)
        for (int i = 0; i < d.interp_n;) {
            const Condition_group g = next_group(d, i);
            if (g.curvature > 0 || g.dir != g.len)
                return refuse(d, KSV3_BS_INTERP_TYPES);
            i = g.end;
        }
    return KSV3_BS_STATUS_OK;
}

KSV3_bs_status validate_new_spline_surface(const KSV3_bs_surface_data* s)
{
    if (s == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    const auto has = [&](std::uint32_t bit) { return (s->data_mask & bit) != 0; };
    if ((has(KSV3_BS_SURFACE_CP_VECTORS) && s->cp_vectors == nullptr) ||
        (has(KSV3_BS_SURFACE_CP_WEIGHTS) && s->cp_weights == nullptr) ||
        (has(KSV3_BS_SURFACE_U_KNOT_VECTOR) && s->u_knot_vector == nullptr) ||
        (has(KSV3_BS_SURFACE_V_KNOT_VECTOR) && s->v_knot_vector == nullptr))
        return KSV3_BS_STATUS_BAD_DATA;
    const std::uint32_t required = KSV3_BS_SURFACE_RATIONALITY | KSV3_BS_SURFACE_U_PERIODICITY |
                                   KSV3_BS_SURFACE_V_PERIODICITY | KSV3_BS_SURFACE_U_DEGREE | KSV3_BS_SURFACE_V_DEGREE |
                                   KSV3_BS_SURFACE_U_CP_N | KSV3_BS_SURFACE_V_CP_N | KSV3_BS_SURFACE_CP_VECTORS |
                                   KSV3_BS_SURFACE_U_KNOT_VECTOR | KSV3_BS_SURFACE_V_KNOT_VECTOR;
    if ((s->data_mask & required) != required)
        return KSV3_BS_STATUS_BAD_DATA;
    if (s->rationality == KSV3_BS_RATIONALITY_RAT && !has(KSV3_BS_SURFACE_CP_WEIGHTS))
        return KSV3_BS_STATUS_BAD_DATA;
    if (s->u_degree < 1 || s->v_degree < 1)
        return KSV3_BS_STATUS_BAD_DATA;
    const auto least = [](KSV3_bs_periodicity per, int degree) {
        return (per == KSV3_BS_PERIODICITY_PER ? 2 * degree : degree) + 1;
    };
    if (s->u_cp_n < least(s->u_periodicity, s->u_degree) || s->v_cp_n < least(s->v_periodicity, s->v_degree))
        return KSV3_BS_STATUS_BAD_DATA;
    if (!bs_surface_knot_check(s->u_degree, s->u_cp_n, s->u_knot_vector) ||
        !bs_surface_knot_check(s->v_degree, s->v_cp_n, s->v_knot_vector))
        return KSV3_BS_STATUS_BAD_DATA;
    return KSV3_BS_STATUS_OK;
}

KSV3_bs_status validate_spline_surface_update(const KSV3_bs_surface_data* u, const KSV3_bs_surface_data& current)
{
    if (u == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    if (u->data_mask == 0)
        return KSV3_BS_STATUS_OK;
    const auto has = [&](std::uint32_t bit) { return (u->data_mask & bit) != 0; };
    if ((has(KSV3_BS_SURFACE_CP_VECTORS) && u->cp_vectors == nullptr) ||
        (has(KSV3_BS_SURFACE_CP_WEIGHTS) && u->cp_weights == nullptr) ||
        (has(KSV3_BS_SURFACE_U_KNOT_VECTOR) && u->u_knot_vector == nullptr) ||
        (has(KSV3_BS_SURFACE_V_KNOT_VECTOR) && u->v_knot_vector == nullptr))
        return KSV3_BS_STATUS_BAD_DATA;

    const auto rationality = has(KSV3_BS_SURFACE_RATIONALITY) ? u->rationality : current.rationality;
    const bool rational = rationality == KSV3_BS_RATIONALITY_RAT;
    const bool weights = has(KSV3_BS_SURFACE_CP_WEIGHTS);
    if (has(KSV3_BS_SURFACE_RATIONALITY) && rational != weights)
        return KSV3_BS_STATUS_BAD_DATA;
    const std::uint32_t counts = KSV3_BS_SURFACE_U_CP_N | KSV3_BS_SURFACE_V_CP_N;
    if ((current.data_mask & counts) != counts)
        return KSV3_BS_STATUS_BAD_DATA;

    const int u_degree = has(KSV3_BS_SURFACE_U_DEGREE) ? u->u_degree : current.u_degree;
    const int v_degree = has(KSV3_BS_SURFACE_V_DEGREE) ? u->v_degree : current.v_degree;
    const int u_n = has(KSV3_BS_SURFACE_U_CP_N) ? u->u_cp_n : current.u_cp_n;
    const int v_n = has(KSV3_BS_SURFACE_V_CP_N) ? u->v_cp_n : current.v_cp_n;
    // A new count without new knots must fit the knots the surface has.
    const auto count_fits = [&](std::uint32_t count_bit, std::uint32_t knot_bit, int n, int degree, int knots_now) {
        if (!has(count_bit))
            return true;
        if (rational && !weights)
            return false;
        return has(knot_bit) || n + degree + 1 == knots_now;
    };
    if (!count_fits(KSV3_BS_SURFACE_U_CP_N, KSV3_BS_SURFACE_U_KNOT_VECTOR, u_n, u_degree,
                    current.u_cp_n + current.u_degree + 1) ||
        !count_fits(KSV3_BS_SURFACE_V_CP_N, KSV3_BS_SURFACE_V_KNOT_VECTOR, v_n, v_degree,
                    current.v_cp_n + current.v_degree + 1))
        return KSV3_BS_STATUS_BAD_DATA;
    if (weights && !rational)
        return KSV3_BS_STATUS_BAD_DATA;

    if (u_degree < 1 || v_degree < 1)
        return KSV3_BS_STATUS_BAD_DATA;
    const auto least = [](KSV3_bs_periodicity per, int degree) {
        return (per == KSV3_BS_PERIODICITY_PER ? 2 * degree : degree) + 1;
    };
    if (u_n < least(current.u_periodicity, u_degree) || v_n < least(current.v_periodicity, v_degree))
        return KSV3_BS_STATUS_BAD_DATA;
    if ((has(KSV3_BS_SURFACE_U_KNOT_VECTOR) && !bs_surface_knot_check(u_degree, u_n, u->u_knot_vector)) ||
        (has(KSV3_BS_SURFACE_V_KNOT_VECTOR) && !bs_surface_knot_check(v_degree, v_n, u->v_knot_vector)))
        return KSV3_BS_STATUS_BAD_DATA;
    return KSV3_BS_STATUS_OK;
}

namespace {

bool coincidence(KSV3_bs_itype type)
{
    return type == KSV3_BS_ITYPE_COI || type == KSV3_BS_ITYPE_G_COI;
}

bool chord_or_centripetal(KSV3_bs_parameterisation p)
{
    return p == KSV3_BS_PARAMETERISATION_CHORD_LENGTH || p == KSV3_BS_PARAMETERISATION_CENTRIPETAL;
}

} // namespace

KSV3_bs_status validate_spline_update(KSV3_bs_data* update, const KSV3_bs_curve_now& now,
                                      const KSV3_bs_check_context& context)
{
    if (update == nullptr || now.state == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    KSV3_bs_data& d = *update;
    const KSV3_bs_data& s = *now.state;
    d.bad_data_mask = 0;
    if (d.data_mask == 0)
        return KSV3_BS_STATUS_OK;
    const auto in_record = [&](std::uint32_t bit) { return given(d, bit); };
    const auto known = [&](std::uint32_t bits) { return ((d.data_mask | s.data_mask) & bits) != 0; };
    const bool points = known(KSV3_BS_CP_VECTORS | KSV3_BS_CP_G_NODES);
    const bool interp_points = known(KSV3_BS_INTERP_VECTORS | KSV3_BS_INTERP_G_NODES);
    bool follows = chord_or_centripetal(s.parameterisation) && s.dependence == KSV3_BS_DEPENDENCE_INTERP;
    for (int i = 0; follows && i < s.interp_n; ++i)
        follows = s.interp_types != nullptr && coincidence(s.interp_types[i]);

    const bool rational = (in_record(KSV3_BS_RATIONALITY) ? d.rationality : s.rationality) == KSV3_BS_RATIONALITY_RAT;
    const bool weights = in_record(KSV3_BS_CP_WEIGHTS);
    const int degree = in_record(KSV3_BS_DEGREE) ? d.degree : s.degree;
    const bool periodic = (in_record(KSV3_BS_PERIODICITY) ? d.periodicity : s.periodicity) == KSV3_BS_PERIODICITY_PER;
    const int cp_n = in_record(KSV3_BS_CP_N) ? d.cp_n : s.cp_n;

    if (in_record(KSV3_BS_RIGIDITY) && d.rigidity == KSV3_BS_RIGIDITY_FLEXIBLE && now.generates_surfaces)
        return refuse(d, KSV3_BS_RIGIDITY);
    if (in_record(KSV3_BS_PERIODICITY) && now.host_point_condition && !in_record(KSV3_BS_INTERP_PARAMETERS) && !follows)
        return refuse(d, KSV3_BS_PERIODICITY | KSV3_BS_INTERP_PARAMETERS);
    if (in_record(KSV3_BS_RATIONALITY) && d.rationality != s.rationality) {
        if (!points)
            return refuse(d, KSV3_BS_RATIONALITY);
        if (rational != weights)
            return refuse(d, KSV3_BS_CP_WEIGHTS | KSV3_BS_RATIONALITY);
    }
    if (in_record(KSV3_BS_DEPENDENCE)) {
        if (d.dependence == KSV3_BS_DEPENDENCE_INTERP && known(KSV3_BS_CP_N))
            return refuse(d, KSV3_BS_DEPENDENCE | KSV3_BS_CP_N);
        if (d.dependence == KSV3_BS_DEPENDENCE_CP && s.interp_n > 0 && interp_points &&
            !known(KSV3_BS_INTERP_PARAMETERS))
            return refuse(d, KSV3_BS_DEPENDENCE | KSV3_BS_INTERP_PARAMETERS);
    }
    if (in_record(KSV3_BS_CP_N) && s.dependence == KSV3_BS_DEPENDENCE_INTERP)
        return refuse(d, KSV3_BS_DEPENDENCE | KSV3_BS_CP_N);
    if ((s.data_mask & (KSV3_BS_CP_N | KSV3_BS_INTERP_N)) == 0)
        return refuse(d, KSV3_BS_INTERP_N | KSV3_BS_CP_N);
    if (in_record(KSV3_BS_CP_N) && points) {
        if (!in_record(KSV3_BS_CP_G_NODES) && !in_record(KSV3_BS_CP_VECTORS))
            return refuse(d, KSV3_BS_CP_N | KSV3_BS_CP_G_NODES | KSV3_BS_CP_VECTORS);
        if (rational && !weights)
            return refuse(d, KSV3_BS_CP_WEIGHTS | KSV3_BS_RATIONALITY);
        if (!in_record(KSV3_BS_KNOT_VECTOR) && now.knot_count != d.cp_n + degree + 1)
            return refuse(d, KSV3_BS_KNOT_VECTOR | KSV3_BS_CP_N);
    }
    if (in_record(KSV3_BS_INTERP_N) && d.interp_n > 0 && interp_points) {
        if (!in_record(KSV3_BS_INTERP_G_NODES) && !in_record(KSV3_BS_INTERP_VECTORS))
            return refuse(d, KSV3_BS_INTERP_N | KSV3_BS_INTERP_G_NODES | KSV3_BS_INTERP_VECTORS);
        if (!follows && !in_record(KSV3_BS_INTERP_PARAMETERS))
            return refuse(d, KSV3_BS_INTERP_PARAMETERS | KSV3_BS_INTERP_N);
    }
    if (weights && !rational)
        return refuse(d, KSV3_BS_CP_WEIGHTS | KSV3_BS_RATIONALITY);

    // The conditions after the update: the record's arrays where given, else the curve's.
    KSV3_bs_data after = s;
    after.data_mask = s.data_mask | d.data_mask;
    if (in_record(KSV3_BS_INTERP_N))
        after.interp_n = d.interp_n;
    if (in_record(KSV3_BS_INTERP_PARAMETERS))
        after.interp_parameters = d.interp_parameters;
    if (in_record(KSV3_BS_INTERP_TYPES))
        after.interp_types = d.interp_types;
    const bool arrays = after.interp_n > 0 && after.interp_parameters != nullptr && after.interp_types != nullptr;
    int conditions = after.interp_n;
    if (arrays)
        for (int i = 0; i < after.interp_n;) {
            const Condition_group g = next_group(after, i);
            const bool checked = !context.splines_29 || context.extended;
            if (checked && (in_record(KSV3_BS_INTERP_TYPES) || in_record(KSV3_BS_INTERP_PARAMETERS)) &&
                (g.curvature > 0 || g.dir != g.len))
                return refuse(d, KSV3_BS_INTERP_TYPES);
            if (g.end < after.interp_n && g.dir == g.len)
                conditions -= g.dir;
            i = g.end;
        }

    const auto param = in_record(KSV3_BS_PARAMETERISATION) ? d.parameterisation : s.parameterisation;
    if (after.interp_n > 0 && interp_points) {
        if (chord_or_centripetal(param) || param == KSV3_BS_PARAMETERISATION_CHORD_LENGTH_52) {
            if (arrays) {
                const double* p = after.interp_parameters;
                const auto ends_with_point = [&](double at) {
                    const double tol = std::fmax(std::fabs(at) * eps, eps);
                    for (int i = 0; i < after.interp_n; ++i)
                        if (std::fabs(p[i] - at) <= tol && coincidence(after.interp_types[i]))
                            return true;
                    return false;
                };
                if (!ends_with_point(p[0]) || (!periodic && !ends_with_point(p[after.interp_n - 1])))
                    return refuse(d, KSV3_BS_INTERP_TYPES | KSV3_BS_INTERP_PARAMETERS);
            }
        } else if (!known(KSV3_BS_INTERP_PARAMETERS)) {
            return refuse(d, KSV3_BS_INTERP_PARAMETERS | KSV3_BS_CP_N);
        }
    }

    const bool cp_defined = (s.data_mask & KSV3_BS_CP_N) != 0;
    if (in_record(KSV3_BS_KNOT_VECTOR) &&
        (d.knot_vector == nullptr || !bs_knot_multiplicity_ok(degree, cp_defined ? cp_n : conditions, d.knot_vector)))
        return refuse(d, KSV3_BS_KNOT_VECTOR);

    if (degree < 1)
        return refuse(d, KSV3_BS_DEGREE);
    const int minimum = context.extended || periodic ? 2 : degree + 1;
    if (!cp_defined && conditions < minimum)
        return refuse(d, KSV3_BS_INTERP_N);
    if (cp_defined && cp_n < minimum)
        return refuse(d, KSV3_BS_CP_N);
    if (!bs_pointer_check(d))
        return KSV3_BS_STATUS_BAD_DATA;
    return KSV3_BS_STATUS_OK;
}

KSV3_bs_status check_spline_enquiry(KSV3_bs_data* asked, const KSV3_bs_data& now)
{
    if (asked == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    asked->bad_data_mask = 0;
    if (!bs_pointer_check(*asked))
        return KSV3_BS_STATUS_BAD_DATA;
    // Without conditions only the shape fields and the balance; with them
    // everything but the parameters, which exist only when given or derived.
    std::uint32_t allowed = now.interp_n > 0 ? 0x3fbffffu : 0x80ffffu;
    allowed |= now.data_mask;
    if (chord_or_centripetal(now.parameterisation))
        allowed |= KSV3_BS_INTERP_PARAMETERS;
    const std::uint32_t refused = asked->data_mask & ~allowed;
    return refused == 0 ? KSV3_BS_STATUS_OK : refuse(*asked, refused);
}
