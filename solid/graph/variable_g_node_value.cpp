// The value a distance or angle variable starts a solve from: its defining
// dimension as the host's geometry measures it.

#include "solid/graph/variable_g_node.h"

#include "solid/api/ksv3_globals.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"

#include <cmath>
#include <numbers>

void KSV3_variable_g_node::initialise_value()
{
    if (m_variable_type == simple_variable)
        return;
    auto* defining = dynamic_cast<KSV3_d_node*>(m_variable_v);
    if (defining == nullptr)
        return;
    double measured = 0.0;
    {
        const KSV3_temp_apply_transforms untransformed(globals(), KSV3_AT_STATUS_0);
        if (!defining->measured_value(&measured))
            return;
    }
    if (KSV3_dimension_data* data = defining->dimension_data())
        data->reset_variable_values(measured);
    map_angular_variable_into_range(&measured);
    m_value = measured;
}

void KSV3_variable_g_node::map_angular_variable_into_range(double* x) const
{
    const auto* defining = dynamic_cast<const KSV3_d_node*>(m_variable_v);
    if (defining == nullptr || !defining->an_angle())
        return;
    constexpr double turn = 2.0 * std::numbers::pi;
    if (*x - m_value > std::numbers::pi)
        *x -= std::floor((*x - m_value) / turn + 0.5) * turn;
    if (*x - m_value < -std::numbers::pi)
        *x += std::floor((m_value - *x) / turn + 0.5) * turn;
}
