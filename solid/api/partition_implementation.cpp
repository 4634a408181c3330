#include "solid/api/partition_implementation.h"

KSV3_partition_implementation::KSV3_partition_implementation(std::int32_t partition_index)
    : KSV3_ksv_partition_globals(partition_index)
{
}

KSV3_partition_implementation::KSV3_partition_implementation(const KSV3_partition_implementation& other,
                                                             std::int32_t partition_index)
    : KSV3_g3_partition_globals(other), KSV3_ksv3_partition_globals(other),
      KSV3_ksv_partition_globals(other, partition_index)
{
}

KSV3_partition_implementation::~KSV3_partition_implementation() = default;

bool KSV3_partition_implementation::equivalent_solving(const KSV3_partition_implementation& other) const
{
    return KSV3_ksv_partition_globals::equivalent_solving(other) &&
           KSV3_g3_partition_globals::equivalent_solving(other) &&
           KSV3_ksv3_partition_globals::equivalent_solving(other);
}
