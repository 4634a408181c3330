#include "flat/utility/rxs_trans2.h"

#include "flat/utility/rxs_resolution.h"

#include <cmath>

namespace {

constexpr double machine = RXS_resolution::machine_resolution;
// A read-only host matrix may carry rounding from the host's own arithmetic,
// so its rotation is renormalised only beyond this.
constexpr double read_only_matrix_tolerance = 1e-10;

double value_or(const double* p, double fallback)
{
    return p ? *p : fallback;
}

} // namespace

RXS_trans2::RXS_trans2(const RXS_resolution* r) : m_resolution(r) {}

RXS_trans2::RXS_trans2(const RXS_resolution* r, const matrix& m, const double* o1, const double* o2, const double* k)
    : m_resolution(r)
{
    set_transform2(m, o1, o2, k);
}

void RXS_trans2::set_transform(const RXS_trans2* T)
{
    const RXS_resolution* kept = m_resolution;
    *this = *T;
    m_resolution = kept;
}

void RXS_trans2::set_transform2(const matrix& m, const double* o1, const double* o2, const double* k)
{
    read_matrix(m, machine);
    m_offset_1 = value_or(o1, 0.0);
    m_offset_2 = value_or(o2, 0.0);
    m_k = value_or(k, 1.0);
}

void RXS_trans2::set_transform(const matrix& m, const double* o1, const double* o2, const double* k)
{
    read_matrix(m, read_only_matrix_tolerance);
    m_offset_1 = value_or(o1, m_offset_1);
    m_offset_2 = value_or(o2, m_offset_2);
    m_k = value_or(k, m_k);
}

void RXS_trans2::set_transform(matrix& m, const double* o1, const double* o2, const double* k)
{
    read_matrix(m, machine);
    m_offset_1 = value_or(o1, m_offset_1);
    m_offset_2 = value_or(o2, m_offset_2);
    m_k = value_or(k, m_k);
}

void RXS_trans2::read_matrix(const matrix& m, double tolerance)
{
    m_c = m[0][0];
    m_s = m[0][1];
    m_tx = m[0][2];
    m_ty = m[1][2];
    const double n = std::sqrt(m_c * m_c + m_s * m_s);
    if (std::fabs(n) > tolerance && std::fabs(n - 1.0) > tolerance) {
        m_c /= n;
        m_s /= n;
    }
}

void RXS_trans2::set_identity()
{
    *this = RXS_trans2(m_resolution);
}

void RXS_trans2::set_translation(const RXS_vec2& v)
{
    set_identity();
    m_tx = v.x;
    m_ty = v.y;
}

void RXS_trans2::set_rotation(double theta)
{
    set_identity();
    m_c = std::cos(theta);
    m_s = std::sin(theta);
}

void RXS_trans2::set_rotation(const RXS_vec2& centre, double a, double b)
{
    set_identity();
    const double n = std::sqrt(a * a + b * b);
    if (n < m_resolution->resabs())
        return;
    m_c = b / n;
    m_s = a / n;
    m_tx = (1.0 - m_c) * centre.x - m_s * centre.y;
    m_ty = (1.0 - m_c) * centre.y + m_s * centre.x;
}

void RXS_trans2::add_to_rotation(double a)
{
    const double phi = rotation() + a;
    m_c = std::cos(phi);
    m_s = std::sin(phi);
}

double RXS_trans2::rotation() const
{
    if (std::fabs(m_s) < machine && std::fabs(m_c) < machine)
        return 0.0;
    return std::atan2(m_s, m_c);
}

RXS_vec2 RXS_trans2::translation(const RXS_vec2& v) const
{
    return mapped(v) - v;
}

int RXS_trans2::output(matrix* m, double* o1, double* o2, double* k) const
{
    if (m) {
        (*m)[0][0] = m_c;
        (*m)[0][1] = m_s;
        (*m)[0][2] = m_tx;
        (*m)[1][0] = -m_s;
        (*m)[1][1] = m_c;
        (*m)[1][2] = m_ty;
        (*m)[2][0] = 0.0;
        (*m)[2][1] = 0.0;
        (*m)[2][2] = 1.0;
    }
    int flags = near_identity(machine, machine) ? 0 : 1;
    if (o1) {
        *o1 = m_offset_1;
        if (std::fabs(m_offset_1) >= machine)
            flags |= 2;
    }
    if (o2) {
        *o2 = m_offset_2;
        if (std::fabs(m_offset_2) >= machine)
            flags |= 4;
    }
    if (k) {
        *k = m_k;
        if (!unit_scale_within(machine))
            flags |= 8;
    }
    return flags;
}

bool RXS_trans2::near_identity(double linear, double angular) const
{
    return std::fabs(m_s) < angular && std::fabs(m_c - 1.0) < angular && m_tx * m_tx + m_ty * m_ty < linear * linear &&
           unit_scale_within(angular);
}

bool RXS_trans2::unit_scale_within(double tolerance) const
{
    return std::fabs(m_k - 1.0) < tolerance;
}

bool RXS_trans2::am_i_identity(bool exact) const
{
    return exact ? near_identity(machine, machine) : near_identity(m_resolution->resabs(), m_resolution->resnor());
}

