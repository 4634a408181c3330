#include "kernel/foundation/view.h"

#include "kernel/foundation/analytic_values.h"
#include "kernel/foundation/box3.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/xbox3.h"
#include "kernel/geometry/box2.h"
#include "kernel/geometry/curve.h"
#include "kernel/geometry/cvec.h"
#include "kernel/geometry/res_calculation.h"
#include "kernel/geometry/svec.h"
#include "kernel/geometry/transform3.h"
#include "kernel/geometry/view_line.h"
#include "kernel/proximity/clamped_trig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double two_pi = 2.0 * std::numbers::pi;
// Below this length a vector has no direction.
constexpr double null_length = 1e-20;
// Each of the 32 direction sectors spans pi / 32.
constexpr int sectors = 32;

} // namespace

QV_view::QV_view(const QV_resolution* resolution_)
    : resolution(resolution_), origin(), direction(QV_unit_vector(QV_vec3(1, -2, 1.5))), eye_distance(-1.0),
      perspective(false), spherical(false), eye(direction)
{
    build_axes();
}

int QV_view::set_view(const QV_vec3& vector, bool perspective_)
{
    origin = QV_vec3();
    bool changed = perspective_ != perspective;
    perspective = perspective_;
    if (perspective) {
        if (changed || (vector - eye).sq() >= resolution->resabs_squared()) {
            eye = vector;
            eye_distance = vector.length();
            direction = eye_distance > null_length ? vector * (1.0 / eye_distance) : QV_vec3(1, 0, 0);
            changed = true;
        }
    } else {
        const QV_vec3 u = QV_unit_vector(vector);
        if (changed || (u * direction).sq() >= resolution->resnor_squared() || u % direction < 0.0) {
            eye = direction = u;
            eye_distance = -1.0;
            changed = true;
        }
    }
    build_axes();
    spherical = false;
    return changed ? 1 : 0;
}

void QV_view::build_axes()
{
    const double lx = (direction * QV_vec3(1, 0, 0)).length();
    const double ly = (QV_vec3(0, 1, 0) * direction).length();
    const double lz = (direction * QV_vec3(0, 0, 1)).length();
    const double r = resolution->resabs();
    QV_vec3 chosen(0, 0, 1);
    if (lx > ly - r && lx > lz - r)
        chosen = QV_vec3(1, 0, 0);
    else if (ly > lx - r && ly > lz - r)
        chosen = QV_vec3(0, 1, 0);
    axis_u = QV_unit_vector(chosen - (chosen % direction) * direction);
    axis_v = QV_unit_vector(axis_u * direction);
}

void QV_view::choose_spherical_projection(const QV_box3& box)
{
    if (!perspective)
        return;
    const bool was_spherical = spherical;
    spherical = false;
    if (box.is_valid()) {
        const QV_res_calculation calc(resolution);
        const QV_vec3 offset = eye - origin;
        const double r = resolution->resabs();
        if (offset.length() < r) {
            spherical = true;
        } else {
            const QV_pla3 eye_plane(eye, -(offset * (1.0 / offset.length())));
            spherical = calc.intersect_pla(box, eye_plane) ||
                        QV_res_calculation::signed_distance_to_vec(eye_plane, box.max) < r;
        }
        if (spherical) {
            if (calc.intersect(box, eye)) {
                axis_u = QV_vec3(0, 0, 1), axis_v = QV_vec3(1, 0, 0), axis_w = QV_vec3(0, 1, 0);
            } else {
                axis_v = QV_unit_vector(eye - box.centre());
                axis_w = !axis_v;
                axis_u = QV_unit_vector(axis_v * axis_w);
            }
        }
    }
    if (!spherical && was_spherical)
        build_axes();
}

void QV_view::direction_angles(const QV_vec3& d, double& u, double& v) const
{
    u = std::atan2(d % axis_w, d % axis_v);
    if (u < 0.0)
        u += two_pi;
    v = QV_clamped_acos(d % axis_u);
}

bool QV_view::project(const QV_vec3& point, double& u, double& v) const
{
    if (spherical) {
        const QV_vec3 g = point - eye;
        const double r = g.length();
        if (r < resolution->resabs())
            return false;
        direction_angles(g * (1.0 / r), u, v);
        return true;
    }
    u = (point - origin) % axis_u;
    v = (point - origin) % axis_v;
    if (!perspective)
        return true;
    const double b = point % direction;
    if (b > eye_distance - resolution->resabs())
        return false;
    const double scale = eye_distance / (eye_distance - b);
    u *= scale;
    v *= scale;
    const double f = resolution->infinity();
    return std::fabs(u) <= f && std::fabs(v) <= f;
}

double QV_view::depth(const QV_vec3& point) const
{
    return perspective ? (point - eye).length() : -(point % direction);
}

