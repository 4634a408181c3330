#include "solid/geometry/internal_spline_curve.h"

#include "solid/geometry/geometry.h"

namespace {

const KSV3_spline_curve* spline_of(const KSV3_geometry* source)
{
    return source != nullptr ? source->spline_curve() : nullptr;
}

} // namespace

KSV3_internal_spline_curve::KSV3_internal_spline_curve(KSV3_g3_globals* globals)
    : KSV3_internal_geometry(globals), m_spline(globals)
{
}

KSV3_internal_spline_curve::KSV3_internal_spline_curve(KSV3_g3_globals* globals, KSV3_geometry* source)
    : KSV3_internal_geometry(globals),
      m_spline(spline_of(source) != nullptr ? KSV3_spline_curve(globals, source, *spline_of(source))
                                            : KSV3_spline_curve(globals))
{
}

void KSV3_internal_spline_curve::set_globals_from_partition(KSV3_g3_globals* globals) noexcept
{
    KSV3_internal_geometry::set_globals_from_partition(globals);
    m_spline.set_globals(globals);
}
