#pragma once
// QV_view: the view in which silhouettes, hidden lines and outlines are
// computed. A parallel view projects along D; a perspective view projects
// centrally from the eye; a spherical view (chosen when the model surrounds
// the eye) maps directions from the eye to two angles: u about the polar
// axis U (from V towards W) and v from U. Every tolerance comes from the
// world's resolution.

#include "kernel/foundation/vec2.h"
#include "kernel/foundation/vec3.h"

#include <cstdint>

class QV_box2;
class QV_cvec;
class QV_surface;
struct QV_box3;
class QV_resolution;
class QV_transform3;
class QV_xbox3;
struct QV_ray3;
struct QV_pla3;

class QV_view {
public:
    explicit QV_view(const QV_resolution* resolution);

    // Answers 1 when the view changed, else 0.
    int set_view(const QV_vec3& vector, bool perspective);
    // U and V from D: U the unit projection of the world axis most
    // perpendicular to D, V = unit(U x D). W is left as it is.
    void build_axes();
    // For a perspective view: spherical when the model box (in world space)
    // reaches the eye's plane or lies behind the eye.
    void choose_spherical_projection(const QV_box3& model_box);

    // False when the point cannot be projected (at or behind the eye, beyond
    // finfinity, or at the eye of a spherical view).
    bool project(const QV_vec3& point, double& u, double& v) const;
    bool project(const QV_vec3& point, double* uv) const { return project(point, uv[0], uv[1]); }
    // Larger is farther from the viewer.
    double depth(const QV_vec3& point) const;
    bool direction_to_eye(const QV_vec3& point, QV_vec3& direction) const;
    void direction_angles(const QV_vec3& direction, double& u, double& v) const;
    int azimuth_sense(const QV_vec3& point, const QV_vec3& direction) const;
    bool coincident_in_view(const QV_vec3& p, const QV_vec3& q) const;
    bool behind_in_view(const QV_vec3& p, const QV_vec3& q) const;
    bool sight_plane(QV_pla3& plane, const QV_ray3& ray) const;
    // A direction across the line of sight at a curve point: along the
    // surface (s x normal) when one is given, else the curve's tangent less
    // its component along the sight, or N x s for a planar curve seen edge
    // on. The ray is null when there is none; false when the point is at the eye.
    bool transverse_direction(QV_ray3& ray, QV_cvec& point, QV_surface* surface) const;
    bool project_ray(QV_ray2& ray2, const QV_ray3& ray) const;
    double perspective_margin(const QV_vec3& point, double radius) const;
    void depth_range(double& min, double& max, const QV_xbox3& box) const;

    void point_box(QV_box2& box, const QV_vec3& point) const;
    void add_point_to_box(QV_box2& box, const QV_vec3& point) const;
    void grow_box(QV_box2& box, double amount) const;
    bool point_in_box(const QV_box2& box, const QV_vec3& point) const;
    void match_box_kind(QV_box2& box) const;
    bool ray_meets_box(const QV_box2& box, const QV_ray3& ray) const;
    void segment_box(QV_box2& box, const QV_vec3& p1, const QV_vec3& p2) const;
    void thick_segment_box(QV_box2& box, const QV_vec3& p1, const QV_vec3& p2, double radius) const;
    void rectangle_box(QV_box2& box, const QV_box2& rectangle, const QV_transform3* transform) const;
    void xbox_box(QV_box2& box, const QV_xbox3& xbox) const;
    void spherical_line_boxes(QV_box2& forward, QV_box2& backward, QV_box2& both, const QV_ray3& line) const;

    // Parallel views only: bit k for direction sector k of 32 (5.625 degrees
    // each, undirected); 0 otherwise.
    std::uint32_t direction_mask(const QV_vec3& direction) const;
    std::uint32_t direction_range_mask(const QV_vec3& first, const QV_vec3& second) const;

    const QV_resolution* resolution;
    QV_vec3 origin;
    QV_vec3 direction; // D, towards the viewer
    QV_vec3 axis_u;
    QV_vec3 axis_v;
    QV_vec3 axis_w;      // spherical views only
    double eye_distance; // -1 in a parallel view
    bool perspective;
    bool spherical;
    QV_vec3 eye; // the eye point; a copy of D in a parallel view

private:
    // D in a parallel view, else unit(eye - p); false when p is at the eye.
    bool sight_direction(const QV_vec3& p, QV_vec3& s) const;
    // The parameter along unit e from p1 where the polar angle is extremal;
    // false when there is none.
    bool polar_extremum(const QV_vec3& p1, const QV_vec3& e, double& s) const;
    void infinite(QV_box2& box) const;
};
