#include "solid/geometry/i_geom_data.h"

#include "solid/foundation/geo_3d.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/curve_length_integral.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_tolerances.h"
#include "solid/geometry/geometry_value_views.h"
#include "solid/geometry/gl_integral.h"
#include "solid/geometry/spline_curve_length.h"
#include "solid/geometry/vec_3d_operations.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The length of [a, b]: the estimate of the whole, checked against its two
// halves; when they disagree by tolerance or more, each half is refined.
bool segment_length(const KSV3_gl_integral& integral, double a, double b, double least_tolerance, double* out)
{
    double whole = 0.0;
    if (!integral.calculate(a, b, &whole))
        return false;
    const double tolerance = std::max(least_tolerance, whole * KSV3_float_limit);
    const double mid = 0.5 * (a + b);
    double left = 0.0;
    double right = 0.0;
    if (!integral.calculate(a, mid, &left) || !integral.calculate(mid, b, &right))
        return false;
    double sum = left + right;
    if (!(std::fabs(sum - whole) < tolerance)) {
        bool ok = true;
        sum = KSV3_gl_integral_refine(integral, right, mid, b, tolerance, nullptr, ok) +
              KSV3_gl_integral_refine(integral, left, a, mid, tolerance, nullptr, ok);
        if (!ok)
            return false;
    }
    *out = sum;
    return true;
}

} // namespace

// An interval that is empty or reversed has length 0 and answers false; one
// shorter than the accuracy has length 0. Without discontinuities the whole
// interval is integrated and refined, recording the accepted pieces in info.
bool KSV3_i_geom_data::curve_length_calc(double accuracy, double t0, double t1, double* length,
                                         KSV3_curve_length_info* info)
{
    if (!(t1 > t0)) {
        *length = 0.0;
        return false;
    }
    const KSV3_geometry* geometry = owner_geometry();
    const KSV3_g3_globals* globals = geometry->globals();
    const double least_tolerance = globals->linear_accuracy();
    // The speed of the geometry's own value, six Gauss points a piece. Every
    // interval is integrated, however short: the halves of a span just above
    // the accuracy must still count.
    const std::unique_ptr<KSV3_geo_3d> curve = KSV3_new_geo_3d(*geometry, KSV3_ALIAS_WHOLE);
    if (!curve) {
        *length = 0.0;
        return false;
    }
    const KSV3_curve_length_integral integral(curve.get(), 6, 0.0);
    const KSV3_discontinuity_data* d = discons();
    if (d == nullptr || d->count() == 0) {
        if (t1 - t0 < accuracy) {
            *length = 0.0;
            return true;
        }
        double whole = 0.0;
        if (!KSV3_integrate_then_refine(integral, t0, t1, info, least_tolerance, &whole))
            return false;
        *length = whole;
        return true;
    }
    // Span by span between the discontinuities inside (t0, t1); a span
    // shorter than the accuracy joins the next one.
    const int count = d->count();
    double start = t0;
    double total = 0.0;
    for (int i = 0; i <= count; ++i) {
        const bool last = i == count || d->parameters()[i] >= t1;
        if (!last && d->parameters()[i] < start)
            continue;
        const double end = last ? t1 : d->parameters()[i];
        if (end - start >= accuracy) {
            double piece = 0.0;
            if (!segment_length(integral, start, end, least_tolerance, &piece) || piece < -globals->resabs())
                return false;
            total += piece;
            start = end;
        }
        if (last)
            break;
    }
    *length = total;
    return true;
}
