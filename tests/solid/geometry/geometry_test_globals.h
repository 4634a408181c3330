#pragma once
// Geometry-level globals with the default resolutions (resabs 1e-8, resnor
// 1e-11, so a model size of 1000) and the linear accuracy set from them.

#include "solid/foundation/ksv_graph_globals.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/geometry/g3_globals.h"

namespace test_support {

class geometry_globals : public KSV3_g3_globals {
public:
    geometry_globals() : KSV3_g3_globals(&graph), partition(1)
    {
        partition.set_creation_counter(&creation_counter);
        set_ksv_partition_globals(&partition);
        set_user_settings(KSV3_user_settings());
        set_g3_partition_globals(&g3_partition);
        set_linear_accuracy_from_resolutions();
    }
    void* idim_sys() const override { return nullptr; }

    KSV3_ksv_graph_globals graph;
    KSV3_ksv_partition_globals partition;
    KSV3_g3_partition_globals g3_partition;
    std::int32_t creation_counter = 0;
};

} // namespace test_support
