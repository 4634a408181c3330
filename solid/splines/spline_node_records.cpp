// The records a host describes spline curves and surfaces by, applied to a
// spline node's data and filled from it. A curve keeps its attributes,
// control points and conditions in its data and its B-spline in its
// geometry; a surface keeps everything in its geometry.

#include "solid/api/bs_data.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"
#include "solid/journal/call_back_enums.h"
#include "solid/splines/spline_g_node_data.h"
#include "solid/splines/spline_surface_g_node_data.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Where a point node stands now: a node added since the last evaluation
// has not read its host geometry yet, so its cache is read first.
KSV3_vec_3d current_position(KSV3_g_node& point)
{
    point.update_cache(false, false);
    return KSV3_vec_3d(point.geometry());
}

bool given(std::uint32_t mask, std::uint32_t bit)
{
    return (mask & bit) != 0;
}

KSV3_vec_3d vector_at(const double* values, std::int32_t i)
{
    return {values[3 * i], values[3 * i + 1], values[3 * i + 2]};
}

void write_vector(double* values, std::int32_t i, const KSV3_vec_3d& v)
{
    values[3 * i] = v.x;
    values[3 * i + 1] = v.y;
    values[3 * i + 2] = v.z;
}

bool chord_or_centripetal(KSV3_bs_parameterisation p)
{
    return p == KSV3_BS_PARAMETERISATION_CHORD_LENGTH || p == KSV3_BS_PARAMETERISATION_CENTRIPETAL;
}

// The parameters of conditions taken from their points: 0 at the first,
// then the running sum of the distances between consecutive points (their
// square roots for the centripetal rule), divided by the total so the last
// is 1. A periodic curve also returns to its first point: the closing
// parameter is 1 and the last point sits before it.
std::vector<double> parameters_from_points(const std::vector<KSV3_vec_3d>& points, bool centripetal, bool periodic)
{
    const std::size_t n = points.size();
    std::vector<double> parameters(n + (periodic ? 1 : 0), 0.0);
    double total = 0.0;
    const std::size_t spans = periodic ? n : (n > 0 ? n - 1 : 0);
    for (std::size_t i = 0; i < spans; ++i) {
        const KSV3_vec_3d d = points[(i + 1) % n] - points[i];
        const double chord = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        total += centripetal ? std::sqrt(chord) : chord;
        parameters[i + 1] = total;
    }
    if (total > 0.0)
        for (double& t : parameters)
            t /= total;
    return parameters;
}

// How a condition's status reads as a dimension's.
KSV3_d_node_status d_status_of(KSV3_bs_istatus status)
{
    switch (status) {
    case KSV3_BS_ISTATUS_SOLVED:
        return KSV3_D_SOLVED;
    case KSV3_BS_ISTATUS_REMOVED:
    case KSV3_BS_ISTATUS_OVER_DEFINED:
        return KSV3_D_OVER_DEFINED;
    case KSV3_BS_ISTATUS_NOT_SOLVED:
        return KSV3_D_NOT_SOLVED;
    }
    return KSV3_D_UNKNOWN;
}

} // namespace

