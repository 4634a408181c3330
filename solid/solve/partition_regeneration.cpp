#include "solid/solve/partition.h"

void KSV3_partition::regenerate_dependents(KSV3_regen_state state, KSV3_undo_state undo)
{
    m_unknown_list.regenerate_dependents(state, undo);
    m_resolved_list.regenerate_dependents(state, undo);
    m_unresolved_list.regenerate_dependents(state, undo);
}
