#pragma once
// Counted outputs of the node enquiries: callers pass arrays of `count`
// entries (either may be null) and learn the total found.

#include <cstdint>

// Writes one found node into the counted outputs while there is room.
template <class Node>
void KSV3_record_counted(std::int32_t& found, std::int32_t count, Node** nodes, void** pointers, Node* node,
                         void* pointer)
{
    if (found < count) {
        if (nodes != nullptr)
            nodes[found] = node;
        if (pointers != nullptr)
            pointers[found] = pointer;
    }
    ++found;
}
