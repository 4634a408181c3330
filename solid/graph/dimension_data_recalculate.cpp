// The dimension's roots measured again from its nodes' current geometry.

#include "solid/graph/dimension_data.h"

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"
#include "solid/graph/help_point.h"
#include "solid/index/perpendicular_table.h"

void KSV3_dimension_data::recalculate_droot(const KSV3_perpendicular_table* table, const KSV3_g_node* n1,
                                            const KSV3_g_node* n2, KSV3_alignment alignment,
                                            KSV3_surface_orientation orientation, KSV3_half_space h1,
                                            KSV3_half_space h2, bool use_table)
{
    const KSV3_geometry* g1 = n1->geometry();
    const KSV3_geometry* g2 = n2->geometry();
    std::unique_ptr<KSV3_help_point> p1;
    std::unique_ptr<KSV3_help_point> p2;
    relax_help_parameters(g1, g2, true, &p1, &p2);
    KSV3_dir_3d common;
    const bool along_common = use_table && table != nullptr && n1->a_alias_line() && n2->a_alias_line() &&
                              table->common_direction(*g1, *g2, &common);
    m_ddroot = find_ddroot(g1, g2, alignment, h1, h2, p1.get(), p2.get(), true, along_common ? &common : nullptr,
                           false);
    set_surface_root(g1, g2, orientation, h1, h2);
}
