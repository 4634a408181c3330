// The wild box and the resolution used when jiggling a huge box.

#include "solid/api/ksv3_globals.h"
#include "solid/geometry/geometry_box.h"
#include "solid/graph/basic_g_node.h"
#include "solid/solve/partition.h"

namespace {
constexpr std::int32_t parametric_curve_type = 9;
} // namespace

void KSV3_partition::expand_wild_box(const KSV3_geometry_box& box)
{
    m_wild_box.expand(m_globals->resolutions(), box);
}

double KSV3_partition::get_tmp_resabs_for_huge_box() const
{
    const double linear = m_globals->resabs();
    bool parametric = false;
    for (const KSV3_g_node_list* list : {&m_unknown_list, &m_resolved_list, &m_unresolved_list})
        for (KSV3_node_iter it(list); it.cur() != nullptr && !parametric; it.next())
            parametric = static_cast<const KSV3_basic_g_node*>(it.cur())->type() == parametric_curve_type;
    if (!parametric)
        return linear;
    const double s = 100.0 * m_geometry_box->max_side();
    const double model_size = linear / m_globals->resnor();
    if (s <= linear || s >= model_size)
        return linear;
    return s * m_globals->resnor();
}
