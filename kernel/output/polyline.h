#pragma once
// QV_polyline: the curve of a polygonal edge, straight between its points,
// each point at its own parameter.

#include "kernel/foundation/core_allocator.h"
#include "kernel/geometry/track.h"

class QV_polyline final : public QV_track {
public:
    explicit QV_polyline(QV_world* world) : QV_track(world) {}

    QV_geometry_type identify() const override { return QV_POLYLINE; }
    // Keeps the point record; the parameters increase with the points. The
    // curve's bounds become the first and last parameter.
    void set_points(TPX_vector<QV_vec3> points, TPX_vector<double> parameters);
    std::int32_t point_count() const { return static_cast<std::int32_t>(m_points.size()); }
    const QV_vec3& point(std::int32_t i) const { return m_points[static_cast<std::size_t>(i)]; }
    double parameter(std::int32_t i) const { return m_parameters[static_cast<std::size_t>(i)]; }

    // Straight between the points: the derivative is the segment's chord
    // over its parameter step, the second derivative zero.
    bool evaluate(double t, int order, QV_vec3* out) const override;

private:
    TPX_vector<QV_vec3> m_points;
    TPX_vector<double> m_parameters;
};