// The extended record's own fields are its strategy's to read.
KSV3_bs_status KSV3_spline_g_node_data::apply_record(const KSV3_bs_data& r, const KSV_csc_bs_data* /*extended*/)
{
    const std::uint32_t m = r.data_mask;
    m_data_mask |= m;
    KSV3_geometry* geometry = gnode() != nullptr ? gnode()->geometry() : nullptr;

    if (given(m, KSV3_BS_RIGIDITY))
        m_rigidity = r.rigidity;
    if (given(m, KSV3_BS_PERIODICITY))
        m_periodic = r.periodicity == KSV3_BS_PERIODICITY_PER;
    if (given(m, KSV3_BS_PLANARITY))
        m_planarity = r.planarity;
    if (given(m, KSV3_BS_DEPENDENCE))
        m_dependence = r.dependence;
    if (given(m, KSV3_BS_SOLVING_MODE))
        m_solving_mode = r.solving_mode;
    if (given(m, KSV3_BS_PARAMETERISATION))
        m_parameterisation = r.parameterisation;
    if (given(m, KSV3_BS_KNOT_GENERATION))
        m_knot_generation = r.knot_generation;
    if (given(m, KSV3_BS_INTERP_MAGNITUDE))
        m_interp_magnitude = r.interp_magnitude;

    const std::int32_t order =
        given(m, KSV3_BS_DEGREE) ? r.degree + 1 : (geometry != nullptr ? geometry->my_order() : 0);
    const bool rational = given(m, KSV3_BS_RATIONALITY) ? r.rationality == KSV3_BS_RATIONALITY_RAT
                                                        : geometry != nullptr && geometry->rational();

    // Control points given by value or as point nodes.
    if (given(m, KSV3_BS_CP_N))
        m_control_points.resize(static_cast<std::size_t>(std::max(r.cp_n, 0)));
    const auto n_points = static_cast<std::int32_t>(m_control_points.size());
    for (std::int32_t i = 0; i < n_points; ++i) {
        KSV3_spline_control_point& cp = m_control_points[static_cast<std::size_t>(i)];
        if (given(m, KSV3_BS_CP_G_NODES) && r.cp_g_nodes != nullptr) {
            cp.point_node = r.cp_g_nodes[i];
            if (cp.point_node != nullptr && cp.point_node->geometry() != nullptr)
                cp.position = current_position(*cp.point_node);
        }
        if (given(m, KSV3_BS_CP_VECTORS) && r.cp_vectors != nullptr &&
            (cp.point_node == nullptr || !given(m, KSV3_BS_CP_G_NODES)))
            cp.position = vector_at(r.cp_vectors, i);
        if (given(m, KSV3_BS_CP_FREEDOMS) && r.cp_freedoms != nullptr)
            cp.freedom = r.cp_freedoms[i];
    }

    // Interpolation conditions, field by field.
    if (given(m, KSV3_BS_INTERP_N))
        m_conditions.resize(static_cast<std::size_t>(std::max(r.interp_n, 0)));
    const auto n_conditions = static_cast<std::int32_t>(m_conditions.size());
    for (std::int32_t i = 0; i < n_conditions; ++i) {
        KSV3_interp_condition& c = m_conditions[static_cast<std::size_t>(i)];
        if (given(m, KSV3_BS_INTERP_TYPES) && r.interp_types != nullptr)
            c.type = r.interp_types[i];
        else if (given(m, KSV3_BS_INTERP_N))
            c.type = given(m, KSV3_BS_INTERP_G_NODES) ? KSV3_BS_ITYPE_G_COI : KSV3_BS_ITYPE_COI;
        if (given(m, KSV3_BS_INTERP_VECTORS) && r.interp_vectors != nullptr && c.type != KSV3_BS_ITYPE_G_COI)
            c.vector = vector_at(r.interp_vectors, i);
        if (given(m, KSV3_BS_INTERP_G_NODES) && r.interp_g_nodes != nullptr)
            c.point_node = c.type == KSV3_BS_ITYPE_G_COI ? r.interp_g_nodes[i] : nullptr;
        if (c.type == KSV3_BS_ITYPE_G_COI && c.point_node != nullptr && c.point_node->geometry() != nullptr)
            c.vector = current_position(*c.point_node);
        if (given(m, KSV3_BS_INTERP_PARAMETERS) && r.interp_parameters != nullptr)
            c.parameter = r.interp_parameters[i];
        if (given(m, KSV3_BS_INTERP_WEIGHTS) && r.interp_weights != nullptr)
            c.weight = r.interp_weights[i];
        if (given(m, KSV3_BS_INTERP_DURATIONS) && r.interp_durations != nullptr)
            c.duration = r.interp_durations[i];
    }
    if (given(m, KSV3_BS_INTERP_PARAMETERS) && r.interp_parameters != nullptr && m_periodic && n_conditions > 0)
        m_closing_parameter = r.interp_parameters[n_conditions];

    const bool interpolation_defined = !given(m_data_mask, KSV3_BS_CP_N) && n_conditions > 0;
    // A curve whose parameters follow from its points takes them from there.
    if (interpolation_defined && !given(m_data_mask, KSV3_BS_INTERP_PARAMETERS) &&
        chord_or_centripetal(m_parameterisation)) {
        std::vector<KSV3_vec_3d> points;
        for (const KSV3_interp_condition& c : m_conditions)
            points.push_back(c.vector);
        const std::vector<double> t =
            parameters_from_points(points, m_parameterisation == KSV3_BS_PARAMETERISATION_CENTRIPETAL, m_periodic);
        for (std::int32_t i = 0; i < n_conditions; ++i)
            m_conditions[static_cast<std::size_t>(i)].parameter = t[static_cast<std::size_t>(i)];
        if (m_periodic)
            m_closing_parameter = t.back();
    }

    KSV3_bs_status status = KSV3_BS_STATUS_OK;
    KSV3_bs_values knots;
    KSV3_bs_points points;
    std::int32_t n_cp = n_points;
    if (interpolation_defined && m_strategy && order >= 2) {
        n_cp = m_strategy->determine_n_cp(order, m_periodic);
        if (given(m, KSV3_BS_KNOT_VECTOR) && r.knot_vector != nullptr)
            knots = KSV3_bs_values(r.knot_vector, order + n_cp);
        else
            m_strategy->compute_interpolating_knot_vector(m_knot_generation, order, knots);
        m_strategy->find_initial_control_points(nullptr, n_cp, order, m_periodic, knots, points);
        KSV3_bs_values weights;
        if (rational && given(m, KSV3_BS_CP_WEIGHTS) && r.cp_weights != nullptr)
            weights = KSV3_bs_values(r.cp_weights, n_cp);
        status = m_strategy->construct_interpolated_nurbs(m_periodic, order, n_cp, n_conditions, knots, weights,
                                                          points, false, nullptr);
        m_control_points.resize(static_cast<std::size_t>(n_cp));
        for (std::int32_t i = 0; i < n_cp && i < points.size(); ++i)
            m_control_points[static_cast<std::size_t>(i)].position = points[i];
    } else if (given(m, KSV3_BS_KNOT_VECTOR) && r.knot_vector != nullptr) {
        knots = KSV3_bs_values(r.knot_vector, order + n_cp);
    } else if (geometry != nullptr) {
        const std::vector<double> current = geometry->knot_vector();
        knots = KSV3_bs_values(current.data(), static_cast<int>(current.size()));
    }

    if (geometry != nullptr && order >= 2 && n_cp > 0 && knots.size() == order + n_cp) {
        std::vector<KSV3_vec_3d> positions;
        std::vector<double> weights;
        for (std::int32_t i = 0; i < n_cp; ++i) {
            positions.push_back(m_control_points[static_cast<std::size_t>(i)].position);
            if (rational && given(m, KSV3_BS_CP_WEIGHTS) && r.cp_weights != nullptr)
                weights.push_back(r.cp_weights[i]);
            else
                weights.push_back(rational && i < geometry->n_points() ? geometry->my_weight(i) : 1.0);
        }
        const std::vector<double> knot_values(knots.begin(), knots.end());
        geometry->update_spline_geometry(m_periodic, rational, false, order, n_cp, positions, weights, knot_values);
    }
    return status;
}

