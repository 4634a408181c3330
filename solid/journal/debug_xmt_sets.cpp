// Set nodes in the debug transmit file: a geometry record at the centre of
// the set's members, then the node record with the members' tags.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/i_geom_data.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/g_node.h"
#include "solid/graph/si_node.h"
#include "solid/journal/debug_xmt.h"
#include "solid/journal/transmit_graph.h"

#include <string>
#include <vector>

namespace {

// Tags are written this many to a line.
constexpr std::size_t tags_per_line = 8;

// The node was made by the solver for itself.
bool system_node(const KSV3_g_node* node)
{
    return node->system() || static_cast<const KSV3_basic_g_node*>(node)->system(true);
}

std::vector<KSV3_g_node*> associated_nodes(const KSV3_set_g_node* set, bool flag)
{
    std::vector<KSV3_g_node*> nodes(static_cast<std::size_t>(set->get_assoc_g_nodes(0, nullptr, nullptr, flag)));
    set->get_assoc_g_nodes(static_cast<std::int32_t>(nodes.size()), nodes.data(), nullptr, flag);
    return nodes;
}

} // namespace

KSV3_vec_3d KSV3_centre_of_set(KSV3_set_g_node* set)
{
    const std::vector<KSV3_g_node*> nodes = associated_nodes(set, false);
    KSV3_vec_3d sum(0, 0, 0);
    for (const KSV3_g_node* node : nodes)
        sum = sum + node->geometry()->value();
    return nodes.empty() ? sum : sum / static_cast<double>(nodes.size());
}

void KSV3_debug_xmt::write_tag_lines(const char* key, const std::vector<std::int32_t>& tags)
{
    for (std::size_t first = 0; first < tags.size(); first += tags_per_line) {
        std::string line = first == 0 ? key : "";
        for (std::size_t i = first; i < tags.size() && i < first + tags_per_line; ++i)
            line += std::to_string(tags[i]) + " ";
        write_entry(line.c_str());
    }
}

void KSV3_debug_xmt::write_set_members(KSV3_set_g_node* set, bool flag, const KSV3_flag* filter)
{
    std::vector<std::int32_t> members;
    std::vector<std::int32_t> dormant;
    if (m_graph != nullptr && m_graph->initialised()) {
        for (const KSV3_g_node* node : set->members())
            if (!system_node(node))
                members.push_back(node->int_value(m_globals));
        for (const KSV3_g_node* node : set->dormant_members())
            if (!system_node(node))
                dormant.push_back(node->int_value(m_globals));
    } else {
        // Before initialisation the members are the associated nodes taking
        // part (those with the filter flag, when one is given).
        std::vector<const KSV3_g_node*> taking_part;
        for (const KSV3_g_node* node : associated_nodes(set, flag))
            if (filter == nullptr || node->flag(*filter))
                taking_part.push_back(node);
        bool has_dormant = false;
        for (const KSV3_g_node* node : taking_part) {
            if (node->si_node(true) != nullptr)
                members.push_back(node->int_value(m_globals));
            else
                has_dormant = true;
        }
        if (has_dormant)
            for (const KSV3_g_node* node : taking_part)
                if (const KSV3_si_node* instance = node->si_node(true); instance != nullptr && instance->dormant())
                    dormant.push_back(node->int_value(m_globals));
    }
    write_tag_lines("FMEMBER TAGS ", members);
    write_tag_lines("FDORMANT MEMBER TAGS ", dormant);
}

void KSV3_debug_xmt::write_set_g_node(KSV3_set_g_node* set, std::int32_t position)
{
    KSV3_i_geom_data* cache = set->geometry()->cache();
    const std::int32_t geometry_tag = next_tag();
    write_entry("CLASS SET_GEOM", geometry_tag);
    write_entry("POS", KSV3_centre_of_set(set));
    write_entry("YDIR", KSV3_vec_3d(0, 1, 0));
    write_entry("ZDIR", KSV3_vec_3d(0, 0, 1));
    if (const KSV3_transform_3d* instance = cache->frustum_instance_transform())
        write_entry("FINSTANCE_TRANSFORM", *instance);
    write_separator();
    const std::int32_t node_tag = next_tag();
    write_entry("CLASS SET", node_tag);
    write_bgeom(set, position, true);
    write_entry("FSET_GEOM TAG", geometry_tag);
    write_set_members(set, false, nullptr);
    write_entry("FDOF", cache->set_full_dof());
    write_resolve_bias(static_cast<KSV3_basic_g_node*>(set));
}
