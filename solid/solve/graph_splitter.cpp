#include "solid/solve/graph_splitter.h"

#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/h_node.h"
#include "solid/solve/partition.h"

#include <unordered_set>

namespace {

// The geometry nodes a dimension joins.
void ends_of(const KSV3_d_node& dimension, std::vector<KSV3_basic_g_node*>& out)
{
    for (KSV3_basic_g_node* node : {dimension.bgact(), dimension.bgoth(), dimension.third_node()})
        if (node != nullptr)
            out.push_back(node);
}

} // namespace

std::vector<KSV3_proto_graph> KSV3_split_graph(const KSV3_partition& partition)
{
    std::vector<KSV3_proto_graph> components;
    std::unordered_set<const void*> reached;
    std::vector<KSV3_basic_g_node*> pending;
    auto* self = const_cast<KSV3_partition*>(&partition);
    for (KSV3_node_list* list :
         {static_cast<KSV3_node_list*>(self->unknown_list()), static_cast<KSV3_node_list*>(self->dormant_list())})
        for (KSV3_node_iter it(list); it.cur() != nullptr; ++it) {
            auto* start = static_cast<KSV3_basic_g_node*>(it.cur());
            if (!reached.insert(start).second)
                continue;
            KSV3_proto_graph component;
            component.number = static_cast<std::int32_t>(components.size()) + 1;
            pending.assign(1, start);
            while (!pending.empty()) {
                KSV3_basic_g_node* node = pending.back();
                pending.pop_back();
                component.geometry.push_back(node);
                for (KSV3_node_iter h(node->h_list()); h.cur() != nullptr; ++h) {
                    KSV3_d_node* dimension = static_cast<KSV3_h_node*>(h.cur())->d_node();
                    if (dimension == nullptr || !reached.insert(dimension).second)
                        continue;
                    component.dimensions.push_back(dimension);
                    std::vector<KSV3_basic_g_node*> ends;
                    ends_of(*dimension, ends);
                    for (KSV3_basic_g_node* end : ends)
                        if (reached.insert(end).second)
                            pending.push_back(end);
                }
            }
            components.push_back(std::move(component));
        }
    return components;
}
