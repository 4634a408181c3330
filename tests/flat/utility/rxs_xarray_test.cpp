#include "flat/utility/rxs_bool_vector.h"
#include "flat/utility/rxs_mmgt_base.h"
#include "flat/utility/rxs_sort.h"
#include "flat/utility/rxs_xarray_hdl_generic.h"
#include "flat/utility/rxs_xarray_ptr_generic.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Typed front ends, as the arrays' users write them.
struct int_ptrs : RXS_xarray_ptr_generic {
    explicit int_ptrs(int capacity = 7) : RXS_xarray_ptr_generic(capacity) {}
    using RXS_xarray_ptr_generic::AppendProtected;
    using RXS_xarray_ptr_generic::ContainsProtected;
    using RXS_xarray_ptr_generic::GetArrayProtected;
    using RXS_xarray_ptr_generic::GetCapacityProtected;
    using RXS_xarray_ptr_generic::GetItemProtected;
    using RXS_xarray_ptr_generic::GetNumProtected;
    using RXS_xarray_ptr_generic::GetRefProtected;
    using RXS_xarray_ptr_generic::OpAssignmentProtected;
    using RXS_xarray_ptr_generic::RemoveProtected;
    using RXS_xarray_ptr_generic::ResetProtected;
    using RXS_xarray_ptr_generic::SetItemProtected;
    using RXS_xarray_ptr_generic::SetNumProtected;
    using RXS_xarray_ptr_generic::SortProtected;
    using RXS_xarray_ptr_generic::SwapProtected;
    int_ptrs(const int_ptrs&) = default;
};

struct handles : RXS_xarray_hdl_generic {
    explicit handles(int capacity = 7) : RXS_xarray_hdl_generic(capacity) {}
    using RXS_xarray_hdl_generic::AppendProtected;
    using RXS_xarray_hdl_generic::GetCapacityProtected;
    using RXS_xarray_hdl_generic::GetItemProtected;
    using RXS_xarray_hdl_generic::GetNumProtected;
    using RXS_xarray_hdl_generic::OpAssignmentProtected;
    using RXS_xarray_hdl_generic::RemoveProtected;
    using RXS_xarray_hdl_generic::ResetProtected;
    using RXS_xarray_hdl_generic::SetItemProtected;
    using RXS_xarray_hdl_generic::SetNumProtected;
    using RXS_xarray_hdl_generic::SwapProtected;
    handles(const handles&) = default;
};

int deleted = 0;
struct managed : RXS_MMgt_Base {
    ~managed() override { ++deleted; }
};

int cells[10];

std::vector<void*> contents(const int_ptrs& a)
{
    return std::vector<void*>(a.GetArrayProtected(), a.GetArrayProtected() + a.GetNumProtected());
}

TEST(PointerArray, GrowthAndSetters)
{
    int_ptrs a;
    EXPECT_EQ(a.GetCapacityProtected(), 7);
    for (int i = 0; i < 7; ++i)
        a.AppendProtected(&cells[i]);
    EXPECT_EQ(a.GetCapacityProtected(), 7);
    a.AppendProtected(&cells[7]);
    EXPECT_EQ(a.GetCapacityProtected(), 16);
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(a.GetItemProtected(i), &cells[i]);

    int_ptrs b;
    b.SetItemProtected(5, &cells[5]);
    EXPECT_EQ(b.GetNumProtected(), 6);
    EXPECT_EQ(contents(b), (std::vector<void*>{nullptr, nullptr, nullptr, nullptr, nullptr, &cells[5]}));
    b.SetItemProtected(1, &cells[1]);
    EXPECT_EQ(b.GetItemProtected(1), &cells[1]);

    int_ptrs c(5);
    for (int i = 0; i < 5; ++i)
        c.AppendProtected(&cells[i]);
    c.SetNumProtected(3);
    EXPECT_EQ(c.GetCapacityProtected(), 5);
    c.SetNumProtected(5);
    EXPECT_EQ(contents(c), (std::vector<void*>{&cells[0], &cells[1], &cells[2], nullptr, nullptr}));
    c.GetRefProtected(4) = &cells[9];
    EXPECT_EQ(c.GetItemProtected(4), &cells[9]);
    c.ResetProtected();
    EXPECT_EQ(c.GetNumProtected(), 0);
    EXPECT_EQ(c.GetCapacityProtected(), 5);
}

