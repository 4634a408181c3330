// The mesh checks of a planar face bounded by straight edges: one facet, so
// only its own edges can be degenerate, cross or leave its plane, and its
// loop is a boundary loop.

#include "kernel/diagnostics/mesh_checker.h"

#include "kernel/api/tpx_records.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/cvec.h"
#include "kernel/geometry/surface.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"

#include <algorithm>
#include <cmath>

namespace {

struct segment3 {
    QV_vec3 a;
    QV_vec3 b;
};

double distance_to_segment(const QV_vec3& p, const segment3& s)
{
    const QV_vec3 d = s.b - s.a;
    const double length_sq = d % d;
    const double t = length_sq > 0.0 ? std::clamp(((p - s.a) % d) / length_sq, 0.0, 1.0) : 0.0;
    return (p - (s.a + d * t)).length();
}

// The closest distance of two segments, sampled finely enough for the
// crossing test: the segments cross when some pair of their points meets.
double segment_distance(const segment3& s, const segment3& t)
{
    const QV_vec3 d1 = s.b - s.a, d2 = t.b - t.a, r = s.a - t.a;
    const double a = d1 % d1, e = d2 % d2, f = d2 % r, c = d1 % r, b = d1 % d2;
    const double denominator = a * e - b * b;
    double u = denominator > 1e-20 ? std::clamp((b * f - c * e) / denominator, 0.0, 1.0) : 0.0;
    double v = e > 0.0 ? (b * u + f) / e : 0.0;
    if (v < 0.0 || v > 1.0) {
        v = std::clamp(v, 0.0, 1.0);
        u = a > 0.0 ? std::clamp((b * v - c) / a, 0.0, 1.0) : 0.0;
    }
    return ((s.a + d1 * u) - (t.a + d2 * v)).length();
}

bool shares_end(const segment3& s, const segment3& t, double resabs)
{
    return (s.a - t.a).length() <= resabs || (s.a - t.b).length() <= resabs || (s.b - t.a).length() <= resabs ||
           (s.b - t.b).length() <= resabs;
}

bool degenerate_loop(const std::vector<segment3>& edges, double resabs)
{
    for (const segment3& s : edges) {
        if ((s.b - s.a).length() <= resabs)
            return true;
        for (const segment3& t : edges)
            if (&s != &t)
                for (const QV_vec3& end : {t.a, t.b})
                    if ((end - s.a).length() > resabs && (end - s.b).length() > resabs &&
                        distance_to_segment(end, s) <= resabs)
                        return true;
    }
    return false;
}

bool warped_loop(const std::vector<segment3>& edges, const QV_vec3& origin, const QV_vec3& normal, double resabs)
{
    for (const segment3& s : edges)
        if (std::fabs((s.a - origin) % normal) > resabs || std::fabs((s.b - origin) % normal) > resabs)
            return true;
    for (std::size_t i = 0; i < edges.size(); ++i)
        for (std::size_t j = i + 1; j < edges.size(); ++j)
            if (!shares_end(edges[i], edges[j], resabs) && segment_distance(edges[i], edges[j]) <= resabs)
                return true;
    return false;
}

void copy(const std::vector<int>& from, int* to)
{
    if (to)
        std::copy(from.begin(), from.end(), to);
}

} // namespace

bool TPX_mesh_checker::check(const TPX_face& face, TPX_DEB_MESH_CHECKING_INFO& info, int checks)
{
    QV_surface* surface = face.surface();
    QV_vec3 frame[3];
    if (!surface || surface->identify() != QV_PLANE || !surface->evaluate(0.0, 0.0, 1, frame))
        return false;
    std::vector<segment3> edges;
    const QV_typed_stack<TPX_fin>& fins = face.get_fins();
    for (std::int32_t i = 0; i < fins.size(); ++i) {
        TPX_fin* fin = nullptr;
        if (!fins.examine(&fin, i) || !fin || !fin->edge() || !fin->edge()->am_i_a(TPX_LINEAR_EDGE))
            return false;
        edges.push_back({fin->edge()->local_start_cvec().pvec(), fin->edge()->local_end_cvec().pvec()});
    }
    if (edges.empty())
        return false;
    const double resabs = face.get_res()->resabs();
    const int facet = m_next_facet++;
    // One facet runs each of its edges once: no orientation, intersection or
    // non-manifold problem can arise within it.
    if ((checks & degenerate) && degenerate_loop(edges, resabs)) {
        ++info.counts[1];
        m_degenerate.push_back(facet);
    }
    if ((checks & warped) && warped_loop(edges, frame[0], QV_unit_vector(frame[1] * frame[2]), resabs)) {
        ++info.counts[4];
        m_warped.push_back(facet);
    }
    if (checks & boundary) {
        ++info.counts[5];
        ++info.counts[6];
        m_boundary_facets.push_back(facet);
        m_loop_lengths.push_back(1);
    }
    return true;
}

void TPX_mesh_checker::results(TPX_DEB_MESH_CHECKING_DATA& data) const
{
    copy(m_degenerate, data.arrays[1]);
    copy(m_warped, data.arrays[4]);
    copy(m_boundary_facets, data.arrays[5]);
    copy(m_loop_lengths, data.arrays[6]);
}
