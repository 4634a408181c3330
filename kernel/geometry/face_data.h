#pragma once
// QV_face_data: the hidden-line data of a face: its silhouettes, its
// outline loops, the interpenetrations found on it and its hidden-line word.
// The stacks borrow what they hold.

#include "kernel/foundation/typed_stack.h"

#include <cstdint>

class QV_sil;
class TPX_outline_loop;
class TPX_penetration_pair;

class QV_face_data {
public:
    // Bits and fields of the hidden-line word.
    static constexpr std::uint32_t internal_sils_bit = 0x1;
    static constexpr std::uint32_t moth_hole_bit = 0x2;
    static constexpr std::uint32_t invisible_bit = 0x4;
    static constexpr std::uint32_t active_interpenetration_bit = 0x8;
    static constexpr std::uint32_t outside_voi_bit = 0x10;
    struct field_place {
        int shift, width;
    };
    static constexpr field_place helical_in_view{5, 2};
    static constexpr field_place visibility_status{8, 4};
    static constexpr field_place visibility_hint{12, 4};
    static constexpr field_place orientation{16, 4};

    QV_typed_stack<QV_sil>& sils() { return m_sils; }
    QV_typed_stack<TPX_outline_loop>& loops() { return m_loops; }
    QV_typed_stack<TPX_penetration_pair>& interpenetrations() { return m_interpenetrations; }

    bool bit(std::uint32_t mask) const { return (m_word & mask) != 0; }
    void set_bit(std::uint32_t mask, bool on) { m_word = on ? (m_word | mask) : (m_word & ~mask); }
    int field(field_place f) const { return static_cast<int>((m_word >> f.shift) & ((1u << f.width) - 1)); }
    void set_field(field_place f, int value);

private:
    QV_typed_stack<QV_sil> m_sils;
    QV_typed_stack<TPX_outline_loop> m_loops;
    QV_typed_stack<TPX_penetration_pair> m_interpenetrations;
    std::uint32_t m_word = 0;
};
