#include "kernel/geometry/box2.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;

// An angle reduced to [0, 2pi).
double reduced_angle(double u)
{
    double r = std::fmod(u, two_pi);
    if (r < 0.0)
        r += two_pi;
    return r >= two_pi ? 0.0 : r;
}

} // namespace

QV_box2::QV_box2(double u_min, double v_min, double u_max, double v_max, bool rectangular)
    : m_u_min(u_min), m_u_max(u_max), m_v_min(v_min), m_v_max(v_max), m_rectangular(rectangular), m_valid(true)
{
}

void QV_box2::unset_box()
{
    m_valid = false;
    if (m_rectangular) {
        m_u_min = m_v_min = DBL_MAX;
        m_u_max = m_v_max = -DBL_MAX;
    } else {
        m_u_min = two_pi, m_u_max = 0.0;
        m_v_min = std::numbers::pi, m_v_max = 0.0;
    }
}

void QV_box2::set_box(double u, double v)
{
    if (!m_rectangular) {
        u = reduced_angle(u);
        v = std::clamp(v, 0.0, std::numbers::pi);
    }
    m_u_min = m_u_max = u;
    m_v_min = m_v_max = v;
    set_valid();
}

void QV_box2::set_box(double u_min, double u_max, double v_min, double v_max)
{
    m_u_min = u_min, m_u_max = u_max, m_v_min = v_min, m_v_max = v_max;
    set_valid();
}

double QV_box2::positioned_umax() const
{
    return overlap() ? m_u_max + two_pi : m_u_max;
}

void QV_box2::extend_box(double u, double v, double resnor)
{
    if (!m_valid) {
        set_box(u, v);
        return;
    }
    if (m_rectangular) {
        m_u_min = std::min(m_u_min, u), m_u_max = std::max(m_u_max, u);
        m_v_min = std::min(m_v_min, v), m_v_max = std::max(m_v_max, v);
        return;
    }
    m_v_min = std::min(m_v_min, std::clamp(v, 0.0, std::numbers::pi));
    m_v_max = std::max(m_v_max, std::clamp(v, 0.0, std::numbers::pi));
    if (is_all_u(resnor))
        return;
    u = reduced_angle(u);
    // Unwrapped, the range is [umin, end]; u (or u + 2pi) may lie inside it.
    const double end = positioned_umax();
    if ((u >= m_u_min && u <= end) || (u + two_pi >= m_u_min && u + two_pi <= end))
        return;
    // Grow on the side that costs less.
    const double below = m_u_min - u >= 0.0 ? m_u_min - u : m_u_min - u + two_pi;
    const double above = u - end >= 0.0 ? u - end : u - end + two_pi;
    if (end - m_u_min + std::min(below, above) >= two_pi - resnor) {
        set_all_u();
        return;
    }
    if (below <= above)
        m_u_min = u;
    else
        m_u_max = u;
}

void QV_box2::extend_box(double amount)
{
    m_u_min -= amount, m_u_max += amount, m_v_min -= amount, m_v_max += amount;
}

void QV_box2::extend_box(const QV_box2& box, double resnor)
{
    if (!box.m_valid)
        return;
    if (!m_valid) {
        *this = box;
        return;
    }
    if (m_rectangular) {
        m_u_min = std::min(m_u_min, box.m_u_min), m_u_max = std::max(m_u_max, box.m_u_max);
        m_v_min = std::min(m_v_min, box.m_v_min), m_v_max = std::max(m_v_max, box.m_v_max);
        return;
    }
    extend_box(box.m_u_min, box.m_v_min, resnor);
    extend_box(box.m_u_max, box.m_v_max, resnor);
    // A wide box's interior may not be covered by its two ends alone.
    if (box.positioned_umax() - box.m_u_min >= std::numbers::pi)
        extend_box(box.m_u_min + 0.5 * (box.positioned_umax() - box.m_u_min), box.m_v_min, resnor);
}

void QV_box2::set_infinite(double finfinity)
{
    if (m_rectangular)
        set_box(-finfinity, finfinity, -finfinity, finfinity);
    else
        set_box(0.0, two_pi, -1.0, 4.0);
}

bool QV_box2::contains_box(const QV_box2& box, double resolution) const
{
    if (m_rectangular)
        return box.m_u_min > m_u_min - resolution && box.m_u_max < m_u_max + resolution &&
               box.m_v_min > m_v_min - resolution && box.m_v_max < m_v_max + resolution;
    if (box.m_v_min <= m_v_min - resolution || box.m_v_max >= m_v_max + resolution)
        return false;
    if (is_all_u(resolution))
        return true;
    double start = box.m_u_min;
    if (start < m_u_min - resolution)
        start += two_pi;
    return start > m_u_min - resolution &&
           start + (box.positioned_umax() - box.m_u_min) < positioned_umax() + resolution;
}

bool QV_box2::intersect_point(double u, double v, double resolution) const
{
    if (v <= m_v_min - resolution || v >= m_v_max + resolution)
        return false;
    if (m_rectangular)
        return u > m_u_min - resolution && u < m_u_max + resolution;
    if (is_all_u(resolution))
        return true;
    u = reduced_angle(u);
    const double end = positioned_umax();
    return (u > m_u_min - resolution && u < end + resolution) ||
           (u + two_pi > m_u_min - resolution && u + two_pi < end + resolution);
}

void QV_box2::set_all_u()
{
    m_u_min = 0.0;
    m_u_max = two_pi;
}

bool QV_box2::is_all_u(double tol) const
{
    return !m_rectangular && m_valid && m_u_max - m_u_min > two_pi - tol;
}

bool QV_box2::intersect_box(const QV_box2& b) const
{
    if (!m_rectangular)
        return intersect_spherical_box(b);
    return m_u_max > b.m_u_min && b.m_u_max > m_u_min && m_v_max > b.m_v_min && b.m_v_max > m_v_min;
}

bool QV_box2::overlaps_box(const QV_box2& b, double tol) const
{
    if (!m_rectangular)
        return intersect_spherical_box(b);
    return m_u_max - b.m_u_min > tol && b.m_u_max - m_u_min > tol && m_v_max - b.m_v_min > tol &&
           b.m_v_max - m_v_min > tol;
}

bool QV_box2::intersect_spherical_box(const QV_box2& b) const
{
    if (!(m_v_max > b.m_v_min && b.m_v_max > m_v_min))
        return false;
    const double a_max = positioned_umax();
    const double b_max = b.positioned_umax();
    const double lower = std::max(m_u_min, b.m_u_min);
    const double upper = std::min(a_max, b_max);
    return lower - upper < 0.0 || std::min(m_u_min, b.m_u_min) + two_pi - std::max(a_max, b_max) < 0.0;
}

double QV_box2::diagonal_length(double fallback) const
{
    return m_rectangular ? std::hypot(m_u_max - m_u_min, m_v_max - m_v_min) : fallback;
}
