#include "solid/geometry/analytic_geom.h"

#include "solid/geometry/base_frustum.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/journal/call_back_enums.h"
#include "solid/freedom/temp_apply_transforms.h"

#include <cmath>
#include <numbers>

namespace {

// The previous value is read as the normal solve sees it, with cache checks
// off so that reading it cannot refill the cache.
class previous_value_scope {
public:
    explicit previous_value_scope(KSV3_g3_globals* g)
        : m_partition(g->g3_partition_globals()), m_saved(m_partition->cache_check_allowed()),
          m_status(g, KSV3_AT_STATUS_1)
    {
        m_partition->set_cache_check_allowed(false);
    }
    previous_value_scope(const previous_value_scope&) = delete;
    previous_value_scope& operator=(const previous_value_scope&) = delete;
    ~previous_value_scope() { m_partition->set_cache_check_allowed(m_saved); }

private:
    KSV3_g3_partition_globals* m_partition;
    bool m_saved;
    KSV3_temp_apply_transforms m_status;
};

// Change tests against the partition's linear accuracy and exact alignment.
struct change_test {
    KSV3_g3_globals* g;
    bool points(const KSV3_vec_3d& a, const KSV3_vec_3d& b) const
    {
        return distance_to_vec(a, b) > g->linear_accuracy();
    }
    bool sizes(double a, double b) const { return std::fabs(a - b) > g->linear_accuracy(); }
    bool directions(const KSV3_dir_3d& a, const KSV3_dir_3d& b) const
    {
        return !a.aligned(g, b, true, KSV3_current_accuracy(), nullptr);
    }
};

KSV3_parametric_type full_turn(double* lower, double* upper)
{
    *lower = 0.0;
    *upper = 2.0 * std::numbers::pi;
    return KSV3_PARAMETRIC_PERIODIC;
}

} // namespace

std::unique_ptr<KSV3_discontinuity_data> no_discontinuities(KSV3_geometry* geometry)
{
    constexpr double turn = 2.0 * std::numbers::pi;
    return std::make_unique<KSV3_discontinuity_data>(geometry, KSV3_PARAMETRIC_PERIODIC, 0, nullptr, turn, 0.0,
                                                     turn * KSV3_float_limit);
}

// ---- point -----------------------------------------------------------------

bool KSV3_point_geom::update_cache(bool report_change, bool)
{
    KSV3_geometry* g = geometry();
    KSV3_vec_3d before(0);
    if (report_change) {
        const previous_value_scope scope(g->globals());
        before = g->point_value();
    }
    g->frustum()->point_data(&m_point, external());
    return report_change && change_test{g->globals()}.points(before, m_point);
}
void KSV3_point_geom::apply_transform_internal()
{
    m_point = point_value();
}
KSV3_vec_3d KSV3_point_geom::point_value() const
{
    return m_point;
}

// ---- line ------------------------------------------------------------------

bool KSV3_line_geom::update_cache(bool report_change, bool)
{
    KSV3_geometry* g = geometry();
    KSV3_ray_3d before;
    if (report_change) {
        const previous_value_scope scope(g->globals());
        before = KSV3_ray_3d(g->line_base_point(), g->line_direction());
    }
    g->frustum()->line_data(&m_line, external());
    if (!report_change)
        return false;
    const change_test changed{g->globals()};
    return changed.points(before.point(), m_line.point()) || changed.directions(*before.dir(), g->direction());
}
void KSV3_line_geom::apply_transform_internal()
{
    m_line = KSV3_ray_3d(line_base_point(), line_direction());
}
KSV3_vec_3d KSV3_line_geom::line_base_point() const
{
    return m_line.point();
}
KSV3_dir_3d KSV3_line_geom::line_direction() const
{
    return *m_line.dir();
}

// ---- plane -----------------------------------------------------------------

