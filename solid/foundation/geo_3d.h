#pragma once
// KSV3_geo_3d: the abstract base of the solver's geometry values. Its
// virtual operations let any code ask a value for its type, view it as a
// particular kind and evaluate it without knowing the kind. Each kind
// answers its own view with itself and may answer further views that fit it;
// the base answers null, false or nothing.

#include "solid/foundation/vec_3d.h"

#include <cstdint>

class KSV3_cir_3d;
class KSV3_con_3d;
class KSV3_cpt_3d;
class KSV3_current_accuracy;
class KSV3_cyl_3d;
class KSV3_dir_3d;
class KSV3_ell_3d;
class KSV3_g3_globals;
class KSV3_geometry;
class KSV3_geometry_box;
class KSV3_help_point;
class KSV3_lpt_3d;
class KSV3_nr_data_manager;
class KSV3_nr_info;
class KSV3_par_3d;
class KSV3_parameters;
class KSV3_pla_3d;
class KSV3_pos_3d;
class KSV3_ppl_3d;
class KSV3_pts_3d;
class KSV3_ray_3d;
class KSV3_residual;
class KSV3_rlt_3d;
class KSV3_set_3d;
class KSV3_sph_3d;
class KSV3_spl_3d;
class KSV3_spn_3d;
class KSV3_sps_3d;
class KSV3_ssf_3d;
class KSV3_sur_3d;
class KSV3_swp_3d;
class KSV3_sws_3d;
class KSV3_tor_3d;

// The internal geometry types; the geometry subsystems name them.
enum KSV3_geometry_type : std::int32_t;
// Which side of a discontinuity an evaluation takes.
enum KSV3_discontinuity_side : int;

// Whether a curve's parameter range wraps round.
enum KSV3_parametric_type : int { KSV3_PARAMETRIC_PERIODIC = 0, KSV3_PARAMETRIC_BOUNDED = 1 };

class KSV3_geo_3d {
public:
    KSV3_geo_3d() noexcept = default;
    // Values are copied by their kinds; the base has nothing to copy.
    KSV3_geo_3d(const KSV3_geo_3d&) noexcept {}
    KSV3_geo_3d& operator=(const KSV3_geo_3d&) noexcept { return *this; }

