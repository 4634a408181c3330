// Statuses after a compute: the internal statuses of failed dimensions and
// their geometry, the solved and within-bounds statuses of a jiggled
// compute, well-defined statuses spread from solved subdiagrams, and then
// the output statuses the host reads, with the under-defined mark for
// geometry not connected to anything that stays put and the statuses of
// dimensions between rigid bodies.

#include "solid/api/ksv3_globals.h"
#include "solid/foundation/flagged.h"
#include "solid/foundation/user_settings.h"
#include "solid/graph/all_connected_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/cf_node.h"
#include "solid/graph/e_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/node_status_rules.h"
#include "solid/graph/r_node.h"
#include "solid/graph/v_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/numerical/numerical_g_node.h"
#include "solid/numerical/subdiagram.h"
#include "solid/solve/node_list_walk.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"

#include <initializer_list>

namespace {

// Everything connected to geometry that stays put.
class connected_to_fixed_data final : public KSV3_all_connected_data {
public:
    using KSV3_all_connected_data::KSV3_all_connected_data;
    bool follow_inside_sets() override { return true; }
    bool follow_third_end(const KSV3_d_node*) override { return true; }
};

// A solved geometry becomes well defined: nothing of it is under defined.
void make_well_defined(KSV3_g_node& node)
{
    node.set_status(KSV3_NS_WELL_DEFINED);
    node.set_int_underdef_status(0);
}

// Nodes of no geometry kind, but for sets and relative transforms, take no
// status from a subdiagram.
bool takes_subdiagram_status(const KSV3_g_node& node)
{
    return !node.not_geometry() || node.a_set() || node.a_relative_transform_node();
}

// Whether an equation of two variable terms ties the variable to another
// variable reported under defined.
bool partner_under_defined(const KSV3_variable_g_node& variable, KSV3_v_node_list* equations)
{
    bool under = false;
    KSV3_each_v({equations}, [&](KSV3_v_node& node) {
        const KSV3_e_node* e = node.enode();
        if (under || e == nullptr || e->terms().size() != 2)
            return;
        const KSV3_variable_g_node* first = e->terms()[0]->variable();
        const KSV3_variable_g_node* second = e->terms()[1]->variable();
        const KSV3_variable_g_node* other = first == &variable ? second : second == &variable ? first : nullptr;
        under = other != nullptr && other->output_status() == KSV3_G_UNDER_DEFINED;
    });
    return under;
}

} // namespace

void KSV3_solver::set_statuses(bool jiggled)
{
    KSV3_v_node_list* dimensions = m_partition->dimension_list();
    for (KSV3_node_iter it(dimensions); it.cur() != nullptr; it.next()) {
        KSV3_d_node* d = static_cast<KSV3_v_node*>(it.cur())->dnode();
        if (d == nullptr || d->check_implicit_constraint() != 2)
            continue;
        const KSV3_g_node* a = d->gact();
        const KSV3_g_node* o = d->goth();
        KSV3_node_status failed = KSV3_NS_UNRESOLVED;
        if (d->cf_of_variable_g() != nullptr && d->ignore())
            failed = KSV3_NS_NOT_CHANGED;
        else if ((a != nullptr && a->resolved()) || (o != nullptr && o->resolved()))
            failed = a != nullptr && o != nullptr && a->computed() && o->computed() ? KSV3_NS_RESOLVED
                                                                                   : KSV3_NS_NOT_CHANGED;
        d->set_worse_status(failed);
    }
    for (KSV3_node_iter it(dimensions); it.cur() != nullptr; it.next()) {
        KSV3_d_node* d = static_cast<KSV3_v_node*>(it.cur())->dnode();
        if (d == nullptr || d->status() != KSV3_NS_UNRESOLVED || d->constraint())
            continue;
        for (KSV3_g_node* end : {d->gact(), d->goth()})
            if (end != nullptr)
                end->set_status(KSV3_NS_UNRESOLVED);
    }
    for (KSV3_node_iter it(dimensions); it.cur() != nullptr; it.next()) {
        KSV3_d_node* d = static_cast<KSV3_v_node*>(it.cur())->dnode();
        if (d == nullptr || !d->system(true))
            continue;
        const KSV3_node_status s = d->status();
        if (s != KSV3_NS_OVER_DEFINED && s != KSV3_NS_NOT_RESOLVABLE && s != KSV3_NS_UNRESOLVED)
            continue;
        const KSV3_g_node* a = d->gact();
        const KSV3_g_node* o = d->goth();
        if (a == nullptr || o == nullptr)
            continue;
        KSV3_set_g_node* set = a->set();
        if (set != nullptr && set == o->set() && set == a->original_set())
            set->set_status(KSV3_NS_UNRESOLVED);
    }
    KSV3_each_g({m_partition->resolved_list(), m_partition->unresolved_list()}, [](KSV3_basic_g_node& node) {
        if (KSV3_g_node* g = node.gnode())
            g->set_pruned_statuses();
    });
    if (!jiggled)
        return;
    const KSV3_user_settings& settings = *m_globals->user_settings();
    const bool within_bounds = settings.calc_within_bounds_status() && has_non_rigid_bounded_dims();
    KSV3_g_node_list* resolved = m_partition->resolved_list();
    KSV3_each_g({resolved}, [](KSV3_basic_g_node& node) {
        if (KSV3_g_node* g = node.gnode())
            g->set_solved_status();
    });
    if (settings.compute_rigid_to_fixed())
        KSV3_set_rigid_to_fixed(resolved);
    if (within_bounds)
        KSV3_each_g({resolved}, [](KSV3_basic_g_node& node) {
            if (KSV3_g_node* g = node.gnode())
                g->set_within_bounds_status();
        });
    set_well_defined_from_subdiagram();
    set_well_defined_from_supersets();
    KSV3_passify_transient_bonds(resolved);
    if (!solving_for_dof())
        KSV3_verify_solved_statuses(resolved);
    KSV3_activate_transient_bonds(resolved);
    KSV3_each_g({resolved, m_partition->unresolved_list()}, [&settings](KSV3_basic_g_node& node) {
        KSV3_set_g_node* set = node.set_gnode();
        if (set == nullptr || KSV3_symmetry_break(*set) != 0)
            return;
        KSV3_compute_status_from_geometries(*set);
        if (settings.compute_rigid_to_fixed())
            KSV3_compute_rigid_to_fix_from_geometries(*set);
    });
}