bool KSV3_plane_geom::update_cache(bool report_change, bool)
{
    KSV3_geometry* g = geometry();
    KSV3_pla_3d before;
    if (report_change) {
        const previous_value_scope scope(g->globals());
        before = KSV3_pla_3d(g->plane_base_point(), g->plane_normal());
    }
    g->frustum()->plane_data(&m_plane, external());
    if (!report_change)
        return false;
    const change_test changed{g->globals()};
    return changed.points(before.point(), g->value()) || changed.directions(*before.dir(), g->direction());
}
KSV3_vec_3d KSV3_plane_geom::plane_base_point() const
{
    return m_plane.point();
}
KSV3_dir_3d KSV3_plane_geom::plane_normal() const
{
    return *m_plane.dir();
}

// ---- circle ----------------------------------------------------------------

bool KSV3_circle_geom::update_cache(bool report_change, bool)
{
    KSV3_geometry* g = geometry();
    KSV3_g3_globals* globals = g->globals();
    KSV3_cir_3d before;
    if (report_change && !m_axes.needs_initialising()) {
        const previous_value_scope scope(globals);
        before = KSV3_cir_3d(globals, g->circle_centre(), g->circle_axis(), g->circle_radius());
    }
    g->frustum()->circle_data(&m_circle, external());
    m_axes.update_cache();
    if (!report_change)
        return false;
    const change_test changed{globals};
    return changed.points(before.centre(), m_circle.centre()) ||
           changed.directions(before.direction(), g->direction()) || changed.sizes(before.radius(), g->radius());
}
void KSV3_circle_geom::apply_transform_to_axes()
{
    m_axes.apply_transform();
}
KSV3_vec_3d KSV3_circle_geom::circle_centre() const
{
    return m_circle.centre();
}
KSV3_dir_3d KSV3_circle_geom::circle_axis() const
{
    return m_circle.direction();
}
double KSV3_circle_geom::circle_radius() const
{
    return m_circle.radius();
}
KSV3_dir_3d KSV3_circle_geom::x_axis() const
{
    return m_axes.x_axis();
}
KSV3_dir_3d KSV3_circle_geom::y_axis() const
{
    return m_axes.y_axis();
}
KSV3_parametric_type KSV3_circle_geom::parametric_curve_limits(double* lower, double* upper)
{
    return full_turn(lower, upper);
}
bool KSV3_circle_geom::periodic() const
{
    return true;
}

// ---- cylinder --------------------------------------------------------------

bool KSV3_cylinder_geom::update_cache(bool report_change, bool)
{
    KSV3_geometry* g = geometry();
    KSV3_cyl_3d before;
    if (report_change) {
        const previous_value_scope scope(g->globals());
        before = KSV3_cyl_3d(KSV3_ray_3d(g->cylinder_centre(), g->cylinder_axis_dir()), g->cylinder_radius());
    }
    g->frustum()->cylinder_data(&m_cylinder, external());
    if (!report_change)
        return false;
    const change_test changed{g->globals()};
    return changed.points(*before.vec(), *m_cylinder.vec()) || changed.directions(*before.dir(), g->direction()) ||
           changed.sizes(before.radius(), g->radius());
}
KSV3_vec_3d KSV3_cylinder_geom::cylinder_centre() const
{
    return *m_cylinder.vec();
}
KSV3_dir_3d KSV3_cylinder_geom::cylinder_axis_dir() const
{
    return *m_cylinder.dir();
}
double KSV3_cylinder_geom::cylinder_radius() const
{
    return m_cylinder.radius();
}
KSV3_dir_3d KSV3_cylinder_geom::x_axis() const
{
    return orthogonal(geometry()->globals(), *m_cylinder.dir());
}
KSV3_dir_3d KSV3_cylinder_geom::y_axis() const
{
    KSV3_g3_globals* g = geometry()->globals();
    return common_normal(g, *m_cylinder.dir(), x_axis());
}

// ---- sphere ----------------------------------------------------------------

