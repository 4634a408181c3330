// The scoped changes of every partition's geometry state, made on the master
// globals: they walk the partitions of the system's graph.
#include "solid/api/graph.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/solve/partition.h"

KSV3_temp_apply_transforms::KSV3_temp_apply_transforms(KSV3_ksv3_master_globals& master, KSV3_at_status status)
{
    if (const KSV3_graph* graph = master.graph())
        for (const KSV3_partition_share& partition : graph->partitions())
            change(partition->globals(), status);
}

KSV3_temp_apply_transforms::KSV3_temp_apply_transforms(KSV3_ksv3_master_globals& master, KSV3_at_status status,
                                                       KSV3_at_status only_from)
{
    if (const KSV3_graph* graph = master.graph())
        for (const KSV3_partition_share& partition : graph->partitions())
            if (partition->globals()->apply_transforms() == only_from)
                change(partition->globals(), status);
}

void KSV3_save_and_set_partitions_cache_check_allowed(KSV3_ksv3_master_globals& master, bool value,
                                                      KSV3_restore_cache_check_allowed& restorer)
{
    if (const KSV3_graph* graph = master.graph())
        for (const KSV3_partition_share& partition : graph->partitions())
            restorer.change(partition->globals()->g3_partition_globals(), value);
}
