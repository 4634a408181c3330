#pragma once
// KSV3_croot: the root of a dimension involving circles: a case value and a
// singular flag; case 0 when no root is chosen. Cases 1 to 8 are the
// minimum-distance cases, each a fixed triple of signs; 10 to 27 encode a
// triple of signs (s1, s2, s3) as 10 + e1 + 3 e2 + 9 e3 (e 0 for 0, 1 for +1,
// 2 for -1; e3 1 for +1, 0 for -1); 100 to 115 a plane-to-cylinder-or-sphere
// choice of four flags as 100 + f1 + 2 f2 + 4 f3 + 8 f4; from 200 up the
// value is used unchanged.

#include <cstdint>

class KSV3_dimension_data;
class KSV3_geometry;

class KSV3_croot {
public:
    KSV3_croot() noexcept = default;

    std::int32_t croot() const noexcept { return m_case; }
    void set_croot(std::int32_t value) noexcept { m_case = value; }
    bool singular() const noexcept { return m_singular; }
    void set_singular(bool on) noexcept { m_singular = on; }
    bool operator==(const KSV3_croot&) const noexcept = default;

    // The sign triple of the case; (0, 0, +1) for a case that encodes none.
    void signs(int* s1, int* s2, int* s3) const noexcept;
    // (0, 0, 0) when singular, else signs.
    void signs_with_singular(int* s1, int* s2, int* s3) const noexcept;
    // Encodes the signs; only for a sign-triple case (10 to 199 but not 100 to 115).
    void set_signs(int s1, int s2, int s3) noexcept;

    bool is_pla_and_cyl_or_sph_root() const noexcept { return m_case >= 100 && m_case <= 115; }
    void set_pla_and_cyl_or_sph_root(bool f1, bool f2, bool f3, bool f4) noexcept;
    // f3 and f4 may be null.
    void get_pla_and_cyl_or_sph_root(bool* f1, bool* f2, bool* f3, bool* f4) const noexcept;

    // Brings the case in line with the half-space signs a and b and the
    // sign c of their product that the dimension now has; f and g say
    // which of the two stored signs may stay, h forces the second positive.
    // changed is set when both stored signs had to be replaced.
    void update_half_space_signs(int a, int b, int c, bool f, bool g, bool h, bool* changed) noexcept;

    // The dimension value x as the distance the equations use between g1
    // and g2 of data: radii added or taken off by the case's signs, and the
    // sign of the side the geometry is on. flag drops the signs of circle
    // ends. A case whose geometry lies on the other side is re-encoded.
    double effective_value(double x, const KSV3_geometry* g1, const KSV3_geometry* g2, bool flag,
                           const KSV3_dimension_data& data);

private:
    // 0 below 10, 1 for sign-triple cases, 2 for plane roots, 3 from 200 up.
    int cr_case() const noexcept;

    std::int32_t m_case = 0;
    bool m_singular = false;
};
