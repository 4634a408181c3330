#include "kernel/proximity/placed_shape.h"

#include "kernel/geometry/cvec.h"
#include "kernel/geometry/surface.h"
#include "kernel/geometry/transform3.h"
#include "kernel/proximity/placement.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"
#include "kernel/topology/vertex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The instance that places a set's primitives; none for a set placed as
// itself.
TPX_instance_set* placing(TPX_instance_set* instance)
{
    if (instance && static_cast<TPX_instance_set*>(instance->set()) == instance)
        return nullptr;
    return instance;
}

QV_transform3 placement_of(const TPX_primitive* primitive, TPX_instance_set* instance)
{
    QV_transform3 transform;
    placement_transform(primitive, placing(instance), &transform);
    return transform;
}

QV_vec3 placed(const QV_transform3& transform, QV_vec3 point)
{
    transform.apply(point);
    return point;
}

// The parameters on both segments where they come closest, each in [0, 1].
void closest_parameters(const QV_vec3& p1, const QV_vec3& q1, const QV_vec3& p2, const QV_vec3& q2, double* s,
                        double* t)
{
    const QV_vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const double a = d1 % d1, e = d2 % d2, f = d2 % r;
    constexpr double tiny = 1e-30;
    if (a <= tiny && e <= tiny) {
        *s = *t = 0.0;
        return;
    }
    if (a <= tiny) {
        *s = 0.0;
        *t = std::clamp(f / e, 0.0, 1.0);
        return;
    }
    const double c = d1 % r;
    if (e <= tiny) {
        *t = 0.0;
        *s = std::clamp(-c / a, 0.0, 1.0);
        return;
    }
    const double b = d1 % d2, denominator = a * e - b * b;
    *s = denominator > tiny ? std::clamp((b * f - c * e) / denominator, 0.0, 1.0) : 0.0;
    *t = (b * *s + f) / e;
    if (*t < 0.0) {
        *t = 0.0;
        *s = std::clamp(-c / a, 0.0, 1.0);
    } else if (*t > 1.0) {
        *t = 1.0;
        *s = std::clamp((b - c) / a, 0.0, 1.0);
    }
}

QV_vec3 along(const QV_vec3& start, const QV_vec3& end, double t)
{
    return start + t * (end - start);
}

} // namespace

bool TPX_placed_shape::build(TPX_primitive* primitive, TPX_instance_set* instance, double resabs)
{
    m_resabs = resabs;
    m_segments.clear();
    m_polygons.clear();
    if (!primitive)
        return false;
    if (primitive->am_i_a(TPX_VERTEX)) {
        auto* vertex = static_cast<TPX_vertex*>(primitive);
        if (!vertex->set())
            return false;
        const QV_vec3 p = placed(placement_of(vertex->set(), instance), vertex->pvec());
        m_segments.push_back({vertex, p, p, TPX_VERTEX_SITE_INSIDE});
        return true;
    }
    if (primitive->am_i_a(TPX_EDGE)) {
        auto* edge = static_cast<TPX_edge*>(primitive);
        if (!edge->am_i_a(TPX_LINEAR_EDGE))
            return false;
        const QV_transform3 transform = placement_of(edge, instance);
        m_segments.push_back({edge, placed(transform, edge->local_start_cvec().pvec()),
                              placed(transform, edge->local_end_cvec().pvec()), TPX_VERTEX_SITE_INSIDE});
        return true;
    }
    if (primitive->am_i_a(TPX_FACE))
        return add_face(static_cast<TPX_face*>(primitive), instance);
    if (primitive->am_i_a(TPX_INSTANCE_SET))
        return add_set(primitive, instance);
    return false;
}

bool TPX_placed_shape::build_edge_end(TPX_edge* edge, TPX_instance_set* instance, TPX_vertex_site site, double resabs)
{
    if (!build(edge, instance, resabs))
        return false;
    segment& s = m_segments.front();
    const QV_vec3 end = site == TPX_VERTEX_SITE_END ? s.end : s.start;
    s.start = s.end = end;
    s.end_site = site == TPX_VERTEX_SITE_END ? TPX_VERTEX_SITE_END : TPX_VERTEX_SITE_START;
    return true;
}

void TPX_placed_shape::translate(const QV_vec3& offset)
{
    for (segment& s : m_segments) {
        s.start += offset;
        s.end += offset;
    }
    for (polygon& q : m_polygons) {
        q.origin += offset;
        for (segment& s : q.boundary) {
            s.start += offset;
            s.end += offset;
        }
    }
}

