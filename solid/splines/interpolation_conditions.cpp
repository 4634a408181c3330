#include "solid/splines/interpolation_conditions.h"

#include "numeric/matrix.h"
#include "numeric/matrix_lu_decom.h"
#include "solid/geometry/bs3_arr2d.h"
#include "solid/geometry/bs3_basis_funcs.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/journal/journal_records.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

using Tarvo::ksv3::matrix::v1::matrix;
using Tarvo::ksv3::matrix::v1::matrix_lu_decom;
using nvector = Tarvo::ksv3::matrix::v1::vector;

// A weight above this is mandatory: such a condition is never removed.
constexpr double mandatory_weight = 0.9999999999999978;
// Newton steps before the solve gives up; position and derivative
// conditions need one, the nonlinear ones converge in a handful.
constexpr int max_iterations = 50;
// Relative step of the finite differences of the nonlinear conditions.
constexpr double difference_step = 1e-7;
// Damping of a step from dependent rows, relative to the largest diagonal
// of J J^T: enough to factorise, small enough to keep the step's direction.
constexpr double damping = 1e-6;

// Union-find over control points, smaller index as the root.
int root_of(std::vector<std::int32_t>& parent, int i)
{
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

void join(std::vector<std::int32_t>& parent, int a, int b)
{
    a = root_of(parent, a);
    b = root_of(parent, b);
    if (a != b)
        parent[std::max(a, b)] = std::min(a, b);
}

std::int32_t n_classes(const std::vector<std::int32_t>& classes)
{
    return classes.empty() ? 0 : *std::max_element(classes.begin(), classes.end()) + 1;
}

// Which classes hold a free point.
std::vector<bool> free_classes(const std::vector<bool>& free_points, const std::vector<std::int32_t>& classes)
{
    std::vector<bool> free(static_cast<std::size_t>(n_classes(classes)), false);
    for (std::size_t i = 0; i < classes.size() && i < free_points.size(); ++i)
        if (free_points[i])
            free[static_cast<std::size_t>(classes[i])] = true;
    return free;
}

// The curve and its first two derivatives at a parameter.
struct curve_point {
    KSV3_vec_3d d[3];
};

// Evaluates the curve of given control points: polynomial, or rational
// when a weight is given for every control point.
class curve_evaluator {
public:
    curve_evaluator(const KSV3_bs_values& knots, std::int32_t order, const KSV3_bs_values& weights) : m_weights(weights)
    {
        m_basis.set(order - 1, knots.size(), knots.begin());
        m_values.resize(static_cast<std::size_t>(3 * order));
    }
    bool valid() const { return m_basis.check() == 1; }

    curve_point at(double t, const std::vector<KSV3_vec_3d>& points) const
    {
        const int p = m_basis.degree();
        const KSV3_bs3_Arr2Ddouble out(m_values.data(), 3, p + 1);
        const int span = m_basis.evaluate(KSV3_bs3_parameter(t), 2, out);
        const bool rational = m_weights.size() == static_cast<int>(points.size());
        // The weighted sum A and the weight sum W with their derivatives.
        curve_point a{{KSV3_vec_3d(0, 0, 0), KSV3_vec_3d(0, 0, 0), KSV3_vec_3d(0, 0, 0)}};
        double w[3] = {0.0, 0.0, 0.0};
        for (int k = 0; k <= 2; ++k)
            for (int j = 0; j <= p; ++j) {
                const int i = span - p + j;
                const double weight = rational ? m_weights[i] : 1.0;
                a.d[k] += (weight * out(k, j)) * points[static_cast<std::size_t>(i)];
                w[k] += weight * out(k, j);
            }
        if (!rational)
            return a;
        // C = A / W, C' = (A' - W' C) / W, C'' = (A'' - 2 W' C' - W'' C) / W.
        curve_point c;
        c.d[0] = a.d[0] / w[0];
        c.d[1] = (a.d[1] - w[1] * c.d[0]) / w[0];
        c.d[2] = (a.d[2] - 2.0 * w[1] * c.d[1] - w[2] * c.d[0]) / w[0];
        return c;
    }

private:
    KSV3_bs3_basis_funcs m_basis;
    const KSV3_bs_values& m_weights;
    mutable std::vector<double> m_values; // basis values, refreshed on each evaluation
};

// The residuals of one condition, appended to r. A length given with a
// direction at its parameter is the derivative's extent along that
// direction, which keeps the pair linear in the control points.
void residuals(const KSV3_interp_row& row, const KSV3_vec_3d* direction, const curve_point& c, std::vector<double>& r)
{
    const auto put = [&r](const KSV3_vec_3d& v) {
        r.push_back(v.x);
        r.push_back(v.y);
        r.push_back(v.z);
    };
    switch (row.type) {
    case KSV3_BS_ITYPE_COI:
    case KSV3_BS_ITYPE_G_COI:
        put(c.d[0] - row.vector);
        return;
    case KSV3_BS_ITYPE_DERIV1:
        put(c.d[1] - row.vector);
        return;
    case KSV3_BS_ITYPE_DERIV2:
        put(c.d[2] - row.vector);
        return;
    case KSV3_BS_ITYPE_DERIV1_DIR: {
        // The derivative has no part across the given direction.
        const KSV3_vec_3d u = row.vector / length(row.vector);
        const KSV3_vec_3d helper = std::fabs(u.x) < 0.6 ? KSV3_vec_3d(1, 0, 0) : KSV3_vec_3d(0, 1, 0);
        const KSV3_vec_3d e1 = cross(u, helper) / length(cross(u, helper));
        const KSV3_vec_3d e2 = cross(u, e1);
        r.push_back(dot(e1, c.d[1]));
        r.push_back(dot(e2, c.d[1]));
        return;
    }
    case KSV3_BS_ITYPE_DERIV1_LEN:
        if (direction != nullptr)
            r.push_back(dot(*direction, c.d[1]) / length(*direction) - row.vector.x);
        else
            r.push_back(length(c.d[1]) - row.vector.x);
        return;
    case KSV3_BS_ITYPE_CURVATURE: {
        const double speed = length(c.d[1]);
        r.push_back(length(cross(c.d[1], c.d[2])) / (speed * speed * speed) - row.vector.x);
        return;
    }
    }
}

void mark_all(std::vector<KSV3_bs_istatus>& statuses, KSV3_bs_istatus status)
{
    std::fill(statuses.begin(), statuses.end(), status);
}

// The solve's state: the class positions as unknowns and the rows of the
// solved conditions.
class interpolation_system {
public:
    interpolation_system(const curve_evaluator& curve, const std::vector<std::int32_t>& classes,
                         const std::vector<bool>& free, const std::vector<KSV3_interp_row>& conditions,
                         const std::vector<KSV3_bs_istatus>& statuses, const KSV3_bs_points& points)
        : m_curve(curve), m_classes(classes)
    {
        m_positions.resize(free.size(), KSV3_vec_3d(0, 0, 0));
        std::vector<bool> seen(free.size(), false);
        for (std::size_t i = 0; i < classes.size(); ++i) {
            const auto c = static_cast<std::size_t>(classes[i]);
            if (!seen[c])
                m_positions[c] = points[static_cast<int>(i)];
            seen[c] = true;
        }
        for (std::size_t c = 0; c < free.size(); ++c)
            if (free[c])
                m_unknown_classes.push_back(static_cast<std::int32_t>(c));
        for (std::size_t i = 0; i < conditions.size(); ++i)
            if (statuses[i] == KSV3_BS_ISTATUS_SOLVED)
                m_rows.push_back(conditions[i]);
        for (const KSV3_interp_row& row : m_rows)
            m_directions.push_back(direction_at(row));
    }

    int n_unknowns() const { return 3 * static_cast<int>(m_unknown_classes.size()); }

    std::vector<double> residual() const
    {
        std::vector<KSV3_vec_3d> points;
        for (const std::int32_t c : m_classes)
            points.push_back(m_positions[static_cast<std::size_t>(c)]);
        std::vector<double> r;
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            residuals(m_rows[i], m_directions[i], m_curve.at(m_rows[i].parameter, points), r);
        return r;
    }

    double& unknown(int k)
    {
        return coordinate(m_positions[static_cast<std::size_t>(m_unknown_classes[k / 3])], k % 3);
    }

    // One least-change Newton step; false when the rows are dependent, in
    // which case a damped step is taken instead, to leave a degenerate start.
    bool step(const std::vector<double>& r)
    {
        const int m = static_cast<int>(r.size());
        const int n = n_unknowns();
        matrix jacobian(m, n);
        for (int k = 0; k < n; ++k) {
            double& x = unknown(k);
            const double keep = x;
            const double h = difference_step * std::max(1.0, std::fabs(keep));
            x = keep + h;
            const std::vector<double> plus = residual();
            x = keep - h;
            const std::vector<double> minus = residual();
            x = keep;
            for (int i = 0; i < m; ++i)
                jacobian(i, k) = (plus[static_cast<std::size_t>(i)] - minus[static_cast<std::size_t>(i)]) / (2 * h);
        }
        matrix normal(m, m);
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < m; ++j) {
                double s = 0.0;
                for (int k = 0; k < n; ++k)
                    s += jacobian(i, k) * jacobian(j, k);
                normal(i, j) = s;
            }
        matrix_lu_decom lu(normal);
        const bool independent = m <= n && lu.factorise();
        if (!independent) {
            double largest = 1.0;
            for (int i = 0; i < m; ++i)
                largest = std::max(largest, normal(i, i));
            for (int i = 0; i < m; ++i)
                normal(i, i) += damping * largest;
        }
        matrix_lu_decom damped(normal);
        if (!independent && !damped.factorise())
            return false;
        const matrix_lu_decom& factors = independent ? lu : damped;
        nvector y(m);
        for (int i = 0; i < m; ++i)
            y[i] = r[static_cast<std::size_t>(i)];
        factors.solve(y); // J J^T y = -r
        for (int k = 0; k < n; ++k) {
            double dx = 0.0;
            for (int i = 0; i < m; ++i)
                dx += jacobian(i, k) * y[i];
            unknown(k) += dx;
        }
        return independent;
    }

    void write(KSV3_bs_points& points) const
    {
        for (std::size_t i = 0; i < m_classes.size(); ++i)
            points[static_cast<int>(i)] = m_positions[static_cast<std::size_t>(m_classes[i])];
    }

private:
    static double& coordinate(KSV3_vec_3d& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

    // The direction given at a length condition's parameter, when there is one.
    const KSV3_vec_3d* direction_at(const KSV3_interp_row& row) const
    {
        if (row.type != KSV3_BS_ITYPE_DERIV1_LEN)
            return nullptr;
        for (const KSV3_interp_row& other : m_rows)
            if (other.type == KSV3_BS_ITYPE_DERIV1_DIR &&
                KSV3_same_parameter(std::min(row.parameter, other.parameter), std::max(row.parameter, other.parameter)))
                return &other.vector;
        return nullptr;
    }

    const curve_evaluator& m_curve;
    const std::vector<std::int32_t>& m_classes;
    std::vector<KSV3_vec_3d> m_positions;
    std::vector<std::int32_t> m_unknown_classes;
    std::vector<KSV3_interp_row> m_rows;
    std::vector<const KSV3_vec_3d*> m_directions; // per row: its length's direction, or null
};

double largest_magnitude(const std::vector<double>& r)
{
    double largest = 0.0;
    for (const double v : r)
        largest = std::max(largest, std::fabs(v));
    return largest;
}

} // namespace

