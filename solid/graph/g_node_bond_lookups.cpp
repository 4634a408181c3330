// Bond lookups and bond summaries of a geometry node: the dimension joining
// it to another node in a given way, and whether its bonds meet its centre,
// its circumference or its position.

#include "solid/graph/d_node.h"
#include "solid/graph/g_component.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

namespace {

KSV3_g_node* partner(const KSV3_h_node* link)
{
    return link->other() != nullptr ? link->other()->gnode() : nullptr;
}

// COINCIDENT or coincident-like, neither bounded nor a minimum.
bool plain_coincidence(const KSV3_d_node* d)
{
    return d->coincident() && !d->a_bounded_dimension();
}

bool plain_concentricity(const KSV3_d_node* d)
{
    return d->concentric() && !d->a_bounded_dimension();
}

// Each link of the main list, in list order, until visit answers true.
template <class visit> KSV3_h_node* find_link(const KSV3_g_node& node, visit v)
{
    for (KSV3_node_iter it(node.h_list()); it.cur() != nullptr; it.next())
        if (v(static_cast<KSV3_h_node*>(it.cur())))
            return static_cast<KSV3_h_node*>(it.cur());
    return nullptr;
}

} // namespace

KSV3_d_node* KSV3_g_node::coincident_bond(const KSV3_g_node& other, std::uint32_t comp) const
{
    const KSV3_h_node* link = find_link(*this, [&](const KSV3_h_node* h) {
        return plain_coincidence(h->d_node()) && partner(h) == &other &&
               h->other()->calculate_applies_to().bits() == comp;
    });
    return link != nullptr ? link->d_node() : nullptr;
}

KSV3_d_node* KSV3_g_node::coincident_bond(const KSV3_g_node& other) const
{
    return coincident_bond(other, other.g_comp());
}

KSV3_d_node* KSV3_g_node::angled_to(const KSV3_g_node& other, bool allow_parallel, bool allow_perpendicular) const
{
    const KSV3_h_node* link = find_link(*this, [&](const KSV3_h_node* h) {
        const KSV3_d_node* d = h->d_node();
        return partner(h) == &other && d->includes_angular() && (allow_parallel || d->type() != PARALLEL) &&
               (allow_perpendicular || d->type() != PERPENDICULAR);
    });
    return link != nullptr ? link->d_node() : nullptr;
}

bool KSV3_g_node::dimensioned_to(dimension_type type, const KSV3_g_node& other, KSV3_d_node** out,
                                 bool include_redundant, bool by_kind, bool rigid_only)
{
    KSV3_h_node_stack links;
    store_all_active(type, links, include_redundant);
    const bool centre_type = type == CONCENTRIC || type == COINCIDENT;
    for (KSV3_h_node* link : links) {
        KSV3_d_node* d = link->d_node();
        const KSV3_g_node* far = partner(link);
        if (far == nullptr || (rigid_only && !d->rigid() && !d->constraint()))
            continue;
        bool match = false;
        if (by_kind && type == ANGLE) {
            match = d->an_angle() && far->same_centre(other);
        } else if (by_kind && type == DISTANCE && !d->a_distance()) {
            continue;
        } else if (centre_type && !(d->type() == type || plain_coincidence(d) || plain_concentricity(d))) {
            continue;
        } else if (by_kind) {
            match = far->same_centre(other);
        } else {
            if (!centre_type && d->type() != type)
                continue;
            // A dimension to the circumference of a class member counts only
            // on a member identical with this node.
            const KSV3_g_node* member = link->gnode();
            if (member != nullptr && d->to_circumference(member) && !member->true_identical(*this))
                continue;
            match = d->to_circumference(far) ? far->true_identical(other) : far->same_centre(other);
        }
        if (match) {
            if (out != nullptr)
                *out = d;
            return true;
        }
    }
    return false;
}

bool KSV3_g_node::only_centre_bonds() const
{
    return find_link(*this, [&](const KSV3_h_node* h) {
               return h->d_node()->to_alias_type(this) != KSV3_ALIAS_CENTRE;
           }) == nullptr;
}

bool KSV3_g_node::has_circumference_bond() const
{
    if (m_set != nullptr)
        return true;
    return find_link(*this, [&](const KSV3_h_node* h) {
               return !h->d_node()->between_rigid() && h->d_node()->to_circumference(this);
           }) != nullptr;
}

bool KSV3_g_node::necessary_position_constraint() const
{
    if (fixed() && m_set != nullptr && !KSV3_counts_fixed(m_set->fixed_type(true)))
        return true;
    for (KSV3_active_h_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        const KSV3_d_node* d = it.cur()->d_node();
        if (d->n_positional_constraints() > 0 && !d->between_rigid())
            return true;
    }
    return false;
}
