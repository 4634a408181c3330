#pragma once
// Priority queue of untyped pointers and the heap sorts built on it.
//
// A binary heap indexed from 1 whose slots live in a chain of chunks: the
// heap's own 32 inline slots, then chunks of 32, 64, 128, ... slots. With
// that sizing the chain reads as one heap array (chunk k >= 1 holds the
// global indices 2^(k+4) .. 2^(k+5) - 1), so elements never move except by
// the heap's swaps, growth never copies, and up to 31 elements need no
// allocation. Shrinking keeps one empty chunk beyond the current one as a
// spare, so a heap oscillating around a chunk boundary does not allocate
// over and over. The heap stores pointers and never owns what they point to.

#include <cstddef>
#include <cstdint>
#include <memory>

// One block of heap slots after the heap's inline slots.
struct KSV3_heap_chunk {
    KSV3_heap_chunk(std::size_t capacity, int level);

    std::unique_ptr<KSV3_heap_chunk> next; // the chunk after this one, owning the rest of the chain
    KSV3_heap_chunk* previous = nullptr;   // the chunk before; the first chunk points to itself
    void** slots = nullptr;                // this chunk's slots
    std::size_t capacity = 0;              // number of slots
    int level = 0;                         // position in the chain, 0 for the heap's inline slots
    std::unique_ptr<void*[]> storage;      // the slots of an allocated chunk
};

class KSV3_heap {
public:
    // Positive for (a, b) means that a belongs below b.
    using comparison = int (*)(void* a, void* b, void* context);

    KSV3_heap(void* context, comparison compare);
    ~KSV3_heap() = default;
    KSV3_heap(const KSV3_heap&) = delete;
    KSV3_heap& operator=(const KSV3_heap&) = delete;

    void insert(void* element);
    // Removes and returns the top element; null when empty.
    void* remove();
    // The top element without removing it; null when empty.
    void* look() const;
    bool empty() const { return count_ == 0; }
    std::uint64_t size() const { return count_; }
    // Removes every element and frees every allocated chunk.
    void clear();
    // Re-establishes the order after callers changed the keys of stored elements.
    void heapify();
    // Writes up to maximum elements in slot order (top first) when out is not
    // null; returns the number of elements, also when it exceeds maximum.
    int list_elements(int maximum, void** out) const;
    int compare(void* a, void* b) const { return compare_(a, b, context_); }
    // Diagnostic: chunk links, last slot and element count agree, and no
    // element compares less than its parent.
    bool check() const;
    // Chunks allocated beyond the inline slots, the spare included.
    int allocated_chunks() const;

private:
    struct position {
        const KSV3_heap_chunk* chunk;
        std::size_t index;
        bool operator==(const position&) const = default;
    };

    void sift_up(std::size_t index, KSV3_heap_chunk* chunk);
    void upheap();
    void downheap();
    void expand_heap();
    void contract_heap();

    // The slot after the last element of the chunk (all its slots unless it is current).
    std::size_t used_end(const KSV3_heap_chunk* chunk) const { return chunk == current_ ? last_ + 1 : chunk->capacity; }
    std::size_t first_slot(const KSV3_heap_chunk* chunk) const { return chunk == &first_ ? 1 : 0; }
    void*& at(position p) const { return p.chunk->slots[p.index]; }
    bool is_top(position p) const { return p.chunk == &first_ && p.index == 1; }
    position parent(position p) const;
    // The left child of p, or false when p has no children.
    bool left_child(position p, position& child) const;

    KSV3_heap_chunk first_;       // the first chunk, over the inline slots
    void* inline_slots_[32] = {}; // slot 0 is never used; the top lives in slot 1
    KSV3_heap_chunk* current_;    // the chunk holding the last element
    std::size_t last_ = 0;        // the last element's slot in the current chunk
    std::uint64_t capacity_ = 32; // slots of the current chunk
    std::uint64_t count_ = 0;     // number of elements
    comparison compare_;
    void* context_;
};

// A heap whose comparison needs no context.
class KSV3_simple_heap : public KSV3_heap {
public:
    using simple_comparison = int (*)(void* a, void* b);
    explicit KSV3_simple_heap(simple_comparison compare);

private:
    static int my_compare(void* a, void* b, void* heap);
    simple_comparison simple_compare_;
};

// Sorts the array into ascending order of the comparison; equal elements
// keep no particular order.
void KSV3_heap_sort(void** array, int length, KSV3_simple_heap::simple_comparison compare);
void KSV3_heap_sort_with_context(void** array, int length, void* context, KSV3_heap::comparison compare);
