#include "solid/geometry/internal_geom_data.h"

#include "solid/geometry/internal_spline_curve.h"
#include "solid/geometry/spline_curve_length.h"

bool KSV3_internal_geom_data::curve_length_calc(double accuracy, double t0, double t1, double* length,
                                                KSV3_curve_length_info* info)
{
    if (const auto* spline = dynamic_cast<const KSV3_internal_spline_curve*>(m_internal.get()))
        return KSV3_spline_curve_length(spline->spline(), owner_geometry(), accuracy, t0, t1, length, info);
    return KSV3_base_geom_data::curve_length_calc(accuracy, t0, t1, length, info);
}
