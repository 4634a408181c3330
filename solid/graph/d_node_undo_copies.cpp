// Undo copies of a dimension node beyond the base's statuses: the motor's
// value and the dimension data's cache.

#include "solid/graph/cached_dimension_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/motor.h"

void KSV3_d_node::set_inter_from_current()
{
    KSV3_v_node::set_inter_from_current();
    if (m_motor != nullptr)
        m_motor->value().set_inter_from_current(globals());
}

void KSV3_d_node::set_at_identity()
{
    if (m_motor != nullptr)
        m_motor->value().set_at_identity(globals());
}

bool KSV3_d_node::update_cache(bool report, bool /*second*/)
{
    if (imported())
        return false;
    KSV3_dimension_data* data = dimension_data();
    if (data == nullptr)
        return false;
    // Only the cached kind of data reads the host's dimension into a cache.
    auto* cached = dynamic_cast<KSV3_cached_dimension_data*>(data);
    const bool changed = cached != nullptr && cached->update_cache(report);
    verify_h3_node();
    return changed;
}
