#pragma once
// A system-level globals object wired to one graph level and one partition
// level with default settings, as a dimension system's globals would be.

#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/ksv_graph_globals.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/foundation/user_settings.h"

namespace test_support {

class test_globals : public KSV3_ksv_globals {
public:
    test_globals() : KSV3_ksv_globals(&graph), partition(1)
    {
        partition.set_creation_counter(&creation_counter);
        set_ksv_partition_globals(&partition);
        set_user_settings(KSV3_user_settings());
    }
    // Stands for the internal dimension system that journals.
    void* idim_sys() const override { return const_cast<int*>(&system_identity); }

    KSV3_ksv_graph_globals graph;
    KSV3_ksv_partition_globals partition;
    std::int32_t creation_counter = 0;
    int system_identity = 0;
};

} // namespace test_support