bool QV_view::direction_to_eye(const QV_vec3& point, QV_vec3& d) const
{
    const QV_vec3 g = eye - point;
    const double l = g.length();
    if (l < resolution->resabs())
        return false;
    d = g * (1.0 / l);
    return true;
}

int QV_view::azimuth_sense(const QV_vec3& point, const QV_vec3& d) const
{
    const QV_vec3 g = point - eye;
    const double value = (axis_w % d) * (axis_v % g) - (axis_v % d) * (axis_w % g);
    const double zero = resolution->resabs_squared();
    return value > zero ? 1 : (value < -zero ? -1 : 0);
}

bool QV_view::sight_direction(const QV_vec3& p, QV_vec3& s) const
{
    if (!perspective) {
        s = direction;
        return true;
    }
    return direction_to_eye(p, s);
}

bool QV_view::coincident_in_view(const QV_vec3& p, const QV_vec3& q) const
{
    QV_vec3 s;
    if (!sight_direction(p, s))
        return false;
    return ((p - q) * s).length() < resolution->resabs();
}

bool QV_view::behind_in_view(const QV_vec3& p, const QV_vec3& q) const
{
    QV_vec3 s;
    if (!sight_direction(p, s))
        return false;
    return ((p - q) * s).length() < resolution->resabs() && (p - q) % s < resolution->resabs();
}

bool QV_view::sight_plane(QV_pla3& plane, const QV_ray3& ray) const
{
    const QV_vec3 s = perspective ? eye - ray.point : direction;
    QV_vec3 normal = ray.direction * s;
    if (normal.length() < resolution->resnor())
        return false;
    normal.normalise();
    plane = QV_pla3(ray.point, normal);
    return true;
}

bool QV_view::transverse_direction(QV_ray3& ray, QV_cvec& point, QV_surface* surface) const
{
    QV_vec3 s;
    if (!sight_direction(point.pvec(), s)) {
        ray = QV_ray3();
        return false;
    }
    ray.point = point.pvec();
    ray.direction = QV_vec3();
    if (surface) {
        QV_svec on_surface(surface, point.pvec());
        QV_vec3 normal;
        if (on_surface.n(normal))
            ray.direction = s * normal;
        return true;
    }
    const QV_vec3 tangent = point.deriv(1);
    const QV_vec3 across = tangent - (tangent % s) * s;
    const double length = across.length();
    if (length >= point.get_res()->resabs()) {
        ray.direction = across * (1.0 / length);
        return true;
    }
    bool planar = false;
    QV_vec3 plane_point, normal;
    if (point.curve()->is_planar(planar, plane_point, normal) && planar &&
        (s * normal).sq() >= resolution->resnor_squared())
        ray.direction = normal * s;
    return true;
}

bool QV_view::project_ray(QV_ray2& ray2, const QV_ray3& ray) const
{
    QV_vec3 s = direction;
    if (perspective) {
        s = eye - ray.point;
        if (s.length() >= resolution->resabs())
            s.normalise();
    }
    if ((ray.direction * s).sq() < resolution->resnor_squared())
        return false;
    if (perspective && std::fabs(s % direction) < resolution->resnor())
        return false;
    const QV_vec3 g = ray.point - origin;
    QV_vec2 point(g % axis_u, g % axis_v);
    QV_vec2 dir(ray.direction % axis_u, ray.direction % axis_v);
    if (perspective) {
        const double b0 = g % direction;
        const double b1 = (g + ray.direction) % direction;
        const double limit = eye_distance - resolution->resabs();
        if (b0 > limit || b1 > limit)
            return false;
        const double scale0 = eye_distance / (eye_distance - b0);
        point = QV_vec2(point.x * scale0, point.y * scale0);
        const double f = resolution->infinity();
        if (std::fabs(point.x) > f || std::fabs(point.y) > f)
            return false;
        const QV_vec3 h = g + ray.direction;
        const double scale1 = eye_distance / (eye_distance - b1);
        dir = QV_vec2((h % axis_u) * scale1 - point.x, (h % axis_v) * scale1 - point.y);
    }
    const double l = std::hypot(dir.x, dir.y);
    ray2.point = point;
    ray2.direction = l > 0.0 ? QV_vec2(dir.x / l, dir.y / l) : dir;
    return true;
}

double QV_view::perspective_margin(const QV_vec3& point, double r) const
{
    if (r == 0.0)
        return 0.0;
    const QV_vec3 g = point - eye;
    const double d = g.length();
    if (d < resolution->resabs())
        return resolution->infinity();
    const double theta = QV_clamped_acos((g * (1.0 / d)) % -direction);
    if (theta > pi / 2)
        return resolution->infinity();
    if (d > eye_distance)
        return r;
    const double f = eye_distance;
    const double alpha = QV_clamped_asin(r / d);
    return std::max(f * std::tan(theta) - f * std::tan(theta - alpha),
                    f * std::tan(theta + alpha) - f * std::tan(theta));
}

