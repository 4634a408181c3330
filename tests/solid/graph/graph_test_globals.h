#pragma once
// Globals for graph-node tests: one system-level object with a graph level,
// a partition level sharing a creation counter, default user settings and
// the partition-level state graph nodes read.

#include "solid/foundation/ksv_graph_globals.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_partition_globals.h"

#include <cstdint>

namespace graph_test {

class globals : public KSV3_ksv3_globals {
public:
    explicit globals(std::int32_t* counter) : KSV3_ksv3_globals(&graph), partition(1)
    {
        partition.set_creation_counter(counter);
        set_ksv_partition_globals(&partition);
        set_user_settings(KSV3_user_settings());
        set_g3_partition_globals(&g3_partition);
        set_ksv3_partition_globals(&ksv3_partition);
    }
    void* idim_sys() const override { return nullptr; }

    KSV3_ksv_graph_globals graph;
    KSV3_ksv_partition_globals partition;
    KSV3_g3_partition_globals g3_partition;
    KSV3_ksv3_partition_globals ksv3_partition;
};

} // namespace graph_test
