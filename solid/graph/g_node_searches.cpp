// Searches through the bonds that make geometry identical, same-centred or
// parallel: the member of such a class that carries its bonds, a fixed
// member, the chain of bonds between two members and the links the class has
// to the rest of the graph. Before the partition numbers its classes the
// bonds are walked (_nc); after, the class numbers of the geometry decide
// which links lie inside a class (_normal). Visited nodes carry a flag bit.

#include "solid/foundation/flagged.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/identity_class.h"
#include "solid/numerical/parallel_class.h"
#include "solid/preprocess/preproc.h"
#include "solid/solve/partition.h"

// How one walk over a class collects the class's external links.
struct KSV3_class_link_walk {
    // The bonds that join members of the class.
    enum class joins { same_centre, identity, parallel_alignable, parallel, distance_to_plane };
    // Which links inside the class the _normal forms leave out.
    enum class inside { none, same_centre, true_identical, parallel_directed, parallel_not_star };
    // Which dimension types are collected.
    enum class filter { none, lenient, strict };

    joins joining = joins::same_centre;
    // Only active links of the joining kind join.
    bool active_joins_only = false;
    // Redundant links are looked at too (after the active ones).
    bool include_redundant = false;
    // A redundant link is looked at when both its ends are fixed in one graph.
    bool fixed_redundant = false;
    inside leave_out = inside::none;
    filter filtering = filter::none;
    dimension_type types[2] = {DISTANCE, DISTANCE};
    std::int32_t n_types = 0;
};

namespace {

using visited_set = KSV3_flagged<KSV3_g_node>;

KSV3_g_node* partner(const KSV3_h_node* link)
{
    return link->other() != nullptr ? link->other()->gnode() : nullptr;
}

bool identity_bond(const KSV3_d_node* d)
{
    return d->identity() && !d->a_bounded_dimension();
}

bool same_centre_bond(const KSV3_d_node* d)
{
    return d->same_centre() && !d->a_bounded_dimension();
}

bool parallel_bond(const KSV3_d_node* d)
{
    return d->type() == PARALLEL;
}

bool parallel_alignable_bond(const KSV3_d_node* d)
{
    return d->type() == PARALLEL || d->implies_parallel();
}

bool angle_bond(const KSV3_d_node* d)
{
    return d->type() == ANGLE || d->effective_type() == ANGLE;
}

// The member and third bonds of the stars (129 and 130 are the planar-angle
// star's).
bool star_bond(const KSV3_d_node* d)
{
    switch (static_cast<std::int32_t>(d->type())) {
    case SYMMETRY: case AXIS_SYMMETRY: case MIDSTAR_END: case MIDSTAR_CEN: case CLSTAR_END: case CLSTAR_CURVE:
    case EQUAL_RELATIVE_TRANSFORM_END: case EQUAL_RELATIVE_TRANSFORM_CEN: case PATTERN_END: case PATTERN_CEN:
    case 129: case 130: case ARRAY_PATTERN_CEN: case ARRAY_PATTERN_END:
        return true;
    default:
        return false;
    }
}

bool fixed_enough(const KSV3_g_node& g, bool not_dragged)
{
    return not_dragged ? g.fixed_not_dragged() : g.fixed();
}

bool coincident_like(const KSV3_d_node* d)
{
    return (d->coincident() || d->concentric()) && !d->a_bounded_dimension() && !d->lnk_minimum();
}

// The type itself, or for a requested COINCIDENT or CONCENTRIC any plain
// coincident-like dimension.
bool lenient_match(const KSV3_d_node* d, const dimension_type* types, std::int32_t n)
{
    for (std::int32_t i = 0; i < n; ++i) {
        if (d->type() == types[i])
            return true;
        if ((types[i] == COINCIDENT || types[i] == CONCENTRIC) && coincident_like(d))
            return true;
    }
    return false;
}

// Each active link, in list order.
template <class visit> void for_active_links(const KSV3_g_node& node, visit v)
{
    for (KSV3_active_h_node_iter it(node.h_list()); it.cur() != nullptr; it.next())
        v(it.cur());
}

KSV3_class_link_walk same_centre_walk(bool normal)
{
    KSV3_class_link_walk walk;
    walk.leave_out = normal ? KSV3_class_link_walk::inside::same_centre : KSV3_class_link_walk::inside::none;
    return walk;
}

KSV3_class_link_walk typed_same_centre_walk(bool normal, dimension_type type, bool include_redundant)
{
    KSV3_class_link_walk walk = same_centre_walk(normal);
    walk.active_joins_only = true;
    walk.include_redundant = include_redundant;
    walk.filtering = KSV3_class_link_walk::filter::strict;
    walk.types[0] = type;
    walk.n_types = 1;
    return walk;
}

KSV3_class_link_walk two_type_same_centre_walk(bool normal, dimension_type type, dimension_type second_type)
{
    KSV3_class_link_walk walk = same_centre_walk(normal);
    walk.filtering = KSV3_class_link_walk::filter::lenient;
    walk.types[0] = type;
    walk.types[1] = second_type;
    walk.n_types = 2;
    return walk;
}

KSV3_class_link_walk identity_walk(bool normal, bool include_redundant)
{
    KSV3_class_link_walk walk;
    walk.joining = KSV3_class_link_walk::joins::identity;
    walk.active_joins_only = true;
    walk.include_redundant = include_redundant;
    walk.leave_out = normal ? KSV3_class_link_walk::inside::true_identical : KSV3_class_link_walk::inside::none;
    return walk;
}

KSV3_class_link_walk parallel_np_walk(bool include_redundant)
{
    KSV3_class_link_walk walk;
    walk.joining = KSV3_class_link_walk::joins::parallel_alignable;
    walk.include_redundant = include_redundant;
    return walk;
}

KSV3_class_link_walk parallel_tree_walk(const dimension_type* filter, KSV3_class_link_walk::inside leave_out)
{
    KSV3_class_link_walk walk;
    walk.joining = KSV3_class_link_walk::joins::parallel;
    if (filter != nullptr) {
        walk.filtering = KSV3_class_link_walk::filter::lenient;
        walk.types[0] = *filter;
        walk.n_types = 1;
    } else {
        walk.leave_out = leave_out;
    }
    return walk;
}

} // namespace

