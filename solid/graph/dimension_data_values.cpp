// The value model of dimension data: own value, jiggle offset and the four
// solved copies of a variable dimension.

#include "solid/graph/dimension_data.h"

#include "solid/api/ksv3_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/geometry/base_frustum.h"

namespace {

constexpr int variable_copies = 4;
constexpr int jiggled_dimension_copy = 2;

} // namespace

KSV3_g3_partition_globals* KSV3_dimension_data::partition_globals() const noexcept
{
    return m_globals != nullptr ? m_globals->g3_partition_globals() : nullptr;
}

double KSV3_dimension_data::raw_value() const
{
    double own = 0.0;
    value(&own);
    return own;
}

KSV3_d_rigidity KSV3_dimension_data::dimension_rigid() const
{
    if (m_external != nullptr && m_frustum != nullptr)
        return m_frustum->dimension_rigid(m_external);
    if (m_internal != nullptr && m_internal->dimension_rigid())
        return KSV3_DIMENSION_RIGID;
    return KSV3_DIMENSION_NON_RIGID;
}

int KSV3_dimension_data::variable_index() const noexcept
{
    const KSV3_g3_partition_globals* pg = partition_globals();
    switch (pg != nullptr ? pg->apply_transforms() : KSV3_AT_STATUS_0) {
    case KSV3_AT_STATUS_2:
        return 3;
    case KSV3_AT_STATUS_3:
        return 1;
    case KSV3_AT_STATUS_4:
        return jiggled_dimension_copy;
    default:
        return 0;
    }
}

void KSV3_dimension_data::make_variable()
{
    if (m_variable_values == nullptr)
        m_variable_values = std::make_unique<double[]>(variable_copies);
}

double KSV3_dimension_data::var_value() const
{
    return m_variable_values != nullptr ? m_variable_values[variable_index()] : 0.0;
}

void KSV3_dimension_data::reset_variable_values(double value)
{
    if (m_variable_values == nullptr)
        return;
    const KSV3_g3_partition_globals* pg = partition_globals();
    if (pg != nullptr && pg->rigid_to_fixed_jiggling() && pg->apply_transforms() == KSV3_AT_STATUS_4) {
        m_variable_values[jiggled_dimension_copy] = value;
        return;
    }
    for (int i = 0; i < variable_copies; ++i)
        m_variable_values[i] = value;
}

void KSV3_dimension_data::set_variable_value(double value)
{
    // A value copied from another node goes back to that node.
    if (m_internal != nullptr && m_internal->replaced() != nullptr)
        m_internal->set_variable_value(value);
    if (m_internal != nullptr && !m_internal->set_value(value))
        return;
    if (m_variable_values != nullptr)
        m_variable_values[variable_index()] = value;
}

double KSV3_dimension_data::value() const
{
    if (m_variable_values == nullptr)
        return raw_value() + m_jiggle_value;
    const KSV3_g3_partition_globals* pg = partition_globals();
    if (pg != nullptr && pg->rigid_to_fixed_jiggling() && pg->apply_transforms() == KSV3_AT_STATUS_4)
        return var_value() + m_jiggle_value;
    const bool frozen = pg != nullptr && pg->bounded_dimensions_frozen();
    const bool local_solve = m_globals != nullptr && m_globals->user_settings()->local_solve();
    if (!frozen || dimension_rigid() == KSV3_DIMENSION_RIGID || local_solve)
        return var_value();
    return m_variable_values[0];
}
