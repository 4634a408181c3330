#include "solid/graph/direction_list.h"

#include "solid/graph/g_node.h"

KSV3_direction_list::KSV3_direction_list(KSV3_set_g_node* set) noexcept
    : KSV3_node_list(nullptr, -1), m_set(set), m_globals(set->globals())
{
}
