#include "solid/geometry/curve_length_integral.h"

#include "solid/foundation/geo_3d.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"

KSV3_curve_length_integral::KSV3_curve_length_integral(const KSV3_geo_3d* curve, int order, double accuracy)
    : KSV3_gl_integral(order, accuracy), m_curve(curve)
{
}

double KSV3_curve_length_integral::integrand(double t) const
{
    const KSV3_geometry* geometry = m_curve->geometry();
    KSV3_vec_3d first(0);
    m_curve->curve_evaluator(geometry != nullptr ? geometry->globals() : nullptr, t, nullptr, &first, nullptr, nullptr,
                             KSV3_DS_NO_DISCONTINUITY);
    return length(first);
}
