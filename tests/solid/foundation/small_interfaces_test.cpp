#include "solid/foundation/partition_base.h"

#include <gtest/gtest.h>

namespace {

TEST(PartitionBase, BothViewsNameThePartition)
{
    // The views hold the partition only by address.
    auto* partition = reinterpret_cast<KSV3_partition*>(0x1000);
    const KSV3_partition_base view(partition);
    EXPECT_EQ(view.partition(), partition);
    EXPECT_EQ(view.const_partition(), partition);
    const KSV3_partition_base copy(view);
    EXPECT_EQ(copy.partition(), partition);
    KSV3_partition_base assigned(nullptr);
    assigned = view;
    EXPECT_EQ(assigned.partition(), partition);
    EXPECT_EQ(assigned.const_partition(), partition);
}

} // namespace
