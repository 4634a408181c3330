#include "flat/utility/rxs_mmgt_base.h"

#include <gtest/gtest.h>

namespace {

int deletions = 0;

struct counted : RXS_MMgt_Base {
    int payload = 0;
    ~counted() override { ++deletions; }
};

// Keeps itself alive: on_delete only records the call.
struct recycled : RXS_MMgt_Base {
    mutable int released = 0;
    void on_delete() const override { ++released; }
};

TEST(MMgt, NullHandles)
{
    const RXS_MMgt_Base_Handle from_null(static_cast<const RXS_MMgt_Base*>(nullptr));
    const RXS_MMgt_Base_Handle by_default;
    EXPECT_TRUE(from_null.IsNull());
    EXPECT_TRUE(from_null == by_default);
    EXPECT_FALSE(from_null == static_cast<const RXS_MMgt_Base*>(nullptr)); // the reserved address is not null
    EXPECT_NE(from_null.TransientPtr(), nullptr);
    RXS_MMgt_Base_Handle h;
    h.Nullify();
    EXPECT_TRUE(h.IsNull());
}

TEST(MMgt, LastHandleDeletesOnce)
{
    deletions = 0;
    auto* object = new counted;
    EXPECT_EQ(object->ref_count(), 0);
    {
        RXS_MMgt_Base_Handle first(object);
        {
            const RXS_MMgt_Base_Handle second(first);
            EXPECT_EQ(object->ref_count(), 2);
            EXPECT_TRUE(second == static_cast<const RXS_MMgt_Base*>(object));
            EXPECT_EQ(second.TransientPtr(), object);
        }
        EXPECT_EQ(object->ref_count(), 1);
        EXPECT_EQ(deletions, 0);
        first = first;
        first = object;
        EXPECT_EQ(object->ref_count(), 1);
        RXS_MMgt_Base_Handle third = object->this_handle();
        EXPECT_EQ(object->ref_count(), 2);
        third.Nullify();
        EXPECT_TRUE(third.IsNull());
        EXPECT_EQ(object->ref_count(), 1);
    }
    EXPECT_EQ(deletions, 1);
}

TEST(MMgt, ReassignmentReleasesTheOldObject)
{
    deletions = 0;
    auto* a = new counted;
    auto* b = new counted;
    RXS_MMgt_Base_Handle h(a);
    RXS_MMgt_Base_Handle k(b);
    h = k; // a has no handle left
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(b->ref_count(), 2);
    h = static_cast<const RXS_MMgt_Base*>(nullptr);
    EXPECT_TRUE(h.IsNull());
    EXPECT_EQ(b->ref_count(), 1);
    k = h; // assigning a null handle releases b
    EXPECT_EQ(deletions, 2);
    EXPECT_TRUE(k.IsNull());
}

TEST(MMgt, CopiesDoNotTakeTheCountAndOnDeleteCanBeOverridden)
{
    recycled a;
    RXS_MMgt_Base_Handle h(&a);
    const recycled copy(a);
    EXPECT_EQ(copy.ref_count(), 0);
    recycled target;
    RXS_MMgt_Base_Handle t(&target);
    target = a;
    EXPECT_EQ(target.ref_count(), 1);
    EXPECT_EQ(a.ref_count(), 1);
    {
        RXS_MMgt_Base_Handle one(&a);
        RXS_MMgt_Base_Handle two(one);
    }
    EXPECT_EQ(a.released, 0);
    h.Nullify();
    EXPECT_EQ(a.released, 1); // kept alive by its own on_delete
    EXPECT_EQ(a.ref_count(), 0);
    t.Nullify();
    EXPECT_EQ(target.released, 1);
}

} // namespace
