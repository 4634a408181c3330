#include "solid/splines/spline_g_node_data.h"

#include "solid/freedom/gen_surf_data.h"
#include "solid/graph/g_node.h"
#include "solid/splines/interpolation_conditions.h"

#include <algorithm>

KSV3_spline_g_node_data::KSV3_spline_g_node_data(KSV3_g_node* gnode, double linear_resolution,
                                                 std::unique_ptr<KSV3_interp_conditions_strategy> strategy)
    : KSV3_g_node_data(gnode), m_linear_resolution(linear_resolution), m_strategy(std::move(strategy))
{
    if (m_strategy)
        m_strategy->set_owner(this);
}

KSV3_spline_g_node_data::KSV3_spline_g_node_data(KSV3_g_node* gnode, const KSV3_spline_g_node_data& from)
    : KSV3_spline_g_node_data(gnode, from.m_linear_resolution,
                              from.m_strategy ? from.m_strategy->create_copy() : nullptr)
{
    m_data_mask = from.m_data_mask;
    m_dependence = from.m_dependence;
    m_rigidity = from.m_rigidity;
    m_planarity = from.m_planarity;
    m_solving_mode = from.m_solving_mode;
    m_parameterisation = from.m_parameterisation;
    m_knot_generation = from.m_knot_generation;
    m_interp_magnitude = from.m_interp_magnitude;
    m_control_points = from.m_control_points;
    m_conditions = from.m_conditions;
    m_periodic = from.m_periodic;
    m_closing_parameter = from.m_closing_parameter;
    m_constraint_balance = from.m_constraint_balance;
}

KSV3_spline_g_node_data::~KSV3_spline_g_node_data()
{
    for (KSV3_gen_surf_data* surface : m_generated_surfaces)
        surface->forget_generator();
    // Each node's removal tells this spline back; the list is taken first.
    const std::vector<KSV3_g_node*> nodes = std::move(m_associated_nodes);
    m_associated_nodes.clear();
    for (KSV3_g_node* node : nodes)
        node->remove_associated_spline(this);
}

void KSV3_spline_g_node_data::remove_associated_node(const KSV3_g_node* node) noexcept
{
    m_associated_nodes.erase(std::remove(m_associated_nodes.begin(), m_associated_nodes.end(), node),
                             m_associated_nodes.end());
}

void KSV3_spline_g_node_data::add_associated_node(KSV3_g_node* node)
{
    if (std::find(m_associated_nodes.begin(), m_associated_nodes.end(), node) == m_associated_nodes.end())
        m_associated_nodes.push_back(node);
}

bool KSV3_spline_g_node_data::is_control_point(const KSV3_g_node* node) const noexcept
{
    return node != nullptr && std::any_of(m_control_points.begin(), m_control_points.end(),
                                          [node](const KSV3_spline_control_point& p) { return p.point_node == node; });
}

bool KSV3_spline_g_node_data::wrap_round_control_point(const KSV3_g_node* node) const noexcept
{
    const auto count = std::count_if(m_control_points.begin(), m_control_points.end(),
                                     [node](const KSV3_spline_control_point& p) { return p.point_node == node; });
    if (count <= 1)
        return true;
    return count == 2 && m_periodic && m_control_points.front().point_node == node &&
           m_control_points.back().point_node == node;
}

void KSV3_spline_g_node_data::drop_node(const KSV3_g_node* node) noexcept
{
    for (KSV3_spline_control_point& point : m_control_points)
        if (point.point_node == node)
            point.point_node = nullptr;
    for (KSV3_interp_condition& condition : m_conditions)
        if (condition.point_node == node)
            condition.point_node = nullptr;
    remove_associated_node(node);
}

void KSV3_spline_g_node_data::add_generated_surface(KSV3_gen_surf_data* surface)
{
    if (std::find(m_generated_surfaces.begin(), m_generated_surfaces.end(), surface) == m_generated_surfaces.end())
        m_generated_surfaces.push_back(surface);
}

void KSV3_spline_g_node_data::remove_generated_surface(KSV3_gen_surf_data* surface)
{
    std::erase(m_generated_surfaces, surface);
}

