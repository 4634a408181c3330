#pragma once
// KSV3_direction_alignment_node: a member of a direction alignment class,
// with the sign in which its direction joins the class. Least form: the sign
// only, until the alignment classes are built.

#include <cstdint>

class KSV3_direction_alignment_node {
public:
    std::int32_t sign() const noexcept { return m_sign; }
    void set_sign(std::int32_t sign) noexcept { m_sign = sign; }

private:
    std::int32_t m_sign = 0;
};
