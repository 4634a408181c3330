#pragma once
// QV_gencurve: the curve of a generic edge, which the host evaluates through
// the generic-curve call-backs of the edge's application geometry over its
// parameter range.

#include "kernel/geometry/track.h"

class QV_gencurve final : public QV_track {
public:
    QV_gencurve(QV_world* world, double t0, double t1);

    QV_geometry_type identify() const override { return QV_GENCURVE; }
    // The host's point and derivatives at t, for the edge the curve belongs
    // to; false without an edge or when the host gives fewer derivatives.
    bool evaluate(double t, int order, QV_vec3* out) const override;
};