namespace {

// A curve in a rigid set hands its control points back in the set's own
// frame: the inverse of the set's transform takes off the set's movement.
// A point standing on a host node outside the set keeps its position.
class KSV3_set_frame {
public:
    explicit KSV3_set_frame(const KSV3_g_node* curve)
        : m_set(curve != nullptr ? curve->set() : nullptr),
          m_to_local(m_set != nullptr && m_set->geometry() != nullptr ? m_set->geometry()->full_transform().inverse()
                                                                      : KSV3_transform_3d())
    {
        if (m_set != nullptr && m_set->geometry() == nullptr)
            m_set = nullptr;
    }
    KSV3_vec_3d local(KSV3_vec_3d point, const KSV3_g_node* point_node) const
    {
        if (m_set != nullptr &&
            (point_node == nullptr || point_node->application_pointer() == nullptr || point_node->set() == m_set))
            m_to_local.apply(point);
        return point;
    }

private:
    const KSV3_set_g_node* m_set;
    KSV3_transform_3d m_to_local;
};

} // namespace

void KSV3_spline_g_node_data::fill_record(KSV3_bs_data& r) const
{
    const std::uint32_t m = r.data_mask;
    const KSV3_geometry* geometry = gnode() != nullptr ? gnode()->geometry() : nullptr;
    const KSV3_set_frame set_frame(gnode());
    const std::int32_t order = geometry != nullptr ? geometry->my_order() : 0;
    const std::int32_t n_cp = geometry != nullptr ? geometry->n_points() : 0;
    const auto n_conditions = static_cast<std::int32_t>(m_conditions.size());
    if (given(m, KSV3_BS_RIGIDITY))
        r.rigidity = static_cast<KSV3_bs_rigidity>(m_rigidity);
    if (given(m, KSV3_BS_PERIODICITY))
        r.periodicity = m_periodic ? KSV3_BS_PERIODICITY_PER : KSV3_BS_PERIODICITY_NON_PER;
    if (given(m, KSV3_BS_RATIONALITY))
        r.rationality =
            geometry != nullptr && geometry->rational() ? KSV3_BS_RATIONALITY_RAT : KSV3_BS_RATIONALITY_NON_RAT;
    if (given(m, KSV3_BS_PLANARITY))
        r.planarity = m_planarity;
    if (given(m, KSV3_BS_DEPENDENCE))
        r.dependence = m_dependence;
    if (given(m, KSV3_BS_SOLVING_MODE))
        r.solving_mode = m_solving_mode;
    if (given(m, KSV3_BS_PARAMETERISATION))
        r.parameterisation = m_parameterisation;
    if (given(m, KSV3_BS_KNOT_GENERATION))
        r.knot_generation = m_knot_generation;
    if (given(m, KSV3_BS_INTERP_MAGNITUDE))
        r.interp_magnitude = m_interp_magnitude;
    if (given(m, KSV3_BS_DEGREE))
        r.degree = order - 1;
    if (given(m, KSV3_BS_KNOT_VECTOR) && geometry != nullptr) {
        const std::vector<double> knots = geometry->knot_vector();
        for (std::size_t i = 0; i < knots.size(); ++i)
            r.knot_vector[i] = knots[i];
    }
    if (given(m, KSV3_BS_CP_N))
        r.cp_n = n_cp;
    for (std::int32_t i = 0; i < n_cp; ++i) {
        const bool known = static_cast<std::size_t>(i) < m_control_points.size();
        if (given(m, KSV3_BS_CP_G_NODES))
            r.cp_g_nodes[i] = known ? m_control_points[static_cast<std::size_t>(i)].point_node : nullptr;
        if (given(m, KSV3_BS_CP_VECTORS))
            write_vector(r.cp_vectors, i,
                         set_frame.local(geometry->my_control_point(i, true),
                                         known ? m_control_points[static_cast<std::size_t>(i)].point_node : nullptr));
        if (given(m, KSV3_BS_CP_WEIGHTS))
            r.cp_weights[i] = geometry->my_weight(i);
        if (given(m, KSV3_BS_CP_FREEDOMS))
            r.cp_freedoms[i] =
                known ? m_control_points[static_cast<std::size_t>(i)].freedom : KSV3_BS_CP_FREEDOM_FREE;
    }
    if (given(m, KSV3_BS_INTERP_N))
        r.interp_n = n_conditions;
    for (std::int32_t i = 0; i < n_conditions; ++i) {
        const KSV3_interp_condition& c = m_conditions[static_cast<std::size_t>(i)];
        if (given(m, KSV3_BS_INTERP_G_NODES))
            r.interp_g_nodes[i] = c.point_node;
        if (given(m, KSV3_BS_INTERP_VECTORS))
            write_vector(r.interp_vectors, i, c.vector);
        if (given(m, KSV3_BS_INTERP_PARAMETERS))
            r.interp_parameters[i] = c.parameter;
        if (given(m, KSV3_BS_INTERP_TYPES))
            r.interp_types[i] = c.type;
        if (given(m, KSV3_BS_INTERP_WEIGHTS))
            r.interp_weights[i] = c.weight;
        if (given(m, KSV3_BS_INTERP_DURATIONS))
            r.interp_durations[i] = c.duration;
        if (given(m, KSV3_BS_INTERP_STATUSES))
            r.interp_statuses[i] = c.status;
        if (given(m, KSV3_BS_INTERP_D_STATUSES))
            r.interp_d_statuses[i] = d_status_of(c.status);
    }
    if (given(m, KSV3_BS_INTERP_PARAMETERS) && m_periodic && n_conditions > 0)
        r.interp_parameters[n_conditions] = m_closing_parameter;
    if (given(m, KSV3_BS_INTERP_CON_BAL))
        r.interp_con_bal = m_constraint_balance;
}

