#include "flat/utility/ksv2_ptr_stack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

void* tag(std::uintptr_t i)
{
    return reinterpret_cast<void*>(i * 16 + 8);
}

TEST(PointerStack, HoldsInlineUpToCapacityThenDoublesOntoTheHeap)
{
    ksv2_ptr_stack stack;
    for (std::uintptr_t i = 1; i <= 128; ++i)
        stack.push(tag(i));
    EXPECT_TRUE(stack.is_inline());
    EXPECT_EQ(stack.capacity(), 128u);

    stack.push(tag(129));
    EXPECT_FALSE(stack.is_inline());
    EXPECT_EQ(stack.capacity(), 256u);
    EXPECT_EQ(stack.count(), 129u);
    // Newest first: element i is the (129 - i)th pushed.
    for (std::uint64_t i = 0; i < stack.count(); ++i)
        ASSERT_EQ(stack[i], tag(129 - i)) << "element " << i;
}

TEST(PointerStack, PopsNewestFirstAndKeepsGrownBuffer)
{
    ksv2_ptr_stack stack;
    for (std::uintptr_t i = 1; i <= 600; ++i)
        stack.push(tag(i));
    EXPECT_EQ(stack.capacity(), 1024u); // 128 -> 256 -> 512 -> 1024
    for (std::uintptr_t i = 600; i > 100; --i)
        ASSERT_EQ(stack.pop(), tag(i));
    EXPECT_EQ(stack.count(), 100u);
    EXPECT_EQ(stack.capacity(), 1024u);
    EXPECT_FALSE(stack.is_inline());
    EXPECT_EQ(stack.top(), tag(100));
    stack.push(tag(7));
    EXPECT_EQ(stack[0], tag(7));
    EXPECT_EQ(stack[1], tag(100));
    EXPECT_EQ(stack[100], tag(1));
}

TEST(PointerStack, ExplicitGrowKeepsElementsAndOrder)
{
    ksv2_ptr_stack stack;
    ksv2_ptr_stack_push(&stack, tag(1));
    ksv2_ptr_stack_push(&stack, tag(2));
    ksv2_ptr_stack_grow(&stack, 300);
    EXPECT_EQ(stack.capacity(), 300u);
    EXPECT_EQ(stack[0], tag(2));
    EXPECT_EQ(stack[1], tag(1));
    EXPECT_EQ(stack.pop(), tag(2));
    EXPECT_EQ(stack.pop(), tag(1));
    EXPECT_TRUE(stack.is_empty());
}

} // namespace
