#include "solid/foundation/array_iter.h"

#include <gtest/gtest.h>

namespace {

TEST(ArrayIter, WalksToTheNullAndStaysThere)
{
    int a = 0, b = 0;
    void* array[] = {&a, &b, nullptr};
    KSV3_array_iter it(array);
    EXPECT_TRUE(it.check());
    EXPECT_EQ(it.cur(), &a);
    it.next();
    EXPECT_EQ(static_cast<void*>(it), &b);
    ++it;
    EXPECT_EQ(it.cur(), nullptr);
    ++it;
    it.next();
    EXPECT_EQ(it.cur(), nullptr);
    it.first();
    EXPECT_EQ(it.cur(), &a);
    EXPECT_FALSE(KSV3_array_iter(nullptr).check());
}

TEST(SmallArrayIter, StopsAtTheFirstNullSlot)
{
    int a = 0, c = 0;
    KSV3_small_array_iter it(&a, nullptr, &c, &c, &c, &c);
    EXPECT_EQ(it.cur(), &a);
    ++it;
    EXPECT_EQ(it.cur(), nullptr);
    ++it;
    EXPECT_EQ(it.cur(), nullptr);
    EXPECT_TRUE(it.check());
}

TEST(SmallArrayIter, FullArrayEndsOnTheSeventhSlot)
{
    int v[6] = {};
    KSV3_small_array_iter it(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(it.cur(), &v[i]);
        it.next();
    }
    EXPECT_EQ(it.cur(), nullptr);
    it.next();
    EXPECT_TRUE(it.check());
    EXPECT_EQ(it.cur(), nullptr);
    KSV3_small_array_iter copy(it);
    EXPECT_EQ(copy.cur(), nullptr);
    copy.first();
    EXPECT_EQ(copy.cur(), &v[0]);
    EXPECT_EQ(KSV3_small_array_iter().cur(), nullptr);
}

} // namespace