bool KSV3_same_parameter(double run_start, double t)
{
    return t - run_start <= (std::fabs(run_start) + 1) * KSV3_parameter_epsilon;
}

std::int32_t KSV3_n_control_points_of_conditions(std::int32_t n, const double* parameters, const KSV3_bs_itype* types)
{
    std::int32_t points = 0;
    std::int32_t i = 0;
    while (i < n) {
        const double t = parameters[i];
        std::int32_t dof = 0;
        for (; i < n && KSV3_same_parameter(t, parameters[i]); ++i)
            dof += KSV3_n_dof(types != nullptr ? types[i] : KSV3_BS_ITYPE_COI);
        if (dof > 0)
            points += (dof - 1) / 3 + 1;
    }
    return points;
}

void assign_equivalence_classes(double linear_resolution, std::uint32_t mask, std::int32_t n_cp, std::int32_t order,
                                bool periodic, const std::vector<const KSV3_g_node*>& point_nodes,
                                const KSV3_bs_points& points, std::vector<std::int32_t>& classes)
{
    std::vector<std::int32_t> parent(static_cast<std::size_t>(n_cp));
    std::iota(parent.begin(), parent.end(), 0);
    for (int i = 0; i < n_cp; ++i)
        for (int j = 0; j < i; ++j) {
            const KSV3_g_node* node = point_nodes[static_cast<std::size_t>(i)];
            if (node != nullptr && node == point_nodes[static_cast<std::size_t>(j)])
                join(parent, i, j);
        }
    if ((mask & KSV3_BS_CP_N) != 0) {
        if ((mask & KSV3_BS_CP_VECTORS) != 0)
            for (int i = 0; i < n_cp; ++i)
                for (int j = 0; j < i; ++j)
                    if (distance_to_vec(points[i], points[j]) < linear_resolution)
                        join(parent, i, j);
    } else if (periodic) {
        for (int i = n_cp - (order - 1); i < n_cp; ++i)
            if (i - (n_cp - order + 1) >= 0)
                join(parent, i, i - (n_cp - order + 1));
    }
    // Number the classes in order of their first point.
    classes.assign(static_cast<std::size_t>(n_cp), -1);
    std::vector<std::int32_t> number(static_cast<std::size_t>(n_cp), -1);
    std::int32_t next = 0;
    for (int i = 0; i < n_cp; ++i) {
        auto& n = number[static_cast<std::size_t>(root_of(parent, i))];
        if (n < 0)
            n = next++;
        classes[static_cast<std::size_t>(i)] = n;
    }
}

