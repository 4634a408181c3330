// The segmentation snapshot: recording, comparing and tracking.

#include "kernel/hidden_line/segmentation_snapshot.h"

#include "kernel/api/qv_world.h"
#include "kernel/foundation/resolution.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"

#include <algorithm>
#include <cmath>

namespace {

template <class Visit> void each_instance(QV_world& world, Visit visit)
{
    QV_typed_stack<TPX_instance_set>& instances = world.get_instance_sets();
    for (std::int32_t i = 0; i < instances.size(); ++i) {
        TPX_instance_set* instance = nullptr;
        if (instances.examine(&instance, i) && instance && instance->set())
            visit(*instance, *instance->set());
    }
}

int hint_of(const TPX_face& face, const TPX_instance_set* instance)
{
    return face.all_edges_hidden(instance) ? 1 : (face.all_edges_visible(instance) ? 2 : 0);
}

bool edge_of(const TPX_face& face, const TPX_edge* edge)
{
    const QV_typed_stack<TPX_fin>& fins = face.get_fins();
    for (std::int32_t i = 0; i < fins.size(); ++i) {
        TPX_fin* fin = nullptr;
        if (fins.examine(&fin, i) && fin && fin->edge() == edge)
            return true;
    }
    return false;
}

} // namespace

QV_segmentation_snapshot::QV_segmentation_snapshot(QV_world& world)
    : m_resabs(world.res->resabs()), m_edges(segment_all(world)), m_faces(hints_of(world))
{
}

std::vector<QV_segmentation_snapshot::edge_record> QV_segmentation_snapshot::segment_all(QV_world& world)
{
    std::vector<edge_record> records;
    // The results may have changed since the cache cut its last edge.
    world.segment_cache.reset();
    each_instance(world, [&](TPX_instance_set& instance, TPX_set& set) {
        for (std::int32_t j = 0; j < set.edges().size(); ++j) {
            TPX_edge* edge = nullptr;
            if (!set.edges().examine(&edge, j) || !edge)
                continue;
            edge_record record{edge, &instance, {}};
            if (const TPX_segmentation_cache* cache = world.segment_edge(edge, &instance))
                for (int k = 0; k < cache->segment_count(); ++k)
                    record.segments.push_back(cache->segment(k));
            records.push_back(std::move(record));
        }
    });
    return records;
}

std::vector<QV_segmentation_snapshot::face_record> QV_segmentation_snapshot::hints_of(QV_world& world)
{
    std::vector<face_record> records;
    each_instance(world, [&](TPX_instance_set& instance, TPX_set& set) {
        for (std::int32_t j = 0; j < set.faces().size(); ++j) {
            TPX_face* face = nullptr;
            if (set.faces().examine(&face, j) && face)
                records.push_back({face, &instance, hint_of(*face, &instance)});
        }
    });
    return records;
}

bool QV_segmentation_snapshot::same(const edge_record& a, const edge_record& b) const
{
    if (a.segments.size() != b.segments.size())
        return false;
    for (std::size_t i = 0; i < a.segments.size(); ++i) {
        const TPX_edge_segment& s = a.segments[i];
        const TPX_edge_segment& t = b.segments[i];
        if (s.visibility != t.visibility || s.outline != t.outline || std::fabs(s.start - t.start) > m_resabs ||
            std::fabs(s.end - t.end) > m_resabs)
            return false;
    }
    return true;
}

bool QV_segmentation_snapshot::compare(QV_world& world)
{
    const std::vector<edge_record> now = segment_all(world);
    std::vector<const TPX_edge*> changed;
    for (const edge_record& record : now) {
        const auto held = std::find_if(m_edges.begin(), m_edges.end(), [&](const edge_record& r) {
            return r.edge == record.edge && r.instance == record.instance;
        });
        if ((held == m_edges.end() || !same(*held, record)) &&
            std::find(changed.begin(), changed.end(), record.edge) == changed.end())
            changed.push_back(record.edge);
    }
    m_changed.clear();
    for (const TPX_edge* edge : changed)
        m_changed.push_back(edge->get_tag());
    // A face hinted hidden or seen whole is suspect once one of its edges
    // changed; only faces still in the model are read.
    m_suspect.clear();
    for (const face_record& current : hints_of(world)) {
        const auto held = std::find_if(m_faces.begin(), m_faces.end(), [&](const face_record& r) {
            return r.face == current.face && r.instance == current.instance;
        });
        if (held == m_faces.end() || held->hint == 0 ||
            !std::any_of(changed.begin(), changed.end(),
                         [&](const TPX_edge* edge) { return edge_of(*current.face, edge); }))
            continue;
        if (std::none_of(m_suspect.begin(), m_suspect.end(),
                         [&](const suspect_face& s) { return s.face == current.face; }))
            m_suspect.push_back({current.face, current.face->get_tag(), current.face->get_ap()});
    }
    m_compared = true;
    return m_changed.empty();
}

bool QV_segmentation_snapshot::changed_edge_tags(int* tags) const
{
    if (!m_compared || !tags)
        return false;
    std::copy(m_changed.begin(), m_changed.end(), tags);
    return true;
}

bool QV_segmentation_snapshot::suspect_face_tags(int* tags) const
{
    if (!m_compared || !tags)
        return false;
    for (std::size_t i = 0; i < m_suspect.size(); ++i)
        tags[i] = m_suspect[i].tag;
    return true;
}

bool QV_segmentation_snapshot::suspect_face_pointers(TPX_AG** pointers) const
{
    if (!m_compared || !pointers)
        return false;
    for (std::size_t i = 0; i < m_suspect.size(); ++i)
        pointers[i] = m_suspect[i].ap;
    return true;
}

bool QV_segmentation_snapshot::track_suspect_faces(QV_world& world)
{
    if (!m_compared)
        return false;
    for (const face_record& current : hints_of(world)) {
        if (std::none_of(m_suspect.begin(), m_suspect.end(),
                         [&](const suspect_face& s) { return s.face == current.face; }))
            continue;
        for (face_record& held : m_faces)
            if (held.face == current.face && held.instance == current.instance)
                held.hint = current.hint;
    }
    m_suspect.clear();
    return true;
}
