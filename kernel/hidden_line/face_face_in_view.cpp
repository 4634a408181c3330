// Whether one of two faces hides part of the other in the view. Each face's
// straight edges are cut where they cross the other face's outline in the
// view; a piece whose middle projects inside the other face and lies behind
// its plane along the line of sight is hidden. Faces that are not planar or
// have other than straight edges cannot be prepared yet.

#include "kernel/api/qv_world.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/cvec.h"
#include "kernel/geometry/surface.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct segment3 {
    QV_vec3 a;
    QV_vec3 b;
};

// A planar face placed in the model: its plane and its edges.
struct placed_face {
    QV_vec3 origin;
    QV_vec3 normal;
    std::vector<segment3> edges;
};

QV_vec3 placed(QV_vec3 point, const QV_transform3* transform)
{
    if (!QV_transform3::is_identity(transform))
        transform->apply(point);
    return point;
}

bool prepare(const TPX_face& face, placed_face& out)
{
    QV_surface* surface = face.surface();
    QV_vec3 frame[3];
    if (!surface || surface->identify() != QV_PLANE || !surface->evaluate(0.0, 0.0, 1, frame))
        return false;
    const QV_transform3* transform = face.my_transform();
    out.origin = placed(frame[0], transform);
    out.normal = QV_unit_vector(frame[1] * frame[2]);
    if (!QV_transform3::is_identity(transform))
        transform->apply_rotation(out.normal);
    const QV_typed_stack<TPX_fin>& fins = face.get_fins();
    for (std::int32_t i = 0; i < fins.size(); ++i) {
        TPX_fin* fin = nullptr;
        if (!fins.examine(&fin, i) || !fin || !fin->edge() || !fin->edge()->am_i_a(TPX_LINEAR_EDGE))
            return false;
        const TPX_edge& edge = *fin->edge();
        out.edges.push_back(
            {placed(edge.local_start_cvec().pvec(), transform), placed(edge.local_end_cvec().pvec(), transform)});
    }
    return !out.edges.empty();
}

struct uv {
    double u;
    double v;
};

// Where, along p0-p1, the projected segment crosses q0-q1 strictly inside
// both; false when parallel or outside.
bool crossing(const uv& p0, const uv& p1, const uv& q0, const uv& q1, double& t)
{
    const double du = p1.u - p0.u, dv = p1.v - p0.v;
    const double eu = q1.u - q0.u, ev = q1.v - q0.v;
    const double det = du * ev - dv * eu;
    if (std::fabs(det) < 1e-20)
        return false;
    t = ((q0.u - p0.u) * ev - (q0.v - p0.v) * eu) / det;
    const double s = ((q0.u - p0.u) * dv - (q0.v - p0.v) * du) / det;
    return t > 0.0 && t < 1.0 && s >= 0.0 && s <= 1.0;
}

class face_in_view {
public:
    face_in_view(const QV_view& view, const QV_resolution& resolution) : m_view(view), m_resabs(resolution.resabs()) {}

    // Some edge of the first face has a piece hidden by the second.
    bool hides_part_of(const placed_face& hidden, const placed_face& hider) const
    {
        std::vector<uv> outline;
        for (const segment3& edge : hider.edges) {
            uv a{}, b{};
            if (!project(edge.a, a) || !project(edge.b, b))
                return false;
            outline.push_back(a);
            outline.push_back(b);
        }
        for (const segment3& edge : hidden.edges)
            if (edge_hidden(edge, hider, outline))
                return true;
        return false;
    }

private:
    bool project(const QV_vec3& p, uv& out) const { return m_view.project(p, out.u, out.v); }

    bool edge_hidden(const segment3& edge, const placed_face& hider, const std::vector<uv>& outline) const
    {
        uv p0{}, p1{};
        if (!project(edge.a, p0) || !project(edge.b, p1))
            return false;
        std::vector<double> cuts{0.0, 1.0};
        for (std::size_t i = 0; i + 1 < outline.size(); i += 2) {
            double t = 0.0;
            if (crossing(p0, p1, outline[i], outline[i + 1], t))
                cuts.push_back(t);
        }
        std::sort(cuts.begin(), cuts.end());
        const double length = (edge.b - edge.a).length();
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            if ((cuts[i + 1] - cuts[i]) * length <= m_resabs)
                continue;
            const QV_vec3 middle = edge.a + (edge.b - edge.a) * (0.5 * (cuts[i] + cuts[i + 1]));
            if (point_hidden(middle, hider, outline))
                return true;
        }
        return false;
    }

    // Inside the projected outline, off its boundary, with the plane between
    // the point and the eye.
    bool point_hidden(const QV_vec3& point, const placed_face& hider, const std::vector<uv>& outline) const
    {
        uv p{};
        if (!project(point, p) || !inside(p, outline))
            return false;
        QV_vec3 to_eye = m_view.direction;
        if (m_view.perspective && !m_view.direction_to_eye(point, to_eye))
            return false;
        const double along = to_eye % hider.normal;
        if (std::fabs(along) <= 1e-9)
            return false; // the face is seen edge-on and hides nothing
        const double s = ((hider.origin - point) % hider.normal) / along;
        if (m_view.perspective && s >= (m_view.eye - point).length())
            return false;
        return s > m_resabs;
    }

    bool inside(const uv& p, const std::vector<uv>& outline) const
    {
        bool in = false;
        for (std::size_t i = 0; i + 1 < outline.size(); i += 2) {
            const uv& a = outline[i];
            const uv& b = outline[i + 1];
            const double du = b.u - a.u, dv = b.v - a.v;
            const double length_sq = du * du + dv * dv;
            const double t =
                length_sq > 0.0 ? std::clamp(((p.u - a.u) * du + (p.v - a.v) * dv) / length_sq, 0.0, 1.0) : 0.0;
            if (std::hypot(p.u - (a.u + t * du), p.v - (a.v + t * dv)) < m_resabs)
                return false;
            if ((a.v > p.v) != (b.v > p.v) && a.u + (p.v - a.v) * du / dv > p.u)
                in = !in;
        }
        return in;
    }

    const QV_view& m_view;
    double m_resabs;
};

} // namespace

TPX_OUTCOME QV_world::segment_face_face_in_view(TPX_face* first, TPX_face* second, bool* hidden)
{
    if (hidden_line_state == QV_RESULT_VALID)
        return TPX_OUTCOME_OK;
    if (!hidden)
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    *hidden = false;
    if (!first || !second)
        return TPX_OUTCOME_UNEXPECTED_ENTITY;
    // The run mark is taken back afterwards: this enquiry stores no results,
    // so those held before stay as they were.
    const int state = hidden_line_state;
    hidden_line_state = QV_RESULT_RUNNING;
    placed_face one, other;
    if (prepare(*first, one) && prepare(*second, other)) {
        const face_in_view test(view, *res);
        *hidden = test.hides_part_of(one, other) || test.hides_part_of(other, one);
    }
    hidden_line_state = state;
    return TPX_OUTCOME_OK;
}