bool TPX_placed_shape::add_face(TPX_face* face, TPX_instance_set* instance)
{
    QV_surface* surface = face->surface();
    QV_vec3 frame[3];
    if (!surface || surface->identify() != QV_PLANE || !surface->evaluate(0.0, 0.0, 1, frame))
        return false;
    const QV_transform3 transform = placement_of(face, instance);
    polygon shape{face, placed(transform, frame[0]), QV_unit_vector(frame[1] * frame[2]), {}, {}, {}};
    transform.apply_rotation(shape.normal);
    shape.u_axis = QV_unit_vector(!shape.normal);
    shape.v_axis = shape.normal * shape.u_axis;
    const QV_typed_stack<TPX_fin>& fins = face->get_fins();
    for (std::int32_t i = 0; i < fins.size(); ++i) {
        TPX_fin* fin = nullptr;
        fins.examine(&fin, i);
        TPX_edge* edge = fin->edge();
        if (!edge->am_i_a(TPX_LINEAR_EDGE))
            return false;
        const segment s{edge, placed(transform, edge->local_start_cvec().pvec()),
                        placed(transform, edge->local_end_cvec().pvec()), TPX_VERTEX_SITE_INSIDE};
        shape.boundary.push_back(s);
        m_segments.push_back(s);
    }
    m_polygons.push_back(std::move(shape));
    return true;
}

bool TPX_placed_shape::add_set(TPX_primitive* set_primitive, TPX_instance_set* instance)
{
    auto* as_instance = static_cast<TPX_instance_set*>(set_primitive);
    TPX_set* set = as_instance->set();
    // An instance of a reference set places the set's faces itself.
    if (!set_primitive->am_i_a(TPX_SET))
        instance = as_instance;
    // Set data dropped by demand unloading is asked for again.
    if (!set || !set->load())
        return false;
    QV_typed_stack<TPX_face>& faces = set->faces();
    for (std::int32_t i = 0; i < faces.size(); ++i) {
        TPX_face* face = nullptr;
        faces.examine(&face, i);
        if (!add_face(face, instance))
            return false;
    }
    // Wire edges bound no face but can still be met.
    QV_typed_stack<TPX_edge>& edges = set->edges();
    for (std::int32_t i = 0; i < edges.size(); ++i) {
        TPX_edge* edge = nullptr;
        edges.examine(&edge, i);
        if (!edge->a_free_edge())
            continue;
        TPX_placed_shape wire;
        if (!wire.build(edge, instance, m_resabs))
            return false;
        m_segments.push_back(wire.m_segments.front());
    }
    return !m_segments.empty();
}

bool TPX_placed_shape::inside(const polygon& shape, const QV_vec3& point) const
{
    const auto u = [&shape](const QV_vec3& p) { return (p - shape.origin) % shape.u_axis; };
    const auto v = [&shape](const QV_vec3& p) { return (p - shape.origin) % shape.v_axis; };
    const double pu = u(point), pv = v(point);
    bool in = false;
    for (const segment& s : shape.boundary) {
        const double au = u(s.start), av = v(s.start), bu = u(s.end), bv = v(s.end);
        const double du = bu - au, dv = bv - av, length_sq = du * du + dv * dv;
        const double t = length_sq > 0.0 ? std::clamp(((pu - au) * du + (pv - av) * dv) / length_sq, 0.0, 1.0) : 0.0;
        if (std::hypot(pu - (au + t * du), pv - (av + t * dv)) <= m_resabs)
            return false;
        if ((av > pv) != (bv > pv) && au + (pv - av) * du / dv > pu)
            in = !in;
    }
    return in;
}

TPX_placed_shape::near_point TPX_placed_shape::on_segment(const segment& s, double t) const
{
    near_point result;
    result.primitive = s.primitive;
    result.point = along(s.start, s.end, t);
    if (!s.primitive->am_i_a(TPX_EDGE))
        return result;
    if (s.end_site != TPX_VERTEX_SITE_INSIDE)
        result.site = s.end_site;
    else if ((result.point - s.start).length() <= m_resabs)
        result.site = TPX_VERTEX_SITE_START;
    else if ((result.point - s.end).length() <= m_resabs)
        result.site = TPX_VERTEX_SITE_END;
    else
        result.dimension = 1;
    return result;
}

