#pragma once
// KSV3_tor_3d: the torus value, a spine circle (centre O, axis N, in-plane
// X and Y, major radius R) and a tube radius r. With rho(v) = X cos v +
// Y sin v the surface is P(u, v) = O + (R + r cos u) rho(v) - r sin u N,
// periodic in both parameters: v runs round the axis, u round the tube
// (u = 0 the outer equator, u = pi the inner one, u = pi/2 towards -N).
// The parametrisation is closed-form, so the torus evaluates itself instead
// of asking its solver geometry. When R <= r the tube crosses the axis; the
// points with R + r cos u < 0 form the lemon part, where the outward normal
// turns over.

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/sur_3d.h"

class KSV3_cyl_3d;
class KSV3_help_point;
class KSV3_rotation_3d;

// Where a point lies on the tube, for coincidence placements.
enum KSV3_torus_coi_point_case : int {
    KSV3_TORUS_COI_LEMON = 0, // on the lemon part of a self-crossing torus
    KSV3_TORUS_COI_INNER = 1, // on the half of the tube facing the axis
    KSV3_TORUS_COI_OUTER = 2, // on the outer half
};

class KSV3_tor_3d : public KSV3_sur_3d {
public:
    // No solver geometry; the minor radius is 0 until assigned.
    KSV3_tor_3d() noexcept = default;
    KSV3_tor_3d(const KSV3_tor_3d& other) noexcept;
    KSV3_tor_3d& operator=(const KSV3_tor_3d& other) noexcept;
    // No solver geometry; the minor radius is |r|.
    KSV3_tor_3d(const KSV3_cir_3d& spine, double r) noexcept;
    // On the solver geometry: the spine is its circle with its own axes, or
    // with the given ones; the tube radius is its minor radius.
    explicit KSV3_tor_3d(KSV3_geometry* geometry);
    KSV3_tor_3d(KSV3_geometry* geometry, const KSV3_dir_3d& x_axis, const KSV3_dir_3d& y_axis);
    ~KSV3_tor_3d() override = default;

    const KSV3_cir_3d& spine() const noexcept { return m_spine; }
    const KSV3_pos_3d& centre() const noexcept { return m_spine.centre(); }
    const KSV3_dir_3d& direction() const noexcept { return m_spine.direction(); }
    const KSV3_dir_3d& x_axis() const noexcept { return m_spine.x_axis(); }
    const KSV3_dir_3d& y_axis() const noexcept { return m_spine.y_axis(); }
    double major_radius() const noexcept { return m_spine.radius(); }
    double minor_radius() const noexcept { return m_minor_radius; }
    void set_centre(const KSV3_vec_3d& centre) { m_spine.set_centre(centre); }
    // Turns N, X and Y about the centre, which stays.
    void rotate(KSV3_g3_globals* g, const KSV3_rotation_3d& rotation);

