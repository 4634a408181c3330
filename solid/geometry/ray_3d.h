#pragma once
// KSV3_ray_3d: an infinite straight line, a point P on it and a unit
// direction d; the set P + s d. The value of line geometry and of the axes of
// circles, cylinders and cones. The direction's sense matters only for signed
// distances and symmetric placements; coincidence and parallelism ignore it.

#include "solid/foundation/geo_3d.h"
#include "solid/foundation/pos_3d.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dir_3d.h"

class KSV3_bond_data;
class KSV3_geometry;
class KSV3_root3;

class KSV3_ray_3d : public KSV3_geo_3d {
public:
    // NaN point and direction, no classes.
    KSV3_ray_3d() noexcept = default;
    KSV3_ray_3d(const KSV3_vec_3d& point, const KSV3_dir_3d& direction) noexcept : m_point(point), m_dir(direction) {}
    // The geometry's line or axis: its position and direction, with the
    // geometry's parallel and direction classes.
    explicit KSV3_ray_3d(const KSV3_geometry* geometry);
    // As above, the point moved by offset and the direction negated when
    // reverse (the classes are kept).
    KSV3_ray_3d(const KSV3_geometry* geometry, bool reverse, const KSV3_vec_3d& offset);
    KSV3_ray_3d(const KSV3_ray_3d&) noexcept = default;
    // The direction is stored by the class-keeping copy.
    KSV3_ray_3d& operator=(const KSV3_ray_3d&) noexcept = default;
    ~KSV3_ray_3d() override = default;

    const KSV3_pos_3d& point() const noexcept { return m_point; }
    void set_point(const KSV3_pos_3d& point) noexcept { m_point = point; }

    // Type 1.
    KSV3_geometry_type type() const override;
    const KSV3_pos_3d* vec() const override { return &m_point; }
    const KSV3_ray_3d* ray() const override { return this; }
    // The line lies in the plane: perpendicular to its normal, point on it.
    bool coincident(KSV3_g3_globals* g, const KSV3_pla_3d& plane, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const override;
    bool measured_distance(KSV3_g3_globals* g, const KSV3_geo_3d& other, double* distance) const override;
    const KSV3_dir_3d* dir() const override { return &m_dir; }
    void set_direction(KSV3_g3_globals*, const KSV3_dir_3d& direction) override { m_dir = direction; }
    // The foot of the perpendicular from q: P + d ((q - P) . d).
    KSV3_vec_3d projected_vec(KSV3_g3_globals* g, const KSV3_vec_3d& q) const override;
    bool turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                       KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool flag,
                       KSV3_nr_data_manager* data) const override;
    bool near_point(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other, const KSV3_geo_3d& other,
                    bool flag) const override;
    using KSV3_geo_3d::near_point;
    bool minimum_approach(KSV3_g3_globals* g, KSV3_help_point* help_this, KSV3_help_point* help_other,
                          const KSV3_geo_3d& other, bool best, bool parallel) const override;
    // The direction; the help point is not read.
    bool curve_tangent_dir(KSV3_g3_globals* g, KSV3_dir_3d* direction, KSV3_help_point* help) const override;
    bool curve_tangent(KSV3_g3_globals* g, KSV3_vec_3d* tangent, KSV3_help_point* help) const override;

