#pragma once
// KSV3_cir_3d: the circle value, a parametric curve evaluated in closed
// form and never bound to a solver geometry. A positioned frame (centre O,
// unit normal N, in-plane axes X and Y = N x X) and a radius r; the curve is
// P(t) = O + r (cos t X + sin t Y), periodic on [0, 2 pi). The axis line
// and the plane of the frame share O and N, so the circle can be viewed as
// either. Like every geometry value it holds no solver state: each operation
// reads its tolerances from the globals it is given.
//
// Intersections, distance extrema, near points and turning points are
// defined in their own source files beside this one.

#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/par_3d.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/root1.h"

class KSV3_cyl_3d;
class KSV3_geometry;
class KSV3_geometry_box;
class KSV3_sph_3d;

class KSV3_cir_3d : public KSV3_par_3d {
public:
    // Frame unset: NaN coordinates, no axes, radius 0.
    KSV3_cir_3d() noexcept = default;
    KSV3_cir_3d(const KSV3_cir_3d&) noexcept = default;
    KSV3_cir_3d& operator=(const KSV3_cir_3d&) noexcept = default;
    ~KSV3_cir_3d() override = default;
    // Centre and normal from the plane; X = orthogonal(N); radius |r|.
    KSV3_cir_3d(KSV3_g3_globals* g, const KSV3_pla_3d& plane, double r);
    // Centre and normal from the line; X = orthogonal(N); radius |r|.
    KSV3_cir_3d(KSV3_g3_globals* g, const KSV3_ray_3d& line, double r);
    // Centre and normal from the line; the given axes as they are.
    KSV3_cir_3d(KSV3_g3_globals* g, const KSV3_ray_3d& line, double r, const KSV3_dir_3d& x_axis,
                const KSV3_dir_3d& y_axis);
    KSV3_cir_3d(KSV3_g3_globals* g, const KSV3_vec_3d& centre, const KSV3_dir_3d& normal, double r);
    // From a solver geometry: its value, direction, x and y axes and radius
    // (1 for a spin surface, whose radius is no circle's).
    explicit KSV3_cir_3d(const KSV3_geometry* geometry);
    // The geometry's value, direction and radius with the given axes.
    KSV3_cir_3d(const KSV3_geometry* geometry, const KSV3_dir_3d& x_axis, const KSV3_dir_3d& y_axis);
    // As above when both axes are given, else the default axes from N.
    KSV3_cir_3d(const KSV3_geometry* geometry, const KSV3_dir_3d* x_axis, const KSV3_dir_3d* y_axis);
    // Centre and normal from the geometry's line moved by offset and turned
    // when reverse; the geometry's axes and radius.
    KSV3_cir_3d(const KSV3_geometry* geometry, bool reverse, const KSV3_vec_3d& offset);

    const KSV3_pos_3d& centre() const noexcept { return m_axis.point(); }
    const KSV3_dir_3d& direction() const noexcept { return *m_axis.dir(); }
    KSV3_ray_3d axis() const noexcept { return m_axis; }
    const KSV3_pla_3d& plane() const noexcept { return m_plane; }
    const KSV3_dir_3d& x_axis() const noexcept { return m_x; }
    const KSV3_dir_3d& y_axis() const noexcept { return m_y; }
    double radius() const noexcept { return m_radius; }
    bool axes_set() const noexcept { return m_axes_set; }
    void set_centre(const KSV3_vec_3d& centre);
    // Moves the centre to the line's point and turns the normal to its
    // direction: set axes turn with it, unset ones are derived from it. The
    // radius is kept.
    void set_axis(KSV3_g3_globals* g, const KSV3_ray_3d& line);
    void set_radius(double r) noexcept { m_radius = r; }

