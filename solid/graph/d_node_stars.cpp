#include "solid/graph/d_node.h"
#include "solid/graph/star_node.h"

KSV3_symmetry_star* KSV3_d_node::symmetry_star() const
{
    return m_star != nullptr ? m_star->symmetry_star() : nullptr;
}

KSV3_curve_length_star* KSV3_d_node::curve_length_star() const
{
    return m_star != nullptr ? m_star->curve_length_star() : nullptr;
}
