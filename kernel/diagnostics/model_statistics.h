#pragma once
// Measurements of a world's model for a host that does not know how
// accurate its own model is: the gaps between edges and the faces they
// bound, the sizes of the edges, how far planar faces and straight edges are
// from the coordinate directions, and a check of the model's consistency.
// Each runs over every set and then every reference set, each set in its own
// coordinates (the size box in the model's).

#include "kernel/diagnostics/statistics.h"
#include "kernel/foundation/box3.h"

class QV_world;
class TPX_primitive;
class TPX_set;
struct TPX_DEB_STATISTICS_REQUEST;

// The distance of every edge's end points from the surfaces of the faces it
// bounds: one sample per edge, its largest such distance. Edges that bound
// no face, or whose faces cannot place a point, give no sample.
class TPX_gap_statistics {
public:
    TPX_gap_statistics(QV_world* world, const TPX_DEB_STATISTICS_REQUEST* request);
    void run();
    const TPX_statistics& accumulator() const { return m_statistics; }

private:
    void measure(TPX_set& set);

    QV_world* m_world;
    TPX_statistics m_statistics;
};

// The length of every edge, and the box of the edges in the model.
class TPX_size_statistics {
public:
    TPX_size_statistics(QV_world* world, const TPX_DEB_STATISTICS_REQUEST* request);
    void run();
    const TPX_statistics& accumulator() const { return m_statistics; }
    // Unset while no edge was measured.
    const QV_box3& box() const { return m_box; }
    // Edges whose ends could not be placed on their curve.
    int unmeasured() const { return m_unmeasured; }

private:
    void measure(TPX_set& set);

    QV_world* m_world;
    TPX_statistics m_statistics;
    QV_box3 m_box;
    int m_unmeasured = 0;
};

// The angle (radians) between the normal of every planar face, and with
// edges on the direction of every straight edge, and the nearest coordinate
// axis, as placed in the model. Only angles inside the window count: a larger
// one is geometry meant to be oblique.
class TPX_misalignment_finder {
public:
    // The largest angle that counts as a misalignment.
    static constexpr double window = 1e-2;

    TPX_misalignment_finder(QV_world* world, bool edges);
    // False when the resolution's angular resolution exceeds the window: no
    // misalignment could then be told from alignment.
    bool run();
    const TPX_statistics& accumulator() const { return m_statistics; }

private:
    void measure(TPX_set& set);
    void sample(const QV_vec3& direction);

    QV_world* m_world;
    bool m_edges;
    TPX_statistics m_statistics;
};

// Counts the problems of the model: corrupt faces and edges, faces without a
// boundary, edge ends off the faces they bound and, when asked, edges that
// bound a single face.
class TPX_consistency_checker {
public:
    // journal_output: each problem goes into the journal while journal_on;
    // open_edges: count edges of a single face; summary: end with a line of
    // the total.
    TPX_consistency_checker(QV_world* world, bool journal_output, bool open_edges, bool journal_on, bool summary);
    void run(int* problems);

    bool journal_output;
    bool open_edges;
    bool journal_on;
    bool summary;
    // Each problem also goes to the host's debug messages.
    bool to_debug = false;

private:
    void check(TPX_set& set, int& problems);
    void report(const TPX_primitive& primitive, const char* problem, int& problems);

    QV_world* m_world;
};