    // |d x (q - P)|.
    double distance_to_vec(KSV3_g3_globals* g, const KSV3_vec_3d& q) const;
    double distance_to_ray(KSV3_g3_globals* g, const KSV3_ray_3d& other) const;
    // (P - P2) . n; n defaults to the canonical direction.
    double signed_distance_to_ray(KSV3_g3_globals* g, const KSV3_ray_3d& other, const KSV3_dir_3d* n) const;
    // Unit d x d2; for parallel lines the unit direction from other towards P.
    KSV3_dir_3d canonical_direction(KSV3_g3_globals* g, const KSV3_ray_3d& other) const;
    // The unit direction across the line towards q; any direction across the
    // line when q is within resabs of it.
    KSV3_dir_3d orthogonal_vec(KSV3_g3_globals* g, const KSV3_vec_3d& q) const;
    // The ends of the common perpendicular; false for parallel lines (then P
    // and its foot on other).
    bool nearest_vec_to_ray(KSV3_g3_globals* g, KSV3_vec_3d* on_this, KSV3_vec_3d* on_other, const KSV3_ray_3d& other,
                            KSV3_current_accuracy accuracy) const;
    // 1 the same line, 0 one common point (written), -1 none (the midpoint of
    // the common perpendicular, or of the two points, still written).
    int intersect_ray(KSV3_g3_globals* g, KSV3_vec_3d* point, const KSV3_ray_3d& other,
                      KSV3_current_accuracy accuracy) const;
    bool coplanar(KSV3_g3_globals* g, const KSV3_ray_3d& other, KSV3_residual* residual) const;
    bool coincident(KSV3_g3_globals* g, const KSV3_vec_3d& point, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    bool coincident(KSV3_g3_globals* g, const KSV3_ray_3d& other, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // One of the cylinder's rulings: parallel to its axis, its point on the
    // surface (both measured).
    bool coincident(KSV3_g3_globals* g, const KSV3_cyl_3d& cylinder, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // other is this line's mirror image in the plane.
    bool symmetric(KSV3_g3_globals* g, const KSV3_ray_3d& other, const KSV3_pla_3d& plane,
                   KSV3_residual* residual) const;
    KSV3_ray_3d mirror(KSV3_g3_globals* g, const KSV3_pla_3d& plane) const;
    // q lies on the segment from a to b, within resabs; the line is not read.
    bool vec_in_seg(KSV3_g3_globals* g, const KSV3_vec_3d& a, const KSV3_vec_3d& b, const KSV3_vec_3d& q) const;

    // Stationary-distance pairs with a circle, at most 4: on_line[i] on this
    // line, on_circle[i] on the circle, a flag of 1 where a point only
    // represents a whole circle of equal partners (the line is its axis).
    int extrema_cir(KSV3_g3_globals* g, KSV3_vec_3d* on_line, KSV3_vec_3d* on_circle, int* line_flags,
                    int* circle_flags, const KSV3_cir_3d& circle) const;
    // The same with a torus (room for 8): the torus's own extrema with this
    // line, the ends exchanged.
    int extrema_tor(KSV3_g3_globals* g, KSV3_vec_3d* on_line, KSV3_vec_3d* on_torus, int* line_flags, int* torus_flags,
                    const KSV3_tor_3d& torus) const;

    // Placements: the line is moved (its direction kept) to satisfy distance
    // constraints; -1 when no position does within resabs. Each _root member
    // gives the root choice that keeps the current branch of solutions.

    // Passes at offset x from q along a direction across the line; 2 when
    // |x| < resabs, else 1.
    int from_one_point(KSV3_g3_globals* g, const KSV3_vec_3d& q, double x, const KSV3_dir_3d* hint,
                       KSV3_current_accuracy accuracy);
    // Signed offset x from the line l; 2 when made to coincide with a parallel
    // l, else 1.
    int from_one_ray(KSV3_g3_globals* g, const KSV3_ray_3d& l, double x, const KSV3_dir_3d* hint,
                     KSV3_current_accuracy accuracy);
    // Offset x from l along u; 1.
    int sw_from_one_ray(KSV3_g3_globals* g, const KSV3_ray_3d& l, double x, const KSV3_dir_3d& u);
    // At distances r1 from q1 and r2 from q2 in the cross-section plane.
    int from_two_points_translation_only(KSV3_g3_globals* g, const KSV3_vec_3d& q1, const KSV3_vec_3d& q2, double r1,
                                         double r2, const KSV3_root1& root, KSV3_current_accuracy accuracy);
    KSV3_root1 from_two_points_translation_only_root(KSV3_g3_globals* g, const KSV3_vec_3d& q1,
                                                     const KSV3_vec_3d& q2) const;
    // At distance x from l and y from the plane; -1 when l is parallel to the
    // plane and crosses the line, or the plane misses the circle about a
    // parallel l.
    int from_ray_and_plane(KSV3_g3_globals* g, const KSV3_ray_3d& l, const KSV3_pla_3d& plane, double x, double y,
                           const KSV3_root1& root, KSV3_current_accuracy accuracy);
    KSV3_root1 from_ray_and_plane_root(KSV3_g3_globals* g, const KSV3_ray_3d& l, const KSV3_pla_3d& plane) const;
    // At distance x from l and a from q.
    int from_ray_and_point(KSV3_g3_globals* g, const KSV3_ray_3d& l, const KSV3_vec_3d& q, double x, double a,
                           const KSV3_root1& root, bool relax1, bool relax2, KSV3_current_accuracy accuracy);
    KSV3_root1 from_ray_and_point_root(KSV3_g3_globals* g, const KSV3_ray_3d& l, const KSV3_vec_3d& q) const;
    // At signed distances x1 from l1 and x2 from l2.
    int from_two_rays(KSV3_g3_globals* g, const KSV3_ray_3d& l1, const KSV3_ray_3d& l2, double x1, double x2,
                      const KSV3_root1* root, KSV3_current_accuracy accuracy);
    KSV3_root1 from_two_rays_root(KSV3_g3_globals* g, const KSV3_ray_3d& l1, bool flag1, const KSV3_ray_3d& l2,
                                  bool flag2) const;
    // The side of the line through l1's point relative to l2's along d.
    KSV3_root1 from_two_circles_root_ulr(KSV3_g3_globals* g, const KSV3_ray_3d& l1, const KSV3_ray_3d& l2) const;

    // Turns the line into the circle's plane and makes it a tangent, on the
    // side of N x d (root 0) or the other (root 1), keeping the point's
    // place along the line as far as it can; 3.
    int from_one_circle(KSV3_g3_globals* g, const KSV3_cir_3d& circle, const KSV3_root1& root,
                        KSV3_current_accuracy accuracy);
    KSV3_root1 from_one_circle_root(KSV3_g3_globals* g, const KSV3_cir_3d& circle) const;
    // Keeps the direction and passes through O + x n, n the hint or unit
    // N x d; 3.
    int from_one_circle_ulr(KSV3_g3_globals* g, const KSV3_cir_3d& circle, double x, const KSV3_dir_3d* hint,
                            KSV3_current_accuracy accuracy);
    // Turns the line into a common tangent of two circles in one plane; root
    // bits from lowest: the side of C1, the side of C2, the sense along
    // O1 - O2. Bonds b1 and b2 (either may be null) may fix the tangent's
    // alignment to the circles, measured against b0's geometry. 4, -1 when
    // no common tangent exists, or the one-circle result for concentric
    // circles of equal signed radii.
    int from_two_circles(KSV3_g3_globals* g, const KSV3_cir_3d& c1, const KSV3_cir_3d& c2, const KSV3_root3& root,
                         KSV3_current_accuracy accuracy, const KSV3_bond_data* b0, const KSV3_bond_data* b1,
                         const KSV3_bond_data* b2);
    KSV3_root3 from_two_circles_root(KSV3_g3_globals* g, const KSV3_cir_3d& c1, const KSV3_cir_3d& c2) const;
    // Turns the line in the first circle's plane to pass at offset x1 from
    // its centre and x2 from the second's; 4, -1 when no line does, or the
    // one-circle result for concentric circles.
    int from_two_circles_ulr(KSV3_g3_globals* g, const KSV3_cir_3d& c1, double x1, const KSV3_dir_3d* hint1,
                             const KSV3_cir_3d& c2, double x2, const KSV3_dir_3d* hint2, const KSV3_root1& root,
                             KSV3_current_accuracy accuracy);

private:
    // from_ray_and_point for l parallel to the line, when the line must lie
    // on l or pass through q.
    int from_parallel_ray_and_point(KSV3_g3_globals* g, const KSV3_ray_3d& l, const KSV3_vec_3d& q, double x, double a,
                                    const KSV3_root1& root, bool relax1, bool relax2, KSV3_current_accuracy accuracy);
    // from_two_rays for two lines parallel to this one.
    int from_two_parallel_rays(KSV3_g3_globals* g, const KSV3_ray_3d& l1, const KSV3_ray_3d& l2, double x1, double x2,
                               const KSV3_root1* root, KSV3_current_accuracy accuracy);
    // from_two_rays for one line parallel to this one (radius its distance)
    // and one crossing it (shift its offset along d x its direction).
    int from_parallel_and_crossing_ray(KSV3_g3_globals* g, const KSV3_ray_3d& parallel, const KSV3_ray_3d& crossing,
                                       double radius, const KSV3_vec_3d& shift, const KSV3_root1* root,
                                       KSV3_current_accuracy accuracy);
    // Moves the point by v.
    void shift(const KSV3_vec_3d& v) noexcept { m_point = KSV3_pos_3d(m_point + v); }
    // The point where a line parallel to this one meets the cross-section
    // plane through P.
    KSV3_vec_3d trace(const KSV3_vec_3d& q) const;

    KSV3_pos_3d m_point; // P
    KSV3_dir_3d m_dir;   // d
};

// KSV3_lpt_3d: a linear pattern's value, a direction and a step distance.
class KSV3_lpt_3d : public KSV3_geo_3d {
public:
    KSV3_lpt_3d() noexcept = default;
    KSV3_lpt_3d(const KSV3_dir_3d& direction, double distance) noexcept : m_dir(direction), m_distance(distance) {}

    // Type 21.
    KSV3_geometry_type type() const override;
    const KSV3_lpt_3d* lpt() const override { return this; }
    const KSV3_dir_3d* dir() const override { return &m_dir; }
    double distance() const noexcept { return m_distance; }
    // A pattern value has no points to search.
    bool turning_point(KSV3_g3_globals*, KSV3_help_point*, const KSV3_geo_3d&, KSV3_help_point*, KSV3_help_point*,
                       KSV3_help_point*, KSV3_nr_info*, bool, KSV3_nr_data_manager*) const override
    {
        return false;
    }
    bool near_point(KSV3_g3_globals*, KSV3_vec_3d*, KSV3_vec_3d*, const KSV3_geo_3d&, bool) const override
    {
        return false;
    }
    using KSV3_geo_3d::near_point;
    // Equal steps within resabs and parallel directions (either sense).
    bool coincident(KSV3_g3_globals* g, const KSV3_lpt_3d& other, KSV3_residual* residual) const;
    using KSV3_geo_3d::coincident;

private:
    KSV3_dir_3d m_dir;
    double m_distance = 0.0;
};

// KSV3_cpt_3d: a circular pattern's value, its rotation axis and step angle.
class KSV3_cpt_3d : public KSV3_ray_3d {
public:
    KSV3_cpt_3d() noexcept = default;
    KSV3_cpt_3d(const KSV3_ray_3d& axis, double angle) noexcept : KSV3_ray_3d(axis), m_angle(angle) {}

    // Type 22.
    KSV3_geometry_type type() const override;
    const KSV3_cpt_3d* cpt() const override { return this; }
    double angle() const noexcept { return m_angle; }
    // The same axis line and step angles within resnor.
    bool coincident(KSV3_g3_globals* g, const KSV3_cpt_3d& other, KSV3_residual* residual) const;
    using KSV3_ray_3d::coincident;

private:
    double m_angle = 0.0;
};