void KSV3_solver::set_well_defined_from_subdiagram()
{
    const KSV3_at_status at = m_globals->apply_transforms();
    const bool jiggled_pass =
        at == KSV3_AT_STATUS_3 ||
        (at == KSV3_AT_STATUS_4 && m_globals->g3_partition_globals()->rigid_to_fixed_jiggling());
    KSV3_each_g({m_partition->resolved_list()}, [&](KSV3_basic_g_node& node) {
        if (!node.a_numerical_g_node() || !node.jiggled_computed())
            return;
        const KSV3_subdiagram* subdiagram = static_cast<KSV3_numerical_g_node&>(node).subdiagram();
        if (subdiagram != nullptr && jiggled_pass && subdiagram->secondary_subdiagram() != nullptr)
            subdiagram = subdiagram->secondary_subdiagram();
        if (subdiagram == nullptr || !subdiagram->well_defined())
            return;
        for (KSV3_g_node* g : subdiagram->nodes()) {
            if (g->currently_regenerating() || !takes_subdiagram_status(*g))
                continue;
            make_well_defined(*g);
            KSV3_set_g_node* set = g->set();
            if (set == nullptr || !g->active_in_set())
                continue;
            for (KSV3_g_node* member : set->members())
                if (member->status() == KSV3_NS_UNDER_DEFINED && !member->currently_regenerating())
                    make_well_defined(*member);
        }
    });
}

void KSV3_solver::set_output_statuses(bool jiggled)
{
    KSV3_v_node_list* dimensions = m_partition->dimension_list();
    KSV3_v_node_list* radii = m_partition->radius_list();
    KSV3_v_node_list* equations = m_partition->equation_list();
    KSV3_g_node_list* resolved = m_partition->resolved_list();
    KSV3_g_node_list* unresolved = m_partition->unresolved_list();
    KSV3_each_v({dimensions, radii, equations}, [](KSV3_v_node& node) {
        node.set_output_status(KSV3_D_UNKNOWN);
        node.set_propagated_output_status(KSV3_D_UNKNOWN);
    });
    KSV3_each_g({resolved, unresolved}, [](KSV3_basic_g_node& node) { node.set_output_status(node.ksv_status()); });
    // A value node reports its own status and passes a worse one on to the
    // nodes whose status it decides.
    KSV3_each_v({dimensions, radii, equations},
                [](KSV3_v_node& node) { node.set_worse_output_status(node.ksv_status(), nullptr); });
    const bool internals = m_partition->dragging() || (m_partition->partial_evaluate() && !jiggled);
    KSV3_set_output_statuses_of_internals(unresolved, internals);
    KSV3_set_output_statuses_of_internals(resolved, internals);
    {
        KSV3_flagged<KSV3_node> marked(m_globals);
        KSV3_post_process_statuses(resolved, marked);
        KSV3_post_process_statuses(unresolved, marked);
    }
    process_spline_statuses();
    process_info_d_statuses();
    if (m_globals->user_settings()->propagate_overdef_status_onto_set())
        KSV3_each_g({resolved}, [](KSV3_basic_g_node& node) {
            if (KSV3_set_g_node* set = node.set_gnode())
                KSV3_propagate_member_overdef_status_onto_set(*set);
        });
}

