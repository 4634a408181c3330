// The representative points by which a geometry grows a bounding box.

#include "solid/geometry/geometry.h"

#include "solid/foundation/geo_3d.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry_box.h"
#include "solid/geometry/sampling_switch.h"
#include "solid/geometry/vec_3d_operations.h"

#include <vector>

namespace {

// Thirds of the range: both ends of a bounded range, the start only of a
// periodic one (its end repeats the start).
std::vector<double> samples(KSV3_parametric_type kind, double lower, double upper)
{
    const int last = kind == KSV3_PARAMETRIC_PERIODIC ? 2 : 3;
    std::vector<double> t;
    for (int i = 0; i <= last; ++i)
        t.push_back(lower + (upper - lower) / 3.0 * i);
    return t;
}

} // namespace

void KSV3_geometry::add_to_box(KSV3_geometry_box& box) const
{
    switch (m_type) {
    case KSV3_GT_POINT:
    case KSV3_GT_LINE:
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN:
    case KSV3_GT_PLANE:
    case KSV3_GT_CONE:
        box.add(value());
        return;
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE: {
        const KSV3_vec_3d centre = value();
        const double r = radius();
        box.add(centre + KSV3_vec_3d(r, r, r));
        box.add(centre - KSV3_vec_3d(r, r, r));
        return;
    }
    case KSV3_GT_TORUS:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE: {
        KSV3_parametric_type u_kind{};
        KSV3_parametric_type v_kind{};
        double u[2] = {0.0, 0.0};
        double v[2] = {0.0, 0.0};
        m_cache->uv_limits(&u_kind, &u[0], &u[1], &v_kind, &v[0], &v[1]);
        for (double su : samples(u_kind, u[0], u[1]))
            for (double sv : samples(v_kind, v[0], v[1])) {
                KSV3_vec_3d point(0);
                m_cache->uv_evaluator(su, sv, &point, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      KSV3_DS_NO_DISCONTINUITY, KSV3_DS_NO_DISCONTINUITY, false, false);
                apply_transform_to(point);
                box.add(point);
            }
        return;
    }
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        add_curve_samples(box);
        return;
    default:
        return;
    }
}

void KSV3_geometry::add_curve_samples(KSV3_geometry_box& box) const
{
    const KSV3_sampling_switch sampling(m_globals);
    const bool sweep = m_type == KSV3_GT_SWEEP_SURFACE || m_type == KSV3_GT_SWEEP_SPLINE_SURFACE;
    double lower = 0.0;
    double upper = 0.0;
    const KSV3_parametric_type kind =
        sweep ? m_cache->sweep_limits(&lower, &upper) : m_cache->parametric_curve_limits(&lower, &upper);
    for (double t : samples(kind, lower, upper)) {
        KSV3_vec_3d point(0);
        if (sweep)
            m_cache->sweep_evaluator(t, &point, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, false, false);
        else
            m_cache->parametric_curve_evaluator(t, &point, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, false);
        apply_transform_to(point);
        box.add(point);
    }
}
