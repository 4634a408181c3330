// Searches through the bonds that make geometry identical, same-centred or
// parallel: the member of such a class that carries its bonds, a fixed
// member, the chain of bonds between two members and the links the class has
// to the rest of the graph. Before the partition numbers its classes the
// bonds are walked; after, the class numbers of the geometry decide.

#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

namespace {

constexpr std::int32_t star_node_type = 29;

KSV3_g_node* partner(const KSV3_h_node* link)
{
    return link->other() != nullptr ? link->other()->gnode() : nullptr;
}

bool identity_bond(KSV3_d_node* d)
{
    return d->identity() && !d->a_bounded_dimension();
}

bool same_centre_bond(KSV3_d_node* d)
{
    return d->same_centre() && !d->a_bounded_dimension();
}

bool parallel_bond(KSV3_d_node* d)
{
    return d->type() == PARALLEL;
}

bool angle_bond(KSV3_d_node* d)
{
    return d->type() == ANGLE || d->effective_type() == ANGLE;
}

bool fixed_enough(const KSV3_g_node& g, bool not_dragged)
{
    return not_dragged ? g.fixed_not_dragged() : g.fixed();
}

// Each active link, in list order.
template <class visit> void for_active_links(const KSV3_g_node& node, visit v)
{
    for (KSV3_active_h_node_iter it(node.h_list()); it.cur() != nullptr; it.next())
        v(it.cur());
}

} // namespace

bool KSV3_g_node::strict_type_match(KSV3_d_node* d, dimension_type type)
{
    if (type == COINCIDENT || type == CONCENTRIC)
        return (d->type() == type || d->coincident() || d->concentric()) && !d->a_bounded_dimension() &&
               !d->lnk_minimum();
    return d->type() == type;
}