TEST(PointerArray, RemoveSwapAndCopy)
{
    int_ptrs a;
    for (const int i : {0, 1, 2, 1})
        a.AppendProtected(&cells[i]);
    EXPECT_FALSE(a.SwapProtected(&cells[1], &cells[2])); // cells[1] held twice
    EXPECT_TRUE(a.RemoveProtected(static_cast<const void*>(&cells[1])));
    EXPECT_EQ(contents(a), (std::vector<void*>{&cells[0], &cells[2], &cells[1]}));
    EXPECT_EQ(a.GetArrayProtected()[3], nullptr); // the freed entry is cleared
    EXPECT_FALSE(a.RemoveProtected(static_cast<const void*>(&cells[8])));
    EXPECT_TRUE(a.SwapProtected(&cells[0], &cells[1]));
    EXPECT_EQ(contents(a), (std::vector<void*>{&cells[1], &cells[2], &cells[0]}));
    EXPECT_FALSE(a.SwapProtected(&cells[0], &cells[0]));
    EXPECT_FALSE(a.SwapProtected(&cells[0], &cells[7]));
    EXPECT_TRUE(a.ContainsProtected(&cells[2]));
    EXPECT_FALSE(a.ContainsProtected(&cells[3]));
    a.RemoveProtected(0);
    EXPECT_EQ(contents(a), (std::vector<void*>{&cells[2], &cells[0]}));

    const int_ptrs copy(a);
    EXPECT_EQ(contents(copy), contents(a));
    int_ptrs small(1);
    small.OpAssignmentProtected(a);
    EXPECT_EQ(small.GetCapacityProtected(), a.GetCapacityProtected());
    EXPECT_EQ(contents(small), contents(a));
    int_ptrs big(30);
    big.OpAssignmentProtected(a);
    EXPECT_EQ(big.GetCapacityProtected(), 30);
    big.OpAssignmentProtected(big);
    EXPECT_EQ(contents(big), contents(a));

    int_ptrs s;
    for (const int i : {4, 1, 3})
        s.AppendProtected(&cells[i]);
    s.SortProtected([](const void* x, const void* y) { return x < y ? 1 : 0; });
    EXPECT_EQ(contents(s), (std::vector<void*>{&cells[1], &cells[3], &cells[4]}));
    struct descending : RXS_sort_orderer_class {
        int compare(const void* x, const void* y) const override { return x > y ? 0 : 1; }
    };
    s.SortProtected(descending{});
    EXPECT_EQ(contents(s), (std::vector<void*>{&cells[4], &cells[3], &cells[1]}));
}

TEST(HandleArray, HoldsReferencesAndReleasesDroppedOnes)
{
    deleted = 0;
    auto* a = new managed;
    auto* b = new managed;
    {
        handles h;
        h.AppendProtected(RXS_MMgt_Base_Handle(a));
        h.AppendProtected(RXS_MMgt_Base_Handle(b));
        EXPECT_EQ(a->ref_count(), 1);
        EXPECT_EQ(h.GetItemProtected(1).TransientPtr(), b);
        for (int i = 0; i < 10; ++i) // growth moves handles by assignment
            h.AppendProtected(RXS_MMgt_Base_Handle(a));
        EXPECT_EQ(a->ref_count(), 11);
        EXPECT_EQ(b->ref_count(), 1);
        EXPECT_FALSE(h.SwapProtected(RXS_MMgt_Base_Handle(a), RXS_MMgt_Base_Handle(b)));
        h.RemoveProtected(1); // b's last handle
        EXPECT_EQ(deleted, 1);
        EXPECT_EQ(h.GetNumProtected(), 11);

        h.SetNumProtected(2); // handles beyond are kept
        EXPECT_EQ(a->ref_count(), 11);
        h.SetNumProtected(3);
        EXPECT_EQ(h.GetItemProtected(2).TransientPtr(), a);

        handles copy(h);
        EXPECT_EQ(a->ref_count(), 14);
        copy.ResetProtected();
        EXPECT_EQ(a->ref_count(), 11);
        EXPECT_EQ(copy.GetNumProtected(), 0);

        handles gap;
        gap.SetItemProtected(3, RXS_MMgt_Base_Handle(a));
        EXPECT_EQ(gap.GetNumProtected(), 4);
        EXPECT_TRUE(gap.GetItemProtected(0).IsNull());
        EXPECT_EQ(a->ref_count(), 12);
        auto* c = new managed;
        gap.SetItemProtected(0, RXS_MMgt_Base_Handle(c));
        EXPECT_TRUE(gap.SwapProtected(RXS_MMgt_Base_Handle(a), RXS_MMgt_Base_Handle(c)));
        EXPECT_EQ(gap.GetItemProtected(0).TransientPtr(), a);
        handles assigned(1);
        assigned.OpAssignmentProtected(gap);
        EXPECT_EQ(assigned.GetNumProtected(), 4);
        EXPECT_EQ(c->ref_count(), 2);
    }
    EXPECT_EQ(deleted, 3); // the storage's handles released a and c too
}

TEST(BoolVector, GrowsWithFalse)
{
    RXS_bool_vector v;
    v[4] = true;
    EXPECT_EQ(v.size(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(v.get_item(i));
    EXPECT_TRUE(v(4));
    v.append(true);
    v.set_item(8, true);
    EXPECT_EQ(v.get_num(), 9);
    EXPECT_FALSE(v[7]);
    v.remove(0);
    EXPECT_EQ(v.size(), 8);
    EXPECT_TRUE(v.get_item(3));
    EXPECT_TRUE(*v.get_item_ptr(4));
    v.resize(2);
    EXPECT_EQ(v.size(), 2);
    v.resize(4);
    EXPECT_FALSE(v.get_array()[3]);
    const RXS_bool_vector copy(v);
    EXPECT_EQ(copy.size(), 4);
    RXS_bool_vector other;
    other = v;
    EXPECT_EQ(other.size(), 4);
    other.reset();
    EXPECT_EQ(other.size(), 0);
    const RXS_bool_vector& cv = v;
    EXPECT_FALSE(cv[0]);
}

} // namespace
