#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/int_stack.h"
#include "kernel/foundation/list.h"
#include "kernel/foundation/stack.h"
#include "kernel/foundation/stack_chunk_cursor.h"
#include "kernel/foundation/typed_stacks.h"

#include "counting_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Element i is the pointer value i + 1, so no element is null.
void* element(std::intptr_t i)
{
    return reinterpret_cast<void*>(i + 1);
}

void fill(QV_stack& stack, int n)
{
    for (int i = 0; i < n; ++i)
        stack.push(element(i));
}

// The elements from bottom to top, read through examine.
std::vector<void*> contents(const QV_stack& stack)
{
    std::vector<void*> out;
    for (int i = stack.size() - 1; i >= 0; --i) {
        void* value = nullptr;
        EXPECT_TRUE(stack.examine(&value, i));
        out.push_back(value);
    }
    return out;
}

std::vector<void*> expected_range(int n)
{
    std::vector<void*> out;
    for (int i = 0; i < n; ++i)
        out.push_back(element(i));
    return out;
}

class StackTest : public ::testing::Test {
protected:
    counting_memory::scope counting;
};

TEST_F(StackTest, ChunksDoubleAndTheSpareAvoidsReallocation)
{
    QV_stack stack;
    fill(stack, 8);
    EXPECT_EQ(counting_memory::array_allocations, 0);
    stack.push(element(8));
    EXPECT_EQ(counting_memory::array_allocations, 1);
    EXPECT_EQ(counting_memory::last_array_bytes, 8u + 16 + 8 * 16); // count word, header, 16 slots
    for (int i = 9; i < 25; ++i)
        stack.push(element(i));
    EXPECT_EQ(counting_memory::array_allocations, 2); // the 25th push took a chunk of 32
    EXPECT_EQ(counting_memory::last_array_bytes, 8u + 16 + 8 * 32);
    EXPECT_EQ(stack.capacity(), 32);
    ASSERT_TRUE(stack.pop(nullptr)); // back to 24: the chunk of 32 is the spare
    EXPECT_EQ(stack.capacity(), 16);
    void* top = nullptr;
    ASSERT_TRUE(stack.examine(&top, 0));
    EXPECT_EQ(top, element(23));
    stack.push(element(24));
    EXPECT_EQ(counting_memory::array_allocations, 2);
    EXPECT_EQ(counting_memory::array_deallocations, 0);
    EXPECT_EQ(contents(stack), expected_range(25));
    stack.clear();
    EXPECT_EQ(counting_memory::array_deallocations, 2);
    EXPECT_TRUE(stack.empty());
}

TEST_F(StackTest, PopExamineAndReplaceBounds)
{
    QV_stack stack;
    void* out = element(99);
    EXPECT_FALSE(stack.pop(&out));
    EXPECT_EQ(out, element(99));
    fill(stack, 20);
    EXPECT_FALSE(stack.examine(&out, 20));
    EXPECT_FALSE(stack.examine(&out, -1));
    EXPECT_TRUE(stack.examine(nullptr, 0));
    EXPECT_FALSE(stack.replace(element(0), 20));
    ASSERT_TRUE(stack.replace(element(50), 19)); // the bottom
    ASSERT_TRUE(stack.examine(&out, 19));
    EXPECT_EQ(out, element(50));
    ASSERT_TRUE(stack.pop(&out));
    EXPECT_EQ(out, element(19));
}

TEST_F(StackTest, RemoveKeepsOrderAndRepairsWhenAbsent)
{
    struct Case {
        int size;
        std::intptr_t sought; // element index, or -1 for a value not held
    };
    // Three chunks (8 + 16 + some of 32) are spanned by sizes above 24.
    const Case cases[] = {{30, 0}, {30, 29}, {30, 8}, {30, 24}, {30, -1}, {9, 8}, {1, 0}, {3, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " sought " << c.sought);
        QV_stack stack;
        fill(stack, c.size);
        std::vector<void*> expected = expected_range(c.size);
        void* sought = c.sought < 0 ? element(1000) : element(c.sought);
        const bool found = stack.remove(sought);
        EXPECT_EQ(found, c.sought >= 0);
        if (found)
            expected.erase(expected.begin() + c.sought);
        EXPECT_EQ(stack.size(), static_cast<int>(expected.size()));
        EXPECT_EQ(contents(stack), expected);
    }
    QV_stack empty;
    EXPECT_FALSE(empty.remove(element(0)));
}

