#include "solid/graph/cached_n_constraints.h"

#include "solid/graph/d_node.h"

std::int32_t KSV3_cached_n_constraints::n_constraints() const
{
    if (m_total == not_computed) {
        m_total = m_owner->enquire_n_constraints();
        m_angular = not_computed;
        m_positional = not_computed;
    }
    return m_total;
}

std::int32_t KSV3_cached_n_constraints::n_angular_constraints() const
{
    if (m_angular == not_computed)
        m_angular = enquire_n_angular_constraints();
    return m_angular;
}

std::int32_t KSV3_cached_n_constraints::n_positional_constraints() const
{
    if (m_positional == not_computed)
        m_positional = enquire_n_positional_constraints();
    return m_positional;
}
