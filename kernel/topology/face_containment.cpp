// Point and ray tests of a face against its loops. A planar face bounded by
// straight edges is a set of polygons in the plane's (u, v) coordinates:
// a point is inside when a line from it crosses the loops an odd number of
// times, so holes need no orientation.

#include "kernel/api/qv_world.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/surface.h"
#include "kernel/geometry/svec.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"

#include <cmath>
#include <vector>

namespace {

struct uv_point {
    double u;
    double v;
};

struct uv_segment {
    uv_point a;
    uv_point b;
};

// The plane of a planar face: its origin, unit normal and parameters.
struct face_plane {
    QV_surface* surface;
    QV_vec3 origin;
    QV_vec3 normal;

    uv_point uv(const QV_vec3& p) const
    {
        uv_point result{0.0, 0.0};
        surface->parameters_of_point(p, result.u, result.v);
        return result;
    }
};

bool plane_of(const TPX_face& face, face_plane& plane)
{
    QV_surface* surface = face.surface();
    if (!surface || surface->identify() != QV_PLANE)
        return false;
    QV_vec3 frame[3];
    if (!surface->evaluate(0.0, 0.0, 1, frame))
        return false;
    plane = face_plane{surface, frame[0], QV_unit_vector(frame[1] * frame[2])};
    return true;
}

// The face's boundary as segments in the plane's coordinates; false when an
// edge is not straight.
bool boundary_of(const TPX_face& face, const face_plane& plane, std::vector<uv_segment>& segments)
{
    const QV_typed_stack<TPX_fin>& fins = face.get_fins();
    for (std::int32_t i = 0; i < fins.size(); ++i) {
        TPX_fin* fin = nullptr;
        fins.examine(&fin, i);
        const TPX_edge* edge = fin->edge();
        if (!edge->am_i_a(TPX_LINEAR_EDGE))
            return false;
        segments.push_back({plane.uv(edge->local_start_cvec().pvec()), plane.uv(edge->local_end_cvec().pvec())});
    }
    return true;
}

double distance_to_segment(const uv_point& p, const uv_segment& s)
{
    const double du = s.b.u - s.a.u, dv = s.b.v - s.a.v;
    const double length_sq = du * du + dv * dv;
    double t = 0.0;
    if (length_sq > 0.0)
        t = std::fmax(0.0, std::fmin(1.0, ((p.u - s.a.u) * du + (p.v - s.a.v) * dv) / length_sq));
    return std::hypot(p.u - (s.a.u + t * du), p.v - (s.a.v + t * dv));
}

bool on_boundary(const uv_point& p, const std::vector<uv_segment>& segments, double resabs)
{
    for (const uv_segment& s : segments)
        if (distance_to_segment(p, s) < resabs)
            return true;
    return false;
}

// Crossings of the line from p along +u, each segment taken half-open in v.
bool inside_loops(const uv_point& p, const std::vector<uv_segment>& segments)
{
    bool inside = false;
    for (const uv_segment& s : segments) {
        if ((s.a.v > p.v) == (s.b.v > p.v))
            continue;
        const double u = s.a.u + (p.v - s.a.v) * (s.b.u - s.a.u) / (s.b.v - s.a.v);
        if (u > p.u)
            inside = !inside;
    }
    return inside;
}

// Boundary first, then the loops, for a point in the plane's coordinates.
bool classify(const TPX_face& face, const face_plane& plane, const uv_point& p, bool& on, bool& inside)
{
    std::vector<uv_segment> segments;
    if (!boundary_of(face, plane, segments))
        return false;
    on = on_boundary(p, segments, face.get_res()->resabs());
    inside = !on && inside_loops(p, segments);
    return true;
}

} // namespace

bool TPX_face::point_on_face_boundary(const QV_vec3& point, bool& on) const
{
    on = false;
    face_plane plane{};
    if (!plane_of(*this, plane))
        return false;
    bool inside = false;
    return classify(*this, plane, plane.uv(point), on, inside);
}

bool TPX_face::point_in_face(const QV_svec& point, bool& inside) const
{
    inside = false;
    face_plane plane{};
    if (!plane_of(*this, plane))
        return false;
    bool on = false;
    return classify(*this, plane, plane.uv(point.p()), on, inside);
}

bool TPX_face::ray_through_face(const QV_vec3& origin, const QV_vec3& direction, bool& hit, QV_vec3& point, double& u,
                                double& v) const
{
    hit = false;
    point = origin;
    face_plane plane{};
    if (!plane_of(*this, plane))
        return false;
    std::vector<uv_segment> segments;
    if (!boundary_of(*this, plane, segments))
        return false;
    const double along = plane.normal % direction;
    // A ray in the plane's direction meets it nowhere, or everywhere: no hit.
    if (std::fabs(along) < get_res()->resnor())
        return true;
    const double t = (plane.normal % (plane.origin - origin)) / along;
    point = origin + t * direction;
    if (t < 0.0 && get_world()->ray_through_face_positive_only)
        return true;
    const uv_point p = plane.uv(point);
    hit = on_boundary(p, segments, get_res()->resabs()) || inside_loops(p, segments);
    u = p.u;
    v = p.v;
    return true;
}