TEST_F(StackTest, RemoveTakesTheOccurrenceNearerTheTop)
{
    QV_stack stack;
    stack.push(element(1));
    stack.push(element(7));
    stack.push(element(2));
    stack.push(element(7));
    stack.push(element(3));
    ASSERT_TRUE(stack.remove(element(7)));
    EXPECT_EQ(contents(stack), (std::vector<void*>{element(1), element(7), element(2), element(3)}));
}

TEST_F(StackTest, PopnEmptiesAndKeepsAtMostOneSpare)
{
    QV_stack stack;
    fill(stack, 100); // chunks 16, 32, 64
    stack.popn(0);
    EXPECT_EQ(stack.size(), 100);
    stack.popn(50);
    EXPECT_EQ(contents(stack), expected_range(50));
    EXPECT_EQ(stack.capacity(), 32);
    stack.popn(50);
    EXPECT_TRUE(stack.empty());
    EXPECT_EQ(stack.capacity(), 8);
    EXPECT_EQ(counting_memory::array_allocations - counting_memory::array_deallocations, 1);
    const int before = counting_memory::array_allocations;
    fill(stack, 9); // reuses the spare chunk of 16
    EXPECT_EQ(counting_memory::array_allocations, before);
}

TEST_F(StackTest, AssignmentReusesChunksOfEqualCapacity)
{
    QV_stack source;
    fill(source, 30); // chunks 8, 16, 32
    QV_stack target;
    for (int i = 0; i < 250; ++i)
        target.push(element(500 + i)); // chunks 8, 16, 32, 64, 128, 256
    const int allocations = counting_memory::array_allocations;
    const int deallocations = counting_memory::array_deallocations;
    target = source;
    EXPECT_EQ(counting_memory::array_allocations, allocations);         // 16 and 32 reused
    EXPECT_EQ(counting_memory::array_deallocations, deallocations + 2); // 128 and 256 freed
    EXPECT_EQ(contents(target), expected_range(30));
    EXPECT_EQ(target.capacity(), 32);
    fill(target, 3); // 33 elements: the spare of 64 serves
    EXPECT_EQ(counting_memory::array_allocations, allocations);

    QV_stack empty;
    target = empty;
    EXPECT_TRUE(target.empty());
    EXPECT_EQ(counting_memory::array_deallocations, deallocations + 5); // 16, 32, 64 too, no spare kept

    QV_stack small;
    fill(small, 10); // chunk 16
    const int before = counting_memory::array_allocations;
    small = source;
    EXPECT_EQ(counting_memory::array_allocations, before + 1); // only the chunk of 32
    EXPECT_EQ(contents(small), expected_range(30));
    const QV_stack& itself = small;
    small = itself; // assignment to itself changes nothing
    EXPECT_EQ(contents(small), expected_range(30));
}

TEST_F(StackTest, IteratorWalksTopToBottomAndStaysAtEnd)
{
    QV_stack stack;
    fill(stack, 20);
    QV_stack_iter it(stack);
    for (int i = 19; i >= 0; --i, ++it)
        EXPECT_EQ(it.cur(), element(i));
    EXPECT_EQ(it.cur(), nullptr);
    it.next();
    EXPECT_EQ(static_cast<void*>(it), nullptr);
    QV_stack empty;
    EXPECT_EQ(QV_stack_iter(empty).cur(), nullptr);
}

TEST_F(StackTest, ChunkCursorFiltersInPlace)
{
    QV_stack stack;
    fill(stack, 40); // keep the even elements
    QV_stack_chunk_cursor read(stack);
    QV_stack_chunk_cursor write(stack);
    while (!read.exhausted()) {
        for (; read.begin != read.end; ++read.begin) {
            if ((reinterpret_cast<std::intptr_t>(*read.begin) - 1) % 2 != 0)
                continue;
            if (write.begin == write.end)
                write.advance();
            *write.begin++ = *read.begin;
        }
        read.advance();
    }
    stack.popn(write.remaining());
    std::vector<void*> expected;
    for (int i = 0; i < 40; i += 2)
        expected.push_back(element(i));
    EXPECT_EQ(contents(stack), expected);
    QV_stack empty;
    QV_stack_chunk_cursor none(empty);
    EXPECT_TRUE(none.exhausted());
    EXPECT_EQ(none.remaining(), 0);
}

