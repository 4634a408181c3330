#include "solid/geometry/bs3_dynamic_arr_2d.h"
#include "solid/geometry/bs3_dynamic_array.h"
#include "solid/geometry/bs3_wvec.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> contents(const KSV3_bs3_Arrint& a)
{
    return std::vector<int>(a.Ptr(), a.Ptr() + a.Size());
}

TEST(Bs3DynamicArray, PushGrowsByHalfPlusOne)
{
    KSV3_bs3_DynamicArrint a;
    EXPECT_EQ(a.Ptr(), nullptr);
    EXPECT_EQ(a.Allocated(), 0);
    // Capacities after each push from empty: 1, 2, 4, 4, 7, 7, 7, 11.
    const int capacities[] = {1, 2, 4, 4, 7, 7, 7, 11};
    for (int i = 0; i < 8; ++i) {
        a.push(10 * i);
        EXPECT_EQ(a.Size(), i + 1);
        EXPECT_EQ(a.Allocated(), capacities[i]) << i;
    }
    EXPECT_EQ(contents(a), (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70}));
    // An element of the array itself survives the move to new storage.
    KSV3_bs3_DynamicArrint b;
    b.push(5);
    b.push(b[0]);
    b.push(b[1]);
    EXPECT_EQ(contents(b), (std::vector<int>{5, 5, 5}));
}

TEST(Bs3DynamicArray, InsertAndAppendTakeExactlyWhatTheyNeed)
{
    KSV3_bs3_DynamicArrint a;
    a.insert(0, 2);
    EXPECT_EQ(a.Allocated(), 1);
    a.insert(0, 1);
    a.insert(2, 4);
    a.insert(2, 3);
    EXPECT_EQ(contents(a), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(a.Allocated(), 4);
    a.append(a);
    EXPECT_EQ(contents(a), (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4}));
    EXPECT_EQ(a.Allocated(), 8);
    // With room to spare nothing is reallocated.
    a.allocate(12, 1);
    const int* storage = a.Ptr();
    a.insert(1, a[7]);
    a.append(a.sub(0, 1));
    EXPECT_EQ(contents(a), (std::vector<int>{1, 4, 2, 3, 4, 1, 2, 3, 4, 1, 4}));
    EXPECT_EQ(a.Ptr(), storage);
    EXPECT_EQ(a.Allocated(), 12);
}

TEST(Bs3DynamicArray, AllocationAndResizing)
{
    KSV3_bs3_DynamicArrdouble a(3);
    EXPECT_EQ(a.Size(), 3);
    EXPECT_EQ(a.Allocated(), 3);
    a[0] = 1.0;
    a[1] = 2.0;
    a[2] = 3.0;
    // allocate keeps min(capacity, k) elements and leaves the size.
    a.allocate(5, 1);
    EXPECT_EQ(a.Size(), 3);
    EXPECT_EQ(a.Allocated(), 5);
    EXPECT_EQ(a[2], 3.0);
    // The test is on the size: capacity 5 > 4 but size 3 < 4 reallocates to 4.
    a.allocate_atleast(4, 1);
    EXPECT_EQ(a.Allocated(), 4);
    EXPECT_EQ(a[1], 2.0);
    a.allocate_atleast(2, 1);
    EXPECT_EQ(a.Allocated(), 4);
    // do_resize grows only when the capacity is short.
    a.do_resize(2, 1);
    EXPECT_EQ(a.Size(), 2);
    EXPECT_EQ(a.Allocated(), 4);
    a.do_resize(6, 1);
    EXPECT_EQ(a.Size(), 6);
    EXPECT_EQ(a.Allocated(), 6);
    EXPECT_EQ(a[0], 1.0);
    const double* storage = a.Ptr();
    a.resize(6, 0);
    EXPECT_EQ(a.Ptr(), storage);
    a.clear();
    EXPECT_EQ(a.Ptr(), nullptr);
    EXPECT_EQ(a.Size(), 0);
    EXPECT_EQ(a.Allocated(), 0);
}

TEST(Bs3DynamicArray, AssignmentReplacesStorageOnlyWhenTooSmall)
{
    KSV3_bs3_DynamicArrint a;
    for (int v : {1, 2, 3, 4, 5})
        a.push(v);
    KSV3_bs3_DynamicArrint copy(a);
    EXPECT_EQ(contents(copy), contents(a));
    EXPECT_NE(copy.Ptr(), a.Ptr());
    EXPECT_EQ(copy.Allocated(), 5);
    copy[0] = 99;
    EXPECT_EQ(a[0], 1);

    // From a shorter view: storage kept, size taken.
    int small[] = {7, 8};
    const int* storage = copy.Ptr();
    copy = KSV3_bs3_Arrint(small, 2);
    EXPECT_EQ(contents(copy), (std::vector<int>{7, 8}));
    EXPECT_EQ(copy.Ptr(), storage);
    EXPECT_EQ(copy.Allocated(), 5);
    // From a longer one: exactly its size.
    KSV3_bs3_DynamicArrint longer;
    for (int v = 0; v < 9; ++v)
        longer.push(v);
    copy = longer;
    EXPECT_EQ(copy.Allocated(), 9);
    EXPECT_EQ(contents(copy), contents(longer));
    // From a stretch of itself.
    copy = copy.sub(3, 5);
    EXPECT_EQ(contents(copy), (std::vector<int>{3, 4, 5}));
    copy = copy;
    EXPECT_EQ(contents(copy), (std::vector<int>{3, 4, 5}));
}

TEST(Bs3DynamicArray, ArrayOfWeightedPointsIsAViewToo)
{
    KSV3_bs3_DynamicArrKSV3_bs3_wvec a;
    a.push(KSV3_bs3_wvec(KSV3_bs3_evec(1, 2, 3), 2.0));
    a.push(KSV3_bs3_wvec(0));
    const KSV3_bs3_ArrKSV3_bs3_wvec view = a;
    ASSERT_EQ(view.Size(), 2);
    EXPECT_EQ(view[0].X, 2.0);
    EXPECT_EQ(view[0].Z, 6.0);
    EXPECT_EQ(view[0].W, 2.0);
    EXPECT_EQ(view.last().W, 0.0);
}

TEST(Bs3DynamicArray2D, ResizeDropsContentsOnlyWhenGrowing)
{
    KSV3_bs3_DynamicArr2DKSV3_bs3_wvec net;
    net.resize(2, 3);
    EXPECT_EQ(net.Allocated(), 6);
    for (int a = 0; a < 2; ++a) {
        for (int b = 0; b < 3; ++b)
            net(a, b).set(a, b, 0, 1);
    }
    // Row-major: (1, 2) is element 5.
    EXPECT_EQ(net.Ptr()[5].X, 1.0);
    EXPECT_EQ(net.Ptr()[5].Y, 2.0);
    const KSV3_bs3_DynamicArr2DKSV3_bs3_wvec copy = net;
    EXPECT_EQ(copy(1, 1).Y, 1.0);
    EXPECT_NE(copy.Ptr(), net.Ptr());
    const KSV3_bs3_wvec* storage = net.Ptr();
    net.resize(3, 2);
    EXPECT_EQ(net.Ptr(), storage);
    EXPECT_EQ(net.rows(), 3);
    net.resize(3, 3);
    EXPECT_EQ(net.Allocated(), 9);
    net.clear();
    EXPECT_EQ(net.Ptr(), nullptr);
    EXPECT_EQ(net.rows(), 0);
    EXPECT_EQ(net.columns(), 0);
    EXPECT_EQ(net.Allocated(), 0);
}

} // namespace