bool KSV3_g_node::strict_type_match(KSV3_d_node* d, dimension_type type)
{
    if (type == COINCIDENT || type == CONCENTRIC)
        return (d->type() == type || coincident_like(d)) && !d->a_bounded_dimension() && !d->lnk_minimum();
    return d->type() == type;
}

// --- the member carrying the bonds ---------------------------------------------------

KSV3_g_node* KSV3_g_node::find_with_bonds(KSV3_flagged<KSV3_g_node>& visited, bool identity)
{
    if (!visited.add(this))
        return nullptr;
    const auto shares_class = [&](const KSV3_g_node& other) {
        return identity ? true_identical(other) : same_centre(other);
    };
    const auto may_move_here = [&](const KSV3_h_node* link) {
        return identity ? KSV3_preproc::can_reassign_id(link, this) : KSV3_preproc::can_reassign_sc(link, this);
    };
    bool own_bond = false;
    for_active_links(*this, [&](KSV3_h_node* link) {
        const KSV3_g_node* far = partner(link);
        if (!own_bond && far != nullptr && may_move_here(link) && !angle_bond(link->d_node()) &&
            (far->a_star_node() || !shares_class(*far)))
            own_bond = true;
    });
    if (own_bond && fixed_not_dragged())
        return this;
    KSV3_g_node* candidate = own_bond || fixed_not_dragged() ? this : nullptr;
    KSV3_g_node* answer = nullptr;
    for_active_links(*this, [&](KSV3_h_node* link) {
        KSV3_g_node* far = partner(link);
        if (answer != nullptr || far == nullptr ||
            !(identity ? identity_bond(link->d_node()) : same_centre_bond(link->d_node())))
            return;
        KSV3_g_node* found = far->find_with_bonds(visited, identity);
        if (found == nullptr)
            return;
        if (found->fixed_not_dragged())
            answer = found;
        else if (candidate == nullptr || !candidate->fixed_not_dragged())
            candidate = found;
    });
    return answer != nullptr ? answer : candidate;
}

KSV3_g_node* KSV3_g_node::find_identical_with_bonds(KSV3_flagged<KSV3_g_node>& visited)
{
    return find_with_bonds(visited, true);
}