bool KSV3_sphere_geom::update_cache(bool report_change, bool)
{
    KSV3_geometry* g = geometry();
    KSV3_sph_3d before;
    if (report_change) {
        const previous_value_scope scope(g->globals());
        before = KSV3_sph_3d(g->sphere_centre(), g->sphere_radius());
    }
    g->frustum()->sphere_data(&m_sphere, external());
    if (!report_change)
        return false;
    const change_test changed{g->globals()};
    return changed.points(before.centre(), m_sphere.centre()) || changed.sizes(before.radius(), m_sphere.radius());
}
KSV3_vec_3d KSV3_sphere_geom::sphere_centre() const
{
    return m_sphere.centre();
}
double KSV3_sphere_geom::sphere_radius() const
{
    return m_sphere.radius();
}

// ---- cone ------------------------------------------------------------------

bool KSV3_cone_geom::update_cache(bool report_change, bool)
{
    KSV3_geometry* g = geometry();
    KSV3_g3_globals* globals = g->globals();
    KSV3_vec_3d before_centre(0);
    KSV3_dir_3d before_axis;
    double before_radius = 0.0;
    double before_angle = 0.0;
    if (report_change) {
        const previous_value_scope scope(globals);
        before_centre = g->cone_centre();
        before_axis = g->cone_axis_dir();
        before_radius = g->cone_radius();
        before_angle = g->cone_half_angle();
    }
    g->frustum()->cone_data(&m_cone, external());
    m_axes.update_cache();
    if (!report_change)
        return false;
    const change_test changed{globals};
    return changed.points(before_centre, m_cone.centre()) || changed.directions(before_axis, m_cone.direction()) ||
           changed.sizes(before_radius, m_cone.radius()) ||
           std::fabs(before_angle - m_cone.half_angle()) > KSV3_float_limit;
}
void KSV3_cone_geom::apply_transform_to_axes()
{
    m_axes.apply_transform();
}
double KSV3_cone_geom::cone_half_angle() const
{
    return m_cone.half_angle();
}
KSV3_vec_3d KSV3_cone_geom::cone_centre() const
{
    return m_cone.centre();
}
KSV3_dir_3d KSV3_cone_geom::cone_axis_dir() const
{
    return m_cone.direction();
}
double KSV3_cone_geom::cone_radius() const
{
    return m_cone.radius();
}
KSV3_dir_3d KSV3_cone_geom::x_axis() const
{
    return m_axes.x_axis();
}
KSV3_dir_3d KSV3_cone_geom::y_axis() const
{
    return m_axes.y_axis();
}
KSV3_parametric_type KSV3_cone_geom::parametric_curve_limits(double* lower, double* upper)
{
    return full_turn(lower, upper);
}

// ---- torus -----------------------------------------------------------------

bool KSV3_torus_geom::update_cache(bool report_change, bool)
{
    KSV3_geometry* g = geometry();
    KSV3_g3_globals* globals = g->globals();
    KSV3_vec_3d before_centre(0);
    KSV3_dir_3d before_axis;
    double before_major = 0.0;
    double before_minor = 0.0;
    if (report_change) {
        const previous_value_scope scope(globals);
        before_centre = g->torus_centre();
        before_axis = g->torus_axis_dir();
        before_major = g->torus_major_radius();
        before_minor = g->torus_minor_radius();
    }
    KSV3_tor_3d torus;
    g->frustum()->torus_data(&torus, external());
    m_spine = torus.spine();
    m_minor_radius = torus.minor_radius();
    m_axes.update_cache();
    if (!report_change)
        return false;
    const change_test changed{globals};
    return changed.points(before_centre, m_spine.centre()) || changed.directions(before_axis, g->direction()) ||
           changed.sizes(before_minor, m_minor_radius) || changed.sizes(before_major, m_spine.radius());
}
void KSV3_torus_geom::apply_transform_to_axes()
{
    m_axes.apply_transform();
}
KSV3_vec_3d KSV3_torus_geom::torus_centre() const
{
    return m_spine.centre();
}
double KSV3_torus_geom::torus_major_radius() const
{
    return m_spine.radius();
}
double KSV3_torus_geom::torus_minor_radius() const
{
    return m_minor_radius;
}
KSV3_dir_3d KSV3_torus_geom::torus_axis_dir() const
{
    return m_spine.direction();
}
KSV3_dir_3d KSV3_torus_geom::x_axis() const
{
    return m_axes.x_axis();
}
KSV3_dir_3d KSV3_torus_geom::y_axis() const
{
    return m_axes.y_axis();
}
KSV3_parametric_type KSV3_torus_geom::parametric_curve_limits(double* lower, double* upper)
{
    return full_turn(lower, upper);
}

