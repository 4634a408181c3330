#pragma once
// QV_res_calculation: tolerance-aware calculations between value geometries,
// every decision taken against one resolution.

#include "kernel/foundation/analytic_values.h"
#include "kernel/foundation/box3.h"

class QV_resolution;
class QV_xbox3;

// How two analytic primitives meet where they touch.
enum QV_intersection_type : int {
    QV_INTERSECTION_TRANSVERSAL = 0,
    QV_INTERSECTION_TANGENT = 1,
    QV_INTERSECTION_UNKNOWN = 2, // not diagnosed
};

class QV_res_calculation {
public:
    explicit QV_res_calculation(const QV_resolution* resolution) : m_resolution(resolution) {}

    const QV_resolution* get_res() const { return m_resolution; }

    // The axis-aligned box around a transformed box.
    QV_box3 aligned_box(const QV_xbox3& box) const;
    // The distinct corners of a transformed box (at most eight); answers their number.
    int box_corners(const QV_xbox3& box, QV_vec3* corners) const;
    // The smallest and largest distance from the point to the transformed box.
    void distance_extrema(double& min, double& max, const QV_xbox3& box, const QV_vec3& point) const;
    // The position lies in the box, within resabs.
    bool intersect(const QV_box3& box, const QV_vec3& position) const;
    // The box meets the plane, within resabs.
    bool intersect_pla(const QV_box3& box, const QV_pla3& plane) const;

    // The singular points of a torus: two for a self-intersecting one, its
    // centre for the boundary case, none for a ring; answers their number.
    int singularities(const QV_tor3& torus, QV_vec3* points) const;

    static double distance_to_vec(const QV_pla3& plane, const QV_vec3& point);
    static double signed_distance_to_vec(const QV_pla3& plane, const QV_vec3& point);
    // The distance of a point from a line.
    static double distance_to_vec(const QV_ray3& axis, const QV_vec3& point);
    static double parameter(const QV_ray3& ray, const QV_vec3& point);
    // The parameter of the ellipse point nearest to the point (on the
    // ellipse's own parameter, within one period from 0).
    bool coincident_point(const QV_ell3& ellipse, const QV_vec3& point, double* parameter) const;

    // Coincidence of primitives of these kinds is not decided here.
    bool coincident(const QV_cir3&, const QV_cir3&) const { return false; }
    bool coincident(const QV_cyl3&, const QV_cyl3&) const { return false; }
    bool coincident(const QV_con3&, const QV_con3&) const { return false; }
    bool coincident(const QV_tor3&, const QV_tor3&) const { return false; }
    // Tangent intersections at a point of these pairs are not diagnosed here.
    QV_intersection_type diagnose_tangent_intersection(const QV_vec3&, const QV_con3&, const QV_con3&) const
    {
        return QV_INTERSECTION_UNKNOWN;
    }
    QV_intersection_type diagnose_tangent_intersection(const QV_vec3&, const QV_con3&, const QV_tor3&) const
    {
        return QV_INTERSECTION_UNKNOWN;
    }
    QV_intersection_type diagnose_tangent_intersection(const QV_vec3&, const QV_cyl3&, const QV_con3&) const
    {
        return QV_INTERSECTION_UNKNOWN;
    }
    QV_intersection_type diagnose_tangent_intersection(const QV_vec3&, const QV_sph3&, const QV_tor3&) const
    {
        return QV_INTERSECTION_UNKNOWN;
    }
    QV_intersection_type diagnose_tangent_intersection(const QV_vec3&, const QV_tor3&, const QV_tor3&) const
    {
        return QV_INTERSECTION_UNKNOWN;
    }

private:
    const QV_resolution* m_resolution;
};
