#pragma once
// KSV3_preproc: the preprocessing pass over one partition. Least form: the
// number of graphs the pass split the partition into, which only the pass
// itself sets.

#include <cstdint>

class KSV3_preproc {
private:
    void set_num_graphs(std::int32_t count) noexcept { m_num_graphs = count; }

    std::int32_t m_num_graphs = 0;
};
