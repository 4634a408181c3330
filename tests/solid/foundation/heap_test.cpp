#include "solid/foundation/heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Elements are pointers into an array of keys; comparisons read the keys.
int by_key(void* a, void* b)
{
    const int x = *static_cast<int*>(a), y = *static_cast<int*>(b);
    return (x > y) - (x < y);
}

// The context is the sign to apply: -1 turns the heap into a max-heap.
int by_key_times_context(void* a, void* b, void* context)
{
    return by_key(a, b) * *static_cast<int*>(context);
}

std::vector<int> shuffled_keys(int n)
{
    std::vector<int> keys(n);
    for (int i = 0; i < n; ++i)
        keys[i] = (i * 7919) % n; // a permutation, since 7919 is prime
    return keys;
}

TEST(Heap, RemovesInOrderAcrossChunks)
{
    for (const int n : {0, 1, 2, 31, 32, 33, 64, 200}) {
        auto keys = shuffled_keys(n);
        KSV3_simple_heap heap(by_key);
        for (auto& k : keys)
            heap.insert(&k);
        ASSERT_TRUE(heap.check()) << n;
        EXPECT_EQ(heap.size(), static_cast<unsigned>(n));
        for (int expected = 0; expected < n; ++expected) {
            ASSERT_EQ(*static_cast<int*>(heap.look()), expected) << n;
            ASSERT_EQ(*static_cast<int*>(heap.remove()), expected) << n;
        }
        EXPECT_TRUE(heap.empty());
        EXPECT_EQ(heap.remove(), nullptr);
        EXPECT_EQ(heap.look(), nullptr);
        EXPECT_TRUE(heap.check());
    }
}

TEST(Heap, ChunksGrowAndKeepOneSpare)
{
    auto keys = shuffled_keys(200);
    KSV3_simple_heap heap(by_key);
    struct Step {
        int elements, chunks;
    };
    // 31 fit inline; the 32nd opens the second chunk (32 slots), the 64th the
    // third (64), the 128th the fourth (128).
    const Step growth[] = {{31, 0}, {32, 1}, {63, 1}, {64, 2}, {127, 2}, {128, 3}};
    int inserted = 0;
    for (const auto& step : growth) {
        while (inserted < step.elements)
            heap.insert(&keys[inserted++]);
        EXPECT_EQ(heap.allocated_chunks(), step.chunks) << step.elements << " elements";
        EXPECT_TRUE(heap.check());
    }
    // Leaving a chunk keeps it as the spare and frees the spare beyond it:
    // at 127 the fourth chunk is the spare; back at 63 the third is, the
    // fourth is gone; leaving the second for the inline slots frees the third.
    const Step shrink[] = {{127, 3}, {63, 2}, {62, 2}, {32, 2}, {31, 1}, {20, 1}};
    int count = 128;
    for (const auto& step : shrink) {
        while (count > step.elements) {
            heap.remove();
            --count;
        }
        EXPECT_EQ(heap.allocated_chunks(), step.chunks) << step.elements << " elements";
        EXPECT_TRUE(heap.check());
    }
}

TEST(Heap, ClearReturnsToInlineSlots)
{
    auto keys = shuffled_keys(150);
    KSV3_simple_heap heap(by_key);
    for (auto& k : keys)
        heap.insert(&k);
    heap.clear();
    EXPECT_TRUE(heap.empty());
    EXPECT_EQ(heap.allocated_chunks(), 0);
    for (int i = 0; i < 10; ++i)
        heap.insert(&keys[i]);
    EXPECT_EQ(heap.allocated_chunks(), 0);
    EXPECT_TRUE(heap.check());
}

TEST(Heap, EqualElementsAndRightChildTies)
{
    int k[] = {1, 1, 2, 2, 5};
    KSV3_simple_heap heap(by_key);
    // An equal element stops below its equal ancestor.
    heap.insert(&k[0]);
    heap.insert(&k[1]);
    EXPECT_EQ(heap.look(), &k[0]);
    heap.clear();
    // Top 1, children 2 and 2 (equal, less than the last element 5).
    heap.insert(&k[0]);
    heap.insert(&k[2]);
    heap.insert(&k[3]);
    heap.insert(&k[4]);
    EXPECT_EQ(heap.remove(), &k[0]);
    EXPECT_EQ(heap.look(), &k[3]); // the tie goes to the right child
}

TEST(Heap, ListsElementsAndCountsBeyondMaximum)
{
    int k[] = {4, 2, 5, 1, 3};
    KSV3_simple_heap heap(by_key);
    for (auto& x : k)
        heap.insert(&x);
    void* out[2] = {};
    EXPECT_EQ(heap.list_elements(2, out), 5);
    EXPECT_EQ(*static_cast<int*>(out[0]), 1); // the top first
    EXPECT_NE(out[1], nullptr);
    EXPECT_EQ(heap.list_elements(0, nullptr), 5);
    void* all[5] = {};
    ASSERT_EQ(heap.list_elements(5, all), 5);
    std::vector<int> listed;
    for (void* p : all)
        listed.push_back(*static_cast<int*>(p));
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(Heap, HeapifyRestoresOrderAfterKeysChange)
{
    auto keys = shuffled_keys(50);
    KSV3_simple_heap heap(by_key);
    for (auto& k : keys)
        heap.insert(&k);
    for (auto& k : keys)
        k = 100 - k; // reverse every key in place
    EXPECT_FALSE(heap.check());
    heap.heapify();
    ASSERT_TRUE(heap.check());
    for (int expected = 51; expected <= 100; ++expected)
        ASSERT_EQ(*static_cast<int*>(heap.remove()), expected);
}

TEST(Heap, HeapSortsWithAndWithoutContext)
{
    auto keys = shuffled_keys(100);
    std::vector<void*> array;
    for (auto& k : keys)
        array.push_back(&k);
    KSV3_heap_sort(array.data(), static_cast<int>(array.size()), by_key);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(*static_cast<int*>(array[i]), i);
    int descending = -1;
    KSV3_heap_sort_with_context(array.data(), static_cast<int>(array.size()), &descending, by_key_times_context);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(*static_cast<int*>(array[i]), 99 - i);

    int one = 3;
    void* single[] = {&one};
    KSV3_heap_sort(single, 1, by_key);
    EXPECT_EQ(single[0], &one);
    KSV3_heap_sort(nullptr, 0, by_key);
}

} // namespace
