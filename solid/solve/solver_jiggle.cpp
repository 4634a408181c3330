// Jiggling the dimensions of a partition: each dimension, equation and r
// node offsets its own value by the jiggler's sequences.

#include "solid/api/ksv3_globals.h"
#include "solid/foundation/node_list.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/v_node.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"

#include <initializer_list>

namespace {

template <class Visit> void each_v(std::initializer_list<KSV3_v_node_list*> lists, Visit visit)
{
    for (KSV3_v_node_list* list : lists)
        for (KSV3_node_iter it(list); it.cur() != nullptr; it.next())
            visit(*static_cast<KSV3_v_node*>(it.cur()));
}

} // namespace

bool KSV3_solver::can_jiggle_dimensions(bool* both_ways)
{
    *both_ways = false;
    bool any = false;
    const double resabs = m_globals->resabs();
    each_v({m_partition->dimension_list(), m_partition->pruned_dimension_list(), m_partition->radius_list()},
           [&](KSV3_v_node& node) {
               if (!node.can_jiggle())
                   return;
               any = true;
               const KSV3_d_node* d = node.dnode();
               const KSV3_dimension_data* data = node.dimension_data();
               if ((d != nullptr && d->signed_value()) || (data != nullptr && data->value() > resabs))
                   *both_ways = true;
           });
    each_v({m_partition->equation_list()}, [&](KSV3_v_node& node) {
        if (node.can_jiggle()) {
            any = true;
            *both_ways = true;
        }
    });
    return any;
}

bool KSV3_solver::jiggle_dimensions(KSV3_dimension_jiggler* jiggler)
{
    bool any = false;
    each_v({m_partition->dimension_list(), m_partition->pruned_dimension_list(), m_partition->equation_list(),
            m_partition->radius_list()},
           [&](KSV3_v_node& node) { any = node.jiggle(jiggler) || any; });
    return any;
}

void KSV3_solver::unjiggle_dimensions()
{
    each_v({m_partition->dimension_list(), m_partition->equation_list(), m_partition->radius_list()},
           [](KSV3_v_node& node) { node.jiggle(nullptr); });
}