    // Type 2.
    KSV3_geometry_type type() const override;
    const KSV3_geo_3d* centre_geo() const override { return &m_axis; }
    const KSV3_pos_3d* vec() const override { return &m_axis.point(); }
    const KSV3_ray_3d* ray() const override { return &m_axis; }
    const KSV3_cir_3d* cir() const override { return this; }
    const KSV3_par_3d* par() const override { return this; }
    // A circle value is never bound to a solver geometry.
    void set_geometry(KSV3_geometry*) override {}
    const KSV3_pla_3d* pla() const override { return &m_plane; }
    const double* if1() const override { return &m_radius; }
    void set_x_axis(const KSV3_dir_3d& x_axis) override { m_x = x_axis; }
    void set_y_axis(const KSV3_dir_3d& y_axis) override { m_y = y_axis; }
    const KSV3_dir_3d* dir() const override { return m_axis.dir(); }
    // Turns N to the new normal, rotating X and Y with it.
    void set_direction(KSV3_g3_globals* g, const KSV3_dir_3d& normal) override;
    // The circle's plane coincides with the plane.
    bool coincident(KSV3_g3_globals* g, const KSV3_pla_3d& plane, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const override;
    KSV3_vec_3d projected_vec(KSV3_g3_globals* g, const KSV3_vec_3d& v) const override;
    bool turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                       KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool flag,
                       KSV3_nr_data_manager* data) const override;
    bool near_point(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other, const KSV3_geo_3d& other,
                    bool flag) const override;
    using KSV3_geo_3d::near_point;
    // Moves h_this (on this circle) and h_other to the chosen pair of distance
    // extrema with another circle; other values answer with the roles swapped.
    bool minimum_approach(KSV3_g3_globals* g, KSV3_help_point* h_this, KSV3_help_point* h_other,
                          const KSV3_geo_3d& other, bool best, bool parallel) const override;
    // Any output may be null; the discontinuity side is not read.
    void curve_evaluator(KSV3_g3_globals* g, double t, KSV3_vec_3d* p, KSV3_vec_3d* f1, KSV3_vec_3d* f2,
                         KSV3_vec_3d* f3, KSV3_discontinuity_side side) const override;
    // Periodic on [0, 2 pi).
    KSV3_parametric_type parametric_limits(double* lower, double* upper) const override;
    // 2 pi times the floating-point limit.
    double parametric_accuracy() const override;
    // N x (p - O), of length r; false when the help point is off the circle.
    bool curve_tangent(KSV3_g3_globals* g, KSV3_vec_3d* tangent, KSV3_help_point* help) const override;

    // The parameter of v's direction from O, in [0, 2 pi).
    double parameter_point(KSV3_g3_globals* g, const KSV3_vec_3d& v) const;
    // The nearest point of the circle; false when v lies on the axis (then
    // O + r orthogonal(N)).
    bool projected_vec(KSV3_g3_globals* g, KSV3_vec_3d* out, const KSV3_vec_3d& v) const;
    double distance_to_vec(KSV3_g3_globals* g, const KSV3_vec_3d& v) const;
    // The cube O +- (r, r, r).
    void add_to_box(KSV3_geometry_box* box) const;

