#include "solid/api/model_errors.h"
#include "solid/journal/call_back_enums.h"
#include "solid/journal/interface_enums.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

KSV3_g_node* fake_node(int i)
{
    return reinterpret_cast<KSV3_g_node*>(static_cast<std::uintptr_t>(0x10000 + 64 * i));
}

// A near-parallel warning between nodes i and i + 1 with the given value.
KSV3_rigid_error warning_between(int i, double value)
{
    return {fake_node(i),           nullptr, KSV3_DIMENSION_TO_EXTERIOR,
            fake_node(i + 1),       nullptr, KSV3_DIMENSION_TO_AXIS,
            KSV3_RAW_NEAR_PARALLEL, value};
}

TEST(ModelErrors, SetGrowsOnlyWhenEntriesReachTheBucketCount)
{
    KSV3_model_errors record;
    EXPECT_EQ(record.bucket_count(), 23u);
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(record.add(warning_between(2 * i, 0.5)));
    EXPECT_EQ(record.bucket_count(), 23u);
    for (int i = 12; i < 23; ++i)
        ASSERT_TRUE(record.add(warning_between(2 * i, 0.5)));
    EXPECT_EQ(record.bucket_count(), 23u); // 23 held: the next addition sees n = 23, not below 23
    ASSERT_TRUE(record.add(warning_between(100, 0.5)));
    EXPECT_EQ(record.bucket_count(), 53u); // first prime of the list not below 2 * 23 = 46
    EXPECT_EQ(record.count(), 24);
}

TEST(ModelErrors, AWarningFoundTwiceIsHeldOnce)
{
    const double eps = 2.220446049250313e-15;
    struct row {
        const char* what;
        KSV3_rigid_error second;
        bool added;
    };
    KSV3_rigid_error other_kind = warning_between(1, 0.25);
    other_kind.warning = KSV3_RAW_NEAR_COINCIDENCE;
    KSV3_rigid_error other_end = warning_between(1, 0.25);
    other_end.second_dimension_to = KSV3_DIMENSION_TO_PLANE;
    const row rows[] = {
        {"identical", warning_between(1, 0.25), false},
        {"value within rounding", warning_between(1, 0.25 + eps / 2), false},
        {"value beyond rounding", warning_between(1, 0.25 + 4 * eps), true},
        {"other warning kind", other_kind, true},
        {"other component", other_end, true},
        {"other nodes", warning_between(3, 0.25), true},
    };
    for (const row& r : rows) {
        KSV3_model_errors record;
        ASSERT_TRUE(record.add(warning_between(1, 0.25)));
        EXPECT_EQ(record.add(r.second), r.added) << r.what;
        EXPECT_EQ(record.errors().size(), r.added ? 2 : 1) << r.what;
    }
}

TEST(ModelErrors, ResetEmptiesEverythingAndShrinksTheSet)
{
    KSV3_model_errors record;
    for (int i = 0; i < 30; ++i)
        record.add(warning_between(2 * i, 1.0));
    record.first_pointers().push(nullptr);
    record.second_pointers().push(nullptr);
    ASSERT_EQ(record.bucket_count(), 53u);
    record.reset();
    EXPECT_EQ(record.bucket_count(), 23u);
    EXPECT_EQ(record.count(), 0);
    EXPECT_EQ(record.errors().size(), 0);
    EXPECT_EQ(record.first_pointers().size(), 0);
    EXPECT_EQ(record.second_pointers().size(), 0);
    // A warning held before the reset is new again.
    EXPECT_TRUE(record.add(warning_between(0, 1.0)));
}

TEST(ModelErrors, KeepsWarningsInTheOrderFound)
{
    KSV3_model_errors record;
    const double values[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
    for (int i = 0; i < 6; ++i)
        record.add(warning_between(2 * i, values[i]));
    const auto& held = record.errors();
    ASSERT_EQ(held.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(held[5 - i].value, values[i]); // newest at position 0
}

} // namespace
