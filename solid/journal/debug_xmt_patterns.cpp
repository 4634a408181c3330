// Pattern nodes in the debug transmit file: a representative value (the
// mean of the ends of the patterned constraints), the pattern's kind and,
// without a reference node, its base point and direction; array patterns by
// the tags of their pattern nodes.

#include "solid/foundation/node_list.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/array_pattern_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/star_node.h"
#include "solid/journal/debug_xmt.h"

#include <string>

KSV3_vec_3d KSV3_star_ends_mean(const KSV3_g_node* node)
{
    KSV3_vec_3d sum(0, 0, 0);
    int count = 0;
    for (KSV3_node_iter link(node->h_list()); link.cur() != nullptr; link.next()) {
        const KSV3_d_node* d = static_cast<KSV3_h_node*>(link.cur())->d_node();
        const KSV3_star_node* star = d != nullptr ? d->star_node() : nullptr;
        if (star == nullptr)
            continue;
        sum = sum + star->gact_node()->geometry()->value() + star->goth_node()->geometry()->value();
        count += 2;
    }
    return count > 0 ? sum / static_cast<double>(count) : sum;
}

void KSV3_debug_xmt::write_pattern(KSV3_g_node* node, std::int32_t position)
{
    const KSV3_geometry* g = node->geometry();
    const KSV3_g_node* reference = node->pattern_ref_node();
    const std::int32_t geometry_tag = next_tag();
    write_entry("CLASS PATTERN_GEOMETRY", geometry_tag);
    write_entry("FVALUE", KSV3_star_ends_mean(node));
    const bool linear = g->type() == KSV3_GT_LINEAR_PATTERN;
    if (reference != nullptr)
        write_entry(linear ? "FTYPE ZRK_PATTERN_LINEAR" : "FTYPE ZRK_PATTERN_CIRCULAR");
    else
        write_entry("FTYPE ", linear ? 0 : 1);
    if (g->cache()->initial_frustum_value())
        write_entry("FFRUSTUM_VALUE", g->cache()->initial_pattern_value());
    if (reference == nullptr) {
        write_entry("FBASE_POINT", g->pattern_base_point());
        write_entry("FDIRECTION", g->pattern_direction());
    }
    write_separator();
    const std::int32_t node_tag = next_tag();
    write_entry("CLASS PATTERN_NODE", node_tag);
    write_entry("FPATTERN TAG", geometry_tag);
    if (reference != nullptr)
        write_entry("FPATREF TAG", reference->int_value(m_globals));
    write_bgeom(node, position, reference == nullptr);
}

void KSV3_debug_xmt::write_array_pattern_g_node(KSV3_array_pattern_g_node* node, std::int32_t position)
{
    const std::int32_t geometry_tag = next_tag();
    write_entry("CLASS ARRAY_PATTERN_GEOMETRY", geometry_tag);
    write_entry("FVALUE", KSV3_vec_3d(0, 0, 0));
    write_separator();
    const std::int32_t node_tag = next_tag();
    write_entry("CLASS ARRAY_PATTERN", node_tag);
    write_prim(position);
    write_entry("FMY_GEOMETRY TAG", geometry_tag);
    write_entry("NPATTERNS", static_cast<std::int32_t>(node->patterns().size()));
    std::string tags = "PATTERN TAGS ";
    for (const KSV3_g_node* pattern : node->patterns())
        tags += std::to_string(pattern->int_value(m_globals)) + " ";
    write_entry(tags.c_str());
    if (node->dormant())
        write_entry("DORMANT", 1);
    write_udm_details(static_cast<KSV3_basic_g_node*>(node));
}
