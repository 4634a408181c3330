#include "solid/graph/symmetry_star.h"

#include "solid/graph/d_node.h"

KSV3_symmetry_star::KSV3_symmetry_star(KSV3_ksv3_globals* globals, KSV3_d_node* originating_bond,
                                       KSV3_node_list* list)
    : KSV3_rigid_star_node(globals, list, originating_bond != nullptr ? originating_bond->gact() : nullptr,
                           originating_bond != nullptr ? originating_bond->goth() : nullptr),
      m_originating_bond(originating_bond)
{
}

std::int32_t KSV3_symmetry_star::originating_alignment_sign() const
{
    return m_originating_bond != nullptr ? m_originating_bond->wanted_direction_alignment() : 0;
}