void QV_view::depth_range(double& min, double& max, const QV_xbox3& box) const
{
    const QV_res_calculation calc(resolution);
    if (!perspective) {
        const QV_box3 aligned = calc.aligned_box(box);
        for (int c = 0; c < 8; ++c) {
            const QV_vec3 corner(c & 1 ? aligned.max.x : aligned.min.x, c & 2 ? aligned.max.y : aligned.min.y,
                                 c & 4 ? aligned.max.z : aligned.min.z);
            const double d = -(corner % direction);
            min = std::min(min, d);
            max = std::max(max, d);
        }
        return;
    }
    calc.distance_extrema(min, max, box, eye);
    const QV_box3 aligned = calc.aligned_box(box);
    if (eye.x >= aligned.min.x && eye.x < aligned.max.x && eye.y >= aligned.min.y && eye.y < aligned.max.y &&
        eye.z >= aligned.min.z && eye.z < aligned.max.z)
        min = 0.0;
}

void QV_view::infinite(QV_box2& box) const
{
    box.set_infinite(resolution->infinity());
}

void QV_view::point_box(QV_box2& box, const QV_vec3& point) const
{
    double u, v;
    if (project(point, u, v))
        box.set_box(u, v);
    else
        infinite(box);
}

void QV_view::add_point_to_box(QV_box2& box, const QV_vec3& point) const
{
    double u, v;
    if (project(point, u, v))
        box.extend_box(u, v, resolution->resnor());
    else
        infinite(box);
}

void QV_view::grow_box(QV_box2& box, double amount) const
{
    box.extend_box(amount);
}

bool QV_view::point_in_box(const QV_box2& box, const QV_vec3& point) const
{
    double u, v;
    if (!project(point, u, v))
        return true;
    return box.intersect_point(u, v, resolution->resabs());
}

void QV_view::match_box_kind(QV_box2& box) const
{
    if (box.is_rectangular() == spherical)
        box = QV_box2(!spherical);
}

bool QV_view::ray_meets_box(const QV_box2& box, const QV_ray3& ray) const
{
    return QV_view_line(*this, ray).meets(box);
}

bool QV_view::polar_extremum(const QV_vec3& p1, const QV_vec3& e, double& s) const
{
    const QV_vec3 g = p1 - eye;
    const double w = g % e;
    const double t = g % axis_u;
    const double c = axis_u % e;
    const double denominator = c * w - t;
    if (std::fabs(denominator) < null_length)
        return false;
    s = (w * t - g.sq() * c) / denominator;
    return true;
}

void QV_view::segment_box(QV_box2& box, const QV_vec3& p1, const QV_vec3& p2) const
{
    double ua, va, ub, vb;
    if (!project(p1, ua, va) || !project(p2, ub, vb)) {
        infinite(box);
        return;
    }
    const double length = (p2 - p1).length();
    if (!spherical || length < resolution->resabs()) {
        box.set_box(ua, va);
        box.extend_box(ub, vb, resolution->resnor());
        return;
    }
    const QV_vec3 e = (p2 - p1) * (1.0 / length);
    const int k = azimuth_sense(p1, e);
    if (k == -1) {
        box.set_box(ub, ua, std::min(va, vb), std::max(va, vb));
    } else if (k == 1) {
        box.set_box(ua, ub, std::min(va, vb), std::max(va, vb));
    } else {
        box.set_box(ua, va);
        box.extend_box(ub, vb, resolution->resnor());
    }
    double s;
    if (polar_extremum(p1, e, s) && s > 0.0 && s < length)
        add_point_to_box(box, p1 + s * e);
}

void QV_view::thick_segment_box(QV_box2& box, const QV_vec3& p1, const QV_vec3& p2, double r) const
{
    segment_box(box, p1, p2);
    if (r == 0.0)
        return;
    const double d1 = (p1 - eye).length();
    const double d2 = (p2 - eye).length();
    double a = r;
    if (spherical) {
        auto margin = [&](double d) {
            return d - r < resolution->resabs() ? resolution->infinity() : QV_clamped_asin(r / d);
        };
        a = std::max(margin(d1), margin(d2));
    } else if (perspective) {
        if (r > d1 || r > d2) {
            infinite(box);
            return;
        }
        const double origin_distance = (origin - eye).length();
        if (d1 < origin_distance || d2 < origin_distance)
            a = std::max(perspective_margin(p1, r), perspective_margin(p2, r));
    }
    box.extend_box(a);
}

