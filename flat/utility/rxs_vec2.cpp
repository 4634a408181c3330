#include "flat/utility/rxs_vec2.h"

#include "flat/utility/rxs_resolution.h"
#include "numeric/matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Vectors no longer than this have no usable direction.
constexpr double min_normalisable_length = 1e-20;

RXS_vec2 unit_or_xaxis(const RXS_vec2& v, double length)
{
    if (length > min_normalisable_length)
        return v / length;
    return {1.0, 0.0};
}

// Reflection of v in the line through the origin along the unit vector d:
// (v . d) d - (v . n) n with n = d turned by +pi/2.
RXS_vec2 reflected(const RXS_vec2& v, const RXS_vec2& d)
{
    const RXS_vec2 n = d.rotated_plus_pi_by_2();
    return (v % d) * d - (v % n) * n;
}

} // namespace

double RXS_root_of_sum_squares(double a, double b)
{
    a = std::fabs(a);
    b = std::fabs(b);
    const double m = std::max(a, b);
    if (m == 0.0)
        return 0.0;
    const double q = std::min(a, b) / m;
    return m * std::sqrt(1.0 + q * q);
}

double RXS_normalise(const RXS_vec2& v, RXS_dir2* d)
{
    const double length = RXS_root_of_sum_squares(v.x, v.y);
    const RXS_vec2 u = unit_or_xaxis(v, length);
    d->set_coord(u.x, u.y, RXS_NO_NORMALISE);
    return length;
}

RXS_vec2 RXS_normalise(const RXS_vec2& v)
{
    return unit_or_xaxis(v, RXS_root_of_sum_squares(v.x, v.y));
}

double RXS_angle_between(const RXS_vec2& u, const RXS_vec2& v)
{
    return std::atan2(u * v, u % v);
}

double RXS_closest_equivalent_angle(const double& a, const double& ref, const double& tol)
{
    constexpr double pi = std::numbers::pi;
    double d = a - ref;
    if (std::fabs(d) > pi + tol) {
        d = std::remainder(d, 2.0 * pi);
        if (d > pi + tol)
            d -= 2.0 * pi;
        else if (d < -pi)
            d += 2.0 * pi;
    }
    return ref + d;
}

double RXS_closest_equivalent_angle(const RXS_vec2& u, const RXS_vec2& v, const double& ref)
{
    return ref + RXS_angle_between(u, v);
}

void RXS_mat2_times_vec2(RXS_vec2& out, const Tarvo::ksv3::matrix::v1::matrix& M, const RXS_vec2& v)
{
    out = RXS_vec2(M(0, 0) * v.x + M(0, 1) * v.y, M(1, 0) * v.x + M(1, 1) * v.y);
}

double RXS_pseudo_angle_atan2(double x, double y)
{
    if (y > x) {
        if (y > -x)
            return 2.0 - x / y;
        return 4.0 + y / x;
    }
    if (y > -x) {
        const double p = y / x;
        return y < 0.0 ? p + 8.0 : p;
    }
    return 6.0 - x / y;
}

double RXS_pseudo_angle_of_vec2(const RXS_vec2& v)
{
    return RXS_pseudo_angle_atan2(v.x, v.y);
}

double RXS_pseudo_angle_of_dir2(const RXS_dir2& d)
{
    return RXS_pseudo_angle_atan2(d.x(), d.y());
}

void RXS_pseudo_angle_tan(double& c, double& s, double p)
{
    while (p < 0.0)
        p += 8.0;
    while (p >= 8.0)
        p -= 8.0;
    if (p < 1.0) {
        c = 1.0;
        s = p;
    } else if (p < 3.0) {
        c = 2.0 - p;
        s = 1.0;
    } else if (p < 5.0) {
        c = -1.0;
        s = 4.0 - p;
    } else if (p < 7.0) {
        c = p - 6.0;
        s = -1.0;
    } else {
        c = 1.0;
        s = p - 8.0;
    }
}

void RXS_pseudo_angle_cos_sin(double& c, double& s, double p)
{
    RXS_pseudo_angle_tan(c, s, p);
    const double length = std::sqrt(c * c + s * s);
    c /= length;
    s /= length;
}

void RXS_pseudo_angle_pull_into_range(double ref, double& p)
{
    while (p < ref - 4.0)
        p += 8.0;
    while (p >= ref + 4.0)
        p -= 8.0;
}

// RXS_vec2

double RXS_vec2::length() const
{
    return RXS_root_of_sum_squares(x, y);
}

double RXS_vec2::argument() const
{
    if (x == 0.0 && y == 0.0)
        return 0.0;
    return std::atan2(y, x);
}

