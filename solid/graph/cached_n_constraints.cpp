#include "solid/graph/cached_n_constraints.h"

#include "solid/graph/d_node.h"

std::int32_t KSV3_cached_n_constraints::n_constraints()
{
    if (m_total == not_computed) {
        m_total = m_owner->enquire_n_constraints();
        m_angular = not_computed;
        m_positional = not_computed;
    }
    return m_total;
}
