// Internal lines and planes implied by a geometry together with others, for
// rigid sets and preprocessing.

#include "solid/geometry/geometry.h"

#include "solid/geometry/g3_globals.h"
#include "solid/geometry/internal_analytic.h"

namespace {

// A copy of the constructed geometry, or null when its quality falls below
// resnor.
template <class internal_type>
std::unique_ptr<internal_type> kept_if_sound(const internal_type& built, double quality, KSV3_g3_globals* globals)
{
    if (quality < globals->resnor())
        return nullptr;
    return std::make_unique<internal_type>(built);
}

} // namespace

std::unique_ptr<KSV3_internal_line> KSV3_geometry::implied_line_of_pair(KSV3_geometry* other)
{
    KSV3_internal_line line(m_globals);
    const double quality = line.construct(this, other, nullptr, 1);
    return kept_if_sound(line, quality, m_globals);
}

std::unique_ptr<KSV3_internal_plane> KSV3_geometry::implied_plane_of_pair(KSV3_geometry* other)
{
    KSV3_internal_plane plane(m_globals);
    const double quality = plane.construct(this, other, nullptr, 1);
    return kept_if_sound(plane, quality, m_globals);
}

std::unique_ptr<KSV3_internal_plane> KSV3_geometry::implied_direction_plane_of_pair(KSV3_geometry* other)
{
    KSV3_internal_plane plane(m_globals);
    const double quality = plane.construct(this, other, nullptr, 2);
    return kept_if_sound(plane, quality, m_globals);
}

std::unique_ptr<KSV3_internal_plane> KSV3_geometry::implied_plane_of_three(KSV3_geometry* g1, KSV3_geometry* g2)
{
    KSV3_internal_plane plane(m_globals);
    const double quality = plane.construct(this, g1, g2, 1);
    return kept_if_sound(plane, quality, m_globals);
}
