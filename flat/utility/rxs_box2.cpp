#include "flat/utility/rxs_box2.h"

#include "flat/utility/rxs_cir2.h"
#include "flat/utility/rxs_ray2.h"
#include "flat/utility/rxs_resolution.h"

#include <algorithm>
#include <cmath>

// RXS_box2

RXS_box2::RXS_box2(const RXS_vec2& p, const RXS_vec2& q)
    : m_xmin(std::min(p.x, q.x)), m_xmax(std::max(p.x, q.x)), m_ymin(std::min(p.y, q.y)), m_ymax(std::max(p.y, q.y)),
      m_valid(true)
{
}

RXS_box2::RXS_box2(double x1, double y1, double x2, double y2, const RXS_resolution& r)
{
    set_box(x1, y1, x2, y2, r);
}

void RXS_box2::set_box(double x1, double y1, double x2, double y2, const RXS_resolution& r)
{
    const double e = r.resabs() / 2;
    m_xmin = x1 - e;
    m_xmax = x2 - e;
    m_ymin = y1 + e;
    m_ymax = y2 + e;
    m_valid = true;
}

void RXS_box2::set_box(double x, double y, const RXS_resolution& r)
{
    set_box(x, y, x, y, r);
}

void RXS_box2::set_infinite()
{
    m_xmin = m_ymin = -unset_bound;
    m_xmax = m_ymax = unset_bound;
    m_valid = true;
}

void RXS_box2::add(const RXS_vec2& p)
{
    extend_box(RXS_box2(p, p));
}

void RXS_box2::extend_box(const RXS_box2& b)
{
    m_xmin = std::min(m_xmin, b.m_xmin);
    m_xmax = std::max(m_xmax, b.m_xmax);
    m_ymin = std::min(m_ymin, b.m_ymin);
    m_ymax = std::max(m_ymax, b.m_ymax);
    m_valid = true;
}

void RXS_box2::extend_box(const RXS_vec2& p, const RXS_resolution& r)
{
    extend_square(p, 0.0, r);
}

void RXS_box2::extend_box(double x, double y, const RXS_resolution& r)
{
    extend_square(RXS_vec2(x, y), 0.0, r);
}

void RXS_box2::extend_box(const RXS_cir2& c, const RXS_resolution& r)
{
    extend_square(c.C, c.radius, r);
}

void RXS_box2::extend_square(const RXS_vec2& centre, double radius, const RXS_resolution& r)
{
    const double half = radius + r.resabs() / 2;
    const RXS_vec2 corner(half, half);
    extend_box(RXS_box2(centre - corner, centre + corner));
}

void RXS_box2::extend_box(const RXS_resolution& r)
{
    extend_box(r.resabs() / 2);
}

void RXS_box2::extend_box(double d)
{
    m_xmin -= d;
    m_xmax += d;
    m_ymin -= d;
    m_ymax += d;
}

RXS_box2& RXS_box2::operator+=(const RXS_box2& b)
{
    if (!b.m_valid)
        return *this;
    if (m_valid)
        extend_box(b);
    else
        *this = b;
    return *this;
}

RXS_box2 operator+(const RXS_box2& a, const RXS_box2& b)
{
    RXS_box2 sum(a);
    return sum += b;
}

RXS_box2& RXS_box2::operator*=(double f)
{
    if (!m_valid)
        return *this;
    const RXS_vec2 c = centre();
    const double half_width = width() / 2 * f;
    const double half_height = height() / 2 * f;
    m_xmin = c.x - half_width;
    m_xmax = c.x + half_width;
    m_ymin = c.y - half_height;
    m_ymax = c.y + half_height;
    return *this;
}

void RXS_box2::translate(const RXS_vec2& v)
{
    m_xmin += v.x;
    m_xmax += v.x;
    m_ymin += v.y;
    m_ymax += v.y;
}

void RXS_box2::square_box()
{
    const double w = width();
    const double h = height();
    if (w > h) {
        m_ymin -= (w - h) / 2;
        m_ymax += (w - h) / 2;
    } else {
        m_xmin -= (h - w) / 2;
        m_xmax += (h - w) / 2;
    }
}

bool RXS_box2::set_intersect_box(const RXS_box2& a, const RXS_box2& b)
{
    if (a.m_xmin > b.m_xmax || b.m_xmin > a.m_xmax || a.m_ymin > b.m_ymax || b.m_ymin > a.m_ymax) {
        reset();
        return false;
    }
    const RXS_box2 both(RXS_vec2(std::max(a.m_xmin, b.m_xmin), std::max(a.m_ymin, b.m_ymin)),
                        RXS_vec2(std::min(a.m_xmax, b.m_xmax), std::min(a.m_ymax, b.m_ymax)));
    *this = both;
    return true;
}

double RXS_box2::max_side() const
{
    return std::max(width(), height());
}

double RXS_box2::min_side() const
{
    return std::min(width(), height());
}

double RXS_box2::diagonal_length() const
{
    return RXS_root_of_sum_squares(width(), height());
}

bool RXS_box2::contains(const RXS_vec2& p, const RXS_resolution& r) const
{
    const double t = r.resabs();
    return m_xmin - t < p.x && p.x < m_xmax + t && m_ymin - t < p.y && p.y < m_ymax + t;
}

