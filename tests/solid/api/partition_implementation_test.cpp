#include "solid/api/partition_implementation.h"
#include "solid/foundation/user_settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

// A master with settings in every level, as the system globals hold it.
struct master_fixture {
    master_fixture() : master(-1)
    {
        master.set_creation_counter(&counter);
        master.set_user_settings(KSV3_user_settings());
        master.set_apply_transforms(KSV3_AT_STATUS_2);
        master.set_solving_mode(5);
    }
    std::int32_t counter = 0;
    KSV3_partition_implementation master;
};

TEST(PartitionImplementation, ACopyTakesItsIndexAndEveryLevelOfTheMaster)
{
    master_fixture f;
    KSV3_partition_implementation copy(f.master, 2);
    EXPECT_EQ(f.master.tag(), -1);
    EXPECT_EQ(copy.tag(), 2);
    EXPECT_EQ(copy.apply_transforms(), KSV3_AT_STATUS_2);
    EXPECT_EQ(copy.solving_mode(), 5);
    EXPECT_NE(copy.user_settings(), f.master.user_settings()); // own copy, not shared
    EXPECT_TRUE(copy.equivalent_solving(f.master));
    EXPECT_EQ(copy.next_creation_number(), 1); // the node creation counter is shared
    EXPECT_EQ(f.master.last_creation_number(), 1);
}

TEST(PartitionImplementation, EquivalenceNeedsEveryLevelToAgree)
{
    using change = std::function<void(KSV3_partition_implementation&)>;
    struct row {
        const char* what;
        change apply;
        bool equivalent;
    };
    const row rows[] = {
        {"nothing", [](auto&) {}, true},
        {"geometry level", [](auto& p) { p.set_apply_transforms(KSV3_AT_STATUS_3); }, false},
        {"solver level", [](auto& p) { p.set_apply_biases(0); }, false},
        {"settings level", [](auto& p) { p.set_integers_reserved(7); }, false},
        {"solver level, ignored field", [](auto& p) { p.set_allow_wild_transforms(true); }, true},
    };
    for (const row& r : rows) {
        master_fixture f;
        KSV3_partition_implementation copy(f.master, 0);
        r.apply(copy);
        EXPECT_EQ(copy.equivalent_solving(f.master), r.equivalent) << r.what;
    }
}

} // namespace