    // Type 7.
    KSV3_geometry_type type() const override;
    const KSV3_geo_3d* centre_geo() const override { return m_spine.ray(); }
    const KSV3_geo_3d* rigid_geo() const override { return &m_spine; }
    const KSV3_pos_3d* vec() const override { return m_spine.vec(); }
    const KSV3_ray_3d* ray() const override { return m_spine.ray(); }
    const KSV3_cir_3d* cir() const override { return &m_spine; }
    const KSV3_pla_3d* pla() const override { return m_spine.pla(); }
    const KSV3_tor_3d* tor() const override { return this; }
    const double* if1() const override { return m_spine.if1(); }
    const double* if2() const override { return &m_minor_radius; }
    void set_x_axis(const KSV3_dir_3d& x_axis) override { m_spine.set_x_axis(x_axis); }
    void set_y_axis(const KSV3_dir_3d& y_axis) override { m_spine.set_y_axis(y_axis); }
    const KSV3_dir_3d* dir() const override { return m_spine.dir(); }
    void set_direction(KSV3_g3_globals* g, const KSV3_dir_3d& normal) override { m_spine.set_direction(g, normal); }
    // A torus never lies in a plane.
    bool coincident(KSV3_g3_globals*, const KSV3_pla_3d&, KSV3_current_accuracy, KSV3_residual*) const override
    {
        return false;
    }
    // The outward unit normal, turned over on the lemon part; always true.
    bool surface_normal_uv_vector(KSV3_g3_globals* g, double u, double v, KSV3_vec_3d* normal) const override;
    bool surface_normal_uv(KSV3_g3_globals* g, double u, double v, KSV3_dir_3d* normal) const override;
    // The pair at which the distance to other is stationary, from H's (u, v)
    // and K's parameters: closed forms where other shares the axis or the
    // spine, else the general surface search.
    bool turning_point(KSV3_g3_globals* g, KSV3_help_point* h, const KSV3_geo_3d& other, KSV3_help_point* k,
                       KSV3_help_point* h_out, KSV3_help_point* k_out, KSV3_nr_info* info, bool flag,
                       KSV3_nr_data_manager* manager) const override;
    // The nearest points; false when they are not isolated (p and q are one
    // representative pair) or, for a search from seeds, when none succeeded.
    bool near_point(KSV3_g3_globals* g, KSV3_vec_3d* p, KSV3_vec_3d* q, const KSV3_geo_3d& other,
                    bool flag) const override;
    bool near_point(KSV3_g3_globals* g, KSV3_help_point* h, KSV3_help_point* k, const KSV3_geo_3d& other,
                    bool flag) const override;
    // Stationary-distance pairs with a line (room for 8), ordered by distance:
    // two tube points across each extremum of the line with the spine; flags
    // of 1 where a point only represents a whole curve of equal partners.
    int extrema_ray(KSV3_g3_globals* g, KSV3_vec_3d* on_torus, KSV3_vec_3d* on_line, int* torus_flags, int* line_flags,
                    const KSV3_ray_3d& line) const;
    // The same with a cylinder (room for 16): the cylinder's own extrema with
    // this torus, the ends exchanged.
    int extrema_cyl(KSV3_g3_globals* g, KSV3_vec_3d* on_torus, KSV3_vec_3d* on_cylinder, int* torus_flags,
                    int* cylinder_flags, const KSV3_cyl_3d& cylinder) const;
    // The nearest of the turning points searched from a grid of starts over
    // the tube (and over other's tube when other is a torus); false, with
    // P(0, 0) and its projection on other, when no search succeeds.
    bool find_near_point_from_seeds(KSV3_g3_globals* g, KSV3_vec_3d* p, KSV3_vec_3d* q, const KSV3_geo_3d& other) const;
    // The surface point at the parameters of p.
    KSV3_vec_3d projected_vec(KSV3_g3_globals* g, const KSV3_vec_3d& p) const override;
    // Every output may be null; the sides are not read.
    void uv_evaluator(KSV3_g3_globals* g, double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv,
                      KSV3_vec_3d* puu, KSV3_vec_3d* puv, KSV3_vec_3d* pvv, KSV3_discontinuity_side u_side,
                      KSV3_discontinuity_side v_side) const override;
    // The unit frame and its derivatives in closed form; always true.
    bool parasurf_derivatives(KSV3_g3_globals* g, const KSV3_parameters& parameters, KSV3_dir_3d* tu, KSV3_vec_3d* tu_u,
                              KSV3_vec_3d* tu_v, KSV3_dir_3d* tv, KSV3_vec_3d* tv_u, KSV3_vec_3d* tv_v, KSV3_dir_3d* n,
                              KSV3_vec_3d* n_u, KSV3_vec_3d* n_v) const override;
    using KSV3_sur_3d::parasurf_derivatives;
    bool curve_tangent(KSV3_g3_globals* g, KSV3_vec_3d* tangent, KSV3_help_point* help) const override
    {
        return m_spine.curve_tangent(g, tangent, help);
    }
    // The cube O +- (R + r).
    void add_to_box(KSV3_geometry_box* box) const override;
    // Both parameters periodic on [0, 2 pi].
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) const override;

    // The angle of w round the axis from X, in [0, 2 pi).
    double angle_of_dir(const KSV3_vec_3d& w) const;
    // u lies on the lemon part; never for a ring torus (R > r).
    bool on_lemon(double u) const;
    KSV3_torus_coi_point_case coi_point_case(KSV3_g3_globals* g, const KSV3_vec_3d& p) const;
    // The parameters of the surface point nearest p; for a self-crossing
    // torus the nearer of the two tube circles in p's half-plane decides.
    // Either output may be null; always true.
    bool parameters_of_point(KSV3_g3_globals* g, const KSV3_vec_3d& p, double* u, double* v) const;
    // The parameter of p on the circle, with the globals of the solver
    // geometry (the torus must have one).
    double u_parameter(const KSV3_vec_3d& p, const KSV3_cir_3d& circle) const;
    // The tube circle at v: its circle parameter is the torus u.
    KSV3_cir_3d v_parameter_circle(KSV3_g3_globals* g, double v) const;
    // The angle round the axis of a point, line, cylinder, sphere or plane,
    // the half-turn ambiguity of an axis line settled towards v_reference;
    // NaN for a line skew to the axis or another type.
    double v_parameter_of_geo(KSV3_g3_globals* g, const KSV3_geo_3d& other, double v_reference) const;
    // dP/dR and dP/dr at the set's (u, v).
    void radii_derivatives(const KSV3_parameters& parameters, KSV3_vec_3d* d_major, KSV3_vec_3d* d_minor) const;

    bool coincident(KSV3_g3_globals* g, const KSV3_tor_3d& other, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // The circle shares the axis and one of its points is on the torus.
    bool coincident(KSV3_g3_globals* g, const KSV3_cir_3d& circle, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    bool coincident(KSV3_g3_globals* g, const KSV3_vec_3d& point, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // The circle is a tube circle: radius r, centre on the spine, axis
    // across the radial direction.
    bool coincident_around_spine(KSV3_g3_globals* g, const KSV3_cir_3d& circle, KSV3_residual* residual) const;
    bool tangent_to_spine(KSV3_g3_globals* g, const KSV3_ray_3d& line, KSV3_residual* residual) const
    {
        return m_spine.tangent(g, line, residual);
    }
    // A plane parallel to the equator cuts the torus in circles of radii
    // |R + s| and |R - s|, s = sqrt(r^2 - h^2): 0 when it misses the tube
    // (outputs unwritten), 1 when it is about tangent, else 2.
    int intersect_parallel_plane(KSV3_g3_globals* g, const KSV3_pla_3d& plane, double* radius1, double* radius2,
                                 KSV3_current_accuracy accuracy) const;
    // The help point lies on the circle's side of the axis.
    bool help_point_same_side_as_circle(KSV3_g3_globals* g, const KSV3_help_point& help,
                                        const KSV3_cir_3d& circle) const;
    bool symmetric(KSV3_g3_globals* g, const KSV3_tor_3d& other, const KSV3_pla_3d& plane,
                   KSV3_residual* residual) const;
    // The tube radii agree and the spine is symmetric with the geometry's circle.
    bool symmetric(KSV3_g3_globals* g, const KSV3_geometry* other, const KSV3_pla_3d& plane,
                   KSV3_residual* residual) const;
    // A new torus, owned by the caller: the spine's mirror image in the plane,
    // the same tube, no solver geometry.
    KSV3_tor_3d* mirror(KSV3_g3_globals* g, const KSV3_pla_3d& plane) const;
    // The torus as a surface of revolution: the tube circle in the half-plane
    // of p = orthogonal(N), at t its torus point (t, angle of p); the position
    // and the first and second derivatives in t, each when given.
    void spin_surface_evaluator(KSV3_g3_globals* g, double t, KSV3_vec_3d* position, KSV3_vec_3d* first,
                                KSV3_vec_3d* second, KSV3_discontinuity_side side) const;

private:
    KSV3_vec_3d point_at(KSV3_g3_globals* g, double u, double v) const;
    // The line is the torus axis.
    bool shares_axis(KSV3_g3_globals* g, const KSV3_ray_3d& line) const;
    bool torus_turning_point(KSV3_g3_globals* g, KSV3_help_point* h, const KSV3_tor_3d& other, KSV3_help_point* k,
                             KSV3_help_point* h_out, KSV3_help_point* k_out, KSV3_nr_info* info, bool flag,
                             KSV3_nr_data_manager* manager) const;
    // The tube circle through the spine point S nearest p, with radial
    // direction e, and minus its parameter of p as u.
    KSV3_cir_3d tube_circle(KSV3_g3_globals* g, const KSV3_vec_3d& spine_point, const KSV3_dir_3d& radial) const;
    void tube_parameters(KSV3_g3_globals* g, const KSV3_vec_3d& p, bool perpendicular, double* u, double* v) const;

    KSV3_cir_3d m_spine;
    double m_minor_radius = 0.0;
};
