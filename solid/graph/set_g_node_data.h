#pragma once
// The assembly data a set node keeps for the assembly manager and for the
// assembly constraint component. Least form: only the number of instance
// sets, the field the solver's own code reads and writes.

#include <cstdint>

class KSV3_lnk_set_g_node_data {
public:
    std::int32_t n_instance_sets() const noexcept { return m_n_instance_sets; }
    void set_n_instance_sets(std::int32_t n) noexcept { m_n_instance_sets = n; }

private:
    std::int32_t m_n_instance_sets = 0;
};

class KSV3_vkt_set_g_node_data {
public:
    void set_n_instance_sets(std::int32_t n) noexcept { m_n_instance_sets = n; }

private:
    std::int32_t m_n_instance_sets = 0;
};