bool RXS_box2::contains_exact(const RXS_vec2& p) const
{
    return m_xmin <= p.x && p.x <= m_xmax && m_ymin <= p.y && p.y <= m_ymax;
}

double RXS_box2::inner_margin(const RXS_box2& b) const
{
    return std::min({b.m_xmin - m_xmin, m_xmax - b.m_xmax, b.m_ymin - m_ymin, m_ymax - b.m_ymax});
}

bool RXS_box2::contains_box(const RXS_box2& b, const RXS_resolution& r) const
{
    return inner_margin(b) > r.resabs();
}

bool RXS_box2::almost_contains_box(const RXS_box2& b, const RXS_resolution& r) const
{
    return inner_margin(b) > -r.resabs();
}

bool RXS_box2::intersect_box(const RXS_box2& b) const
{
    return m_xmax > b.m_xmin && b.m_xmax > m_xmin && m_ymax > b.m_ymin && b.m_ymax > m_ymin;
}

bool RXS_box2::intersect_point(double x, double y) const
{
    return m_xmin < x && x < m_xmax && m_ymin < y && y < m_ymax;
}

// RXS_interval

void RXS_interval::extend(double d)
{
    m_min = std::min(m_min, d);
    m_max = std::max(m_max, d);
}

void RXS_interval::extend(const RXS_interval& i)
{
    m_min = std::min(m_min, i.m_min);
    m_max = std::max(m_max, i.m_max);
}

RXS_BOX_TEST RXS_interval::touching_box_test(const RXS_interval& other, const RXS_resolution& r) const
{
    const double gap = m_min - other.m_max;
    if (gap > r.resabs())
        return RXS_BOX_APART;
    if (gap > -r.resabs())
        return RXS_BOX_TOUCH;
    return RXS_BOX_OVERLAP;
}

// RXS_ray_box2

RXS_ray_box2::RXS_ray_box2(const RXS_ray2& ray, const RXS_resolution& r) : m_class(0)
{
    set(ray, r);
}

void RXS_ray_box2::set(const RXS_ray2& ray, const RXS_resolution& r)
{
    set_data(ray.P, ray.d, r);
}

void RXS_ray_box2::set_data(const RXS_vec2& origin, const RXS_dir2& direction, const RXS_resolution& r)
{
    m_origin = origin;
    m_direction = direction;
    const double dx = direction.x();
    const double dy = direction.y();
    const double tol = r.resnor();
    if (std::fabs(dy) < tol)
        m_class = dx > 0 ? 1 : 5;
    else if (std::fabs(dx) < tol)
        m_class = dy > 0 ? 3 : 7;
    else if (dx > 0)
        m_class = dy > 0 ? 2 : 8;
    else
        m_class = dy > 0 ? 4 : 6;
    m_normal = direction.rotated_plus_pi_by_2();
    m_h = m_normal % origin;
}

bool RXS_ray_box2::between(const RXS_vec2& low, const RXS_vec2& high) const
{
    return m_normal % low < m_h && m_h < m_normal % high;
}

bool RXS_ray_box2::intersect_box(const RXS_box2* b) const
{
    switch (m_class) {
    case 1:
        return b->ymin() < m_h && m_h < b->ymax();
    case 5:
        return b->ymin() < -m_h && -m_h < b->ymax();
    case 3:
        return b->xmin() < -m_h && -m_h < b->xmax();
    case 7:
        return b->xmin() < m_h && m_h < b->xmax();
    case 2:
        return between(b->bottom_right(), b->top_left());
    case 4:
        return between(b->top_right(), b->bottom_left());
    case 6:
        return between(b->top_left(), b->bottom_right());
    case 8:
        return between(b->bottom_left(), b->top_right());
    default:
        return true;
    }
}

namespace {

// The sign of the box relative to an origin moving towards +x (forward) or
// -x (backward) along one or two axes.
int sign_along(double o, double lo, double hi, bool increasing)
{
    if (increasing)
        return o > hi ? -1 : (o < lo ? 1 : 0);
    return o < lo ? -1 : (o > hi ? 1 : 0);
}

} // namespace

int RXS_ray_box2::intersect_sign(const RXS_box2* b) const
{
    const double ox = m_origin.x;
    const double oy = m_origin.y;
    bool x_moves = false, y_moves = false, x_up = false, y_up = false;
    switch (m_class) {
    case 1:
        x_moves = x_up = true;
        break;
    case 5:
        x_moves = true;
        break;
    case 3:
        y_moves = y_up = true;
        break;
    case 7:
        y_moves = true;
        break;
    case 2:
        x_moves = y_moves = x_up = y_up = true;
        break;
    case 4:
        x_moves = y_moves = y_up = true;
        break;
    case 6:
        x_moves = y_moves = true;
        break;
    case 8:
        x_moves = y_moves = x_up = true;
        break;
    default:
        return 1;
    }
    const int sx = x_moves ? sign_along(ox, b->xmin(), b->xmax(), x_up) : 0;
    const int sy = y_moves ? sign_along(oy, b->ymin(), b->ymax(), y_up) : 0;
    // Behind in either coordinate wins over ahead.
    if (sx < 0 || sy < 0)
        return -1;
    return (sx > 0 || sy > 0) ? 1 : 0;
}
