#pragma once
// QV_segmentation_snapshot: the edge segmentation of the world's instance
// sets kept for inspection, so that a later comparison can name the edges
// whose segments changed and the faces whose visibility hint (hidden whole,
// seen whole) those changes make suspect.

#include "kernel/topology/segmentation_cache.h"

#include <vector>

class QV_world;
class TPX_face;
struct TPX_AG;

class QV_segmentation_snapshot {
public:
    // Segments every edge of every instance set and records the hint of
    // every face.
    explicit QV_segmentation_snapshot(QV_world& world);

    // Segments the edges again and keeps those that changed and the faces
    // they make suspect; true when nothing changed.
    bool compare(QV_world& world);
    // -1 until a comparison ran.
    int number_of_changed_edges() const { return m_compared ? static_cast<int>(m_changed.size()) : -1; }
    int number_of_suspect_faces() const { return m_compared ? static_cast<int>(m_suspect.size()) : -1; }
    // False until a comparison ran.
    bool changed_edge_tags(int* tags) const;
    bool suspect_face_tags(int* tags) const;
    bool suspect_face_pointers(TPX_AG** pointers) const;
    // Each suspect face still in the model takes its hint from the current
    // segmentation; none stays suspect. False until a comparison ran.
    bool track_suspect_faces(QV_world& world);

private:
    struct edge_record {
        TPX_edge* edge;
        const TPX_instance_set* instance;
        std::vector<TPX_edge_segment> segments;
    };
    // 0 mixed, 1 hidden whole, 2 seen whole.
    struct face_record {
        TPX_face* face;
        const TPX_instance_set* instance;
        int hint;
    };

    static std::vector<edge_record> segment_all(QV_world& world);
    static std::vector<face_record> hints_of(QV_world& world);
    bool same(const edge_record& a, const edge_record& b) const;

    double m_resabs;
    std::vector<edge_record> m_edges;
    std::vector<face_record> m_faces;
    // Kept by tag and application pointer, so that the enquiries read no
    // primitive erased since the comparison.
    struct suspect_face {
        const TPX_face* face; // compared, never read
        int tag;
        TPX_AG* ap;
    };
    std::vector<int> m_changed;
    std::vector<suspect_face> m_suspect;
    bool m_compared = false;
};
