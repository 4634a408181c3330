#include "solid/geometry/sweep_spline_surface_geom.h"

#include "solid/foundation/geo_3d.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"

namespace {

template <class T> void put(T* out, const T& value)
{
    if (out != nullptr)
        *out = value;
}

} // namespace

bool KSV3_sweep_spline_surface_geom::update_cache(bool, bool)
{
    set_immutable();
    return true;
}

void KSV3_sweep_spline_surface_geom::sweep_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first,
                                                     KSV3_vec_3d* second, KSV3_vec_3d* third,
                                                     KSV3_discontinuity_side side, bool jiggle, bool)
{
    if (generator() == nullptr)
        return;
    const KSV3_temp_apply_transforms untransformed(geometry()->globals(), KSV3_AT_STATUS_0);
    generator()->parametric_curve_evaluator(t, point, first, second, third, side, jiggle, true);
}

KSV3_parametric_type KSV3_sweep_spline_surface_geom::sweep_limits(double* lower, double* upper)
{
    return generator_limits(lower, upper);
}

// The curve point K(u) moved v along the direction D.
void KSV3_sweep_spline_surface_geom::uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du,
                                                  KSV3_vec_3d* dv, KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv,
                                                  KSV3_discontinuity_side u_side, KSV3_discontinuity_side, bool jiggle,
                                                  bool)
{
    if (generator() == nullptr)
        return;
    KSV3_vec_3d k;
    KSV3_vec_3d k1;
    KSV3_vec_3d k2;
    sweep_evaluator(u, &k, &k1, &k2, nullptr, u_side, jiggle, jiggle);
    const KSV3_vec_3d d = m_direction.vec_3d();
    const KSV3_vec_3d zero(0, 0, 0);
    put(point, k + v * d);
    put(du, k1);
    put(dv, d);
    put(duu, k2);
    put(duv, zero);
    put(dvv, zero);
}

void KSV3_sweep_spline_surface_geom::uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                                               KSV3_parametric_type* v_type, double* v_lower, double* v_upper)
{
    double lower = 0.0;
    double upper = 0.0;
    put(u_type, generator_limits(&lower, &upper));
    put(u_lower, lower);
    put(u_upper, upper);
    const KSV3_g3_globals* globals = geometry()->globals();
    const double size = globals->resabs() / globals->resnor();
    put(v_type, KSV3_PARAMETRIC_BOUNDED);
    put(v_lower, -size);
    put(v_upper, size);
}