KSV3_g_node* KSV3_g_node::find_same_centre_with_bonds(KSV3_flagged<KSV3_g_node>& visited)
{
    return find_with_bonds(visited, false);
}

KSV3_g_node* KSV3_g_node::identical_with_bonds()
{
    visited_set visited(globals());
    KSV3_g_node* found = find_identical_with_bonds(visited);
    return found != nullptr ? found : this;
}

KSV3_g_node* KSV3_g_node::same_centre_with_bonds()
{
    visited_set visited(globals());
    KSV3_g_node* found = find_same_centre_with_bonds(visited);
    return found != nullptr ? found : this;
}

KSV3_g_node* KSV3_g_node::find_parallel_with_bonds(KSV3_flagged<KSV3_g_node>& visited)
{
    if (!visited.add(this))
        return nullptr;
    KSV3_g_node* answer = nullptr;
    for_active_links(*this, [&](KSV3_h_node* link) {
        const KSV3_g_node* far = partner(link);
        if (answer == nullptr && far != nullptr && angle_bond(link->d_node()) && !far->a_star_node() &&
            !parallel(*far))
            answer = this;
    });
    if (answer != nullptr)
        return answer;
    for_active_links(*this, [&](KSV3_h_node* link) {
        KSV3_g_node* far = partner(link);
        const KSV3_d_node* d = link->d_node();
        if (answer == nullptr && far != nullptr && (::parallel_bond(d) || same_centre_bond(d)))
            answer = far->find_parallel_with_bonds(visited);
    });
    return answer;
}

KSV3_g_node* KSV3_g_node::parallel_with_bonds()
{
    {
        visited_set visited(globals());
        if (KSV3_g_node* found = find_parallel_with_bonds(visited))
            return found;
    }
    if (KSV3_g_node* fixed_member = fixed_parallel(true, true))
        return fixed_member;
    return this;
}

KSV3_g_node* KSV3_g_node::with_bonds(KSV3_h_node* link)
{
    const KSV3_partition* p = partition();
    const std::uint32_t state = p != nullptr ? p->evaluate_state() : 0u;
    if (!angle_bond(link->d_node())) {
        if ((state & KSV3_partition::same_centres_moved_bit) != 0) {
            KSV3_g_node* carrier = same_centre_with_bonds();
            if (KSV3_preproc::can_reassign_sc(link, carrier))
                return carrier;
        }
        if ((state & KSV3_partition::identicals_moved_bit) != 0)
            return identical_with_bonds();
    } else if ((state & KSV3_partition::parallels_moved_bit) != 0) {
        return parallel_with_bonds();
    }
    return this;
}

// --- fixed members -------------------------------------------------------------------

KSV3_g_node* KSV3_g_node::fixed_identical_nc(KSV3_flagged<KSV3_g_node>& visited, const KSV3_d_node* from,
                                             bool not_dragged, bool through_same_centres)
{
    if (fixed_enough(*this, not_dragged))
        return this;
    if (!visited.add(this))
        return nullptr;
    KSV3_g_node* answer = nullptr;
    for_active_links(*this, [&](KSV3_h_node* link) {
        const KSV3_d_node* d = link->d_node();
        KSV3_g_node* far = partner(link);
        if (answer == nullptr && d != from && far != nullptr &&
            (through_same_centres ? same_centre_bond(d) : identity_bond(d)))
            answer = far->fixed_identical_nc(visited, d, not_dragged, through_same_centres);
    });
    return answer;
}

KSV3_g_node* KSV3_g_node::fixed_identical_normal(bool not_dragged)
{
    if (fixed_enough(*this, not_dragged))
        return this;
    const auto& members = m_identity_class->fixed_members();
    if (members.empty())
        return nullptr;
    KSV3_g_node* preferred = members.front();
    return !not_dragged || preferred->fixed_not_dragged() ? preferred : nullptr;
}

KSV3_g_node* KSV3_g_node::fixed_identical(bool not_dragged)
{
    if (m_identity_class != nullptr)
        return fixed_identical_normal(not_dragged);
    visited_set visited(globals());
    return fixed_identical_nc(visited, nullptr, not_dragged, false);
}

KSV3_g_node* KSV3_g_node::fixed_same_centre(bool not_dragged)
{
    visited_set visited(globals());
    return fixed_identical_nc(visited, nullptr, not_dragged, true);
}

