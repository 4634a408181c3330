#include "kernel/foundation/enter_leave.h"
#include "kernel/foundation/resolution.h"
#include "kernel/hidden_line/enter_leave_ppair.h"

#include "counting_memory.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

std::vector<double> crossings(const QV_enter_leave& list)
{
    std::vector<double> out;
    for (int i = 0; i < list.n_crossings(); ++i)
        out.push_back(list.crossing_point(i));
    return out;
}

class EnterLeaveTest : public ::testing::Test {
protected:
    // A list with the given start value and crossings.
    void make(QV_enter_leave& list, bool start, std::initializer_list<double> at)
    {
        list.empty();
        for (double t : at)
            list.add_crossing_point(t);
        list.set_start_logical(start, 0);
    }

    QV_resolution res; // resabs 1e-6
};

TEST_F(EnterLeaveTest, CrossingsSortCancelAndDecideTheValue)
{
    QV_enter_leave list(&res);
    EXPECT_TRUE(list.is_true());
    list.add_crossing_point(0.7);
    list.add_crossing_point(0.3);
    list.add_crossing_point(0.5);
    EXPECT_EQ(crossings(list), (std::vector<double>{0.3, 0.5, 0.7}));
    struct Case {
        double t;
        bool value;
    };
    const Case cases[] = {{0.0, true}, {0.3, true}, {0.31, false}, {0.6, true}, {0.8, false}};
    for (const Case& c : cases)
        EXPECT_EQ(list.get_logical(c.t), c.value) << c.t;
    EXPECT_FALSE(list.end_logical());
    EXPECT_EQ(list.get_index(0.3 - 0.5e-6), 1); // within resabs of the crossing counts as past it
    EXPECT_EQ(list.get_index(0.2), 0);
    list.add_crossing_point(0.5 + 0.5e-6); // cancels 0.5
    EXPECT_EQ(crossings(list), (std::vector<double>{0.3, 0.7}));
    QV_enter_leave one(&res);
    one.add_crossing_point(0.3);
    one.add_crossing_point(0.3 + 0.5e-6);
    EXPECT_EQ(one.n_crossings(), 0);
    EXPECT_TRUE(one.get_logical(0.5));
    one.set_start_logical(true, 3);
    EXPECT_FALSE(one.start_logical());
}

TEST_F(EnterLeaveTest, MergeAndAndOr)
{
    QV_enter_leave a(&res), b(&res);
    make(a, true, {0.2, 0.6});
    make(b, false, {0.4});
    a.merge(b, false);
    EXPECT_TRUE(a.start_logical());
    EXPECT_EQ(crossings(a), (std::vector<double>{0.2, 0.4}));
    make(a, true, {0.2, 0.6});
    a.merge(b, true); // true on [0, 0.2] and [0.6, 1]; b true beyond 0.4
    EXPECT_FALSE(a.start_logical());
    EXPECT_EQ(crossings(a), (std::vector<double>{0.6}));
    QV_enter_leave none(&res);
    make(none, false, {});
    none.merge(b, true);
    EXPECT_TRUE(none.is_false());
    make(a, true, {0.2, 0.6});
    QV_enter_leave all(&res);
    a.merge(all, true);
    EXPECT_EQ(crossings(a), (std::vector<double>{0.2, 0.6}));
    // Crossings of the two lists closer than the parameter resolution cancel in the result.
    make(a, false, {0.5});
    make(b, true, {0.5 + 0.5e-6});
    a.merge(b, false);
    EXPECT_TRUE(a.is_true());
}

TEST_F(EnterLeaveTest, MergeWithPairListReadsTheValueAfterEachCrossing)
{
    const int marker = 0;
    const double at[3] = {0.2, 0.5, 0.8};
    const QV_enter_leave_ppair_record records[3] = {{&marker, nullptr, nullptr}, // true after 0.2
                                                    {&marker, nullptr, nullptr}, // still true after 0.5
                                                    {nullptr, nullptr, nullptr}};
    const QV_enter_leave_ppair pairs{false, 3, at, records};
    QV_enter_leave list(&res);
    make(list, true, {0.3, 0.6});
    list.merge(pairs, true); // pairs true on [0.2, 0.8]
    EXPECT_FALSE(list.start_logical());
    EXPECT_EQ(crossings(list), (std::vector<double>{0.2, 0.3, 0.6, 0.8}));
}

