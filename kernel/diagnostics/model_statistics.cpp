#include "kernel/diagnostics/model_statistics.h"

#include "kernel/api/qv_world.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/vec3.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/curve.h"
#include "kernel/geometry/surface.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/primitive_description.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Chords along a curved edge when its length is measured: enough that the
// length of a quarter circle is right to better than one part in 10^4.
constexpr int length_chords = 64;

template <class T, class F> void for_each(const QV_typed_stack<T>& stack, F&& f)
{
    for (std::int32_t i = 0; i < stack.size(); ++i) {
        T* item = nullptr;
        if (stack.examine(&item, i) && item)
            f(*item);
    }
}

// Every ordinary set, then every reference set.
template <class F> void for_each_set(QV_world& world, F&& f)
{
    for_each(world.sets, f);
    for_each(world.reference_sets, f);
}

// The distance of the point from the surface, through the surface's own
// parameters; negative when the surface cannot place the point.
double distance_from_surface(const QV_surface& surface, const QV_vec3& point)
{
    double u = 0.0;
    double v = 0.0;
    QV_vec3 foot[3];
    if (!surface.parameters_of_point(point, u, v) || !surface.evaluate(u, v, 0, foot))
        return -1.0;
    return (point - foot[0]).length();
}

// The largest distance of the edge's ends from the surfaces of its faces, or
// a negative value when no face could place them.
double largest_gap(const TPX_edge& edge)
{
    double largest = -1.0;
    for (TPX_fin* fin = edge.first_fin(); fin;) {
        if (fin->face() && fin->face()->surface())
            for (const QV_cvec* end : {&edge.local_start_cvec(), &edge.local_end_cvec()})
                largest = std::max(largest, distance_from_surface(*fin->face()->surface(), end->pvec()));
        fin = TPX_fin::next_fin(fin);
        if (fin == edge.first_fin())
            break;
    }
    return largest;
}

QV_vec3 placed(const TPX_primitive& primitive, QV_vec3 point)
{
    if (const QV_transform3* transform = primitive.my_transform())
        transform->apply(point);
    return point;
}

// The angle between the unit direction and the nearest coordinate axis.
double angle_from_axes(const QV_vec3& direction)
{
    const double nearest = std::max({std::fabs(direction.x), std::fabs(direction.y), std::fabs(direction.z)});
    return std::acos(std::min(1.0, nearest));
}

} // namespace

TPX_gap_statistics::TPX_gap_statistics(QV_world* world, const TPX_DEB_STATISTICS_REQUEST* request)
    : m_world(world), m_statistics(request)
{
}

void TPX_gap_statistics::run()
{
    for_each_set(*m_world, [this](TPX_set& set) { measure(set); });
}

void TPX_gap_statistics::measure(TPX_set& set)
{
    for_each(set.edges(), [this](TPX_edge& edge) {
        const double gap = largest_gap(edge);
        if (gap >= 0.0)
            m_statistics.add(gap);
    });
}

TPX_size_statistics::TPX_size_statistics(QV_world* world, const TPX_DEB_STATISTICS_REQUEST* request)
    : m_world(world), m_statistics(request)
{
}

void TPX_size_statistics::run()
{
    for_each_set(*m_world, [this](TPX_set& set) { measure(set); });
}

void TPX_size_statistics::measure(TPX_set& set)
{
    for_each(set.edges(), [this](TPX_edge& edge) {
        const QV_vec3 start = edge.local_start_cvec().pvec();
        if (edge.am_i_a(TPX_LINEAR_EDGE)) {
            const QV_vec3 end = edge.local_end_cvec().pvec();
            m_statistics.add((end - start).length());
            m_box.extend_box(placed(edge, start));
            m_box.extend_box(placed(edge, end));
            return;
        }
        const QV_curve* curve = edge.curve();
        const double t0 = edge.start_t();
        double t1 = edge.end_t();
        double period = 0.0;
        if (edge.closed() && curve && curve->periodic(&period))
            t1 = t0 + period;
        if (!curve || !edge.local_start_cvec().t_is_set() || !edge.local_end_cvec().t_is_set()) {
            ++m_unmeasured;
            return;
        }
        // The polygon through the curve's points at equal parameter steps.
        double length = 0.0;
        QV_vec3 previous = start;
        m_box.extend_box(placed(edge, start));
        for (int i = 1; i <= length_chords; ++i) {
            QV_vec3 point[3];
            if (!curve->evaluate(t0 + (t1 - t0) * i / length_chords, 0, point)) {
                ++m_unmeasured;
                return;
            }
            length += (point[0] - previous).length();
            previous = point[0];
            m_box.extend_box(placed(edge, point[0]));
        }
        m_statistics.add(length);
    });
}

