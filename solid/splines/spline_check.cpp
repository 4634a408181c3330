// The checks of a spline curve's interpolation conditions after a solve.

#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/g_node.h"
#include "solid/splines/spline_g_node_data.h"

#include <algorithm>
#include <cmath>

bool KSV3_spline_g_node_data::conditions_active() const noexcept
{
    return m_strategy != nullptr && m_dependence == KSV3_BS_DEPENDENCE_INTERP;
}

void KSV3_spline_g_node_data::update_check(std::uint32_t state, std::uint32_t flags) noexcept
{
    m_check.state = state;
    m_check.flags = flags;
    m_check.updated = true;
}

// The check reads the curve and the condition points as they stand after
// the solve, so there is nothing to ready beforehand.
void KSV3_spline_g_node_data::prepare_check() {}

bool KSV3_spline_g_node_data::own_check(double* error) const
{
    double worst = 0.0;
    const KSV3_geometry* curve = gnode() != nullptr ? gnode()->geometry() : nullptr;
    if (curve != nullptr)
        for (const KSV3_interp_condition& c : m_conditions) {
            const KSV3_geometry* point =
                c.point_node != nullptr && (c.type == KSV3_BS_ITYPE_COI || c.type == KSV3_BS_ITYPE_G_COI)
                    ? c.point_node->geometry()
                    : nullptr;
            if (point == nullptr)
                continue;
            const KSV3_vec_3d at = point->point_value();
            KSV3_vec_3d on;
            if (!curve->projected_point(at, KSV3_ALIAS_SELF, &on))
                continue;
            worst = std::max(worst, std::hypot(at.x - on.x, at.y - on.y, at.z - on.z));
        }
    if (error != nullptr)
        *error = worst;
    return worst <= m_check.tolerance;
}

void KSV3_spline_g_node_data::reset_spline_data()
{
    m_check.state = 0;
    m_check.flags = 0;
    m_check.updated = false;
}

void KSV3_spline_g_node_data::cache(std::int32_t kind)
{
    if (kind < 0 || static_cast<std::size_t>(kind) >= n_cached_kinds)
        return;
    m_cached_control_points[static_cast<std::size_t>(kind)] = m_control_points;
    m_cached[static_cast<std::size_t>(kind)] = true;
}

void KSV3_spline_g_node_data::restore_cached(std::int32_t kind)
{
    if (kind < 0 || static_cast<std::size_t>(kind) >= n_cached_kinds || !m_cached[static_cast<std::size_t>(kind)])
        return;
    m_control_points = m_cached_control_points[static_cast<std::size_t>(kind)];
}

void KSV3_spline_g_node_data::swap_cached(std::int32_t kind)
{
    if (kind < 0 || static_cast<std::size_t>(kind) >= n_cached_kinds || !m_cached[static_cast<std::size_t>(kind)])
        return;
    m_control_points.swap(m_cached_control_points[static_cast<std::size_t>(kind)]);
}
