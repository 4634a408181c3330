#include "solid/geometry/accuracy_level.h"
#include "solid/geometry/current_accuracy.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

KSV3_root make_root(std::int32_t number, std::int32_t nbits)
{
    KSV3_root root;
    root.set_data(number, nbits, 0, 0, 0, 0, 0);
    return root;
}

} // namespace

TEST(accuracy_level, cap_and_limit_only_lower)
{
    struct row {
        std::int32_t start;
        bool limit_flag;
        std::int32_t after_cap;
        std::int32_t after_limit;
    } rows[] = {
        {5, true, 4, 2}, {5, false, 4, 5}, {4, true, 4, 2}, {2, true, 2, 2}, {2, false, 2, 2}, {3, false, 3, 3},
    };
    for (const row& r : rows) {
        std::int32_t level = r.start;
        KSV3_current_accuracy handle(&level);
        EXPECT_EQ(handle.cap_level(), &level);
        EXPECT_EQ(level, r.after_cap) << r.start;

        level = r.start;
        EXPECT_EQ(handle.limit_level(r.limit_flag), &level);
        EXPECT_EQ(level, r.after_limit) << r.start << ' ' << r.limit_flag;

        std::int32_t held = r.start;
        KSV3_cap_accuracy_level(&held);
        EXPECT_EQ(held, r.after_cap);
        held = r.start;
        KSV3_limit_accuracy_level(&held, r.limit_flag);
        EXPECT_EQ(held, r.after_limit);

        handle.reset_level();
        EXPECT_EQ(level, 5);
    }
}

TEST(accuracy_level, empty_handle_does_nothing)
{
    const KSV3_current_accuracy none;
    EXPECT_EQ(none.cap_level(), nullptr);
    EXPECT_EQ(none.limit_level(true), nullptr);
    none.reset_level(); // must not touch memory
}

TEST(accuracy_level, init_sets_and_returns_the_value)
{
    std::int32_t level = 0;
    EXPECT_EQ(KSV3_accuracy_level_init(nullptr, &level, 5), 5);
    EXPECT_EQ(level, 5);
}

TEST(accuracy_level, successful_status_reports_the_final_level)
{
    struct row {
        std::int32_t status;
        std::int32_t level;
        std::int32_t expected;
    } rows[] = {
        {1, 5, 1}, {1, 4, 2}, {1, 2, 3}, {2, 2, 3}, {3, 4, 2}, {-6, 2, -6}, {-7, 4, -7}, {0, 2, 0},
    };
    for (const row& r : rows)
        EXPECT_EQ(KSV3_status_for_accuracy_level(r.status, r.level), r.expected) << r.status << ' ' << r.level;
}

TEST(accuracy_level, joined_root_puts_the_first_above_the_second)
{
    // First 0b1 (one bit) above second 0b10 (two bits): 0b110.
    const KSV3_root joined = KSV3_joined_root(make_root(1, 1), make_root(2, 2));
    EXPECT_EQ(joined.number(), 6);
    EXPECT_EQ(joined.nbits(), 3);
    EXPECT_EQ(joined.n_bits_first_root(), 0);

    // A code wins as the smaller value.
    EXPECT_EQ(KSV3_joined_root(make_root(-3, 0), make_root(1, 1)).number(), -3);
    EXPECT_EQ(KSV3_joined_root(make_root(3, 2), make_root(-2, 1)).number(), -2);
}
