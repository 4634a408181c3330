#include "solid/geometry/generated_surface_geom.h"

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/geometry.h"

void KSV3_generated_surface_geom::parametric_curve_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first,
                                                             KSV3_vec_3d* second, KSV3_vec_3d* third,
                                                             KSV3_discontinuity_side side, bool jiggle)
{
    if (m_generator != nullptr)
        m_generator->parametric_curve_evaluator(t, point, first, second, third, side, jiggle, false);
}

KSV3_parametric_type KSV3_generated_surface_geom::parametric_curve_limits(double* lower, double* upper)
{
    if (m_generator == nullptr)
        return KSV3_geom_cache::parametric_curve_limits(lower, upper);
    return m_generator->cache()->parametric_curve_limits(lower, upper);
}

void KSV3_generated_surface_geom::parametric_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                                         int index, double t, KSV3_discontinuity_side side)
{
    if (m_generator != nullptr)
        m_generator->cache()->parametric_discon_data(point, first, second, index, t, side);
}

KSV3_discontinuity_data* KSV3_generated_surface_geom::discons() const
{
    return m_generator != nullptr ? m_generator->cache()->discons() : nullptr;
}

bool KSV3_generated_surface_geom::periodic() const
{
    return m_generator != nullptr && m_generator->cache()->periodic();
}

bool KSV3_generated_surface_geom::immutable_cache() const
{
    return immutable() && geometry()->my_set() != nullptr;
}

KSV3_parametric_type KSV3_generated_surface_geom::generator_limits(double* lower, double* upper) const
{
    if (m_generator != nullptr)
        return m_generator->parametric_limits(lower, upper);
    *lower = 0.0;
    *upper = 0.0;
    return KSV3_PARAMETRIC_PERIODIC;
}