TPX_misalignment_finder::TPX_misalignment_finder(QV_world* world, bool edges) : m_world(world), m_edges(edges) {}

bool TPX_misalignment_finder::run()
{
    if (m_world->res->resnor() > window)
        return false;
    for_each_set(*m_world, [this](TPX_set& set) { measure(set); });
    return true;
}

void TPX_misalignment_finder::sample(const QV_vec3& direction)
{
    const double angle = angle_from_axes(direction);
    if (angle <= window)
        m_statistics.add(angle);
}

void TPX_misalignment_finder::measure(TPX_set& set)
{
    for_each(set.faces(), [this](TPX_face& face) {
        QV_vec3 frame[3];
        if (!face.am_i_a(TPX_PLANAR_FACE) || !face.surface() || !face.surface()->evaluate(0.0, 0.0, 1, frame))
            return;
        QV_vec3 normal = frame[1] * frame[2];
        if (const QV_transform3* transform = face.my_transform())
            transform->apply_rotation(normal);
        if (normal.normalise())
            sample(normal);
    });
    if (!m_edges)
        return;
    for_each(set.edges(), [this](TPX_edge& edge) {
        if (!edge.am_i_a(TPX_LINEAR_EDGE))
            return;
        QV_vec3 direction = static_cast<TPX_linear_edge&>(edge).line()->ray().direction;
        if (const QV_transform3* transform = edge.my_transform())
            transform->apply_rotation(direction);
        if (direction.normalise())
            sample(direction);
    });
}

TPX_consistency_checker::TPX_consistency_checker(QV_world* world, bool journal_output_, bool open_edges_,
                                                 bool journal_on_, bool summary_)
    : journal_output(journal_output_), open_edges(open_edges_), journal_on(journal_on_), summary(summary_),
      m_world(world)
{
}

void TPX_consistency_checker::run(int* problems)
{
    int found = 0;
    for_each_set(*m_world, [&](TPX_set& set) { check(set, found); });
    if (summary && journal_on)
        m_world->application_data_message(("Model check: " + std::to_string(found) + " problems").c_str(), true, false);
    if (problems)
        *problems = found;
}

void TPX_consistency_checker::report(const TPX_primitive& primitive, const char* problem, int& problems)
{
    ++problems;
    const bool to_journal = journal_output && journal_on;
    if (to_journal || to_debug)
        m_world->application_data_message((TPX_primitive_description(primitive) + problem).c_str(), to_journal,
                                          to_debug);
}

void TPX_consistency_checker::check(TPX_set& set, int& problems)
{
    const double resabs = m_world->res->resabs();
    for_each(set.faces(), [&](TPX_face& face) {
        if (face.corrupt_flags() != 0)
            report(face, " is corrupt", problems);
        if (face.get_fins().empty())
            report(face, " has no boundary", problems);
    });
    for_each(set.edges(), [&](TPX_edge& edge) {
        if (edge.corrupt_flags() != 0)
            report(edge, " is corrupt", problems);
        if (largest_gap(edge) > resabs)
            report(edge, " has an end off a face it bounds", problems);
        if (open_edges && !set.faces().empty()) {
            TPX_fin* first = edge.first_fin();
            if (first && !TPX_fin::next_fin(first))
                report(edge, " bounds a single face", problems);
        }
    });
}