bool RXS_vec2::normalise()
{
    const double l = length();
    *this = unit_or_xaxis(*this, l);
    return l > min_normalisable_length;
}

RXS_vec2 RXS_vec2::normalised() const
{
    return RXS_normalise(*this);
}

void RXS_vec2::rotate(double a)
{
    *this = rotated(a);
}

RXS_vec2 RXS_vec2::rotated(double a) const
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    return {x * c - y * s, x * s + y * c};
}

void RXS_vec2::reflect_dir(const RXS_dir2& d)
{
    *this = reflected(*this, d.as_vec2());
}

void RXS_vec2::reflect_pos(const RXS_vec2& p, const RXS_dir2& d)
{
    const RXS_vec2 m = d.as_vec2().rotated_minus_pi_by_2();
    *this += 2.0 * ((p - *this) % m) * m;
}

void RXS_vec2::scale(double k, const RXS_vec2& c)
{
    *this = c + k * (*this - c);
}

bool RXS_vec2::coincident(const RXS_vec2& w, const RXS_resolution& r, bool exact) const
{
    return r.coincident(*this, w, exact);
}

bool RXS_vec2::zero_length(const RXS_resolution& r) const
{
    return r.zero_length(*this, false);
}

bool RXS_vec2::unit_vector(const RXS_resolution& r) const
{
    return std::fabs(length() - 1.0) < r.resabs();
}

// RXS_dir2

RXS_dir2::RXS_dir2(const RXS_vec2& v, RXS_Normalisation mode) : m_x(v.x), m_y(v.y)
{
    if (mode != RXS_NO_NORMALISE)
        normalise_in_place();
}

RXS_dir2::RXS_dir2(double x_, double y_, RXS_Normalisation mode) : m_x(x_), m_y(y_)
{
    if (mode != RXS_NO_NORMALISE)
        normalise_in_place();
}

RXS_dir2::RXS_dir2(const RXS_vec2& v, const RXS_dir2& fallback) : m_x(fallback.m_x), m_y(fallback.m_y)
{
    const double length = RXS_root_of_sum_squares(v.x, v.y);
    if (length > min_normalisable_length) {
        m_x = v.x / length;
        m_y = v.y / length;
    }
}

void RXS_dir2::set_coord(double x_, double y_, RXS_Normalisation mode)
{
    m_x = x_;
    m_y = y_;
    if (mode == RXS_NORMALISE)
        normalise_in_place();
}

void RXS_dir2::normalise_in_place()
{
    const RXS_vec2 u = RXS_normalise(as_vec2());
    m_x = u.x;
    m_y = u.y;
}

double RXS_dir2::argument() const
{
    return std::atan2(m_y, m_x);
}

double RXS_dir2::angle(const RXS_dir2& w) const
{
    return RXS_angle_between(as_vec2(), w.as_vec2());
}

double RXS_dir2::angle(const RXS_vec2& w) const
{
    return RXS_angle_between(as_vec2(), w);
}

void RXS_dir2::rotate(double a)
{
    rotate(std::sin(a), std::cos(a));
}

void RXS_dir2::rotate(double s, double c)
{
    const double x_ = c * m_x - s * m_y;
    m_y = s * m_x + c * m_y;
    m_x = x_;
}

RXS_dir2 RXS_dir2::rotated(double a) const
{
    RXS_dir2 d(*this);
    d.rotate(a);
    return d;
}

void RXS_dir2::reflect(const RXS_vec2& v)
{
    const RXS_vec2 r = reflected(as_vec2(), RXS_normalise(v));
    m_x = r.x;
    m_y = r.y;
}

bool RXS_dir2::coincident(const RXS_dir2& e, const RXS_resolution& r, bool exact) const
{
    const RXS_vec2 diff = as_vec2() - e.as_vec2();
    if (exact)
        return diff.length() < RXS_resolution::machine_resolution;
    return diff.length_squared() < r.resnor_squared();
}

bool RXS_dir2::is_parallel(const RXS_dir2& e, const RXS_resolution& r, bool exact) const
{
    const double cross = *this * e;
    return cross * cross <= (exact ? RXS_resolution::machine_resolution : r.resnor_squared());
}

bool RXS_dir2::is_opposite(const RXS_dir2& e, const RXS_resolution& r) const
{
    const double cross = *this * e;
    return cross * cross <= r.resnor_squared() && *this % e <= 0.0;
}

bool RXS_dir2::is_normal(const RXS_dir2& e, const RXS_resolution& r) const
{
    const double dot = *this % e;
    return dot * dot <= r.resnor_squared();
}