// ---- set -------------------------------------------------------------------

bool KSV3_set_geom::update_cache(bool report_change, bool)
{
    KSV3_geometry* g = geometry();
    KSV3_g3_globals* globals = g->globals();
    const KSV3_transform_3d* before = m_instance.frustum_instance_transform();
    const bool had = before != nullptr;
    const KSV3_transform_3d old = had ? *before : KSV3_transform_3d();
    KSV3_transform_3d host_transform;
    if (g->frustum()->transform_of_set(external(), &host_transform)) {
        m_instance.set_frustum_transform(&host_transform);
        if (globals->g3_graph_globals() != nullptr)
            globals->g3_graph_globals()->set_host_set_transforms(true);
    } else
        m_instance.set_frustum_transform(nullptr);
    const KSV3_transform_3d* now = m_instance.frustum_instance_transform();
    bool changed = report_change && ((now != nullptr) != had ||
                                     (had && !old.equal(globals, *now, globals->resabs(), globals->resnor())));
    if (immutable_cache())
        return changed;
    const bool full_dof = g->frustum()->dof_of_set(external()) == KSV3_DOF_ALL;
    changed = changed || (report_change && full_dof != m_full_dof);
    m_full_dof = full_dof;
    set_immutable();
    return changed;
}
void KSV3_set_geom::set_instance_transform(const KSV3_transform_3d& transform)
{
    m_instance.set_transform(transform);
}
void KSV3_set_geom::reset_instance_transform()
{
    m_instance.reset_transform();
}
bool KSV3_set_geom::instance_transform(KSV3_transform_3d* transform) const
{
    return m_instance.instance_transform(transform);
}
const KSV3_transform_3d* KSV3_set_geom::frustum_instance_transform() const
{
    return m_instance.frustum_instance_transform();
}
bool KSV3_set_geom::set_full_dof()
{
    return m_full_dof;
}

// ---- cone and torus surfaces -----------------------------------------------

KSV3_con_3d KSV3_cone_geom::framed() const
{
    KSV3_g3_globals* g = geometry()->globals();
    const KSV3_cir_3d circle(g, KSV3_ray_3d(m_cone.centre(), m_cone.direction()), m_cone.radius(), m_axes.x_axis(),
                             m_axes.y_axis());
    return KSV3_con_3d(circle, m_cone.sin_a(), m_cone.cos_a());
}

void KSV3_cone_geom::uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                  KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side,
                                  KSV3_discontinuity_side, bool, bool)
{
    framed().uv_evaluator(geometry()->globals(), u, v, point, du, dv, duu, duv, dvv, KSV3_DS_NO_DISCONTINUITY,
                          KSV3_DS_NO_DISCONTINUITY);
}

void KSV3_cone_geom::uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                               KSV3_parametric_type* v_type, double* v_lower, double* v_upper)
{
    framed().uv_limits(geometry()->globals(), u_type, u_lower, u_upper, v_type, v_lower, v_upper);
}

KSV3_tor_3d KSV3_torus_geom::framed() const
{
    KSV3_g3_globals* g = geometry()->globals();
    const KSV3_cir_3d spine(g, KSV3_ray_3d(m_spine.centre(), m_spine.direction()), m_spine.radius(), m_axes.x_axis(),
                            m_axes.y_axis());
    return KSV3_tor_3d(spine, m_minor_radius);
}

void KSV3_torus_geom::uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                   KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side,
                                   KSV3_discontinuity_side, bool, bool)
{
    framed().uv_evaluator(geometry()->globals(), u, v, point, du, dv, duu, duv, dvv, KSV3_DS_NO_DISCONTINUITY,
                          KSV3_DS_NO_DISCONTINUITY);
}

