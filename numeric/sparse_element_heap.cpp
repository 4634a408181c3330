#include "numeric/sparse_element_heap.h"

namespace Tarvo::ksv3::matrix::v1 {

sparse_element_heap_data::sparse_element_heap_data(int count, sparse_element_heap_data* next)
    : m_next(next), m_elements(new sparse_element[static_cast<std::size_t>(count)])
{
}

sparse_element_heap::~sparse_element_heap()
{
    while (m_blocks != nullptr) {
        sparse_element_heap_data* older = m_blocks->next();
        delete m_blocks;
        m_blocks = older;
    }
}

sparse_element* sparse_element_heap::next(double value, int column, sparse_element* next_element)
{
    if (m_left == 0) {
        m_blocks = new sparse_element_heap_data(m_block_size, m_blocks);
        m_free = m_blocks->elements();
        m_left = m_block_size;
        m_block_size *= 2;
    }
    sparse_element* element = m_free++;
    --m_left;
    element->next = next_element;
    element->column = column;
    element->value = value;
    return element;
}

} // namespace Tarvo::ksv3::matrix::v1
