#include "solid/geometry/spline_curve_geom.h"

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/record_transform.h"
#include "solid/geometry/set_in_instance_position.h"
#include "solid/geometry/spline_curve_length.h"
#include "solid/geometry/transform_3d.h"
#include "solid/solve/cached_spline_data.h"

KSV3_spline_curve_geom::KSV3_spline_curve_geom(KSV3_geometry* geometry, KSV3_application_geometry* host)
    : KSV3_base_geom_data(geometry, host), m_spline(geometry->globals())
{
}

bool KSV3_spline_curve_geom::curve_length_calc(double accuracy, double t0, double t1, double* length,
                                               KSV3_curve_length_info* info)
{
    return KSV3_spline_curve_length(m_spline, owner_geometry(), accuracy, t0, t1, length, info);
}

void KSV3_spline_curve_geom::set_globals_from_partition(KSV3_g3_globals* globals)
{
    m_spline.set_globals(globals);
}

bool KSV3_spline_curve_geom::external_parametric_curve_evaluator(double t, int order, double* values,
                                                                 KSV3_discontinuity_side side)
{
    if (!m_spline.external_evaluate(t, order, values, side))
        return false;
    KSV3_transform_3d instance;
    if (KSV3_transform_optimisations_off(owner_geometry()->globals()) && instance_transform(&instance)) {
        KSV3_vec_3d point(values[0], values[1], values[2]);
        instance.inverse().apply(point);
        values[0] = point.x;
        values[1] = point.y;
        values[2] = point.z;
    }
    return true;
}

void KSV3_spline_curve_geom::parametric_curve_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first,
                                                        KSV3_vec_3d* second, KSV3_vec_3d* third,
                                                        KSV3_discontinuity_side side, bool)
{
    m_spline.evaluate(t, point, first, second, third, side);
}

KSV3_parametric_type KSV3_spline_curve_geom::parametric_curve_limits(double* lower, double* upper)
{
    return m_spline.limits(lower, upper);
}

void KSV3_spline_curve_geom::parametric_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, int,
                                                    double t, KSV3_discontinuity_side side)
{
    m_spline.evaluate(t, point, first, second, nullptr, side);
}

void KSV3_spline_curve_geom::get_parametric_discontinuities()
{
    m_spline.get_parametric_discontinuities(owner_geometry());
}

bool KSV3_spline_curve_geom::periodic() const
{
    return m_spline.para_type() == KSV3_PARAMETRIC_PERIODIC;
}

int KSV3_spline_curve_geom::knot_multiplicity(double knot) const
{
    return m_spline.knot_multiplicity(knot, owner_geometry()->parametric_accuracy());
}

void KSV3_spline_curve_geom::update_control_point(int index, const KSV3_vec_3d& point)
{
    m_spline.update_control_point(index, point);
}

void KSV3_spline_curve_geom::update_knot_vector(const std::vector<double>& knots)
{
    m_spline.update_knot_vector(knots);
}

void KSV3_spline_curve_geom::update_spline_geometry(bool periodic, bool rational, bool flag, int order, int count,
                                                    const std::vector<KSV3_vec_3d>& points,
                                                    const std::vector<double>& weights,
                                                    const std::vector<double>& knots)
{
    m_spline.update_spline_geometry(owner_geometry(), periodic, rational, flag, order, count, points, weights, knots);
}

void KSV3_spline_curve_geom::update_weight(int index, double weight)
{
    m_spline.update_weight(index, weight);
}

void KSV3_spline_curve_geom::spline_discontinuities(int continuity, int* count, std::vector<double>* parameters)
{
    m_spline.spline_discontinuities(continuity, count, parameters);
}

double KSV3_spline_curve_geom::basis_function_evaluator(int index, double t)
{
    return m_spline.basis_function_evaluator(index, t);
}

void KSV3_spline_curve_geom::cache_data(const KSV3_cached_spline_data& data)
{
    if (data >= 0 && data < KSV3_spline_curve::copy_count)
        m_spline.cache_data(static_cast<KSV3_spline_curve::copy_kind>(data));
}

void KSV3_spline_curve_geom::save_control_points(const KSV3_record_transform& record)
{
    m_spline.save_control_points(record);
}

void KSV3_spline_curve_geom::restore_control_points(const KSV3_record_transform& record)
{
    m_spline.restore_control_points(record);
}

void KSV3_spline_curve_geom::undo_control_point(int index, bool swap)
{
    m_spline.undo_control_point(index, swap);
}

void KSV3_spline_curve_geom::undo_control_point_last_step(int index, bool swap)
{
    m_spline.undo_control_point_last_step(index, swap);
}

void KSV3_spline_curve_geom::undo_control_point_to_normal(int index)
{
    m_spline.undo_control_point_to_normal(index);
}

void KSV3_spline_curve_geom::undo_knot_vector(bool swap)
{
    m_spline.undo_knot_vector(swap);
}

void KSV3_spline_curve_geom::undo_knot_vector_last_step()
{
    m_spline.undo_knot_vector_last_step();
}

void KSV3_spline_curve_geom::undo_knot_vector_to_normal()
{
    m_spline.undo_knot_vector_to_normal();
}

bool KSV3_spline_curve_geom::knots_differ(KSV3_at_status a, KSV3_at_status b) const
{
    return m_spline.knots_differ(a, b);
}

KSV3_dir_3d KSV3_spline_curve_geom::pcurve_direction() const
{
    return *m_spline.plane().dir();
}

KSV3_vec_3d KSV3_spline_curve_geom::pcurve_plane_point() const
{
    return m_spline.plane().point();
}

void KSV3_spline_curve_geom::update_plane(const KSV3_pla_3d& plane)
{
    m_spline.update_plane(plane, owner_geometry()->transform());
}

void KSV3_spline_curve_geom::transform_curve(const KSV3_matrix_3x4& matrix)
{
    m_spline.transform_curve(matrix);
}

void KSV3_spline_curve_geom::transform_curve()
{
    m_spline.transform_curve(owner_geometry()->transform());
}

bool KSV3_spline_curve_geom::has_changed(bool flag) const
{
    return m_spline.has_changed(flag, owner_geometry()->transform());
}

bool KSV3_spline_curve_geom::control_points_differ_res(KSV3_at_status a, KSV3_at_status b, double tolerance) const
{
    return m_spline.control_points_differ_res(a, b, tolerance, owner_geometry());
}
