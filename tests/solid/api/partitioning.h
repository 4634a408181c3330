#pragma once
// Switching a test system's partitioning on.

#include "host/solid_host.h"
#include "solid/api/implementation.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/foundation/user_settings.h"

// Partitioning on, every connected component a partition of its own; the
// answer of setting the partitioning option.
inline KSV3_set_option_return partition_every_component(const host::solid_system& system)
{
    constexpr int partitioning_active = 30130;
    const KSV3_set_option_return answer = KSV3_set_option2(system.get(), partitioning_active, 1);
    system.get()->implementation().master_globals().system_globals().user_settings()->set_minimum_partition_chunk_size(
        1);
    return answer;
}