void KSV3_torus_geom::uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                                KSV3_parametric_type* v_type, double* v_lower, double* v_upper)
{
    framed().uv_limits(u_type, u_lower, u_upper, v_type, v_lower, v_upper);
}

// ---- ellipse ---------------------------------------------------------------

bool KSV3_ellipse_geom::update_cache(bool report_change, bool)
{
    KSV3_geometry* g = geometry();
    KSV3_g3_globals* globals = g->globals();
    KSV3_vec_3d before_centre(0);
    KSV3_dir_3d before_normal;
    KSV3_dir_3d before_major;
    double before_a = 0.0;
    double before_b = 0.0;
    if (report_change) {
        const previous_value_scope scope(globals);
        before_centre = g->ellipse_centre();
        before_normal = g->ellipse_axis();
        before_major = g->major_axis_dir();
        before_a = g->ellipse_major_radius();
        before_b = g->ellipse_minor_radius();
    }
    g->frustum()->ellipse_data(&m_ellipse, external());
    if (!report_change)
        return false;
    const change_test changed{globals};
    // Every condition is asked: a turn of the major axis alone is a change.
    const bool moved = changed.points(before_centre, m_ellipse.centre());
    const bool tilted = changed.directions(before_normal, m_ellipse.direction());
    const bool resized = changed.sizes(before_a, m_ellipse.major_radius()) ||
                         changed.sizes(before_b, m_ellipse.minor_radius());
    const bool turned = length(cross(before_major.vec_3d(), m_ellipse.major_axis_dir().vec_3d())) > KSV3_float_limit;
    return moved || tilted || resized || turned;
}
bool KSV3_ellipse_geom::update_rigid_cache(bool report_change)
{
    const KSV3_g_rigidity before = m_rigidity;
    m_rigidity = geometry()->frustum()->ellipse_rigid(external());
    return report_change && m_rigidity != before;
}
KSV3_vec_3d KSV3_ellipse_geom::ellipse_centre() const
{
    return m_ellipse.centre();
}
KSV3_dir_3d KSV3_ellipse_geom::ellipse_axis() const
{
    return m_ellipse.direction();
}
double KSV3_ellipse_geom::ellipse_major_radius() const
{
    return m_ellipse.major_radius();
}
double KSV3_ellipse_geom::ellipse_minor_radius() const
{
    return m_ellipse.minor_radius();
}
KSV3_dir_3d KSV3_ellipse_geom::major_axis_dir() const
{
    return m_ellipse.major_axis_dir();
}
KSV3_dir_3d KSV3_ellipse_geom::minor_axis_dir() const
{
    return m_ellipse.minor_axis_dir();
}
KSV3_dir_3d KSV3_ellipse_geom::pcurve_direction() const
{
    return ellipse_axis();
}
KSV3_vec_3d KSV3_ellipse_geom::pcurve_plane_point() const
{
    return ellipse_centre();
}
KSV3_g_rigidity KSV3_ellipse_geom::rigid_status() const
{
    return m_rigidity;
}
KSV3_parametric_type KSV3_ellipse_geom::parametric_curve_limits(double* lower, double* upper)
{
    return full_turn(lower, upper);
}
bool KSV3_ellipse_geom::periodic() const
{
    return true;
}

KSV3_discontinuity_data* KSV3_cone_geom::my_u_discons() const
{
    return m_discontinuities.get();
}
KSV3_discontinuity_data* KSV3_cone_geom::my_v_discons() const
{
    return m_discontinuities.get();
}
KSV3_discontinuity_data* KSV3_torus_geom::my_u_discons() const
{
    return m_discontinuities.get();
}
KSV3_discontinuity_data* KSV3_torus_geom::my_v_discons() const
{
    return m_discontinuities.get();
}
KSV3_discontinuity_data* KSV3_ellipse_geom::discons() const
{
    return m_discontinuities.get();
}