KSV3_bs_status KSV3_spline_surface_g_node_data::apply_record(const KSV3_bs_surface_data& r)
{
    const std::uint32_t m = r.data_mask;
    m_data_mask |= m;
    if (given(m, KSV3_BS_SURFACE_RIGIDITY))
        m_rigidity = r.rigidity;
    KSV3_geometry* geometry = gnode() != nullptr ? gnode()->geometry() : nullptr;
    if (geometry == nullptr || m == 0)
        return KSV3_BS_STATUS_OK;
    const bool u_periodic =
        given(m, KSV3_BS_SURFACE_U_PERIODICITY) ? r.u_periodicity == KSV3_BS_PERIODICITY_PER : geometry->u_periodic();
    const bool v_periodic =
        given(m, KSV3_BS_SURFACE_V_PERIODICITY) ? r.v_periodicity == KSV3_BS_PERIODICITY_PER : geometry->v_periodic();
    const bool rational = given(m, KSV3_BS_SURFACE_RATIONALITY) ? r.rationality == KSV3_BS_RATIONALITY_RAT
                                                                : geometry->surface_rational();
    const std::int32_t u_order = given(m, KSV3_BS_SURFACE_U_DEGREE) ? r.u_degree + 1 : geometry->my_u_order();
    const std::int32_t v_order = given(m, KSV3_BS_SURFACE_V_DEGREE) ? r.v_degree + 1 : geometry->my_v_order();
    const std::int32_t nu = given(m, KSV3_BS_SURFACE_U_CP_N) ? r.u_cp_n : geometry->n_ucp();
    const std::int32_t nv = given(m, KSV3_BS_SURFACE_V_CP_N) ? r.v_cp_n : geometry->n_vcp();
    std::vector<KSV3_vec_3d> points;
    std::vector<double> weights;
    for (std::int32_t i = 0; i < nu; ++i)
        for (std::int32_t j = 0; j < nv; ++j) {
            const std::int32_t k = i * nv + j;
            points.push_back(given(m, KSV3_BS_SURFACE_CP_VECTORS) ? vector_at(r.cp_vectors, k)
                                                                 : geometry->my_surface_control_point(i, j, false));
            weights.push_back(given(m, KSV3_BS_SURFACE_CP_WEIGHTS) ? r.cp_weights[k]
                              : rational && i < geometry->n_ucp() && j < geometry->n_vcp() ? geometry->my_weight(i, j)
                                                                                             : 1.0);
        }
    std::vector<double> u_knots;
    std::vector<double> v_knots;
    for (std::int32_t i = 0; i < u_order + nu; ++i)
        u_knots.push_back(given(m, KSV3_BS_SURFACE_U_KNOT_VECTOR) ? r.u_knot_vector[i] : geometry->my_u_knot(i));
    for (std::int32_t i = 0; i < v_order + nv; ++i)
        v_knots.push_back(given(m, KSV3_BS_SURFACE_V_KNOT_VECTOR) ? r.v_knot_vector[i] : geometry->my_v_knot(i));
    geometry->update_spline_surface_geometry(u_periodic, v_periodic, rational, u_order, v_order, nu, nv, points,
                                             weights, u_knots, v_knots);
    return KSV3_BS_STATUS_OK;
}