KSV3_g_node* KSV3_g_node::fixed_parallel_nc(KSV3_flagged<KSV3_g_node>& visited, const KSV3_d_node* from,
                                            const KSV3_g_node& origin, bool not_dragged, bool same_graph)
{
    if (visited.contains(this))
        return nullptr;
    if (fixed_enough(*this, not_dragged) && (!same_graph || graph_num() == origin.graph_num()))
        return this;
    visited.add(this);
    KSV3_g_node* answer = nullptr;
    for_active_links(*this, [&](KSV3_h_node* link) {
        const KSV3_d_node* d = link->d_node();
        KSV3_g_node* far = partner(link);
        if (answer == nullptr && d != from && far != nullptr && ::parallel_bond(d))
            answer = far->fixed_parallel_nc(visited, d, origin, not_dragged, same_graph);
    });
    if (answer != nullptr || !still_in_set() || m_set == nullptr || m_geometry == nullptr)
        return answer;
    // Members of a set that stay parallel to this node move with it.
    for (KSV3_g_node* member : m_set->members()) {
        if (member == this || !member->directed() || member->geometry() == nullptr ||
            !m_geometry->parallel(*member->geometry(), KSV3_current_accuracy(), nullptr))
            continue;
        if ((answer = member->fixed_parallel_nc(visited, nullptr, origin, not_dragged, same_graph)) != nullptr)
            return answer;
    }
    return nullptr;
}

KSV3_g_node* KSV3_g_node::fixed_parallel_normal(bool not_dragged, bool same_graph)
{
    if (fixed_enough(*this, not_dragged) && (not_dragged || !pure_direction_node()))
        return this;
    KSV3_g_node* member = nullptr;
    if (same_graph)
        member = m_parallel_class->fixed_gn_same_graph(*this);
    else if (!m_parallel_class->fixed_members().empty())
        member = m_parallel_class->fixed_members().front();
    if (member != nullptr && not_dragged && member->fixed_type(false) == KSV3_FT_FIXED_DRAGGED)
        return nullptr;
    return member;
}

KSV3_g_node* KSV3_g_node::fixed_parallel(bool not_dragged, bool same_graph)
{
    if (!directed())
        return nullptr;
    if (m_parallel_class != nullptr)
        return fixed_parallel_normal(not_dragged, same_graph);
    visited_set visited(globals());
    return fixed_parallel_nc(visited, nullptr, *this, not_dragged, same_graph);
}

// --- chains between two members --------------------------------------------------------

bool KSV3_g_node::stack_between(const KSV3_g_node& other, KSV3_d_node_stack& d_stack,
                                KSV3_flagged<KSV3_g_node>& visited, const KSV3_d_node* from, bool parallels)
{
    if (visited.contains(&other))
        return false;
    visited.add(this);
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        auto* link = static_cast<KSV3_h_node*>(it.cur());
        // A fixed node goes on through its redundant links too.
        const bool usable = link->state() == KSV3_h_node::active ||
                            (link->state() == KSV3_h_node::redundant && fixed());
        if (!usable)
            break;
        KSV3_d_node* d = link->d_node();
        KSV3_g_node* far = partner(link);
        if (d == from || far == nullptr || visited.contains(far) ||
            !(parallels ? ::parallel_bond(d) : same_centre_bond(d)))
            continue;
        if (far == &other || far->stack_between(other, d_stack, visited, d, parallels)) {
            d_stack.push(d);
            return true;
        }
    }
    return false;
}

bool KSV3_g_node::stack_parallels_between(const KSV3_g_node& other, KSV3_d_node_stack& d_stack)
{
    visited_set visited(globals());
    return &other != this && stack_between(other, d_stack, visited, nullptr, true);
}

bool KSV3_g_node::stack_same_centres_between(const KSV3_g_node& other, KSV3_d_node_stack& d_stack)
{
    visited_set visited(globals());
    return &other != this && stack_between(other, d_stack, visited, nullptr, false);
}

// --- external links of a class -----------------------------------------------------------

