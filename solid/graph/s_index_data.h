#pragma once
// KSV3_s_index_data: a singularity index of a placement: its case and a
// conditioning value.

#include <cstdint>

// Case 0: not resolvable; case 3: not solvable analytically.
using KSV3_s_index_case = std::int32_t;

class KSV3_s_index_data {
public:
    KSV3_s_index_data(KSV3_s_index_case index_case, double value) noexcept : m_value(value), m_case(index_case) {}

    double value() const noexcept { return m_value; }
    void set_value(double value) noexcept { m_value = value; }
    KSV3_s_index_case index_case() const noexcept { return m_case; }
    bool not_resolvable() const noexcept { return m_case == 0; }
    bool not_analytic_solvable() const noexcept { return m_case == 3; }

private:
    double m_value; // conditioning value
    KSV3_s_index_case m_case;
};