    // The fraction of step after which t reaches the next discontinuity,
    // writing its index; 2.0 when the step reaches none.
    virtual double parametric_step_factor(double t, double step, KSV3_discontinuity_side side, int* index) const;
    virtual ~KSV3_geo_3d() = default;
    // 32, no type, for the base.
    virtual KSV3_geometry_type type() const;
    virtual const KSV3_geo_3d* centre_geo() const { return this; }
    virtual const KSV3_geo_3d* rigid_geo() const { return this; }
    virtual const KSV3_pos_3d* vec() const { return nullptr; }
    virtual const KSV3_ray_3d* ray() const { return nullptr; }
    virtual const KSV3_cir_3d* cir() const { return nullptr; }
    virtual const KSV3_ppl_3d* ppl() const { return nullptr; }
    virtual const KSV3_pla_3d* pla() const { return nullptr; }
    virtual const KSV3_cyl_3d* cyl() const { return nullptr; }
    virtual const KSV3_sph_3d* sph() const { return nullptr; }
    virtual const KSV3_swp_3d* swp() const { return nullptr; }
    virtual const KSV3_spn_3d* spn() const { return nullptr; }
    virtual const KSV3_par_3d* par() const { return nullptr; }
    virtual const KSV3_spl_3d* spl() const { return nullptr; }
    virtual const KSV3_sur_3d* sur() const { return nullptr; }
    virtual const KSV3_con_3d* con() const { return nullptr; }
    virtual const KSV3_tor_3d* tor() const { return nullptr; }
    virtual const KSV3_ell_3d* ell() const { return nullptr; }
    virtual const KSV3_ssf_3d* ssf() const { return nullptr; }
    virtual const KSV3_set_3d* set() const { return nullptr; }
    virtual const KSV3_rlt_3d* rlt() const { return nullptr; }
    virtual const KSV3_lpt_3d* lpt() const { return nullptr; }
    virtual const KSV3_cpt_3d* cpt() const { return nullptr; }
    virtual const KSV3_sps_3d* sps() const { return nullptr; }
    virtual const KSV3_sws_3d* sws() const { return nullptr; }
    virtual const KSV3_pts_3d* pts() const { return nullptr; }
    // The second direction of kinds that have one.
    virtual const KSV3_dir_3d* dir2() const { return nullptr; }
    // The internal freedom values (radii and the like) of kinds that have them.
    virtual const double* if1() const { return nullptr; }
    virtual const double* if2() const { return nullptr; }
    virtual void set_x_axis(const KSV3_dir_3d&) {}
    virtual void set_y_axis(const KSV3_dir_3d&) {}
    // The solver geometry the value belongs to.
    virtual KSV3_geometry* geometry() const { return nullptr; }
    // Grows the box over the value by a few representative points; the base
    // adds those of its solver geometry, if it has one.
    virtual void add_to_box(KSV3_geometry_box* box) const;
    virtual bool coincident(KSV3_g3_globals* globals, const KSV3_pla_3d& plane, KSV3_current_accuracy accuracy,
                            KSV3_residual* residual) const;
    virtual bool measured_distance(KSV3_g3_globals*, const KSV3_geo_3d&, double*) const { return false; }
    // The surface normal at the help point's (u, v).
    virtual bool surface_normal_vector(KSV3_g3_globals* globals, KSV3_help_point* help,
                                       KSV3_vec_3d* normal_vector) const;
    // Its direction; false when the normal is of no length.
    virtual bool surface_normal(KSV3_g3_globals* globals, KSV3_help_point* help, KSV3_dir_3d* direction) const;
    virtual bool surface_normal_uv_vector(KSV3_g3_globals*, double, double, KSV3_vec_3d*) const { return false; }
    virtual bool surface_normal_uv(KSV3_g3_globals* globals, double u, double v, KSV3_dir_3d* direction) const;
    virtual const KSV3_dir_3d* dir() const { return nullptr; }
    virtual void set_direction(KSV3_g3_globals*, const KSV3_dir_3d&) {}
    // The nearest point of the value to a vector; the zero vector in the base.
    virtual KSV3_vec_3d projected_vec(KSV3_g3_globals* globals, const KSV3_vec_3d& vector) const;
    // The turning point of the distance to other: each kind supplies it.
    virtual bool turning_point(KSV3_g3_globals* globals, KSV3_help_point* h1, const KSV3_geo_3d& other,
                               KSV3_help_point* h2, KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info,
                               bool flag, KSV3_nr_data_manager* data) const = 0;
    // The nearest points of this value and other: each kind supplies it.
    virtual bool near_point(KSV3_g3_globals* globals, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other,
                            const KSV3_geo_3d& other, bool flag) const = 0;
    // The same, written into help points.
    virtual bool near_point(KSV3_g3_globals* globals, KSV3_help_point* help_this, KSV3_help_point* help_other,
                            const KSV3_geo_3d& other, bool flag) const;
    virtual bool minimum_approach(KSV3_g3_globals*, KSV3_help_point*, KSV3_help_point*, const KSV3_geo_3d&, bool,
                                  bool) const
    {
        return false;
    }
    virtual void curve_evaluator(KSV3_g3_globals*, double, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*,
                                 KSV3_discontinuity_side) const
    {
    }
    virtual void uv_evaluator(KSV3_g3_globals*, double, double, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*,
                              KSV3_vec_3d*, KSV3_vec_3d*, KSV3_discontinuity_side, KSV3_discontinuity_side) const
    {
    }
    // The parameter range; the base writes nothing and answers periodic.
    virtual KSV3_parametric_type parametric_limits(double*, double*) const { return KSV3_PARAMETRIC_PERIODIC; }
    // The parameter tolerance; ten machine epsilons in the base.
    virtual double parametric_accuracy() const;
    virtual bool parasurf_derivatives(KSV3_g3_globals*, KSV3_parameters*, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*,
                                      KSV3_dir_3d*, KSV3_dir_3d*) const
    {
        return false;
    }
    // The tangent direction at the help point; the answer of curve_tangent.
    virtual bool curve_tangent_dir(KSV3_g3_globals* globals, KSV3_dir_3d* direction, KSV3_help_point* help) const;
    virtual bool curve_tangent(KSV3_g3_globals*, KSV3_vec_3d*, KSV3_help_point*) const { return false; }
    // A direction orthogonal to a sweep; z_dir in the base.
    virtual KSV3_dir_3d sweep_orthogonal_direction(KSV3_g3_globals* globals) const;
    // The pairs of points at which the distance to other is stationary:
    // first[i] on this value, last[i] on other, with per-pair flags in p[i]
    // and q[i] (arrays of 8; 16 for a cylinder and a torus). Answers the number of pairs; 0, writing
    // nothing, for a pair of kinds without a closed form.
    virtual int extrema(KSV3_g3_globals* globals, KSV3_vec_3d* first, KSV3_vec_3d* last, int* p, int* q,
                        const KSV3_geo_3d& other) const;
};
