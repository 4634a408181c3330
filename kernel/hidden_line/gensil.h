#pragma once
// QV_gensil: the silhouette curve traced over a generic face, a marched
// curve. Until the silhouette tracer exists it holds only what edge
// segmentation and root finding read: its approximation flag and its
// recorded maximum deviation from the exact silhouette.

#include "kernel/geometry/track.h"

class QV_gensil : public QV_track {
public:
    explicit QV_gensil(QV_world* world) : QV_track(world) {}

    QV_geometry_type identify() const override { return QV_GENSIL; }

    // The march may stand for the curve where its segment flags allow.
    bool approximate() const { return m_approximate; }
    void set_approximate(bool on) { m_approximate = on; }
    // The largest deviation of the march from the exact silhouette; -1
    // while it was never computed.
    double recorded_deviation() const { return m_max_deviation; }
    void record_deviation(double deviation) { m_max_deviation = deviation; }
    // The deviation is recorded and well below the march's chordal error,
    // so chordal errors of its spans measure the curve.
    bool deviation_below_chordal_error() const;

private:
    bool m_approximate = false;
    double m_max_deviation = -1.0;
};

// Turns the approximation flag of a silhouette curve on for the guard's
// lifetime and restores it afterwards; any other geometry is left alone.
class QV_gensil_approximation_scope {
public:
    explicit QV_gensil_approximation_scope(QV_geometry* geometry);
    ~QV_gensil_approximation_scope();
    QV_gensil_approximation_scope(const QV_gensil_approximation_scope&) = delete;
    QV_gensil_approximation_scope& operator=(const QV_gensil_approximation_scope&) = delete;

private:
    QV_gensil* m_curve = nullptr;
    bool m_was = false;
};
