// The spline-curve operations of internal geometry: carried out on the
// spline data of an internal spline curve, neutral for other kinds.

#include "solid/geometry/internal_geom_data.h"

#include "solid/geometry/geometry.h"
#include "solid/geometry/internal_spline_curve.h"
#include "solid/geometry/spline_curve_length.h"

const KSV3_spline_curve* KSV3_internal_geom_data::spline_curve() const
{
    const auto* curve = dynamic_cast<const KSV3_internal_spline_curve*>(m_internal.get());
    return curve != nullptr ? &curve->spline() : nullptr;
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
