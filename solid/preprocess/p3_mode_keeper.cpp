// The p3 mode's world set: made, filled, emptied and erased.

#include "solid/preprocess/p3_mode_keeper.h"

#include "solid/api/graph.h"
#include "solid/api/graph_api.h"
#include "solid/api/ksv3_master_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/internal_set.h"
#include "solid/graph/g_node.h"
#include "solid/solve/node_list_walk.h"
#include "solid/solve/partition.h"

#include <memory>
#include <vector>

void KSV3_p3_mode_keeper::set_p3_setting(bool on)
{
    m_master.system_globals().user_settings()->set_p3_mode(on);
    for (const KSV3_partition_share& partition : m_graph.partitions())
        partition->globals()->user_settings()->set_p3_mode(on);
}

void KSV3_p3_mode_keeper::activate()
{
    if (m_world_set != nullptr)
        return;
    set_p3_setting(true);
    KSV3_partition& working = *m_graph.unique_partition();
    KSV3_ksv3_globals* globals = working.globals();
    auto geometry = std::make_unique<KSV3_geometry>(
        globals, nullptr, KSV3_internal_handle(new KSV3_internal_set(globals)), KSV3_GT_SET, nullptr);
    auto* set = new KSV3_set_g_node(globals, working.unknown_list(), std::move(geometry));
    set->initialise(1);
    m_world_set = set;
    KSV3_graph_api& api = *m_graph.graph_api();
    api.fix(set);
    std::vector<KSV3_basic_g_node*> free_nodes;
    KSV3_each_g({working.unknown_list(), working.resolved_list(), working.unresolved_list(),
                 working.unresolvable_list(), working.ignore_list()},
                [&](KSV3_basic_g_node& node) {
                    if (node.gnode() != nullptr && node.gnode()->original_set() == nullptr)
                        free_nodes.push_back(&node);
                });
    for (KSV3_basic_g_node* node : free_nodes)
        api.move_to_set(node, set);
}

void KSV3_p3_mode_keeper::deactivate()
{
    if (m_world_set == nullptr)
        return;
    set_p3_setting(false);
    KSV3_set_g_node* set = m_world_set;
    std::vector<KSV3_g_node*> members = set->members();
    members.insert(members.end(), set->dormant_members().begin(), set->dormant_members().end());
    KSV3_graph_api& api = *m_graph.graph_api();
    for (KSV3_g_node* member : members)
        api.move_to_set(member, nullptr);
    m_world_set = nullptr;
    api.erase(set);
}
