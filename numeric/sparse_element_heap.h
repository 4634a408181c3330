#pragma once
// The element pool of the general sparse matrix: elements are handed out from
// blocks that double in size, so building a matrix of m entries costs
// O(log m) allocations, and every element is freed with the pool.

#include <memory>

namespace Tarvo::ksv3::matrix::v1 {

// One stored entry of a row: a link to the next entry of the same row.
struct sparse_element {
    sparse_element* next = nullptr;
    int column = 0;
    double value = 0.0;
};

// One block of the pool, linked to the older blocks.
class sparse_element_heap_data {
public:
    sparse_element_heap_data(int count, sparse_element_heap_data* next);

    sparse_element* elements() { return m_elements.get(); }
    sparse_element_heap_data* next() const { return m_next; }

private:
    sparse_element_heap_data* m_next;
    std::unique_ptr<sparse_element[]> m_elements;
};

class sparse_element_heap {
public:
    sparse_element_heap() = default;
    sparse_element_heap(const sparse_element_heap&) = delete;
    sparse_element_heap& operator=(const sparse_element_heap&) = delete;
    ~sparse_element_heap();

    // A new element holding the three fields; opens a new block, twice the
    // size of the previous one, when the current block is used up.
    sparse_element* next(double value, int column, sparse_element* next_element);

    // The newest block, null before the first element.
    const sparse_element_heap_data* blocks() const { return m_blocks; }
    // Elements still free in the newest block.
    int elements_left() const { return m_left; }
    // Size of the block that will be opened next.
    int next_block_size() const { return m_block_size; }

private:
    int m_block_size = 256;
    int m_left = 0;
    sparse_element_heap_data* m_blocks = nullptr;
    sparse_element* m_free = nullptr;
};

} // namespace Tarvo::ksv3::matrix::v1
