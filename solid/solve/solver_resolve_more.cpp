// The resolve-more loop: the analytic levels first, then graph splits and
// numerical seeks, cycle by cycle; every success may free further nodes
// for the levels. The host is asked before the first cycle and before each
// further one.

#include "solid/api/idimension_system.h"
#include "solid/api/ksv3_globals.h"
#include "solid/graph/basic_g_node.h"
#include "solid/foundation/experiment.h"
#include "solid/resolve/resolve_node.h"
#include "solid/solve/partition.h"
#include "solid/solve/resolvable_node_sorter.h"
#include "solid/solve/solver.h"

#include <vector>

bool KSV3_solver::all_nodes_resolved() const
{
    if (!m_partition->unknown_list()->empty())
        return false;
    for (KSV3_node_iter it(m_partition->unresolved_list()); it.cur() != nullptr; it.next())
        if (!static_cast<const KSV3_basic_g_node*>(it.cur())->a_ladder_class())
            return false;
    return true;
}

bool KSV3_solver::resolve_levels(bool final)
{
    return resolve_level_zero(m_partition->level_0_list()) ||
           resolve_level_n(m_partition->level_1_heap(), m_partition->level_1_list(), final) ||
           resolve_level_n(m_partition->level_2_heap(), m_partition->level_2_list(), final) ||
           resolve_level_n(m_partition->undesirable_heap(), m_partition->level_undes_list(), final) ||
           resolve_level_n(m_partition->biased_heap(), m_partition->level_biased_list(), final);
}

bool KSV3_solver::split_fixed_sets(KSV3_resolve_node_heap* level_1)
{
    const KSV3_experiment scope(true, m_globals->timer(), "KSV3_solver::split_fixed_sets", 2);
    if (!m_graph_split_allowed || level_1 == nullptr)
        return false;
    KSV3_g_node_list waiting("g_node_list", m_partition);
    m_partition->unresolved_list()->move_to_list(&waiting);
    std::vector<KSV3_resolve_case> cases;
    while (KSV3_node* head = waiting.head()) {
        auto* node = static_cast<KSV3_basic_g_node*>(head);
        cases.clear();
        KSV3_resolve_cases(*node, cases);
        for (const KSV3_resolve_case& c : cases) {
            if (c.resolve_level() == KSV3_RESOLVE_LEVEL_1 && node->type() == 18 && node->fixed_type(false) > 2 &&
                c.resolve_method() != 80 && c.resolve_method() != 0) {
                add_to_level_heap(level_1, m_partition->level_1_list(), c);
            } else {
                node->move_to_list(m_partition->unresolved_list());
                break;
            }
        }
        if (node->owner() == &waiting)
            node->move_to_list(m_partition->unresolved_list());
    }
    bool any = false;
    while (resolve_level_n(level_1, m_partition->level_1_list(), false))
        any = true;
    return any;
}

bool KSV3_solver::incremental_resolve_more()
{
    KSV3_resolve_node_heap level_1(&KSV3_resolvable_node_sorter::level_n_sort_criterion);
    KSV3_resolve_node_heap level_2(&KSV3_resolvable_node_sorter::level_n_sort_criterion);
    KSV3_resolve_node_heap biased(&KSV3_resolvable_node_sorter::level_n_sort_criterion);
    KSV3_resolve_node_heap undesirable(&KSV3_resolvable_node_sorter::level_n_sort_criterion);
    m_partition->set_level_heaps(&level_1, &level_2, &biased, &undesirable);
    const auto* system = static_cast<const KSV3_idimension_system*>(m_globals->idim_sys());
    const bool numerical_only = system != nullptr && system->always_numerical();
    bool progress = false;
    for (;;) {
        empty_unknown_list(true, &level_1, &level_2, &undesirable, &biased);
        if (resolve_levels(true) || (m_partition->full_drag_evaluate() && !numerical_only &&
                                     !relaxation_solving() && split_fixed_sets(&level_1))) {
            progress = true;
            continue;
        }
        break;
    }
    m_partition->unresolvable_list()->move_to_list(m_partition->unresolved_list());
    m_partition->level_res_list()->move_to_list(m_partition->unresolved_list());
    m_partition->level_0_list()->erase_list_members();
    m_partition->set_level_heaps(nullptr, nullptr, nullptr, nullptr);
    return progress;
}