void KSV3_spline_g_node_data::set_strategy(std::unique_ptr<KSV3_interp_conditions_strategy> strategy)
{
    m_strategy = std::move(strategy);
    if (m_strategy)
        m_strategy->set_owner(this);
}

KSV3_vec_3d KSV3_spline_g_node_data::condition_vector(std::int32_t condition, bool /*flag*/) const
{
    return m_conditions[static_cast<std::size_t>(condition)].vector;
}

std::vector<std::int32_t> KSV3_spline_g_node_data::position_conditions() const
{
    std::vector<std::int32_t> positions;
    for (std::size_t i = 0; i < m_conditions.size(); ++i) {
        const KSV3_bs_itype type = m_conditions[i].type;
        if (type == KSV3_BS_ITYPE_COI || type == KSV3_BS_ITYPE_G_COI)
            positions.push_back(static_cast<std::int32_t>(i));
    }
    std::stable_sort(positions.begin(), positions.end(), [this](std::int32_t a, std::int32_t b) {
        return m_conditions[static_cast<std::size_t>(a)].parameter <
               m_conditions[static_cast<std::size_t>(b)].parameter;
    });
    return positions;
}

std::vector<double> KSV3_spline_g_node_data::control_point_parameters() const
{
    std::vector<double> parameters;
    std::vector<KSV3_bs_itype> types;
    std::vector<KSV3_interp_condition> sorted = m_conditions;
    std::stable_sort(sorted.begin(), sorted.end(), [](const KSV3_interp_condition& a, const KSV3_interp_condition& b) {
        return a.parameter < b.parameter;
    });
    for (const KSV3_interp_condition& c : sorted) {
        parameters.push_back(c.parameter);
        types.push_back(c.type);
    }
    // Each run of conditions at one parameter gives its control points that parameter.
    std::vector<double> result;
    for (std::size_t i = 0; i < parameters.size();) {
        std::size_t end = i;
        while (end < parameters.size() && KSV3_same_parameter(parameters[i], parameters[end]))
            ++end;
        const std::int32_t n = KSV3_n_control_points_of_conditions(static_cast<std::int32_t>(end - i),
                                                                   parameters.data() + i, types.data() + i);
        result.insert(result.end(), static_cast<std::size_t>(n), parameters[i]);
        i = end;
    }
    return result;
}

std::int32_t KSV3_spline_g_node_data::n_control_points_of_conditions() const
{
    return static_cast<std::int32_t>(control_point_parameters().size());
}

void KSV3_spline_g_node_data::interpolating_knot_vector(KSV3_bs_knot_generation /*generation*/, std::int32_t order,
                                                        KSV3_bs_values& knots) const
{
    const std::vector<double> s = control_point_parameters();
    const auto n = static_cast<std::int32_t>(s.size());
    const std::int32_t p = order - 1;
    if (n == 0 || p < 1) {
        knots.resize(0);
        return;
    }
    if (m_periodic) {
        // The parameters with the closing one as the real knots, extended by
        // the period at both ends: n + p control points, n + 2p + 1 knots.
        const double period = m_closing_parameter - s.front();
        knots.resize(n + 2 * p + 1);
        for (std::int32_t i = 0; i < n; ++i)
            knots[p + i] = s[static_cast<std::size_t>(i)];
        knots[p + n] = m_closing_parameter;
        for (std::int32_t k = 1; k <= p; ++k) {
            knots[p - k] = knots[p + n - k] - period;
            knots[p + n + k] = knots[p + k] + period;
        }
        return;
    }
    // Clamped ends; each interior knot the average of p consecutive
    // control-point parameters, so every span holds a condition.
    knots.resize(n + order);
    for (std::int32_t i = 0; i < order; ++i) {
        knots[i] = s.front();
        knots[n + i] = s.back();
    }
    for (std::int32_t j = 1; j <= n - order; ++j) {
        double sum = 0.0;
        for (std::int32_t i = j; i < j + p; ++i)
            sum += s[static_cast<std::size_t>(i)];
        knots[j + p] = sum / p;
    }
}