void KSV3_g_node::store_class_links(const KSV3_class_link_walk& walk, KSV3_h_node_stack& stack,
                                    KSV3_h_node_stack* redundant_stack, KSV3_flagged<KSV3_g_node>& visited,
                                    const KSV3_d_node* from)
{
    using joins = KSV3_class_link_walk::joins;
    using inside = KSV3_class_link_walk::inside;
    if (!visited.add(this))
        return;
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        auto* link = static_cast<KSV3_h_node*>(it.cur());
        const bool redundant = link->state() == KSV3_h_node::redundant;
        if (link->state() != KSV3_h_node::active && !redundant)
            break;
        KSV3_d_node* d = link->d_node();
        KSV3_g_node* far = partner(link);
        if (d == from || far == nullptr)
            continue;
        if (redundant && !walk.include_redundant &&
            !(walk.fixed_redundant && fixed() && far->fixed() && graph_num() == far->graph_num()))
            continue;
        bool joining = false;
        switch (walk.joining) {
        case joins::same_centre: joining = same_centre_bond(d); break;
        case joins::identity: joining = identity_bond(d); break;
        case joins::parallel_alignable: joining = parallel_alignable_bond(d); break;
        case joins::parallel: joining = ::parallel_bond(d); break;
        case joins::distance_to_plane: joining = d->type() == DISTANCE && far->type() == KSV3_GT_PLANE; break;
        }
        if (joining && !(walk.active_joins_only && redundant)) {
            far->store_class_links(walk, stack, redundant_stack, visited, d);
            continue;
        }
        bool outside = true;
        switch (walk.leave_out) {
        case inside::none: break;
        case inside::same_centre: outside = far->a_star_node() || !same_centre(*far); break;
        case inside::true_identical: outside = star_bond(d) || !true_identical(*far); break;
        case inside::parallel_directed: outside = !far->directed() || !parallel(*far); break;
        case inside::parallel_not_star: outside = far->a_star_node() || !parallel(*far); break;
        }
        if (!outside)
            continue;
        if (walk.filtering == KSV3_class_link_walk::filter::lenient && !lenient_match(d, walk.types, walk.n_types))
            continue;
        if (walk.filtering == KSV3_class_link_walk::filter::strict && !strict_type_match(d, walk.types[0]))
            continue;
        (redundant && redundant_stack != nullptr ? *redundant_stack : stack).push(link);
    }
}

bool KSV3_g_node::classes_numbered() const noexcept
{
    return m_geometry != nullptr && m_geometry->centre_class() != 0;
}

void KSV3_g_node::store_all_active_nc(KSV3_h_node_stack& stack)
{
    visited_set visited(globals());
    store_class_links(same_centre_walk(false), stack, nullptr, visited, nullptr);
}

void KSV3_g_node::store_all_active_normal(KSV3_h_node_stack& stack)
{
    visited_set visited(globals());
    store_class_links(same_centre_walk(true), stack, nullptr, visited, nullptr);
}

void KSV3_g_node::store_all_active(KSV3_h_node_stack& stack)
{
    if (classes_numbered())
        store_all_active_normal(stack);
    else
        store_all_active_nc(stack);
}

void KSV3_g_node::store_all_active_nc(dimension_type type, dimension_type second_type, KSV3_h_node_stack& stack)
{
    visited_set visited(globals());
    store_class_links(two_type_same_centre_walk(false, type, second_type), stack, nullptr, visited, nullptr);
}

void KSV3_g_node::store_all_active_normal(dimension_type type, dimension_type second_type,
                                          KSV3_h_node_stack& stack)
{
    visited_set visited(globals());
    store_class_links(two_type_same_centre_walk(true, type, second_type), stack, nullptr, visited, nullptr);
}

void KSV3_g_node::store_all_active(dimension_type type, dimension_type second_type, KSV3_h_node_stack& stack)
{
    if (classes_numbered())
        store_all_active_normal(type, second_type, stack);
    else
        store_all_active_nc(type, second_type, stack);
}

void KSV3_g_node::store_all_active_nc(dimension_type type, KSV3_h_node_stack& stack, bool include_redundant)
{
    visited_set visited(globals());
    store_class_links(typed_same_centre_walk(false, type, include_redundant), stack, nullptr, visited, nullptr);
}

void KSV3_g_node::store_all_active_normal(dimension_type type, KSV3_h_node_stack& stack, bool include_redundant)
{
    visited_set visited(globals());
    store_class_links(typed_same_centre_walk(true, type, include_redundant), stack, nullptr, visited, nullptr);
}

