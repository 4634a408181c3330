#pragma once
// Walks over partition lists in the order given, handing each member to the
// visitor as the node kind the list holds.

#include "solid/foundation/node_list.h"
#include "solid/graph/g_node.h"
#include "solid/graph/v_node.h"
#include "solid/graph/v_node_list.h"

#include <initializer_list>

template <class Visit> void KSV3_each_g(std::initializer_list<KSV3_g_node_list*> lists, Visit visit)
{
    for (KSV3_g_node_list* list : lists)
        for (KSV3_node_iter it(list); it.cur() != nullptr; it.next())
            visit(*static_cast<KSV3_basic_g_node*>(it.cur()));
}

template <class Visit> void KSV3_each_v(std::initializer_list<KSV3_v_node_list*> lists, Visit visit)
{
    for (KSV3_v_node_list* list : lists)
        for (KSV3_node_iter it(list); it.cur() != nullptr; it.next())
            visit(*static_cast<KSV3_v_node*>(it.cur()));
}