bool RXS_trans2::am_i_offset_identity(bool exact) const
{
    return am_i_zero_offset_1(exact) && am_i_zero_offset_2(exact) && am_i_identity(exact);
}

bool RXS_trans2::am_i_translation_only(bool exact, RXS_vec2* t_out) const
{
    if (t_out)
        *t_out = translation();
    const double angular = exact ? machine : m_resolution->resnor();
    return std::fabs(m_s) < angular && unit_scale_within(angular);
}

bool RXS_trans2::am_i_unit_scale(bool exact) const
{
    return unit_scale_within(exact ? machine : m_resolution->resnor());
}

bool RXS_trans2::am_i_zero_scale(bool exact) const
{
    return std::fabs(m_k) < (exact ? machine : m_resolution->resnor());
}

bool RXS_trans2::am_i_zero_offset_1(bool exact) const
{
    return std::fabs(m_offset_1) < (exact ? machine : m_resolution->resabs());
}

bool RXS_trans2::am_i_zero_offset_2(bool exact) const
{
    return std::fabs(m_offset_2) < (exact ? machine : m_resolution->resabs());
}

RXS_vec2 RXS_trans2::mapped(const RXS_vec2& v) const
{
    RXS_vec2 p = rotated(v);
    if (!unit_scale_within(machine))
        p *= m_k;
    return p + translation();
}

void RXS_trans2::apply(RXS_vec2* p) const
{
    *p = mapped(*p);
}

void RXS_trans2::apply(RXS_trans2* T) const
{
    const double c = T->m_c * m_c - T->m_s * m_s;
    const double s = T->m_s * m_c + T->m_c * m_s;
    const RXS_vec2 t = mapped(T->translation());
    T->m_c = c;
    T->m_s = s;
    T->m_tx = t.x;
    T->m_ty = t.y;
    T->m_k *= m_k;
    T->m_offset_1 += m_offset_1;
    T->m_offset_2 += m_offset_2;
}

void RXS_trans2::apply_rotation(RXS_vec2* v) const
{
    *v = rotated(*v);
}

void RXS_trans2::apply_rotation(RXS_dir2* d) const
{
    const RXS_vec2 r = rotated(d->as_vec2());
    d->set_coord(r.x, r.y, RXS_NORMALISE);
}

void RXS_trans2::then_rotate(const RXS_vec2& centre, double a, double b)
{
    RXS_trans2 rotation_about(m_resolution);
    rotation_about.set_rotation(centre, a, b);
    rotation_about.apply(this);
}

void RXS_trans2::then_rotate(double theta)
{
    then_rotate(RXS_vec2(), std::sin(theta), std::cos(theta));
}

void RXS_trans2::then_scale(double k)
{
    m_tx *= k;
    m_ty *= k;
    m_k *= k;
}

void RXS_trans2::then_scale(const RXS_vec2& centre, double k)
{
    const RXS_vec2 t = (1.0 - k) * centre + k * translation();
    m_tx = t.x;
    m_ty = t.y;
    m_k *= k;
}

void RXS_trans2::then_offset_1(double d)
{
    if (!unit_scale_within(machine) && std::fabs(m_k) >= machine)
        d /= m_k;
    m_offset_1 += d;
}

void RXS_trans2::then_offset_2(double d)
{
    if (!unit_scale_within(machine) && std::fabs(m_k) >= machine)
        d /= m_k;
    m_offset_2 += d;
}

bool RXS_trans2::set_inverse(const RXS_trans2* P)
{
    const RXS_trans2 p(*P);
    m_c = p.m_c;
    m_s = -p.m_s;
    if (std::fabs(p.m_k) < machine) {
        m_k = 1.0;
        m_tx = 0.0;
        m_ty = 1.0;
        m_offset_1 = 0.0;
        m_offset_2 = 0.0;
        return false;
    }
    const double inverse_k = p.unit_scale_within(machine) ? 1.0 : 1.0 / p.m_k;
    const RXS_vec2 t = -inverse_k * rotated(p.translation());
    m_tx = t.x;
    m_ty = t.y;
    m_k = inverse_k;
    m_offset_1 = -inverse_k * p.m_offset_1;
    m_offset_2 = -inverse_k * p.m_offset_2;
    return true;
}

void RXS_trans2::set_average(const RXS_trans2& first, const RXS_trans2& second)
{
    // Copies, so that either argument may be this transform.
    const RXS_trans2 A(first);
    const RXS_trans2 B(second);
    if (A.near_identity(machine, machine)) {
        set_transform(&B);
        return;
    }
    if (B.near_identity(machine, machine)) {
        set_transform(&A);
        return;
    }
    const double s = 0.5 * (A.m_s + B.m_s);
    const double c = 0.5 * (A.m_c + B.m_c);
    const double n = std::sqrt(s * s + c * c);
    if (n > m_resolution->resabs()) {
        m_c = c / n;
        m_s = s / n;
    } else {
        // Opposite rotations: A's turned a further quarter turn.
        m_c = A.m_s;
        m_s = -A.m_c;
    }
    const RXS_vec2 t = 0.5 * (A.translation() + B.translation());
    m_tx = t.x;
    m_ty = t.y;
    m_k = 0.5 * (A.m_k + B.m_k);
    m_offset_1 = 0.0;
    m_offset_2 = 0.0;
}
