#pragma once
// KSV3_ell_3d: the ellipse value, a parametric curve evaluated in closed
// form: P(t) = O + a cos t X + b sin t Y on a positioned frame (centre O,
// normal N, major axis X, minor axis Y = N x X), periodic on [0, 2 pi). No
// ordering of the radii a and b is enforced.

#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/par_3d.h"
#include "solid/geometry/ppl_3d.h"

#include <limits>

class KSV3_curve_length_info;
class KSV3_residual;
class KSV3_rotation_3d;

class KSV3_ell_3d : public KSV3_par_3d {
public:
    // No solver geometry; the radii are left unset.
    KSV3_ell_3d() noexcept = default;
    // Bound to an ellipse geometry: frame and radii read from it.
    explicit KSV3_ell_3d(KSV3_geometry* geometry);
    // Centre and normal from the axis line or plane; not bound.
    KSV3_ell_3d(KSV3_g3_globals* g, const KSV3_ray_3d& axis, const KSV3_dir_3d& major_axis, double a, double b);
    KSV3_ell_3d(KSV3_g3_globals* g, const KSV3_pla_3d& axis, const KSV3_dir_3d& major_axis, double a, double b);
    KSV3_ell_3d(const KSV3_ell_3d& other) noexcept = default;
    KSV3_ell_3d& operator=(const KSV3_ell_3d& other) noexcept = default;
    ~KSV3_ell_3d() override = default;

    KSV3_vec_3d centre() const { return m_frame.centre(); }
    KSV3_vec_3d ellipse_centre() const { return m_frame.centre(); }
    KSV3_dir_3d direction() const { return m_frame.direction(); }
    KSV3_dir_3d major_axis_dir() const { return m_frame.x_axis(); }
    KSV3_dir_3d minor_axis_dir() const { return m_frame.y_axis(); }
    KSV3_pla_3d plane() const { return *m_frame.pla(); }
    double major_radius() const noexcept { return m_a; }
    double minor_radius() const noexcept { return m_b; }
    void set_centre(const KSV3_vec_3d& centre) noexcept { m_frame.set_centre(centre); }
    void rotate_axes(KSV3_g3_globals* g, const KSV3_rotation_3d& r) { m_frame.rotate(g, r); }
    // Turns the frame so that X becomes d: about N when d lies in the plane,
    // otherwise the normal turns with it.
    void set_major_axis(KSV3_g3_globals* g, const KSV3_dir_3d& d);

    // 3, the ellipse.
    KSV3_geometry_type type() const override;
    const KSV3_geo_3d* centre_geo() const override { return m_frame.ray(); }
    const KSV3_pos_3d* vec() const override { return m_frame.vec(); }
    const KSV3_ray_3d* ray() const override { return m_frame.ray(); }
    const KSV3_pla_3d* pla() const override { return m_frame.pla(); }
    const KSV3_ell_3d* ell() const override { return this; }
    const KSV3_dir_3d* dir2() const override { return m_frame.dir2(); }
    const double* if1() const override { return &m_a; }
    const double* if2() const override { return &m_b; }
    const KSV3_dir_3d* dir() const override { return m_frame.dir(); }
    void set_direction(KSV3_g3_globals* g, const KSV3_dir_3d& d) override { m_frame.set_direction(g, d); }
    // The ellipse's plane coincides with the plane.
    bool coincident(KSV3_g3_globals* g, const KSV3_pla_3d& plane, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const override;
    // The same radii, parallel major axes (either sense), coincident axis
    // lines and planes. With a residual every test runs and reports.
    bool coincident(KSV3_g3_globals* g, const KSV3_ell_3d& other, KSV3_residual* residual) const;
    // other is this ellipse's mirror image in the plane: the same radii,
    // symmetric axis lines, planes and major axes.
    bool symmetric(KSV3_g3_globals* g, const KSV3_ell_3d& other, const KSV3_pla_3d& mirror_plane,
                   KSV3_residual* residual) const;
    bool symmetric(KSV3_g3_globals* g, KSV3_geometry* other, const KSV3_pla_3d& mirror_plane,
                   KSV3_residual* residual) const;
    // The image in the plane, not bound; Y is rebuilt as N' x X'.
    KSV3_ell_3d mirror(KSV3_g3_globals* g, const KSV3_pla_3d& plane) const;
    // Closed form at t brought into [0, 2 pi); the side is not read.
    void curve_evaluator(KSV3_g3_globals* g, double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                         KSV3_vec_3d* third, KSV3_discontinuity_side side) const override;
    // 0 and 2 pi, periodic.
    KSV3_parametric_type parametric_limits(double* lower, double* upper) const override;
    // The derivatives of the arc length from t1 to t2 with respect to a and
    // b (negated for t1 > t2), by adaptive Gauss-Legendre integration; the
    // value must be bound to its solver geometry.
    bool curve_length_radial_derivatives(double t1, double t2, double* dl_da, double* dl_db,
                                         KSV3_curve_length_info* info) const;
    // The point lies on the ellipse: its distance to the foot of the
    // perpendicular from it.
    bool coincident(KSV3_g3_globals* g, const KSV3_vec_3d& position, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // The parameter of the foot of the perpendicular from v, searched from
    // its rough parameter; written whether or not the search succeeds.
    bool parameter_point(KSV3_g3_globals* g, const KSV3_vec_3d& v, double* t) const;
    // The foot of the perpendicular from v; for equal radii the circle's
    // nearest point.
    KSV3_vec_3d projected_vec(KSV3_g3_globals* g, const KSV3_vec_3d& v) const override;
    // An ellipse has no discontinuities.
    bool discontinuity_at_parameter(double, int*) const override { return false; }

protected:
    // Moves help (on this ellipse) to the foot of the perpendicular from v,
    // by the turning-point search from v's rough parameter.
    bool projected_help_point(KSV3_g3_globals* g, const KSV3_vec_3d& v, KSV3_help_point* help) const;
    // The angle of v's projection into the plane, scaled by the radii; 0 at the centre.
    double rough_parameter_of_point(KSV3_g3_globals* g, const KSV3_vec_3d& v) const;

private:
    KSV3_ppl_3d m_frame;
    double m_a = std::numeric_limits<double>::quiet_NaN(); // along X; unset by default
    double m_b = std::numeric_limits<double>::quiet_NaN(); // along Y
};
