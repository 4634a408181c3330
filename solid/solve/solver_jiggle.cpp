// Jiggling a partition: the model jiggle moves placed geometry by the
// iterator's cycling factors; the dimension jiggle has each dimension,
// equation and r node offset its own value by the jiggler's sequences.

#include "solid/api/ksv3_globals.h"
#include "solid/foundation/flagged.h"
#include "solid/foundation/node_list.h"
#include "solid/freedom/temp_resolutions.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/jiggle_iterator.h"
#include "solid/graph/v_node.h"
#include "solid/solve/node_list_walk.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"

bool KSV3_solver::can_jiggle_dimensions(bool* both_ways)
{
    *both_ways = false;
    bool any = false;
    const double resabs = m_globals->resabs();
    KSV3_each_v({m_partition->dimension_list(), m_partition->pruned_dimension_list(), m_partition->radius_list()},
           [&](KSV3_v_node& node) {
               if (!node.can_jiggle())
                   return;
               any = true;
               const KSV3_d_node* d = node.dnode();
               const KSV3_dimension_data* data = node.dimension_data();
               if ((d != nullptr && d->signed_value()) || (data != nullptr && data->value() > resabs))
                   *both_ways = true;
           });
    KSV3_each_v({m_partition->equation_list()}, [&](KSV3_v_node& node) {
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
    KSV3_each_v({m_partition->dimension_list(), m_partition->pruned_dimension_list(), m_partition->equation_list(),
            m_partition->radius_list()},
           [&](KSV3_v_node& node) { any = node.jiggle(jiggler) || any; });
    return any;
}

void KSV3_solver::unjiggle_dimensions()
{
    KSV3_each_v({m_partition->dimension_list(), m_partition->equation_list(), m_partition->radius_list()},
           [](KSV3_v_node& node) { node.jiggle(nullptr); });
}

std::int32_t KSV3_solver::do_jiggle(std::int32_t mode, std::int32_t value,
                                    const KSV3_flagged<KSV3_basic_g_node>* flagged)
{
    const KSV3_temp_resolutions resolutions(m_globals, m_partition->get_tmp_resabs_for_huge_box(),
                                            m_globals->resnor());
    KSV3_jiggle_iterator iterator(value);
    if (mode != 2)
        return iterator.factor();
    constexpr std::int32_t set_type = 18;
    for (KSV3_node_iter it(m_partition->resolved_list()); it.cur() != nullptr; it.next()) {
        auto* node = static_cast<KSV3_basic_g_node*>(it.cur());
        if (flagged != nullptr && !flagged->contains(node))
            continue;
        KSV3_g_node* g = node->gnode();
        if (g == nullptr || node->type() == set_type || node->variable_gnode() != nullptr)
            continue;
        // A failed jiggle leaves the factor for the next node.
        if (g->jiggle_g_node(iterator))
            ++iterator;
    }
    return iterator.factor();
}