TEST_F(EnterLeaveTest, ForceFalseConcatenateAndSplit)
{
    QV_enter_leave list(&res);
    list.force_false(0.0, 1.0);
    EXPECT_FALSE(list.start_logical());
    EXPECT_EQ(crossings(list), (std::vector<double>{1.0}));
    make(list, true, {});
    list.force_false(0.25, 0.5);
    EXPECT_EQ(crossings(list), (std::vector<double>{0.25, 0.5}));
    EXPECT_FALSE(list.get_logical(0.3));

    QV_enter_leave first(&res), second(&res);
    make(first, true, {0.5, 0.7}); // ends true
    make(second, true, {0.1});
    EXPECT_TRUE(first.concatenate(1.0, second));
    EXPECT_EQ(crossings(first), (std::vector<double>{0.5, 0.7, 1.1}));
    make(second, false, {0.1});
    EXPECT_TRUE(first.concatenate(2.0, second)); // first ends false after 1.1; second starts false
    EXPECT_EQ(crossings(first), (std::vector<double>{0.5, 0.7, 1.1, 2.1}));
    QV_enter_leave empty_first(&res);
    empty_first.concatenate(0.0, second); // no length: takes the other's start
    EXPECT_FALSE(empty_first.start_logical());

    QV_enter_leave part(&res);
    make(list, true, {0.2 + 0.5e-6, 0.5, 0.9});
    EXPECT_TRUE(list.split(0.2, 0.9, part));
    EXPECT_FALSE(part.start_logical()); // the crossing just after a flips the start
    ASSERT_EQ(part.n_crossings(), 1);
    EXPECT_NEAR(part.crossing_point(0), 0.3, 1e-15); // 0.9 is dropped (not below b - resabs)
    part.scale(2.0);
    part.convert_relative_parameters_to_absolute(1.0);
    EXPECT_NEAR(part.crossing_point(0), 1.6, 1e-15);
    QV_enter_leave copy(&res);
    copy = list;
    EXPECT_EQ(crossings(copy), crossings(list));
    int at_start = 0;
    copy.account_for_intersection(&at_start, 1.0, 0.5e-6);
    copy.account_for_intersection(&at_start, 1.0, 1.0);
    copy.account_for_intersection(&at_start, 1.0, 0.7);
    EXPECT_EQ(at_start, 1);
    EXPECT_EQ(copy.n_crossings(), 4);
}

TEST_F(EnterLeaveTest, SignedCountsAndConversions)
{
    QV_enter_leave_signed list(&res);
    list.add_crossing(0.4, -1);
    list.add_crossing(0.1, 1);
    list.add_crossing(0.2, 1);
    list.add_crossing(0.5, -1);
    list.add_crossing(0.3, 0); // nothing
    EXPECT_EQ(list.n_crossings(), 4);
    std::int32_t index = -1;
    EXPECT_EQ(list.max_count(&index), 2);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(list.min_count(&index), 0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(list.count_at(0.25), 2);
    EXPECT_EQ(list.count_at(0.1), 0);
    EXPECT_EQ(list.end_count(), 0);
    QV_enter_leave out(&res);
    ASSERT_TRUE(list.logical_where_positive(out));
    EXPECT_FALSE(out.start_logical());
    EXPECT_EQ(crossings(out), (std::vector<double>{0.1, 0.5}));
    ASSERT_TRUE(list.logical_where_not_positive(out));
    EXPECT_TRUE(out.start_logical());
    EXPECT_EQ(crossings(out), (std::vector<double>{0.1, 0.5}));
    ASSERT_TRUE(list.logical_where_level(1, out));
    EXPECT_EQ(crossings(out), (std::vector<double>{0.1, 0.2, 0.4, 0.5}));
    EXPECT_FALSE(list.logical_where_alternating(out)); // +1 then +1
    EXPECT_TRUE(out.is_true());
    list.add_crossing(0.2 + 0.5e-6, -1); // sums to 0 at 0.2: removed
    EXPECT_EQ(list.n_crossings(), 3);
    list.add_crossing(0.5 + 0.5e-6, 2); // 0.5 now changes by +1: +1, -1, +1
    ASSERT_TRUE(list.logical_where_alternating(out));
    EXPECT_EQ(out.n_crossings(), 3);
    EXPECT_FALSE(out.start_logical()); // the first change is positive
    list.set_start_count(-1, 1);
    EXPECT_EQ(list.start_count(), -2);
    EXPECT_FALSE(list.logical_where_positive(out));
}

TEST_F(EnterLeaveTest, SignedMergeConcatenateAndSplit)
{
    QV_enter_leave_signed a(&res), b(&res);
    a.add_crossing(0.2, 1);
    a.add_crossing(0.6, -1);
    b.add_crossing(0.6 + 0.5e-6, 1); // meets a's 0.6: the sum is 0
    b.add_crossing(0.8, -1);
    a.merge(b);
    ASSERT_EQ(a.n_crossings(), 2);
    EXPECT_EQ(a.crossing_point(1), 0.8);
    EXPECT_EQ(a.change(1), -1);
    QV_enter_leave_signed tail(&res);
    tail.set_start_count(0, 0);
    tail.add_crossing(0.1, 2);
    a.concatenate(1.0, tail); // a ends at 0, tail starts at 0: no join crossing
    ASSERT_EQ(a.n_crossings(), 3);
    EXPECT_DOUBLE_EQ(a.crossing_point(2), 1.1);
    QV_enter_leave_signed part;
    a.split(0.5, 1.2, part);
    EXPECT_EQ(part.start_count(), 1);
    ASSERT_EQ(part.n_crossings(), 2);
    EXPECT_NEAR(part.crossing_point(0), 0.3, 1e-15);
}

TEST_F(EnterLeaveTest, ArraysAreFreedThroughCoreMemory)
{
    counting_memory::scope counting;
    {
        QV_enter_leave list(&res);
        list.add_crossing_point(0.5);
        list.add_crossing_point(0.25);
        QV_enter_leave_signed counts(&res);
        counts.add_crossing(0.5, 1);
    }
    EXPECT_EQ(counting_memory::array_allocations, counting_memory::array_deallocations);
    EXPECT_EQ(counting_memory::array_allocations, 4);
}

} // namespace