std::int32_t KSV3_remove_interpolation_conditions(const std::vector<bool>& free_points,
                                                  const std::vector<std::int32_t>& classes,
                                                  const std::vector<KSV3_bs_itype>& types,
                                                  const std::vector<double>& weights,
                                                  std::vector<KSV3_bs_istatus>& statuses)
{
    statuses.assign(types.size(), KSV3_BS_ISTATUS_SOLVED);
    std::int32_t balance = 0;
    for (const bool free : free_classes(free_points, classes))
        balance += free ? 3 : 0;
    for (const KSV3_bs_itype type : types)
        balance -= KSV3_n_dof(type);

    std::vector<std::size_t> order(types.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return weights[a] < weights[b]; });
    for (std::size_t k = 0; k < order.size() && balance < 0;) {
        const double weight = weights[order[k]];
        if (weight > mandatory_weight)
            break;
        for (; k < order.size() && weights[order[k]] - weight <= KSV3_parameter_epsilon; ++k) {
            statuses[order[k]] = KSV3_BS_ISTATUS_REMOVED;
            balance += KSV3_n_dof(types[order[k]]);
        }
    }
    if (balance < 0)
        mark_all(statuses, KSV3_BS_ISTATUS_OVER_DEFINED);
    return balance;
}

KSV3_bs_status KSV3_solve_interpolation_conditions(double linear_resolution, std::int32_t order,
                                                   const KSV3_bs_values& knots, std::int32_t n_cp,
                                                   const KSV3_bs_values& weights, const std::vector<bool>& free_points,
                                                   const std::vector<std::int32_t>& classes,
                                                   const std::vector<KSV3_interp_row>& conditions,
                                                   std::vector<KSV3_bs_istatus>& statuses, KSV3_bs_points& points)
{
    const curve_evaluator curve(knots, order, weights);
    if (!curve.valid() || knots.size() != n_cp + order || points.size() < n_cp) {
        mark_all(statuses, KSV3_BS_ISTATUS_NOT_SOLVED);
        return KSV3_BS_STATUS_NOT_SOLVED;
    }
    interpolation_system system(curve, classes, free_classes(free_points, classes), conditions, statuses, points);
    // Dependent rows at the last step, where no convergence came, mean
    // conditions that contradict or repeat each other.
    bool dependent = false;
    for (int iteration = 0; iteration <= max_iterations; ++iteration) {
        const std::vector<double> r = system.residual();
        if (largest_magnitude(r) <= linear_resolution) {
            system.write(points);
            return KSV3_BS_STATUS_OK;
        }
        dependent = !system.step(r);
    }
    const bool over_defined = dependent;
    mark_all(statuses, over_defined ? KSV3_BS_ISTATUS_OVER_DEFINED : KSV3_BS_ISTATUS_NOT_SOLVED);
    return over_defined ? KSV3_BS_STATUS_OVER_DEFINED : KSV3_BS_STATUS_NOT_SOLVED;
}
