#include "solid/geometry/rotation_3d.h"

#include "solid/freedom/residual.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_tolerances.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this sine the skew-symmetric half no longer gives a reliable axis.
constexpr double reliable_sine = 0.001;
// Opposite directions are met with a half turn below this sine; it is wider
// than the identity's floating-point limit so that nearly opposite pairs do
// not build a rotation about an ill-defined common normal.
constexpr double opposite_sine = 1e-11;

} // namespace

void KSV3_rotation_3d::set_identity_rotation() noexcept
{
    *this = KSV3_rotation_3d();
}

void KSV3_rotation_3d::set_anti_aligning_identity_rotation() noexcept
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = i == j ? -1.0 : 0.0;
}

void KSV3_rotation_3d::set_rotation(const KSV3_resolutions*, const KSV3_dir_3d& axis, double s, double c) noexcept
{
    const double x = axis.x();
    const double y = axis.y();
    const double z = axis.z();
    const double d = std::sqrt(s * s + c * c);
    const double sn = s / d;
    const double cs = c / d;
    const double e = 1.0 - cs;
    m[0][0] = x * x * e + cs;
    m[1][1] = y * y * e + cs;
    m[2][2] = z * z * e + cs;
    m[0][1] = x * y * e + sn * z;
    m[0][2] = x * z * e - sn * y;
    m[1][0] = x * y * e - sn * z;
    m[1][2] = y * z * e + sn * x;
    m[2][0] = x * z * e + sn * y;
    m[2][1] = y * z * e - sn * x;
}

void KSV3_rotation_3d::set_rotation(KSV3_g3_globals* g, const KSV3_dir_3d& from, const KSV3_dir_3d& to,
                                    const KSV3_dir_3d* hint)
{
    KSV3_dir_3d n;
    const double sine = common_normal(g, to, from, &n);
    const double cosine = dot(to.vec_3d(), from.vec_3d());
    if (sine < opposite_sine && cosine < 0.0) {
        const KSV3_dir_3d axis = hint ? *hint : from.orthogonal(g);
        KSV3_rotation_3d half_turn;
        half_turn.set_rotation(&g->resolutions(), axis, 0.0, -1.0);
        KSV3_rotation_3d rest;
        rest.set_rotation(g, half_turn * from, to);
        *this = rest * half_turn;
    } else if (sine < KSV3_float_limit && cosine > 0.0) {
        set_identity_rotation();
    } else {
        set_rotation(&g->resolutions(), n, sine, cosine);
    }
}

void KSV3_rotation_3d::set_rotation(KSV3_g3_globals*, const KSV3_dir_3d& a1, const KSV3_dir_3d& b1,
                                    const KSV3_dir_3d& a2, const KSV3_dir_3d& b2, const KSV3_dir_3d& a3,
                                    const KSV3_dir_3d& b3) noexcept
{
    const KSV3_dir_3d* from[3] = {&a1, &a2, &a3};
    const KSV3_dir_3d* to[3] = {&b1, &b2, &b3};
    KSV3_rotation_3d f(KSV3_UNINITIALISE);
    KSV3_rotation_3d t(KSV3_UNINITIALISE);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            f.m[i][j] = component(from[j]->vec_3d(), i);
            t.m[i][j] = component(to[j]->vec_3d(), i);
        }
    }
    *this = t * f.inverse_rotation();
}

void KSV3_rotation_3d::set_rotation(const double rows[3][4]) noexcept
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = rows[i][j];
}

void KSV3_rotation_3d::get_rotation(double rows[3][4]) const noexcept
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            rows[i][j] = m[i][j];
}

void KSV3_rotation_3d::set_reflection_axis(const KSV3_dir_3d& n) noexcept
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = (i == j ? 1.0 : 0.0) - 2.0 * component(n.vec_3d(), i) * component(n.vec_3d(), j);
}

