#include "solid/api/interp_spline_solver.h"

#include "solid/geometry/geometry_box.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/splines/interpolation_conditions.h"
#include "solid/splines/spline_g_node_data.h"

#include <vector>

namespace {

// The fixed skew direction of the starting row of points when too few
// positions are known to spread them along.
const KSV3_vec_3d start_row_direction(0.345983492394, -0.489654856, 0.852986345);
// Brackets narrower than this give the first position of the two.
constexpr double bracket_epsilon = 2.220446049250313e-15;

// The starting points when fewer than two positions are known: a row from
// the one position (or the origin) along the skew direction, its step a
// half of the box's longest side shared among the points.
void row_of_points(const KSV3_vec_3d& start, const KSV3_geometry_box* box, std::int32_t n, KSV3_bs_points& points)
{
    const double step = box != nullptr && box->valid() ? box->max_side() / (2.0 * n) : 0.5 / n;
    for (std::int32_t i = 0; i < n; ++i)
        points[i] = start + (i * step) * start_row_direction;
}

// The control point's freedom as the solve sees it.
bool free_point(const KSV3_spline_g_node_data& owner, const KSV3_spline_control_point& point)
{
    if (owner.dependence() == KSV3_BS_DEPENDENCE_INTERP)
        return true;
    if (point.freedom == KSV3_BS_CP_FREEDOM_FIXED)
        return false;
    if (point.point_node == nullptr || point.node_made_by_solver)
        return true;
    return !point.node_fixed;
}

} // namespace

std::int32_t KSV3_interp_spline_solver::determine_n_cp(std::int32_t order, bool periodic) const
{
    return owner()->n_control_points_of_conditions() + (periodic ? order - 1 : 0);
}

std::int32_t KSV3_interp_spline_solver::determine_n_knots(std::int32_t order, std::int32_t n_cp) const
{
    return order + n_cp;
}

void KSV3_interp_spline_solver::compute_interpolating_knot_vector(KSV3_bs_knot_generation generation,
                                                                  std::int32_t order, KSV3_bs_values& knots) const
{
    owner()->interpolating_knot_vector(generation, order, knots);
}

void KSV3_interp_spline_solver::find_initial_control_points(const KSV3_geometry_box* box, std::int32_t n_cp,
                                                            std::int32_t order, bool periodic,
                                                            const KSV3_bs_values& knots, KSV3_bs_points& points) const
{
    const KSV3_spline_g_node_data& data = *owner();
    points.resize(n_cp);
    const auto& current = data.control_points();
    if (static_cast<std::int32_t>(current.size()) == n_cp) {
        for (std::int32_t i = 0; i < n_cp; ++i)
            points[i] = current[static_cast<std::size_t>(i)].position;
        return;
    }
    const std::vector<std::int32_t> positions = data.position_conditions();
    const auto& conditions = data.conditions();
    const auto position = [&](std::size_t k) { return conditions[static_cast<std::size_t>(positions[k])].vector; };
    const auto parameter = [&](std::size_t k) { return conditions[static_cast<std::size_t>(positions[k])].parameter; };
    const std::int32_t p = order - 1;
    if (positions.size() < 2 || p < 1 || knots.size() < n_cp + p) {
        row_of_points(positions.empty() ? KSV3_vec_3d(0, 0, 0) : position(0), box, n_cp, points);
        return;
    }
    const std::size_t last = positions.size() - 1;
    const double h = parameter(0);
    const double l = periodic ? data.closing_parameter() : parameter(last);
    for (std::int32_t i = 0; i < n_cp; ++i) {
        double s = 0.0;
        for (std::int32_t k = i + 1; k <= i + p; ++k)
            s += knots[k];
        s /= p;
        if (periodic) {
            if (h > s)
                s += l - h;
            else if (s > l)
                s -= l - h;
        }
        // The two positions whose parameters bracket s.
        std::size_t lo = 0;
        std::size_t hi = last;
        while (hi - lo > 1) {
            const std::size_t mid = (lo + hi) / 2;
            (parameter(mid) <= s ? lo : hi) = mid;
        }
        double t0 = parameter(lo);
        double t1 = parameter(hi);
        KSV3_vec_3d p0 = position(lo);
        KSV3_vec_3d p1 = position(hi);
        if (periodic && s >= parameter(last)) {
            // Past the last position the bracket wraps to the first.
            t0 = parameter(last);
            t1 = h + (l - h);
            p0 = position(last);
            p1 = position(0);
        }
        const double w = t1 - t0 > bracket_epsilon ? (s - t0) / (t1 - t0) : 0.0;
        points[i] = p0 + w * (p1 - p0);
    }
}

