#pragma once
// KSV3_droot: the root record of a distance or symmetry dimension: two
// six-bit values and a type packed in one word.

#include <cstdint>

class KSV3_ddroot;
class KSV3_dimension_data;
class KSV3_dir_3d;
class KSV3_geometry;

// False only for two different directed geometries of one direction class
// whose alignment signs oppose.
bool KSV3_directions_same_sense(const KSV3_geometry* g, const KSV3_geometry* h);
// Whether g's direction keeps h's sense: true for one geometry, with skip,
// without directions or classes to compare.
bool KSV3_directions_aligned(const KSV3_geometry* g, const KSV3_geometry* h, bool skip);

enum KSV3_droot_type : std::int32_t {
    KSV3_DROOT_NONE = 0,
    KSV3_DROOT_DISTANCE = 1,
    KSV3_DROOT_SYMMETRY = 2,
    // A distance root taken directly from the half spaces of the ends.
    KSV3_DROOT_HALF_SPACE_DISTANCE = 4
};

class KSV3_droot {
public:
    KSV3_droot() noexcept = default;
    KSV3_droot(std::int32_t first, std::int32_t second, KSV3_droot_type type) noexcept { set_root(first, second, type); }

    // first + 64 second + 4096 type, without masking.
    void set_root(std::int32_t first, std::int32_t second, KSV3_droot_type type) noexcept
    {
        m_word = first + 64 * second + 4096 * type;
    }
    void get_root(std::int32_t* first, std::int32_t* second, KSV3_droot_type* type) const noexcept
    {
        *first = m_word & 63;
        *second = (m_word >> 6) & 63;
        *type = static_cast<KSV3_droot_type>(m_word >> 12);
    }
    void positive_distance() noexcept { set_root(1, 1, KSV3_DROOT_DISTANCE); }
    void negative_distance() noexcept { set_root(2, 2, KSV3_DROOT_DISTANCE); }
    void symmetry_default() noexcept { set_root(1, 1, KSV3_DROOT_SYMMETRY); }
    // A symmetry root with first value s and second value 1.
    void set_symmetry_signs(std::int32_t s) noexcept { set_root(s, 1, KSV3_DROOT_SYMMETRY); }
    // +1 when the low six bits hold 1, 3, 5 or 7.
    int symmetry1_sign() const noexcept
    {
        const std::int32_t code = m_word & 63;
        return code == 1 || code == 3 || code == 5 || code == 7 ? 1 : -1;
    }
    // +1 when the low six bits hold 1, 2, 5 or 6.
    int symmetry2_sign() const noexcept
    {
        const std::int32_t code = m_word & 63;
        return code == 1 || code == 2 || code == 5 || code == 6 ? 1 : -1;
    }
    // +1 when the first code holds a positive third sign: codes 1 to 4.
    int symmetry3_sign() const noexcept
    {
        const std::int32_t code = m_word & 63;
        return code >= 1 && code <= 4 ? 1 : -1;
    }
    // +1 for the first codes 2 and 6.
    int symmetry_equation_sign() const noexcept
    {
        const std::int32_t code = m_word & 63;
        return code == 2 || code == 6 ? 1 : -1;
    }
    // A copy with positive and negative exchanged in both codes.
    KSV3_droot flip_distance_sign() const noexcept
    {
        const auto flip = [](std::int32_t code) { return code == 1 ? 2 : (code == 2 ? 1 : code); };
        return KSV3_droot(flip(m_word & 63), flip((m_word >> 6) & 63), type());
    }
    // A copy with the two codes exchanged.
    KSV3_droot partner() const noexcept { return KSV3_droot((m_word >> 6) & 63, m_word & 63, type()); }
    KSV3_droot switch_distance_sign() const noexcept { return partner(); }
    // How the surfaces of the ends are aligned by the root: for a distance
    // root the first code's sign against the second's (0 when either is
    // unknown); otherwise -1 for a positive first code and +1 for any other.
    int surface_align() const noexcept
    {
        const std::int32_t first = m_word & 63;
        const std::int32_t second = (m_word >> 6) & 63;
        const int s = first == 1 ? 1 : (first == 2 ? -1 : 0);
        if (type() == KSV3_DROOT_DISTANCE)
            return s * (second == 1 ? -1 : (second == 2 ? 1 : 0));
        return s == 1 ? -1 : 1;
    }
    KSV3_droot_type type() const noexcept { return static_cast<KSV3_droot_type>(m_word >> 12); }
    int distance1_sign() const noexcept { return (m_word & 63) == 2 ? -1 : 1; }
    int distance2_sign() const noexcept { return ((m_word >> 6) & 63) == 2 ? -1 : 1; }
    std::int32_t word() const noexcept { return m_word; }

    // The root made between g1 and g2, moved to their successors g3 and g4
    // (a and b: the geometries a symmetry plane is judged between).
    KSV3_droot move(const KSV3_geometry* g1, const KSV3_geometry* g2, const KSV3_geometry* g3,
                    const KSV3_geometry* g4, const KSV3_dimension_data& data, const KSV3_geometry* a,
                    const KSV3_geometry* b) const;
    // The same for plane roots, with the two kinds given.
    KSV3_droot move_plane(std::int32_t t1, std::int32_t t2, const KSV3_geometry* g1, const KSV3_geometry* g2,
                          const KSV3_geometry* g3, const KSV3_geometry* g4) const;

    // The distance root of data between g1 and g2: from the recorded root
    // for two curves, from the surface root when an end is a surface
    // (type4 asks for the half-space form); none otherwise.
    static KSV3_droot make_droot(const KSV3_dimension_data& data, const KSV3_geometry* g1, const KSV3_geometry* g2,
                                 bool type4);
    // The same for the planes of the geometries.
    static KSV3_droot make_plane_droot(const KSV3_dimension_data& data, const KSV3_geometry* g1,
                                       const KSV3_geometry* g2, bool type4);
    // Whether root agrees with the packed roots own (the dimension's) and
    // other (checked against) seen from the end given.
    static bool check_droot(const KSV3_dimension_data& data, const KSV3_droot& root, const KSV3_ddroot& own,
                            const KSV3_ddroot& other, const KSV3_geometry* g1, const KSV3_geometry* g2, bool end);

private:
    KSV3_droot line_root_move(const KSV3_geometry* g1, const KSV3_geometry* g2, const KSV3_geometry* g3,
                              const KSV3_geometry* g4) const;
    KSV3_droot plane_root_move(std::int32_t t1, std::int32_t t2, const KSV3_geometry* g1, const KSV3_geometry* g2,
                               const KSV3_geometry* g3, const KSV3_geometry* g4, bool skip) const;
    KSV3_droot symmetry_move(const KSV3_geometry* g1, const KSV3_geometry* g2, const KSV3_geometry* g3,
                             const KSV3_geometry* g4) const;
    KSV3_droot symmetry_plane_move(const KSV3_geometry* a, const KSV3_geometry* b, std::int32_t type) const;

    std::int32_t m_word = 0;
};