void KSV3_spline_surface_g_node_data::fill_record(KSV3_bs_surface_data& r) const
{
    const std::uint32_t m = r.data_mask;
    const KSV3_geometry* geometry = gnode() != nullptr ? gnode()->geometry() : nullptr;
    if (geometry == nullptr)
        return;
    const std::int32_t nu = geometry->n_ucp();
    const std::int32_t nv = geometry->n_vcp();
    if (given(m, KSV3_BS_SURFACE_RIGIDITY))
        r.rigidity = static_cast<KSV3_bs_rigidity>(m_rigidity);
    if (given(m, KSV3_BS_SURFACE_U_PERIODICITY))
        r.u_periodicity = geometry->u_periodic() ? KSV3_BS_PERIODICITY_PER : KSV3_BS_PERIODICITY_NON_PER;
    if (given(m, KSV3_BS_SURFACE_V_PERIODICITY))
        r.v_periodicity = geometry->v_periodic() ? KSV3_BS_PERIODICITY_PER : KSV3_BS_PERIODICITY_NON_PER;
    if (given(m, KSV3_BS_SURFACE_RATIONALITY))
        r.rationality = geometry->surface_rational() ? KSV3_BS_RATIONALITY_RAT : KSV3_BS_RATIONALITY_NON_RAT;
    if (given(m, KSV3_BS_SURFACE_U_DEGREE))
        r.u_degree = geometry->my_u_order() - 1;
    if (given(m, KSV3_BS_SURFACE_V_DEGREE))
        r.v_degree = geometry->my_v_order() - 1;
    if (given(m, KSV3_BS_SURFACE_U_CP_N))
        r.u_cp_n = nu;
    if (given(m, KSV3_BS_SURFACE_V_CP_N))
        r.v_cp_n = nv;
    for (std::int32_t i = 0; i < nu; ++i)
        for (std::int32_t j = 0; j < nv; ++j) {
            const std::int32_t k = i * nv + j;
            if (given(m, KSV3_BS_SURFACE_CP_VECTORS))
                write_vector(r.cp_vectors, k, geometry->my_surface_control_point(i, j, false));
            if (given(m, KSV3_BS_SURFACE_CP_WEIGHTS))
                r.cp_weights[k] = geometry->my_weight(i, j);
        }
    if (given(m, KSV3_BS_SURFACE_U_KNOT_VECTOR))
        for (std::int32_t i = 0; i < geometry->my_u_order() + nu; ++i)
            r.u_knot_vector[i] = geometry->my_u_knot(i);
    if (given(m, KSV3_BS_SURFACE_V_KNOT_VECTOR))
        for (std::int32_t i = 0; i < geometry->my_v_order() + nv; ++i)
            r.v_knot_vector[i] = geometry->my_v_knot(i);
}

