#include "solid/graph/croot.h"

namespace {

// The fixed sign triples of the minimum-distance cases 1 to 8.
constexpr int minimum_distance_signs[8][3] = {{-1, 1, 1},  {1, -1, -1}, {-1, -1, 1}, {1, 1, 1},
                                              {1, 1, -1},  {-1, -1, -1}, {-1, 1, -1}, {1, -1, 1}};

constexpr std::int32_t first_triple = 10;
constexpr std::int32_t last_encoded_triple = 27;
constexpr std::int32_t first_plane_root = 100;
constexpr std::int32_t first_plain = 200;

int sign_of_code(std::int32_t e) noexcept
{
    return e == 0 ? 0 : (e == 1 ? 1 : -1);
}

// The code of a sign in the first two places: 2 for negative, else the sign.
std::int32_t code_of_sign(int s) noexcept
{
    return s < 0 ? 2 : s;
}

} // namespace

int KSV3_croot::cr_case() const noexcept
{
    if (is_pla_and_cyl_or_sph_root())
        return 2;
    if (m_case >= first_plain)
        return 3;
    return m_case >= first_triple ? 1 : 0;
}

void KSV3_croot::signs(int* s1, int* s2, int* s3) const noexcept
{
    *s1 = 0;
    *s2 = 0;
    *s3 = 1;
    if (m_case >= 1 && m_case <= 8) {
        const int* triple = minimum_distance_signs[m_case - 1];
        *s1 = triple[0];
        *s2 = triple[1];
        *s3 = triple[2];
    } else if (m_case >= first_triple && m_case <= last_encoded_triple) {
        const std::int32_t k = m_case - first_triple;
        *s1 = sign_of_code(k % 3);
        *s2 = sign_of_code((k / 3) % 3);
        *s3 = k / 9 == 1 ? 1 : -1;
    } else if (m_case >= first_plane_root && m_case <= first_plane_root + 7) {
        const std::int32_t k = m_case - first_plane_root;
        const int sign = (k & 2) != 0 ? -1 : 1;
        if ((k & 1) == 0)
            *s1 = sign;
        else
            *s2 = sign;
    }
}

void KSV3_croot::signs_with_singular(int* s1, int* s2, int* s3) const noexcept
{
    if (m_singular) {
        *s1 = *s2 = *s3 = 0;
        return;
    }
    signs(s1, s2, s3);
}

void KSV3_croot::set_signs(int s1, int s2, int s3) noexcept
{
    if (cr_case() != 1)
        return;
    m_case = first_triple + code_of_sign(s1) + 3 * code_of_sign(s2) + 9 * (s3 < 0 ? 0 : s3);
}

void KSV3_croot::set_pla_and_cyl_or_sph_root(bool f1, bool f2, bool f3, bool f4) noexcept
{
    m_case = first_plane_root + (f1 ? 1 : 0) + (f2 ? 2 : 0) + (f3 ? 4 : 0) + (f4 ? 8 : 0);
}

void KSV3_croot::get_pla_and_cyl_or_sph_root(bool* f1, bool* f2, bool* f3, bool* f4) const noexcept
{
    const std::int32_t k = m_case - first_plane_root;
    *f1 = (k & 1) != 0;
    *f2 = (k & 2) != 0;
    if (f3 != nullptr)
        *f3 = (k & 4) != 0;
    if (f4 != nullptr)
        *f4 = m_case >= first_plane_root + 8;
}

void KSV3_croot::update_half_space_signs(int a, int b, int c, bool f, bool g, bool h, bool* changed) noexcept
{
    *changed = false;
    switch (cr_case()) {
    case 2: {
        bool f1 = false;
        bool f2 = false;
        bool f3 = false;
        get_pla_and_cyl_or_sph_root(&f1, &f2, &f3, nullptr);
        if (a == 1 || a == -1)
            f3 = a == 1;
        if (b == 1 || b == -1)
            f2 = b == 1;
        set_pla_and_cyl_or_sph_root(f1, f2, f3, false);
        return;
    }
    case 3: return;
    case 0:
        if ((m_case == 1 || m_case == 2) && a * b == -1)
            m_case = 3;
        return;
    default: break;
    }
    int s1 = 0;
    int s2 = 0;
    int s3 = 0;
    signs(&s1, &s2, &s3);
    if (c == 0 || c == s1 * s2) {
        if (a != 0)
            s1 = -a;
        if (h)
            s2 = 1;
        else if (b != 0)
            s2 = b;
    } else if (f && !g) {
        s2 = s1 * c;
    } else if (g && !f) {
        s1 = s2 * c;
    } else {
        s1 = -a;
        s2 = -a * c;
        *changed = true;
    }
    set_signs(s1, s2, s3);
}
