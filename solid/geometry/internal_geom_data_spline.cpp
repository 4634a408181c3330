// The spline-curve operations of internal geometry: carried out on the
// spline data of an internal spline curve, neutral for other kinds.

#include "solid/geometry/internal_geom_data.h"

#include "solid/geometry/geometry.h"
#include "solid/geometry/internal_spline_curve.h"
#include "solid/geometry/record_transform.h"
#include "solid/geometry/spline_curve_length.h"
#include "solid/geometry/transform_3d.h"
#include "solid/solve/cached_spline_data.h"

KSV3_spline_curve* KSV3_internal_geom_data::own_spline() const
{
    auto* curve = dynamic_cast<KSV3_internal_spline_curve*>(m_internal.get());
    return curve != nullptr ? &curve->spline() : nullptr;
}

const KSV3_spline_curve* KSV3_internal_geom_data::spline_curve() const
{
    return own_spline();
}

bool KSV3_internal_geom_data::external_parametric_curve_evaluator(double t, int order, double* values,
                                                                  KSV3_discontinuity_side side)
{
    const KSV3_spline_curve* spline = spline_curve();
    return spline != nullptr ? spline->external_evaluate(t, order, values, side)
                             : KSV3_base_geom_data::external_parametric_curve_evaluator(t, order, values, side);
}

bool KSV3_internal_geom_data::curve_length_calc(double accuracy, double t0, double t1, double* length,
                                                KSV3_curve_length_info* info)
{
    if (const KSV3_spline_curve* spline = spline_curve())
        return KSV3_spline_curve_length(*spline, owner_geometry(), accuracy, t0, t1, length, info);
    return KSV3_base_geom_data::curve_length_calc(accuracy, t0, t1, length, info);
}

KSV3_bs3_curve* KSV3_internal_geom_data::my_curve() const
{
    const KSV3_spline_curve* spline = spline_curve();
    return spline != nullptr ? spline->curve() : KSV3_base_geom_data::my_curve();
}

bool KSV3_internal_geom_data::periodic() const
{
    const KSV3_spline_curve* spline = spline_curve();
    return spline != nullptr ? spline->para_type() == KSV3_PARAMETRIC_PERIODIC : KSV3_base_geom_data::periodic();
}

bool KSV3_internal_geom_data::rational() const
{
    const KSV3_spline_curve* spline = spline_curve();
    return spline != nullptr ? spline->rational() : KSV3_base_geom_data::rational();
}

int KSV3_internal_geom_data::my_order() const
{
    const KSV3_spline_curve* spline = spline_curve();
    return spline != nullptr ? spline->my_order() : KSV3_base_geom_data::my_order();
}

int KSV3_internal_geom_data::n_points() const
{
    const KSV3_spline_curve* spline = spline_curve();
    return spline != nullptr ? spline->n_points() : KSV3_base_geom_data::n_points();
}

int KSV3_internal_geom_data::n_knots() const
{
    const KSV3_spline_curve* spline = spline_curve();
    return spline != nullptr ? spline->n_knots() : KSV3_base_geom_data::n_knots();
}

KSV3_vec_3d KSV3_internal_geom_data::my_control_point(int index, bool flag) const
{
    const KSV3_spline_curve* spline = spline_curve();
    return spline != nullptr ? spline->my_control_point(index) : KSV3_base_geom_data::my_control_point(index, flag);
}

double KSV3_internal_geom_data::my_weight(int index) const
{
    const KSV3_spline_curve* spline = spline_curve();
    return spline != nullptr ? spline->my_weight(index) : KSV3_base_geom_data::my_weight(index);
}

double KSV3_internal_geom_data::my_knot(int index) const
{
    const KSV3_spline_curve* spline = spline_curve();
    return spline != nullptr ? spline->my_knot(index) : KSV3_base_geom_data::my_knot(index);
}

int KSV3_internal_geom_data::knot_multiplicity(double knot) const
{
    const KSV3_spline_curve* spline = spline_curve();
    return spline != nullptr ? spline->knot_multiplicity(knot, owner_geometry()->parametric_accuracy())
                             : KSV3_base_geom_data::knot_multiplicity(knot);
}

std::vector<double> KSV3_internal_geom_data::knot_vector() const
{
    const KSV3_spline_curve* spline = spline_curve();
    return spline != nullptr ? spline->knot_vector() : KSV3_base_geom_data::knot_vector();
}

void KSV3_internal_geom_data::update_control_point(int index, const KSV3_vec_3d& point)
{
    if (KSV3_spline_curve* spline = own_spline())
        spline->update_control_point(index, point);
}

