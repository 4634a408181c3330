// The graph's entries for positions before snapping: both work on the
// graph's working partition.

#include "solid/api/graph.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/solve/partition.h"

void KSV3_graph::store_pre_snap_position()
{
    KSV3_set_transform_switch(master_globals(), KSV3_AT_STATUS_1);
    default_application_working_partition()->store_pre_snap_position();
}

void KSV3_graph::impose_snapping_pre_solve_position()
{
    default_application_working_partition()->impose_snapping_pre_solve_position();
}
