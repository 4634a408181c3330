#include "solid/preprocess/set_search.h"

#include "solid/graph/g_node.h"

void KSV3_set_search::search_from(KSV3_basic_g_node* g, const KSV3_h_node* arrival)
{
    if (g == nullptr)
        return;
    if (visit(*g))
        cross_all(*g, arrival);
    const KSV3_g_node* node = g->gnode();
    KSV3_set_g_node* set = node != nullptr ? node->set() : nullptr;
    if (set == nullptr || !visit(*set))
        return;
    for (KSV3_g_node* member : set->members()) {
        search_from(member, nullptr);
        if (data().stop_search())
            return;
    }
}