KSV3_g_node* KSV3_g_node::find_with_bonds(KSV3_g_node_stack& visited, bool identity)
{
    if (visited.contains(this))
        return nullptr;
    visited.push(this);
    const auto shares_class = [&](const KSV3_g_node& other) {
        return identity ? true_identical(other) : same_centre(other);
    };
    bool own_bond = false;
    for_active_links(*this, [&](KSV3_h_node* link) {
        const KSV3_g_node* far = partner(link);
        if (far != nullptr && !angle_bond(link->d_node()) && (far->type() == star_node_type || !shares_class(*far)))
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

KSV3_g_node* KSV3_g_node::identical_with_bonds()
{
    KSV3_g_node_stack visited;
    KSV3_g_node* found = find_with_bonds(visited, true);
    return found != nullptr ? found : this;
}

KSV3_g_node* KSV3_g_node::same_centre_with_bonds()
{
    KSV3_g_node_stack visited;
    KSV3_g_node* found = find_with_bonds(visited, false);
    return found != nullptr ? found : this;
}

KSV3_g_node* KSV3_g_node::find_parallel_with_bonds(KSV3_g_node_stack& visited)
{
    if (visited.contains(this))
        return nullptr;
    visited.push(this);
    KSV3_g_node* answer = nullptr;
    for_active_links(*this, [&](KSV3_h_node* link) {
        const KSV3_g_node* far = partner(link);
        if (answer == nullptr && far != nullptr && angle_bond(link->d_node()) && far->type() != star_node_type &&
            !parallel(*far))
            answer = this;
    });
    if (answer != nullptr)
        return answer;
    for_active_links(*this, [&](KSV3_h_node* link) {
        KSV3_g_node* far = partner(link);
        KSV3_d_node* d = link->d_node();
        if (answer == nullptr && far != nullptr && (::parallel_bond(d) || same_centre_bond(d)))
            answer = far->find_parallel_with_bonds(visited);
    });
    return answer;
}

KSV3_g_node* KSV3_g_node::parallel_with_bonds()
{
    KSV3_g_node_stack visited;
    if (KSV3_g_node* found = find_parallel_with_bonds(visited))
        return found;
    if (KSV3_g_node* fixed_member = fixed_parallel(true, true))
        return fixed_member;
    return this;
}

KSV3_g_node* KSV3_g_node::fixed_through(KSV3_g_node_stack& visited, const KSV3_d_node* from, bool not_dragged,
                                        bool identity)
{
    if (fixed_enough(*this, not_dragged))
        return this;
    if (visited.contains(this))
        return nullptr;
    visited.push(this);
    KSV3_g_node* answer = nullptr;
    for_active_links(*this, [&](KSV3_h_node* link) {
        KSV3_d_node* d = link->d_node();
        KSV3_g_node* far = partner(link);
        if (answer == nullptr && d != from && far != nullptr && (identity ? identity_bond(d) : same_centre_bond(d)))
            answer = far->fixed_through(visited, d, not_dragged, identity);
    });
    return answer;
}

KSV3_g_node* KSV3_g_node::fixed_identical(bool not_dragged)
{
    KSV3_g_node_stack visited;
    return fixed_through(visited, nullptr, not_dragged, true);
}

KSV3_g_node* KSV3_g_node::fixed_same_centre(bool not_dragged)
{
    KSV3_g_node_stack visited;
    return fixed_through(visited, nullptr, not_dragged, false);
}

KSV3_g_node* KSV3_g_node::fixed_parallel_nc(KSV3_g_node_stack& visited, const KSV3_d_node* from,
                                            const KSV3_g_node& origin, bool not_dragged, bool same_graph)
{
    if (visited.contains(this))
        return nullptr;
    if (fixed_enough(*this, not_dragged) && (!same_graph || graph_num() == origin.graph_num()))
        return this;
    visited.push(this);
    KSV3_g_node* answer = nullptr;
    for_active_links(*this, [&](KSV3_h_node* link) {
        KSV3_d_node* d = link->d_node();
        KSV3_g_node* far = partner(link);
        if (answer == nullptr && d != from && far != nullptr && ::parallel_bond(d))
            answer = far->fixed_parallel_nc(visited, d, origin, not_dragged, same_graph);
    });
    return answer;
}

KSV3_g_node* KSV3_g_node::fixed_parallel(bool not_dragged, bool same_graph)
{
    if (!directed())
        return nullptr;
    KSV3_g_node_stack visited;
    return fixed_parallel_nc(visited, nullptr, *this, not_dragged, same_graph);
}

bool KSV3_g_node::stack_between(const KSV3_g_node& other, KSV3_d_node_stack& d_stack, KSV3_g_node_stack& visited,
                                const KSV3_d_node* from, bool parallels)
{
    if (visited.contains(const_cast<KSV3_g_node*>(&other)))
        return false;
    visited.push(this);
    const auto try_link = [&](KSV3_h_node* link) {
        KSV3_d_node* d = link->d_node();
        KSV3_g_node* far = partner(link);
        if (d == from || far == nullptr || visited.contains(far) || !(parallels ? ::parallel_bond(d) : same_centre_bond(d)))
            return false;
        if (far == &other || far->stack_between(other, d_stack, visited, d, parallels)) {
            d_stack.push(d);
            return true;
        }
        return false;
    };
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        auto* link = static_cast<KSV3_h_node*>(it.cur());
        // A fixed node goes on through its redundant links too.
        const bool usable = link->state() == KSV3_h_node::active ||
                            (link->state() == KSV3_h_node::redundant && fixed());
        if (!usable)
            break;
        if (try_link(link))
            return true;
    }
    return false;
}

bool KSV3_g_node::stack_parallels_between(const KSV3_g_node& other, KSV3_d_node_stack& d_stack)
{
    KSV3_g_node_stack visited;
    return &other != this && stack_between(other, d_stack, visited, nullptr, true);
}

bool KSV3_g_node::stack_same_centres_between(const KSV3_g_node& other, KSV3_d_node_stack& d_stack)
{
    KSV3_g_node_stack visited;
    return &other != this && stack_between(other, d_stack, visited, nullptr, false);
}

void KSV3_g_node::store_same_centre_links(KSV3_h_node_stack& stack, KSV3_g_node_stack& visited,
                                          const KSV3_d_node* from, const dimension_type* type,
                                          bool include_redundant)
{
    visited.push(this);
    const bool normal = m_geometry != nullptr && m_geometry->centre_class() != 0;
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        auto* link = static_cast<KSV3_h_node*>(it.cur());
        const bool usable = link->state() == KSV3_h_node::active ||
                            (include_redundant && link->state() == KSV3_h_node::redundant);
        if (!usable)
            break;
        KSV3_d_node* d = link->d_node();
        KSV3_g_node* far = partner(link);
        if (d == from || far == nullptr)
            continue;
        if (same_centre_bond(d) && link->state() == KSV3_h_node::active) {
            if (!visited.contains(far))
                far->store_same_centre_links(stack, visited, d, type, include_redundant);
            continue;
        }
        if (normal && far->type() != star_node_type && same_centre(*far))
            continue;
        if (type == nullptr || strict_type_match(d, *type))
            stack.push(link);
    }
}

void KSV3_g_node::store_all_active(KSV3_h_node_stack& stack)
{
    KSV3_g_node_stack visited;
    store_same_centre_links(stack, visited, nullptr, nullptr, false);
}

void KSV3_g_node::store_all_active(dimension_type type, KSV3_h_node_stack& stack, bool include_redundant)
{
    KSV3_g_node_stack visited;
    store_same_centre_links(stack, visited, nullptr, &type, include_redundant);
}

void KSV3_g_node::store_identical_links(KSV3_h_node_stack& stack, KSV3_h_node_stack* redundant_stack,
                                        KSV3_g_node_stack& visited, const KSV3_d_node* from)
{
    visited.push(this);
    const bool normal = m_geometry != nullptr && m_geometry->identity_class() != 0;
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        auto* link = static_cast<KSV3_h_node*>(it.cur());
        const bool redundant = link->state() == KSV3_h_node::redundant;
        if (link->state() != KSV3_h_node::active && !(redundant && redundant_stack != nullptr))
            break;
        KSV3_d_node* d = link->d_node();
        KSV3_g_node* far = partner(link);
        if (d == from || far == nullptr)
            continue;
        if (identity_bond(d) && !redundant) {
            if (!visited.contains(far))
                far->store_identical_links(stack, redundant_stack, visited, d);
            continue;
        }
        if (normal && far->type() != star_node_type && true_identical(*far))
            continue;
        (redundant ? *redundant_stack : stack).push(link);
    }
}

void KSV3_g_node::store_all_active_identical(KSV3_h_node_stack& stack, KSV3_h_node_stack* redundant_stack)
{
    KSV3_g_node_stack visited;
    store_identical_links(stack, redundant_stack, visited, nullptr);
}
