#pragma once
// The analytic curves of edges: the infinite line and the full circle.

#include "kernel/foundation/analytic_values.h"
#include "kernel/geometry/curve.h"

struct QV_box3;

// The line through a point along a direction; parameter t at point + t direction.
class QV_line final : public QV_curve {
public:
    QV_line(QV_world* world, const QV_vec3& point, const QV_vec3& direction);

    QV_geometry_type identify() const override { return QV_LINE; }
    bool is_analytic() const override { return true; }
    bool periodic(double*) const override { return false; }
    int self_intersections_in_view() const { return 0; }
    // Sets the flag and writes the direction.
    bool is_linear(bool& flag, QV_vec3& direction) const;
    bool evaluate(double t, int order, QV_vec3* out) const override;
    bool parameterise_cvec(QV_cvec& point) const override;
    const QV_ray3& ray() const { return m_ray; }
    // The line's piece within box reaches the plane or its front (the side
    // its normal points to), to resabs: tested with the box's corner
    // farthest along the normal.
    bool view_plane_test(const QV_pla3& plane, const QV_box3& box) const;

private:
    QV_ray3 m_ray;
};

// The full circle about the axis, parameter 0 in the x direction.
class QV_circle final : public QV_curve {
public:
    QV_circle(QV_world* world, const QV_vec3& centre, const QV_vec3& axis, const QV_vec3& x_direction, double radius);

    QV_geometry_type identify() const override { return QV_CIRCLE; }
    bool is_analytic() const override { return true; }
    int self_intersections_in_view() const { return 0; }
    bool evaluate(double t, int order, QV_vec3* out) const override;
    bool parameterise_cvec(QV_cvec& point) const override;
    bool periodic(double* period) const override;
    double start_t() const override { return 0.0; }
    double end_t() const override;
    bool is_planar(bool& flag, QV_vec3& point, QV_vec3& normal) const override;
    // Steps of at most pi / 8; the tolerance is the chordal error of a step.
    bool march_default(const QV_cvec& from, const QV_cvec& to, int& count, QV_cvec*& points, double& tolerance,
                       bool& reparameterised) const override;
    QV_cir3 local_cir() const { return m_circle; }

private:
    QV_cir3 m_circle;
    QV_vec3 m_x; // unit, towards parameter 0
    QV_vec3 m_y; // axis x m_x
};