void KSV3_solver::process_info_d_statuses()
{
    KSV3_each_v({m_partition->dimension_list(), m_partition->pruned_dimension_list()}, [](KSV3_v_node& node) {
        const KSV3_d_node* d = node.dnode();
        if (d == nullptr || !d->user_info())
            return;
        if (d->between_fixed())
            node.set_output_status(KSV3_D_BETWEEN_FIXED);
        else if (d->inside_set(false) != nullptr)
            node.set_output_status(KSV3_D_BETWEEN_SET_MEMBERS);
        else
            node.set_output_status(KSV3_D_NOT_SOLVED);
    });
}

void KSV3_solver::hack_mark_underdefined()
{
    connected_to_fixed_data marked(m_globals);
    KSV3_each_g({m_partition->resolved_list(), m_partition->unresolved_list()}, [&](KSV3_basic_g_node& node) {
        if (!marked.visited(&node) && node.not_moving())
            node.breadth_first(marked);
    });
    KSV3_v_node_list* equations = m_partition->equation_list();
    KSV3_each_g({m_partition->resolved_list()}, [&](KSV3_basic_g_node& node) {
        if (KSV3_variable_g_node* variable = node.variable_gnode()) {
            if (node.output_status() == KSV3_G_WELL_DEFINED && partner_under_defined(*variable, equations))
                node.set_output_status(KSV3_G_UNDER_DEFINED);
            return;
        }
        const bool geometry_or_set = node.gnode() != nullptr || node.set_gnode() != nullptr;
        if (geometry_or_set && !marked.visited(&node) && node.output_status() == KSV3_G_WELL_DEFINED)
            node.set_output_status(KSV3_G_UNDER_DEFINED);
    });
}

void KSV3_solver::calculate_between_rigid_statuses()
{
    const bool onto_set = m_globals->user_settings()->propagate_overdef_status_onto_set();
    const auto over_define = [onto_set](KSV3_g_node* g) {
        if (g == nullptr || g->output_status() == KSV3_G_FIXED)
            return;
        g->set_output_status(KSV3_G_OVER_DEFINED);
        if (KSV3_set_g_node* set = g->original_set(); onto_set && set != nullptr)
            set->set_output_status(KSV3_G_OVER_DEFINED);
    };
    KSV3_each_v(
        {m_partition->radius_list(), m_partition->pruned_dimension_list(), m_partition->dormant_d_list(),
         m_partition->info_dimension_list(), m_partition->ignore_dimension_list(), m_partition->dimension_list()},
        [&](KSV3_v_node& node) {
            if (node.system(true))
                return;
            KSV3_d_node* d = node.dnode();
            const KSV3_node_status s = node.status();
            const bool between = s == KSV3_NS_UNRESOLVED || s == KSV3_NS_NOT_CONSISTENT_OTHER ||
                                 s == KSV3_NS_NOT_CONSISTENT_DIMENSIONS || (d != nullptr && d->was_between_rigid(true));
            if (!between)
                return;
            if (node.rigid() && node.satisfied(false, nullptr)) {
                node.set_output_status(KSV3_D_SOLVED);
                return;
            }
            node.set_output_status(KSV3_D_OVER_DEFINED);
            if (d != nullptr)
                for (KSV3_g_node* g : {d->gorig_a(), d->gorig_o(), d->third_gnode(), d->fourth_gnode()})
                    over_define(g);
            else if (const KSV3_r_node* r = node.rnode(); r != nullptr && r->measured_node() != nullptr)
                over_define(r->measured_node()->gnode());
        });
}

void KSV3_solver::copy_normal_status_to_jiggled()
{
    KSV3_each_g({m_partition->unresolved_list(), m_partition->resolved_list(), m_partition->unresolvable_list(),
                 m_partition->ignore_list()},
                [](KSV3_basic_g_node& node) { node.copy_normal_status_to_jiggled(); });
    KSV3_each_v({m_partition->dimension_list(), m_partition->radius_list(), m_partition->equation_list()},
                [](KSV3_v_node& node) { node.copy_normal_status_to_jiggled(); });
}

void KSV3_solver::copy_jiggled_status_to_normal()
{
    KSV3_each_g({m_partition->unresolved_list(), m_partition->resolved_list(), m_partition->unresolvable_list(),
                 m_partition->ignore_list()},
                [](KSV3_basic_g_node& node) { node.copy_jiggled_status_to_normal(); });
    KSV3_each_v({m_partition->dimension_list(), m_partition->radius_list(), m_partition->equation_list()},
                [](KSV3_v_node& node) { node.copy_jiggled_status_to_normal(); });
}