void KSV3_rotation_3d::set_average_rotation(KSV3_g3_globals* g, const KSV3_rotation_3d& a, const KSV3_rotation_3d& b)
{
    KSV3_dir_3d axis_a, axis_b;
    double sin_a = 0, cos_a = 0, sin_b = 0, cos_b = 0;
    a.rotation_components(g, &axis_a, &sin_a, &cos_a, false, nullptr);
    b.rotation_components(g, &axis_b, &sin_b, &cos_b, false, nullptr);
    if (dot(axis_a.vec_3d(), axis_b.vec_3d()) > 1.0 - g->resnor()) {
        const double angle = (std::atan2(sin_b, cos_b) + std::atan2(sin_a, cos_a)) / 2.0;
        set_rotation(&g->resolutions(), axis_a, std::sin(angle), std::cos(angle));
        return;
    }
    // a = b x with x the turn from b to a in b's frame; the midpoint applies
    // half of x after b, which keeps the result equally far from a and b.
    const KSV3_rotation_3d x = b.inverse_rotation() * a;
    KSV3_dir_3d r;
    double s = 0, c = 0;
    x.rotation_components(g, &r, &s, &c, false, nullptr);
    if (s < g->resnor() && c < 0.0) {
        set_identity_rotation();
        return;
    }
    const double half = std::atan2(s, c) / 2.0;
    KSV3_rotation_3d h;
    h.set_rotation(&g->resolutions(), r, std::sin(half), std::cos(half));
    *this = b * h;
}

KSV3_rotation_3d KSV3_rotation_3d::inverse_rotation() const noexcept
{
    const double d = determinant();
    KSV3_rotation_3d r(KSV3_UNINITIALISE);
    r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / d;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / d;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / d;
    r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / d;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / d;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / d;
    r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / d;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / d;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / d;
    return r;
}

double KSV3_rotation_3d::determinant() const noexcept
{
    return std::fabs(m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) +
                     m[0][1] * (m[1][2] * m[2][0] - m[1][0] * m[2][2]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]));
}

void KSV3_rotation_3d::apply(KSV3_rotation_3d& x) const noexcept
{
    x = *this * x;
}

void KSV3_rotation_3d::apply(KSV3_vec_3d& v) const noexcept
{
    v = *this * v;
}

void KSV3_rotation_3d::apply(KSV3_dir_3d& d) const noexcept
{
    d = *this * d;
}

bool KSV3_rotation_3d::am_i_identity_rotation(KSV3_g3_globals* g, bool strict, KSV3_current_accuracy accuracy,
                                              KSV3_residual* residual) const
{
    const double tolerance = strict ? KSV3_float_limit : g->resnor();
    const double a = m[1][2] * m[1][2] + m[2][0] * m[2][0] + m[0][1] * m[0][1];
    const double b = m[0][2] * m[0][2] + m[2][1] * m[2][1] + m[1][0] * m[1][0];
    if (residual)
        residual->add_linear(std::sqrt(std::max(a, b)));
    if (a > tolerance * tolerance || b > tolerance * tolerance)
        return false;
    accuracy.limit_level(!strict && (a > KSV3_float_limit || b > KSV3_float_limit));
    // A half turn about a coordinate axis has no off-diagonal terms either.
    return m[0][0] >= 0.0 && m[1][1] >= 0.0 && m[2][2] >= 0.0;
}

bool KSV3_rotation_3d::am_i_a_flip_rotation(KSV3_g3_globals* g, KSV3_dir_3d* axis) const
{
    double s = 0, c = 0;
    rotation_components(g, axis, &s, &c, false, nullptr);
    return s < g->resnor() && c < 0.0;
}

bool KSV3_rotation_3d::am_i_rotating(KSV3_g3_globals* g, const KSV3_dir_3d& d) const
{
    return !(*this * d).aligned(g, d, false, KSV3_current_accuracy(), nullptr);
}

bool KSV3_rotation_3d::equal(KSV3_g3_globals* g, const KSV3_rotation_3d& b, double tolerance) const
{
    KSV3_dir_3d axis;
    double s = 0, c = 0;
    (inverse_rotation() * b).rotation_components(g, &axis, &s, &c, false, nullptr);
    return s < tolerance && c > 0.0;
}

