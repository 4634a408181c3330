#include "solid/geometry/geometry.h"

#include "solid/geometry/g3_globals.h"
#include "solid/geometry/internal_analytic.h"

std::unique_ptr<KSV3_internal_line> KSV3_geometry::alias_internal_line()
{
    auto line = std::make_unique<KSV3_internal_line>(m_globals);
    line->set_construction(0, this, KSV3_ALIAS_CENTRE);
    double quality = 0.0;
    line->set_location(&quality, nullptr);
    if (quality < m_globals->resnor())
        return nullptr;
    return line;
}