KSV3_bs_status KSV3_interp_spline_solver::construct_interpolated_nurbs(
    bool periodic, std::int32_t order, std::int32_t n_cp, std::int32_t n_conditions, const KSV3_bs_values& knots,
    const KSV3_bs_values& weights, KSV3_bs_points& points, bool flag, std::uint32_t* bad_bits)
{
    if (bad_bits != nullptr)
        *bad_bits = 0;
    return solve_interp_con(periodic, order, n_cp, n_conditions, knots, weights, points, flag);
}

std::unique_ptr<KSV3_interp_conditions_strategy> KSV3_interp_spline_solver::create_copy() const
{
    return std::make_unique<KSV3_interp_spline_solver>();
}

KSV3_bs_status KSV3_interp_spline_solver::solve_interp_con(bool periodic, std::int32_t order, std::int32_t n_cp,
                                                           std::int32_t n_conditions, const KSV3_bs_values& knots,
                                                           const KSV3_bs_values& weights, KSV3_bs_points& points,
                                                           bool flag)
{
    if (n_conditions == 0)
        return KSV3_BS_STATUS_OK;
    KSV3_spline_g_node_data& data = *owner();
    auto& conditions = data.conditions();
    if (n_conditions > static_cast<std::int32_t>(conditions.size()) || points.size() < n_cp) {
        // More conditions or control points asked for than there are.
        for (KSV3_interp_condition& c : conditions)
            c.status = KSV3_BS_ISTATUS_NOT_SOLVED;
        return KSV3_BS_STATUS_NOT_SOLVED;
    }

    std::vector<KSV3_interp_row> rows;
    std::vector<KSV3_bs_itype> types;
    std::vector<double> condition_weights;
    for (std::int32_t i = 0; i < n_conditions; ++i) {
        const KSV3_interp_condition& c = conditions[static_cast<std::size_t>(i)];
        rows.push_back({c.type, c.parameter, data.condition_vector(i, flag)});
        types.push_back(c.type);
        condition_weights.push_back(c.weight);
    }

    std::vector<bool> free_points;
    std::vector<const KSV3_g_node*> point_nodes;
    const auto& control_points = data.control_points();
    for (std::int32_t i = 0; i < n_cp; ++i) {
        const bool known = static_cast<std::size_t>(i) < control_points.size();
        free_points.push_back(!known || free_point(data, control_points[static_cast<std::size_t>(i)]));
        point_nodes.push_back(known ? control_points[static_cast<std::size_t>(i)].point_node : nullptr);
    }
    std::vector<std::int32_t> classes;
    assign_equivalence_classes(data.linear_resolution(), data.data_mask(), n_cp, order, periodic, point_nodes, points,
                               classes);

    std::vector<KSV3_bs_istatus> statuses;
    const std::int32_t balance =
        KSV3_remove_interpolation_conditions(free_points, classes, types, condition_weights, statuses);
    data.set_constraint_balance(balance);
    KSV3_bs_status result = KSV3_BS_STATUS_OVER_DEFINED;
    if (balance >= 0)
        result = KSV3_solve_interpolation_conditions(data.linear_resolution(), order, knots, n_cp, weights, free_points,
                                                     classes, rows, statuses, points);
    for (std::int32_t i = 0; i < n_conditions; ++i)
        conditions[static_cast<std::size_t>(i)].status = statuses[static_cast<std::size_t>(i)];
    return result;
}
