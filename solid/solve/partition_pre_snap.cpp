// Positions before snapping over a partition's lists.

#include "solid/solve/partition.h"

void KSV3_partition::store_pre_snap_position()
{
    m_resolved_list.store_pre_snap_position();
    m_dimension_list.store_pre_snap_position();
}

void KSV3_partition::impose_snapping_pre_solve_position()
{
    m_resolved_list.impose_snapping_pre_solve_position();
    m_dimension_list.impose_pre_snap_position();
}
