#pragma once
// KSV3_directions_table: the parallel classes of a partition or set, kept
// in a ring that is walked from its first class.

#include <cstdint>
#include <vector>

class KSV3_directions_table {
public:
    void add_class(std::int32_t class_number) { m_classes.push_back(class_number); }
    // The class numbers in ring order, from the first.
    const std::vector<std::int32_t>& classes() const noexcept { return m_classes; }
    // The largest class number, 0 when empty.
    std::int32_t max_class() const;

private:
    std::vector<std::int32_t> m_classes;
};
