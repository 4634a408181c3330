// Collecting, around one geometry node, the nodes joined through
// equivalences and plane distances, the bonds its type class has to other
// classes, and the bonds through which effectively fixed geometry
// over-defines one of its components.

#include "solid/foundation/flagged.h"
#include "solid/foundation/node_flags.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_component.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/preprocess/equivalence_bonds.h"

namespace {

KSV3_g_node* partner(const KSV3_h_node* link)
{
    return link->other() != nullptr ? link->other()->gnode() : nullptr;
}

bool passive_at_both_ends(const KSV3_h_node* link)
{
    return link->state() == KSV3_h_node::passive && link->other() != nullptr &&
           link->other()->state() == KSV3_h_node::passive;
}

// A distance between two planes that no variable drives.
bool plane_distance(const KSV3_g_node& node, const KSV3_d_node* d, const KSV3_g_node& far)
{
    return node.a_plane() && far.a_plane() && d->a_distance() && d->cf_of_variable_g() == nullptr;
}

bool touching(const KSV3_d_node* d)
{
    if (d->pruned() || (!d->active_active() && d->inside_set(false) == nullptr) || d->redundant_reason() == 1)
        return false;
    if (d->identity() && !d->a_bounded_dimension())
        return false;
    return d->type() == TANGENT || (d->coincident() && !d->a_bounded_dimension() && !d->lnk_minimum());
}

// The link of d at node's end: end a when node is its gact end, the other
// when it is its goth end.
KSV3_h_node* link_at(const KSV3_d_node* d, const KSV3_g_node* node)
{
    if (d->gact() == node)
        return d->end_a();
    return d->goth() == node ? d->end_o() : nullptr;
}

} // namespace

void KSV3_g_node::stack_equivs_and_plane_dist_planes(KSV3_g_node_stack& node_stack, KSV3_h_node* from_link,
                                                     bool include_redundant)
{
    const KSV3_auto_flag flag(globals());
    stack_equivs_and_plane_dist_planes(node_stack, flag, from_link, include_redundant);
    for (KSV3_g_node* node : node_stack)
        node->reset_flag(flag);
}

void KSV3_g_node::stack_equivs_and_plane_dist_planes(KSV3_g_node_stack& node_stack, const KSV3_flag& flag,
                                                     KSV3_h_node* from_link, bool include_redundant)
{
    if (this->flag(flag))
        return;
    set_flag(flag);
    node_stack.push(this);
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        auto* link = static_cast<KSV3_h_node*>(it.cur());
        if (link->state() == KSV3_h_node::redundant && !include_redundant)
            break;
        KSV3_g_node* far = partner(link);
        if (link == from_link || far == nullptr || passive_at_both_ends(link))
            continue;
        const KSV3_d_node* d = link->d_node();
        if (KSV3_equivalence_bond(*d) || plane_distance(*this, d, *far))
            far->stack_equivs_and_plane_dist_planes(node_stack, flag, link->other(), include_redundant);
    }
}

// Least form of the class's bond entries: the links of this node whose
// partner is not in this node's class of its own component.
void KSV3_g_node::stack_touching_bonds(KSV3_h_node_stack& link_stack)
{
    const std::uint32_t own = g_comp();
    const std::int32_t mine = type_class_number(own);
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        auto* link = static_cast<KSV3_h_node*>(it.cur());
        const KSV3_g_node* far = partner(link);
        if (far == nullptr || (mine > 0 && far->type_class_number(own) == mine))
            continue;
        if (touching(link->d_node()))
            link_stack.push(link);
    }
}

std::int32_t KSV3_g_node::which_sub_class(std::uint32_t comp) const noexcept
{
    std::int32_t holding = -1;
    for (std::int32_t i = 0; i < n_sub_classes(); ++i) {
        const std::uint32_t sub = sub_class(i);
        if (sub == comp)
            return i;
        if (holding < 0 && (sub & comp) == comp)
            holding = i;
    }
    return holding;
}

bool KSV3_g_node::stack_od_bonds(std::uint32_t comp, KSV3_h_node_stack& link_stack, KSV3_h_node_stack& od_link_stack,
                                 KSV3_flagged<KSV3_g_node>& visited, const KSV3_d_node* from)
{
    if (!visited.add(this))
        return false;
    bool* result = nullptr;
    if (from != nullptr) {
        KSV3_h_node* arrival = link_at(from, this);
        const std::int32_t index = which_sub_class(comp);
        if (arrival != nullptr && index >= 0) {
            result = arrival->get_eff_fixed_od_result_cache() + index;
            if (*result)
                return true;
        }
    }
    bool found = false;
    const auto look_at = [&](KSV3_h_node* link) {
        KSV3_g_node* far = partner(link);
        KSV3_d_node* d = link->d_node();
        if (far == nullptr || d == from || (comp == 1 && !d->an_angle()) ||
            !link->calculate_applies_to().has(KSV3_g_component(comp)) ||
            link->effective_fixed() == KSV3_h_node::ef_none)
            return;
        if (KSV3_includes_equivalence(*d, comp)) {
            const bool fixed_partner =
                far->fixed_type(false) == KSV3_FT_HOST_FIXED && link->effective_fixed_active_passive();
            if (fixed_partner || far->stack_od_bonds(comp, link_stack, od_link_stack, visited, d)) {
                od_link_stack.push(link);
                if (result != nullptr)
                    *result = true;
                found = true;
            }
        } else if (link->effective_fixed_active_passive() || link->effective_fixed() == KSV3_h_node::ef_redundant) {
            link_stack.push(link);
            found = true;
        }
    };
    if (const KSV3_node_list* pruned = pruned_h_list())
        for (KSV3_node_iter it(pruned); it.cur() != nullptr; it.next())
            look_at(static_cast<KSV3_h_node*>(it.cur()));
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next())
        look_at(static_cast<KSV3_h_node*>(it.cur()));
    return found;
}