void KSV3_internal_geom_data::update_knot_vector(const std::vector<double>& knots)
{
    if (KSV3_spline_curve* spline = own_spline())
        spline->update_knot_vector(knots);
}

void KSV3_internal_geom_data::update_spline_geometry(bool periodic, bool rational, bool flag, int order, int count,
                                                     const std::vector<KSV3_vec_3d>& points,
                                                     const std::vector<double>& weights,
                                                     const std::vector<double>& knots)
{
    if (KSV3_spline_curve* spline = own_spline())
        spline->update_spline_geometry(owner_geometry(), periodic, rational, flag, order, count, points, weights,
                                       knots);
}

void KSV3_internal_geom_data::update_weight(int index, double weight)
{
    if (KSV3_spline_curve* spline = own_spline())
        spline->update_weight(index, weight);
}

void KSV3_internal_geom_data::spline_discontinuities(int continuity, int* count, std::vector<double>* parameters)
{
    if (KSV3_spline_curve* spline = own_spline())
        spline->spline_discontinuities(continuity, count, parameters);
    else
        KSV3_base_geom_data::spline_discontinuities(continuity, count, parameters);
}

double KSV3_internal_geom_data::basis_function_evaluator(int index, double t)
{
    KSV3_spline_curve* spline = own_spline();
    return spline != nullptr ? spline->basis_function_evaluator(index, t)
                             : KSV3_base_geom_data::basis_function_evaluator(index, t);
}

void KSV3_internal_geom_data::cache_data(const KSV3_cached_spline_data& data)
{
    KSV3_spline_curve* spline = own_spline();
    if (spline != nullptr && data >= 0 && data < KSV3_spline_curve::copy_count)
        spline->cache_data(static_cast<KSV3_spline_curve::copy_kind>(data));
}

void KSV3_internal_geom_data::save_control_points(const KSV3_record_transform& record)
{
    if (KSV3_spline_curve* spline = own_spline())
        spline->save_control_points(record);
}

void KSV3_internal_geom_data::restore_control_points(const KSV3_record_transform& record)
{
    if (KSV3_spline_curve* spline = own_spline())
        spline->restore_control_points(record);
}

void KSV3_internal_geom_data::undo_control_point(int index, bool swap)
{
    if (KSV3_spline_curve* spline = own_spline())
        spline->undo_control_point(index, swap);
}

void KSV3_internal_geom_data::undo_control_point_last_step(int index, bool swap)
{
    if (KSV3_spline_curve* spline = own_spline())
        spline->undo_control_point_last_step(index, swap);
}

void KSV3_internal_geom_data::undo_control_point_to_normal(int index)
{
    if (KSV3_spline_curve* spline = own_spline())
        spline->undo_control_point_to_normal(index);
}

void KSV3_internal_geom_data::undo_knot_vector(bool swap)
{
    if (KSV3_spline_curve* spline = own_spline())
        spline->undo_knot_vector(swap);
}

void KSV3_internal_geom_data::undo_knot_vector_last_step()
{
    if (KSV3_spline_curve* spline = own_spline())
        spline->undo_knot_vector_last_step();
}

void KSV3_internal_geom_data::undo_knot_vector_to_normal()
{
    if (KSV3_spline_curve* spline = own_spline())
        spline->undo_knot_vector_to_normal();
}

bool KSV3_internal_geom_data::knots_differ(KSV3_at_status a, KSV3_at_status b) const
{
    const KSV3_spline_curve* spline = own_spline();
    return spline != nullptr && spline->knots_differ(a, b);
}

void KSV3_internal_geom_data::update_plane(const KSV3_pla_3d& plane)
{
    if (KSV3_spline_curve* spline = own_spline())
        spline->update_plane(plane, owner_geometry()->transform());
}

void KSV3_internal_geom_data::transform_curve(const KSV3_matrix_3x4& matrix)
{
    if (KSV3_spline_curve* spline = own_spline())
        spline->transform_curve(matrix);
}

void KSV3_internal_geom_data::transform_curve()
{
    if (KSV3_spline_curve* spline = own_spline())
        spline->transform_curve(owner_geometry()->transform());
}

bool KSV3_internal_geom_data::has_changed(bool flag) const
{
    const KSV3_spline_curve* spline = own_spline();
    return spline != nullptr && spline->has_changed(flag, owner_geometry()->transform());
}

bool KSV3_internal_geom_data::control_points_differ_res(KSV3_at_status a, KSV3_at_status b, double tolerance) const
{
    const KSV3_spline_curve* spline = own_spline();
    return spline != nullptr && spline->control_points_differ_res(a, b, tolerance, owner_geometry());
}