    bool coincident(KSV3_g3_globals* g, const KSV3_cir_3d& other, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // Equal radii, the normal along the cylinder's axis and the centre on it.
    bool coincident(KSV3_g3_globals* g, const KSV3_cyl_3d& cylinder, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // The axis passes through the sphere's centre and every point of the
    // circle is at the sphere's radius from it.
    bool coincident(KSV3_g3_globals* g, const KSV3_sph_3d& sphere, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // The point is at r from the axis and in the plane.
    bool coincident(KSV3_g3_globals* g, const KSV3_vec_3d& point, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // Never: a circle is not a line.
    bool coincident(KSV3_g3_globals* g, const KSV3_ray_3d& line, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // other is this circle's mirror image in the plane.
    bool symmetric(KSV3_g3_globals* g, const KSV3_cir_3d& other, const KSV3_pla_3d& plane,
                   KSV3_residual* residual) const;
    // The same against the circle of the geometry's value, direction and
    // radius, with default axes.
    bool symmetric(KSV3_g3_globals* g, const KSV3_geometry* other, const KSV3_pla_3d& plane,
                   KSV3_residual* residual) const;
    // The mirrored axis and the radius; the axes are recomputed.
    KSV3_cir_3d mirror(KSV3_g3_globals* g, const KSV3_pla_3d& plane) const;
    bool tangent(KSV3_g3_globals* g, const KSV3_cir_3d& other) const;
    bool tangent(KSV3_g3_globals* g, const KSV3_ray_3d& line, KSV3_residual* residual) const;
    // p is not more than resabs on the side of the chord s->e towards
    // (e - s) x N; true for a chord shorter than resabs.
    bool vec_in_seg(KSV3_g3_globals* g, const KSV3_vec_3d& s, const KSV3_vec_3d& e, const KSV3_vec_3d& p) const;

    // Intersections, for a line or circle in this circle's plane (not
    // checked): -1 none (the circle point nearest the line still written),
    // 0 tangent or one point chosen, 1 two points.
    int intersect_coplanar_ray(KSV3_g3_globals* g, KSV3_vec_3d* p1, KSV3_vec_3d* p2, const KSV3_ray_3d& line,
                               KSV3_current_accuracy accuracy) const;
    // The point on the guide's side along the line.
    int intersect_coplanar_ray(KSV3_g3_globals* g, KSV3_vec_3d* p, const KSV3_ray_3d& line,
                               KSV3_current_accuracy accuracy) const;
    // As the coplanar line forms on the line where the planes meet; 2 when
    // the circle lies in the plane, -1 for a parallel plane apart.
    int intersect_pla(KSV3_g3_globals* g, KSV3_vec_3d* p1, KSV3_vec_3d* p2, const KSV3_pla_3d& plane,
                      KSV3_current_accuracy accuracy) const;
    int intersect_pla(KSV3_g3_globals* g, KSV3_vec_3d* p, const KSV3_pla_3d& plane,
                      KSV3_current_accuracy accuracy) const;
    // -1 none, 0 a point written.
    int intersect_ray(KSV3_g3_globals* g, KSV3_vec_3d* p, const KSV3_ray_3d& line,
                      KSV3_current_accuracy accuracy) const;
    // -1 none, 0 a point written (the one nearer the guide), 1 coincident.
    int intersect_cir(KSV3_g3_globals* g, KSV3_vec_3d* p, const KSV3_cir_3d& other,
                      KSV3_current_accuracy accuracy) const;
    // The root, when given, picks the point; else the guide does.
    int intersect_coplanar_cir(KSV3_g3_globals* g, KSV3_vec_3d* p, const KSV3_cir_3d& other, const KSV3_root1* root,
                               KSV3_current_accuracy accuracy) const;
    // The root that intersect_coplanar_cir needs to give p.
    KSV3_root1 intersect_coplanar_cir_root(KSV3_g3_globals* g, const KSV3_vec_3d& p, const KSV3_cir_3d& other) const;

    // The ends of the nearest pair with a line; false when the pair is not
    // isolated (the line along the axis, or across it).
    bool nearest_vec_to_ray(KSV3_g3_globals* g, KSV3_vec_3d* on_circle, KSV3_vec_3d* on_line, const KSV3_ray_3d& line,
                            KSV3_current_accuracy accuracy) const;
    // The distance between the ends of that pair.
    double distance_to_ray(KSV3_g3_globals* g, const KSV3_ray_3d& line) const;

    // Stationary-distance pairs with another circle: a[i] on this circle,
    // b[i] on the other, flags 1 where a point is only a representative of
    // a whole circle of equal partners. Arrays of 8; returns the count,
    // ordered by distance.
    int extrema_cir(KSV3_g3_globals* g, KSV3_vec_3d a[8], KSV3_vec_3d b[8], int fa[8], int fb[8],
                    const KSV3_cir_3d& other) const;
    // The same with a line (the line's own pairs, at most 4): a[i] on this
    // circle, b[i] on the line.
    int extrema_ray(KSV3_g3_globals* g, KSV3_vec_3d* a, KSV3_vec_3d* b, int* fa, int* fb,
                    const KSV3_ray_3d& line) const;

private:
    // Rebuilds X and Y from N: X = orthogonal(N), Y = unit(N x X).
    void set_default_axes(KSV3_g3_globals* g);
    // The foot of O on the line, its distance from O, and the tangency and
    // miss cases shared by both coplanar line forms. Returns -1 or 0 when
    // decided, else 1 with the half chord in h.
    int coplanar_ray_foot(KSV3_g3_globals* g, KSV3_vec_3d* foot, double* h, KSV3_vec_3d* nearest,
                          const KSV3_ray_3d& line, KSV3_current_accuracy accuracy) const;

    // The near-point constructions for a line and for another circle.
    bool near_line(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_line_point,
                   const KSV3_ray_3d& line) const;
    bool near_circle(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other, const KSV3_cir_3d& other,
                     bool flag) const;
    // Circles in general position: the minimum approach from help points at
    // parameter 0, else the nearest pair of the other circle's turning points.
    bool near_circle_from_help_points(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other,
                                      const KSV3_cir_3d& other, bool flag) const;

    KSV3_ray_3d m_axis;      // O and N
    KSV3_pla_3d m_plane;     // the circle's plane, the same O and N
    KSV3_dir_3d m_x;         // X, perpendicular to N
    KSV3_dir_3d m_y;         // Y = N x X
    bool m_axes_set = false; // X and Y are set
    double m_radius = 0.0;   // r, never negative from a constructor
};