TEST_F(StackTest, TypedStackCarriesItsElementType)
{
    QV_vec3_stack stack;
    QV_vec3* a = reinterpret_cast<QV_vec3*>(element(1));
    QV_vec3* b = reinterpret_cast<QV_vec3*>(element(2));
    stack.push(a);
    stack.push(b);
    QV_vec3* out = nullptr;
    ASSERT_TRUE(stack.examine(&out, 1));
    EXPECT_EQ(out, a);
    QV_vec3_stack copy;
    copy = stack;
    EXPECT_EQ(copy.size(), 2);
    ASSERT_TRUE(copy.pop(&out));
    EXPECT_EQ(out, b);
    EXPECT_TRUE(stack.remove(a));
    EXPECT_EQ(stack.implementation().size(), 1);
}

TEST_F(StackTest, IntStackHolds128InlineAndGrowsLikeThePointerStack)
{
    QV_int_stack stack;
    for (int i = 0; i < 128; ++i)
        stack.push(-i);
    EXPECT_EQ(counting_memory::allocations + counting_memory::array_allocations, 0);
    stack.push(-128);
    EXPECT_EQ(counting_memory::allocations, 1);
    EXPECT_EQ(counting_memory::array_allocations, 1);
    EXPECT_EQ(counting_memory::last_array_bytes, 8u + 256 * 4);
    std::int32_t out = 0;
    ASSERT_TRUE(stack.examine(&out, 128));
    EXPECT_EQ(out, 0);
    EXPECT_FALSE(stack.examine(&out, 129));
    ASSERT_TRUE(stack.pop(&out));
    EXPECT_EQ(out, -128);
    stack.push(7); // the cached chunk serves
    EXPECT_EQ(counting_memory::array_allocations, 1);
    ASSERT_TRUE(stack.examine(&out, 0));
    EXPECT_EQ(out, 7);
    stack.clear();
    EXPECT_TRUE(stack.empty());
    EXPECT_FALSE(stack.pop(&out));
    EXPECT_EQ(counting_memory::deallocations, 1);
    EXPECT_EQ(counting_memory::array_deallocations, 1);
}

struct named_node : QV_listnode {
    named_node(QV_list* list, QV_listnode* before, int id) : QV_listnode(list, before), id(id) {}
    int id;
};

std::vector<int> ids(const QV_list& list)
{
    std::vector<int> out;
    for (QV_list_iter it(&list); it.current(); ++it)
        out.push_back(static_cast<named_node*>(it.current())->id);
    return out;
}

TEST_F(StackTest, ListLinksHeadsTailsAndErases)
{
    QV_list list;
    EXPECT_EQ(list.count(), 0);
    named_node* a = TPX_new<named_node>(&list, nullptr, 1);
    named_node* b = TPX_new<named_node>(&list, a, 2); // before the head: the tail
    named_node* c = TPX_new<named_node>(&list, a, 3);
    EXPECT_EQ(ids(list), (std::vector<int>{1, 2, 3}));
    named_node* d = TPX_new<named_node>(&list, nullptr, 4); // no before node: the head
    EXPECT_EQ(ids(list), (std::vector<int>{4, 1, 2, 3}));
    EXPECT_EQ(list.count(), 4);
    d->move_to_tail();
    EXPECT_EQ(ids(list), (std::vector<int>{1, 2, 3, 4}));
    QV_list other;
    b->move_to_list(&other, nullptr);
    EXPECT_EQ(ids(list), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(ids(other), (std::vector<int>{2}));
    a->erase();
    EXPECT_EQ(ids(list), (std::vector<int>{3, 4}));
    b->erase();
    EXPECT_EQ(other.head(), nullptr);
    c->erase();
    d->erase();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(counting_memory::allocations, 4);
    EXPECT_EQ(counting_memory::deallocations, 4);
}

} // namespace
