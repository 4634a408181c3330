#include "solid/geometry/geometry.h"

#include "solid/geometry/g3_globals.h"
#include "solid/geometry/internal_analytic.h"

std::unique_ptr<KSV3_internal_line> KSV3_geometry::alias_internal_line()
{
    auto line = std::make_unique<KSV3_internal_line>(m_globals);
    if (line->construct(this, KSV3_ALIAS_CENTRE, nullptr, KSV3_ALIAS_CENTRE) < m_globals->resnor())
        return nullptr;
    return line;
}