double TPX_placed_shape::minimum_distance(const TPX_placed_shape& other, near_point* mine, near_point* theirs) const
{
    double best = std::numeric_limits<double>::infinity();
    const auto keep = [&](double distance, const near_point& a, const near_point& b) {
        if (distance < best) {
            best = distance;
            *mine = a;
            *theirs = b;
        }
    };
    const auto on_face = [](const polygon& shape, const QV_vec3& point) {
        return near_point{shape.face, TPX_VERTEX_SITE_INSIDE, 2, point};
    };
    for (const segment& a : m_segments)
        for (const segment& b : other.m_segments) {
            double s = 0.0, t = 0.0;
            closest_parameters(a.start, a.end, b.start, b.end, &s, &t);
            const near_point pa = on_segment(a, s), pb = other.on_segment(b, t);
            keep((pa.point - pb.point).length(), pa, pb);
        }
    // A segment's end over a polygon's inside, or a segment through it.
    const auto segments_against = [&](const TPX_placed_shape& segments, const TPX_placed_shape& polygons,
                                      bool segments_are_mine) {
        for (const segment& s : segments.m_segments)
            for (const polygon& q : polygons.m_polygons) {
                const double ds = (s.start - q.origin) % q.normal, de = (s.end - q.origin) % q.normal;
                const auto report = [&](double distance, double t, const QV_vec3& foot) {
                    const near_point on_s = segments.on_segment(s, t), on_q = on_face(q, foot);
                    if (segments_are_mine)
                        keep(distance, on_s, on_q);
                    else
                        keep(distance, on_q, on_s);
                };
                if ((ds > 0.0) != (de > 0.0) && ds != de) {
                    const double t = ds / (ds - de);
                    const QV_vec3 x = along(s.start, s.end, t);
                    if (polygons.inside(q, x))
                        report(0.0, t, x);
                }
                for (const double t : {0.0, 1.0}) {
                    const QV_vec3 p = t == 0.0 ? s.start : s.end;
                    const double d = t == 0.0 ? ds : de;
                    const QV_vec3 foot = p - d * q.normal;
                    if (polygons.inside(q, foot))
                        report(std::fabs(d), t, foot);
                }
            }
    };
    segments_against(*this, other, true);
    segments_against(other, *this, false);
    return best;
}

bool TPX_placed_shape::crosses(const TPX_placed_shape& other) const
{
    const auto through = [](const TPX_placed_shape& segments, const TPX_placed_shape& polygons) {
        const double tol = segments.m_resabs;
        for (const segment& s : segments.m_segments)
            for (const polygon& q : polygons.m_polygons) {
                const double ds = (s.start - q.origin) % q.normal, de = (s.end - q.origin) % q.normal;
                if (!((ds > tol && de < -tol) || (ds < -tol && de > tol)))
                    continue;
                if (polygons.inside(q, along(s.start, s.end, ds / (ds - de))))
                    return true;
            }
        return false;
    };
    return through(*this, other) || through(other, *this);
}

bool TPX_placed_shape::convex_solid() const
{
    if (m_polygons.empty())
        return false;
    for (const polygon& q : m_polygons) {
        double low = 0.0, high = 0.0;
        for (const segment& s : m_segments)
            for (const QV_vec3* p : {&s.start, &s.end}) {
                const double d = (*p - q.origin) % q.normal;
                low = std::min(low, d);
                high = std::max(high, d);
            }
        if (low < -m_resabs && high > m_resabs)
            return false;
    }
    return true;
}

double TPX_placed_shape::penetration(const TPX_placed_shape& other, near_point* witness,
                                     near_point* other_witness) const
{
    std::vector<QV_vec3> axes;
    for (const TPX_placed_shape* shape : {this, &other})
        for (const polygon& q : shape->m_polygons)
            axes.push_back(q.normal);
    for (const segment& a : m_segments)
        for (const segment& b : other.m_segments) {
            QV_vec3 axis = (a.end - a.start) * (b.end - b.start);
            if (axis.length() > 1e-9 * (a.end - a.start).length() * (b.end - b.start).length() && axis.normalise())
                axes.push_back(axis);
        }
    // The extreme corners of a shape along an axis, as segment and end.
    struct extreme {
        double value;
        const segment* s;
        double t;
    };
    struct extent {
        extreme low, high;
    };
    const auto extent_of = [](const TPX_placed_shape& shape, const QV_vec3& axis) {
        constexpr double huge = std::numeric_limits<double>::infinity();
        extent e{{huge, nullptr, 0.0}, {-huge, nullptr, 0.0}};
        for (const segment& s : shape.m_segments)
            for (const double t : {0.0, 1.0}) {
                const double d = (t == 0.0 ? s.start : s.end) % axis;
                if (d < e.low.value)
                    e.low = {d, &s, t};
                if (d > e.high.value)
                    e.high = {d, &s, t};
            }
        return e;
    };
    double least = std::numeric_limits<double>::infinity();
    for (const QV_vec3& axis : axes) {
        const extent a = extent_of(*this, axis), b = extent_of(other, axis);
        const double forward = a.high.value - b.low.value, backward = b.high.value - a.low.value;
        const double overlap = std::min(forward, backward);
        if (overlap < least) {
            least = overlap;
            const extreme& mine = forward <= backward ? a.high : a.low;
            const extreme& theirs = forward <= backward ? b.low : b.high;
            *witness = on_segment(*mine.s, mine.t);
            *other_witness = other.on_segment(*theirs.s, theirs.t);
        }
    }
    return least;
}

bool TPX_placed_shape::lies_against(const TPX_placed_shape& other) const
{
    if (m_polygons.size() != 1 || other.m_polygons.size() != 1)
        return false;
    const polygon& a = m_polygons.front();
    const polygon& b = other.m_polygons.front();
    return (a.normal * b.normal).length() <= 1e-9 && std::fabs((b.origin - a.origin) % a.normal) <= m_resabs;
}