void QV_view::rectangle_box(QV_box2& box, const QV_box2& rectangle, const QV_transform3* transform) const
{
    if (!rectangle.is_valid())
        return;
    const double us[2] = {rectangle.u_min(), rectangle.u_max()};
    const double vs[2] = {rectangle.v_min(), rectangle.v_max()};
    for (int corner = 0; corner < 4; ++corner) {
        QV_vec3 p = us[corner & 1] * axis_u + vs[corner >> 1] * axis_v;
        if (transform)
            transform->apply(p);
        double u, v;
        if (!project(p, u, v)) {
            infinite(box);
            return;
        }
        if (corner == 0)
            box.set_box(u, v);
        else
            box.extend_box(u, v, resolution->resnor());
    }
}

void QV_view::xbox_box(QV_box2& box, const QV_xbox3& xbox) const
{
    QV_vec3 corners[8];
    const int n = QV_res_calculation(resolution).box_corners(xbox, corners);
    for (int i = 0; i < n; ++i) {
        double u, v;
        if (!project(corners[i], u, v)) {
            infinite(box);
            return;
        }
        if (i == 0)
            box.set_box(u, v);
        else
            box.extend_box(u, v, resolution->resnor());
    }
    box.extend_box(resolution->resabs());
}

void QV_view::spherical_line_boxes(QV_box2& forward, QV_box2& backward, QV_box2& both, const QV_ray3& line) const
{
    double up, vp;
    if (!project(line.point, up, vp)) {
        infinite(forward), infinite(backward), infinite(both);
        return;
    }
    double uf, vf, ur, vr;
    direction_angles(line.direction, uf, vf);
    direction_angles(-line.direction, ur, vr);
    const double forward_v[2] = {std::min(vp, vf), std::max(vp, vf)};
    const double backward_v[2] = {std::min(vp, vr), std::max(vp, vr)};
    const int k = azimuth_sense(line.point, line.direction);
    if (k == -1) {
        forward.set_box(uf, up, forward_v[0], forward_v[1]);
        backward.set_box(up, ur, backward_v[0], backward_v[1]);
    } else if (k == 1) {
        forward.set_box(up, uf, forward_v[0], forward_v[1]);
        backward.set_box(ur, up, backward_v[0], backward_v[1]);
    } else {
        forward.set_box(up, forward_v[0]);
        forward.extend_box(uf, forward_v[1], resolution->resnor());
        backward.set_box(up, backward_v[0]);
        backward.extend_box(ur, backward_v[1], resolution->resnor());
    }
    double s;
    if (polar_extremum(line.point, line.direction, s))
        add_point_to_box(s > 0.0 ? forward : backward, line.point + s * line.direction);
    both = forward;
    both.extend_box(backward, resolution->resnor());
}

std::uint32_t QV_view::direction_mask(const QV_vec3& d) const
{
    if (perspective || spherical)
        return 0;
    const double l = d.length();
    if (l < resolution->resabs())
        return 0;
    const QV_vec3 unit = d * (1.0 / l);
    if ((unit * direction).sq() < resolution->resnor_squared())
        return 0;
    const QV_vec3 a = QV_unit_vector(unit - (unit % direction) * direction);
    const double g = QV_clamped_acos(a % axis_u);
    const double sigma = a % axis_v < -resolution->resnor() ? -1.0 : 1.0;
    double h = (sigma * (g / pi - 0.5) + 0.5) * sectors + 0.5;
    if (h > sectors)
        h -= sectors;
    const int whole = static_cast<int>(h);
    const double f = h - whole;
    const int k = whole % sectors;
    std::uint32_t mask = 1u << k;
    const double delta = resolution->resabs() / l;
    if (delta > f)
        mask |= 1u << (k == 0 ? sectors - 1 : k - 1);
    else if (delta > 1.0 - f)
        mask |= 1u << (k >= sectors - 1 ? 0 : k + 1);
    return mask;
}

std::uint32_t QV_view::direction_range_mask(const QV_vec3& first, const QV_vec3& second) const
{
    if (perspective || spherical)
        return 0;
    const std::uint32_t m1 = direction_mask(first);
    const std::uint32_t m2 = direction_mask(second);
    std::uint32_t mask = m1 | m2;
    if (m1 == 0 || m2 == 0 || (m1 & m2) || m1 == m2 << 1 || m2 == m1 << 1)
        return mask;
    const QV_vec3 a = first - (first % direction) * direction;
    const QV_vec3 b = second - (second % direction) * direction;
    const bool from_first = (a * b) % direction < 0.0;
    const std::uint32_t start = from_first ? m1 : m2;
    const std::uint32_t end = from_first ? m2 : m1;
    if (start < end) {
        for (std::uint32_t bit = start; bit && bit < end; bit <<= 1)
            mask |= bit;
    } else {
        for (std::uint32_t bit = start; bit; bit <<= 1)
            mask |= bit;
        for (std::uint32_t bit = end; bit; bit >>= 1)
            mask |= bit;
    }
    return mask;
}
