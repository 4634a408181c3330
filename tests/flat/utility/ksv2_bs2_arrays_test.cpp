#include "flat/utility/ksv2_bs2_arrays.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> contents(const KSV2_bs2_Arrint& a)
{
    return std::vector<int>(a.Ptr(), a.Ptr() + a.Size());
}

TEST(Bs2Arrays, PushGrowsByHalfPlusOne)
{
    KSV2_bs2_DynamicArrint a;
    // Capacity after each push: 0 → 1 → 2 → 4 → 4 → 7 (capacity·3/2 + 1 when full).
    const int expected_capacity[] = {1, 2, 4, 4, 7, 7, 7, 11};
    for (int i = 0; i < 8; ++i) {
        a.push(10 * i);
        EXPECT_EQ(a.Allocated(), expected_capacity[i]) << "after push " << i;
    }
    EXPECT_EQ(contents(a), (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70}));
    EXPECT_EQ(a.first(), 0);
    EXPECT_EQ(a.last(), 70);
}

TEST(Bs2Arrays, InsertAppendAndResize)
{
    KSV2_bs2_DynamicArrint a;
    for (int v : {1, 2, 3})
        a.push(v);
    a.insert(a.Size(), 4); // at the end: appends
    a.insert(0, 0);        // at the front: shifts everything up
    EXPECT_EQ(contents(a), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(a.Allocated(), 5); // the second insert grew by exactly one

    int more[] = {7, 8};
    a.append(KSV2_bs2_Arrint(more, 2));
    EXPECT_EQ(contents(a), (std::vector<int>{0, 1, 2, 3, 4, 7, 8}));
    EXPECT_EQ(a.Allocated(), 7);

    a.resize(3, 1);
    EXPECT_EQ(contents(a), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(a.Allocated(), 7); // shrinking the size keeps the storage

    a.resize(9, 1);
    EXPECT_EQ(a.Size(), 9);
    EXPECT_EQ(a.Allocated(), 9);
    EXPECT_EQ(a[2], 2); // kept through the growth

    a.clear();
    EXPECT_EQ(a.Size(), 0);
    EXPECT_EQ(a.Allocated(), 0);
    EXPECT_EQ(a.Ptr(), nullptr);
}

TEST(Bs2Arrays, AllocateAtLeastLooksAtTheSize)
{
    KSV2_bs2_DynamicArrdouble a(2);
    a.allocate(10, 1); // capacity 10, size still 2
    EXPECT_EQ(a.Allocated(), 10);
    a.allocate_atleast(4, 1); // size 2 < 4: replaced although the capacity was enough
    EXPECT_EQ(a.Allocated(), 4);
    a.resize(4, 1);
    a.allocate_atleast(4, 1); // size 4: nothing
    EXPECT_EQ(a.Allocated(), 4);
}

TEST(Bs2Arrays, AssignmentCopiesElementsAndKeepsCapacity)
{
    KSV2_bs2_DynamicArrint a;
    for (int v : {5, 6, 7, 8})
        a.push(v);
    const int* storage = a.Ptr();
    a = a;
    EXPECT_EQ(a.Ptr(), storage);
    EXPECT_EQ(contents(a), (std::vector<int>{5, 6, 7, 8}));

    int shorter[] = {1, 2};
    a = KSV2_bs2_Arrint(shorter, 2);
    EXPECT_EQ(contents(a), (std::vector<int>{1, 2}));
    EXPECT_EQ(a.Allocated(), 4);
    EXPECT_EQ(a.Ptr(), storage);

    KSV2_bs2_DynamicArrint copy(a);
    copy[0] = 99;
    EXPECT_EQ(a[0], 1); // owners copy elements, not pointers
    EXPECT_EQ(copy.Allocated(), 2);
}

TEST(Bs2Arrays, ViewsShareStorage)
{
    int data[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    KSV2_bs2_Arrint view(data, 10);
    KSV2_bs2_Arrint window = view.sub(2, 4);
    EXPECT_EQ(window.Size(), 3);
    EXPECT_EQ(window[0], 2);
    window[1] = -3;
    EXPECT_EQ(data[3], -3);
    EXPECT_EQ(view.has_size(10), 1);
    EXPECT_EQ(view.has_size(9), 0);
    EXPECT_EQ(view.in_range(9), 1);
    EXPECT_EQ(view.in_range(10), 0);
    EXPECT_EQ(view.in_range(-1), 0);

    int target[3] = {};
    KSV2_bs2_Arrint(target, 3).set(view); // copies the target's size only
    EXPECT_EQ(target[2], 2);
}

TEST(Bs2Arrays, SmallBuffersAllocateOnlyBeyondTheirInlineRoom)
{
    KSV2_bs2_work_array fits(6);
    KSV2_bs2_work_array spills(7);
    EXPECT_TRUE(fits.uses_inline_buffer());
    EXPECT_FALSE(spills.uses_inline_buffer());
    EXPECT_EQ(spills.Size(), 7);
    spills[6] = 1.0; // the heap block holds the full count

    KSV2_bs2_bf_eval_array inline_2d(3, 6);
    KSV2_bs2_bf_eval_array heap_2d(4, 5);
    EXPECT_TRUE(inline_2d.uses_inline_buffer());
    EXPECT_FALSE(heap_2d.uses_inline_buffer());
    heap_2d(3, 4) = 2.0;
    EXPECT_EQ(heap_2d.Ptr()[19], 2.0); // row-major

    KSV2_bs2_w3_curve_eval_array three(3);
    KSV2_bs2_w3_curve_eval_array four(4);
    EXPECT_TRUE(three.uses_inline_buffer());
    EXPECT_FALSE(four.uses_inline_buffer());
    KSV2_bs2_work_array2D sixes(6, 6);
    EXPECT_TRUE(sixes.uses_inline_buffer());
}

} // namespace
