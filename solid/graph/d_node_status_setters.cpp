#include "solid/graph/d_node.h"

#include "solid/geometry/g3_globals.h"
#include "solid/graph/cached_dimension_data.h"

void KSV3_d_node::set_tc_def_node(KSV3_tc_def_node* node, std::int32_t tt_type) noexcept
{
    if (tt_type >= 0 && tt_type < n_tt_types)
        m_tc_def_nodes[tt_type] = node;
}

void KSV3_d_node::set_tc_def_node(KSV3_tc_def_node* node)
{
    set_tc_def_node(node, globals()->tt_type());
}

KSV3_tc_def_node* KSV3_d_node::tc_def_node(std::int32_t tt_type) const noexcept
{
    return tt_type >= 0 && tt_type < n_tt_types ? m_tc_def_nodes[tt_type] : nullptr;
}

KSV3_tc_def_node* KSV3_d_node::tc_def_node() const
{
    return tc_def_node(globals()->tt_type());
}

void KSV3_d_node::turn_off_locking_on_cache()
{
    if (auto* cached = dynamic_cast<KSV3_cached_dimension_data*>(dimension_data()))
        cached->unlock_immutable_cache();
}

bool KSV3_d_node::set_at_satisfied_value()
{
    if (!can_be_made_satisfied())
        return false;
    double measured = 0.0;
    if (!measured_value(&measured))
        return false;
    // Only data that reads the host's value can take another one to use.
    auto* cached = dynamic_cast<KSV3_cached_dimension_data*>(dimension_data());
    if (cached != nullptr)
        cached->set_use_value(measured);
    const bool ok = satisfied(false, nullptr);
    if (!ok)
        reset_satisfied_value();
    return ok;
}