void KSV3_g_node::store_all_active(dimension_type type, KSV3_h_node_stack& stack, bool include_redundant)
{
    if (classes_numbered())
        store_all_active_normal(type, stack, include_redundant);
    else
        store_all_active_nc(type, stack, include_redundant);
}

void KSV3_g_node::store_all_active_identical_nc(KSV3_h_node_stack& stack, KSV3_h_node_stack* redundant_stack)
{
    visited_set visited(globals());
    store_class_links(identity_walk(false, redundant_stack != nullptr), stack, redundant_stack, visited, nullptr);
}

void KSV3_g_node::store_all_active_identical_normal(KSV3_h_node_stack& stack, KSV3_h_node_stack* redundant_stack)
{
    visited_set visited(globals());
    store_class_links(identity_walk(true, redundant_stack != nullptr), stack, redundant_stack, visited, nullptr);
}

void KSV3_g_node::store_all_active_identical(KSV3_h_node_stack& stack, KSV3_h_node_stack* redundant_stack)
{
    if (classes_numbered())
        store_all_active_identical_normal(stack, redundant_stack);
    else
        store_all_active_identical_nc(stack, redundant_stack);
}

void KSV3_g_node::store_all_active_on_parallel_np(KSV3_h_node_stack& stack, const KSV3_d_node* from)
{
    visited_set visited(globals());
    store_class_links(parallel_np_walk(false), stack, nullptr, visited, from);
}

void KSV3_g_node::store_all_active_on_parallel_np(KSV3_h_node_stack& stack, bool include_redundant,
                                                  const KSV3_d_node* from)
{
    visited_set visited(globals());
    store_class_links(parallel_np_walk(include_redundant), stack, nullptr, visited, from);
}

void KSV3_g_node::store_active_onto_parallel_tree_normal(KSV3_h_node_stack& stack, const KSV3_d_node* from,
                                                         const dimension_type* type_filter)
{
    KSV3_class_link_walk walk = parallel_tree_walk(type_filter, KSV3_class_link_walk::inside::parallel_directed);
    walk.fixed_redundant = true;
    visited_set visited(globals());
    store_class_links(walk, stack, nullptr, visited, from);
}

void KSV3_g_node::store_active_onto_parallel_tree_normal(KSV3_h_node_stack& stack, bool include_redundant,
                                                         const KSV3_d_node* from, const dimension_type* type_filter)
{
    KSV3_class_link_walk walk = parallel_tree_walk(type_filter, KSV3_class_link_walk::inside::parallel_not_star);
    walk.include_redundant = include_redundant;
    visited_set visited(globals());
    store_class_links(walk, stack, nullptr, visited, from);
}

void KSV3_g_node::store_active_onto_parallel_tree(KSV3_h_node_stack& stack, const KSV3_d_node* from,
                                                  const dimension_type* type_filter)
{
    if (classes_numbered())
        store_active_onto_parallel_tree_normal(stack, from, type_filter);
    else
        store_all_active_on_parallel_np(stack, from);
}

void KSV3_g_node::store_active_onto_parallel_tree(KSV3_h_node_stack& stack, bool include_redundant,
                                                  const KSV3_d_node* from, const dimension_type* type_filter)
{
    if (classes_numbered())
        store_active_onto_parallel_tree_normal(stack, include_redundant, from, type_filter);
    else
        store_all_active_on_parallel_np(stack, include_redundant, from);
}

void KSV3_g_node::store_active_onto_distanced_tree(KSV3_h_node_stack& stack, KSV3_h_node_stack* redundant_stack,
                                                   const dimension_type* type_filter)
{
    KSV3_class_link_walk walk;
    walk.joining = KSV3_class_link_walk::joins::distance_to_plane;
    walk.include_redundant = redundant_stack != nullptr;
    if (type_filter != nullptr) {
        walk.filtering = KSV3_class_link_walk::filter::lenient;
        walk.types[0] = *type_filter;
        walk.n_types = 1;
    }
    visited_set visited(globals());
    // With a filter every link collected goes to stack.
    store_class_links(walk, stack, type_filter == nullptr ? redundant_stack : nullptr, visited, nullptr);
}