bool KSV3_rotation_3d::rotation_components(KSV3_g3_globals* g, KSV3_dir_3d* axis, double* sine, double* cosine, bool,
                                           int* status) const
{
    int found = KSV3_AXIS_FROM_SKEW;
    double c = (m[0][0] + m[1][1] + m[2][2]) * 0.5 - 0.5;
    const KSV3_vec_3d v(m[1][2] - m[2][1], m[2][0] - m[0][2], m[0][1] - m[1][0]);
    double s = length(v) * 0.5;
    normal(v, axis);
    bool reliable = true;
    if (s < reliable_sine) {
        reliable = false;
        found = KSV3_AXIS_FROM_SMALL_SKEW;
    }
    if (s < reliable_sine && c < 0.0) {
        // Near a half turn the skew terms vanish; the diagonal holds the axis.
        const double k = 1.0 - c;
        auto root = [&](double diagonal) {
            const double q = (diagonal - c) / k;
            return q > 0.0 ? std::sqrt(q) : 0.0;
        };
        const double a0 = root(m[0][0]);
        const double a1 = root(m[1][1]);
        const double a2 = root(m[2][2]);
        const double resnor = g->resnor();
        KSV3_vec_3d u;
        double sign_reference = 0.0;
        if (a0 - a1 > resnor && a0 - a2 > resnor) {
            u = {a0, (m[1][0] + m[0][1]) / (2 * k * a0), (m[0][2] + m[2][0]) / (2 * k * a0)};
            sign_reference = v.x;
        } else if (a1 - a2 > resnor) {
            u = {(m[1][0] + m[0][1]) / (2 * k * a1), a1, (m[2][1] + m[1][2]) / (2 * k * a1)};
            sign_reference = v.y;
        } else {
            u = {(m[0][2] + m[2][0]) / (2 * k * a2), (m[2][1] + m[1][2]) / (2 * k * a2), a2};
            sign_reference = v.z;
        }
        found = KSV3_AXIS_NEAR_HALF_TURN;
        if (s < KSV3_float_limit) {
            s = 0.0;
            c = -1.0;
            found = KSV3_AXIS_HALF_TURN;
        } else if (sign_reference < 0.0) {
            u = -u;
        }
        normal(u, axis);
    } else if (s < KSV3_float_limit && c > 0.0) {
        s = 0.0;
        c = 1.0;
        *axis = z_dir();
        found = KSV3_AXIS_IDENTITY;
    }
    *sine = s;
    *cosine = c;
    if (status)
        *status = found;
    return reliable;
}

bool KSV3_rotation_3d::reflection_axis(KSV3_g3_globals* g, KSV3_dir_3d* normal_out) const
{
    const KSV3_vec_3d& x = x_dir().vec_3d();
    const KSV3_vec_3d& y = y_dir().vec_3d();
    const KSV3_vec_3d& z = z_dir().vec_3d();
    const KSV3_vec_3d cx = (*this * x_dir()).vec_3d();
    const KSV3_vec_3d cy = (*this * y_dir()).vec_3d();
    const KSV3_vec_3d cz = (*this * z_dir()).vec_3d();
    if (!(dot(cross(cx, cy), cz) < 0.0))
        return false;
    // For a reflection each axis plus its image lies in the mirror plane.
    const KSV3_vec_3d sx = x + cx;
    const KSV3_vec_3d sy = y + cy;
    const KSV3_vec_3d sz = z + cz;
    const KSV3_vec_3d p = cross(sx, sy);
    const KSV3_vec_3d q = cross(sx, sz);
    const KSV3_vec_3d r = cross(sy, sz);
    const double l1 = length(p);
    const double l2 = length(q);
    const double l3 = length(r);
    const double resnor = g->resnor();
    KSV3_dir_3d n;
    if (l1 > resnor && l1 > l2 && l1 > l3)
        n = small_normal(p);
    else if (l2 > resnor && l2 > l1 && l2 > l3)
        n = small_normal(q);
    else if (l3 > resnor)
        n = small_normal(r);
    else
        return false;
    *normal_out = n;
    return distance_to_vec((*this * n).vec_3d(), -n.vec_3d()) <= g->resabs();
}

void KSV3_rotation_3d::euler_angles(double* first, double* second, double* third) const noexcept
{
    *first = std::atan2(m[2][1], m[2][2]);
    *second = std::atan2(-m[2][0], std::sqrt(m[2][1] * m[2][1] + m[2][2] * m[2][2]));
    *third = std::atan2(m[1][0], m[0][0]);
}

KSV3_rotation_3d operator*(const KSV3_rotation_3d& a, const KSV3_rotation_3d& b) noexcept
{
    KSV3_rotation_3d r(KSV3_UNINITIALISE);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    return r;
}

KSV3_vec_3d operator*(const KSV3_rotation_3d& r, const KSV3_vec_3d& v) noexcept
{
    return {r.m[0][0] * v.x + r.m[0][1] * v.y + r.m[0][2] * v.z, r.m[1][0] * v.x + r.m[1][1] * v.y + r.m[1][2] * v.z,
            r.m[2][0] * v.x + r.m[2][1] * v.y + r.m[2][2] * v.z};
}

KSV3_dir_3d operator*(const KSV3_rotation_3d& r, const KSV3_dir_3d& d) noexcept
{
    return small_normal(r * d.vec_3d());
}