bool KSV3_solver::seek_numerical(std::int32_t, bool* bail, bool*)
{
    // Numerical subdiagrams are not built yet: in its least form seeking
    // finds no subdiagram to solve.
    if (bail != nullptr)
        *bail = false;
    return false;
}

bool KSV3_solver::resolve_more(bool final)
{
    const KSV3_experiment scope(true, m_globals->timer(), "KSV3_solver::resolve_more", 2);
    return ksv_resolve_more(final);
}

bool KSV3_solver::ksv_resolve_more(bool final)
{
    KSV3_resolve_node_heap level_1(&KSV3_resolvable_node_sorter::level_n_sort_criterion);
    KSV3_resolve_node_heap level_2(&KSV3_resolvable_node_sorter::level_n_sort_criterion);
    KSV3_resolve_node_heap biased(&KSV3_resolvable_node_sorter::level_n_sort_criterion);
    KSV3_resolve_node_heap undesirable(&KSV3_resolvable_node_sorter::level_n_sort_criterion);
    m_partition->reset_bond_count();
    m_partition->set_level_heaps(&level_1, &level_2, &biased, &undesirable);
    m_depth_changed = false;
    bool local_ok = true;
    bool global_ok = true;
    bool bail = false;
    bool first_cycle = true;
    bool split_done = false;
    bool progress = false;
    const std::int32_t base = final ? 4 : 0;
    const auto bonds_changed = [this] { return m_partition->active_bonds() > 0; };
    const auto* system = static_cast<const KSV3_idimension_system*>(m_globals->idim_sys());
    const bool always_numerical = system != nullptr && system->always_numerical();

    // One cycle: true when it placed something (or split, with placed
    // false), false when nothing more can be done.
    const auto cycle = [&](bool& placed) {
        placed = false;
        empty_unknown_list(final, &level_1, &level_2, &undesirable, &biased);
        if (resolve_levels(final)) {
            placed = true;
            return true;
        }
        if (m_partition->full_drag_evaluate() && !always_numerical && !relaxation_solving() &&
            split_fixed_sets(&level_1)) {
            placed = true;
            return true;
        }
        if ((first_cycle || (local_ok && global_ok && bonds_changed())) && !split_done) {
            if (split()) {
                m_partition->reset_bond_count();
                split_done = true;
                first_cycle = false;
                return true;
            }
        }
        first_cycle = false;
        if (!relaxation_solving() && seek_numerical(base + 1, &bail, &local_ok))
            return placed = true;
        if (!split_done && !local_ok && bonds_changed()) {
            if (split()) {
                local_ok = true;
                split_done = true;
                return true;
            }
        }
        local_ok = true;
        if (!aborted() && !bail && seek_numerical(base, nullptr, &global_ok)) {
            local_ok = true;
            return placed = true;
        }
        if (!split_done && !global_ok && bonds_changed() && split()) {
            global_ok = local_ok = split_done = true;
            return true;
        }
        global_ok = true;
        if (!final || aborted() || !seek_numerical(base + 2, nullptr, nullptr))
            return false;
        local_ok = global_ok = true;
        return placed = true;
    };

    while (!m_partition->check_abort()) {
        bool placed = false;
        if (!cycle(placed))
            break;
        if (!placed)
            continue;
        if (m_depth_changed) {
            m_partition->level_res_list()->move_to_list(m_partition->unknown_list());
            for (KSV3_resolve_node_heap* heap : {&level_1, &level_2, &biased, &undesirable})
                heap->delete_all();
            m_depth_changed = false;
        }
        progress = true;
        split_done = false;
    }
    // What no level placed is unresolved; after an abort the unsorted
    // nodes keep waiting on the unknown list.
    m_partition->unresolvable_list()->move_to_list(m_partition->unresolved_list());
    m_partition->level_res_list()->move_to_list(m_partition->unresolved_list());
    for (KSV3_resolve_node_heap* heap : {&level_1, &level_2, &biased, &undesirable})
        heap->delete_all();
    m_partition->level_0_list()->erase_list_members();
    m_partition->set_level_heaps(nullptr, nullptr, nullptr, nullptr);
    return progress;
}