void KSV3_spline_g_node_data::recompute_knot_vector()
{
    KSV3_geometry* geometry = gnode() != nullptr ? gnode()->geometry() : nullptr;
    if (geometry == nullptr || !m_strategy)
        return;
    KSV3_bs_values knots;
    m_strategy->compute_interpolating_knot_vector(m_knot_generation, geometry->my_order(), knots);
    if (knots.size() == geometry->n_knots())
        geometry->update_knot_vector(std::vector<double>(knots.begin(), knots.end()));
}

bool KSV3_spline_g_node_data::refresh_chord_length_parameters()
{
    if (m_dependence != KSV3_BS_DEPENDENCE_INTERP || m_conditions.empty())
        return false;
    std::vector<KSV3_vec_3d> points;
    for (const KSV3_interp_condition& c : m_conditions)
        points.push_back(c.vector);
    const std::vector<double> t = parameters_from_points(points, false, m_periodic);
    for (std::size_t i = 0; i < m_conditions.size(); ++i)
        m_conditions[i].parameter = t[i];
    if (m_periodic)
        m_closing_parameter = t.back();
    recompute_knot_vector();
    return true;
}

KSV3_bs_status KSV3_spline_g_node_data::apply_in_update_callback(KSV3_bs_data& r)
{
    const std::uint32_t m = r.data_mask;
    KSV3_geometry* geometry = gnode() != nullptr ? gnode()->geometry() : nullptr;
    if (geometry == nullptr)
        return KSV3_BS_STATUS_BAD_DATA;
    const auto refuse = [&r](std::uint32_t bit) {
        r.bad_data_mask |= bit;
        return KSV3_BS_STATUS_BAD_DATA;
    };
    const bool chord = m_parameterisation == KSV3_BS_PARAMETERISATION_CHORD_LENGTH;
    if (given(m, KSV3_BS_CP_WEIGHTS)) {
        if (r.cp_weights == nullptr)
            return refuse(KSV3_BS_CP_WEIGHTS);
        for (int i = 0; i < geometry->n_points(); ++i)
            geometry->update_weight(i, r.cp_weights[i]);
    }
    bool knots_settled = false;
    if (given(m, KSV3_BS_INTERP_VECTORS) && !given(m, KSV3_BS_INTERP_MAGNITUDE)) {
        if (r.interp_vectors == nullptr)
            return refuse(KSV3_BS_INTERP_VECTORS);
        for (std::size_t i = 0; i < m_conditions.size(); ++i)
            if (m_conditions[i].type != KSV3_BS_ITYPE_G_COI)
                m_conditions[i].vector = vector_at(r.interp_vectors, static_cast<std::int32_t>(i));
        if (chord && !given(m, KSV3_BS_INTERP_PARAMETERS)) {
            refresh_chord_length_parameters();
            knots_settled = true;
        }
    }
    if (!knots_settled) {
        if (given(m, KSV3_BS_INTERP_PARAMETERS)) {
            if (r.interp_parameters == nullptr)
                return refuse(KSV3_BS_INTERP_PARAMETERS);
            for (std::size_t i = 0; i < m_conditions.size(); ++i)
                m_conditions[i].parameter = r.interp_parameters[i];
            if (chord)
                refresh_chord_length_parameters();
        }
        if (!given(m, KSV3_BS_KNOT_VECTOR) && !given(m_data_mask, KSV3_BS_KNOT_VECTOR))
            recompute_knot_vector();
    }
    if (given(m, KSV3_BS_KNOT_VECTOR)) {
        if (r.knot_vector == nullptr)
            return refuse(KSV3_BS_KNOT_VECTOR);
        geometry->update_knot_vector(std::vector<double>(r.knot_vector, r.knot_vector + geometry->n_knots()));
    }
    if (given(m, KSV3_BS_INTERP_MAGNITUDE)) {
        if (r.interp_vectors == nullptr)
            return refuse(KSV3_BS_INTERP_VECTORS);
        if (given(m, KSV3_BS_INTERP_VECTORS))
            for (std::size_t i = 0; i < m_conditions.size(); ++i) {
                KSV3_interp_condition& c = m_conditions[i];
                if (c.type == KSV3_BS_ITYPE_DERIV1_LEN && c.duration == KSV3_BS_IDURATION_ALWAYS)
                    c.vector = KSV3_vec_3d(r.interp_vectors[3 * i], 0.0, 0.0);
            }
    }
    return KSV3_BS_STATUS_OK;
}
