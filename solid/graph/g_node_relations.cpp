// Relations between two geometry nodes, answered from the class numbers the
// partition wrote into their geometry and from their bonds; none of them
// changes the graph.

#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/copy_g_node_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

namespace {

// The alias that views an ellipse by its major axis.
constexpr KSV3_alias_type major_axis_alias = static_cast<KSV3_alias_type>(4);

// The geometry node at the far end of link, null when there is none.
KSV3_g_node* partner(const KSV3_h_node* link)
{
    return link->other() != nullptr ? link->other()->gnode() : nullptr;
}

// Both class numbers assigned and equal.
bool same_class(std::int32_t a, std::int32_t b) noexcept
{
    return a != 0 && a == b;
}

// A coincidence that is neither bounded nor a minimum.
bool plain_coincidence(KSV3_d_node* d)
{
    return d->coincident() && !d->a_bounded_dimension();
}

// Depth first over every link from node: the first link whose dimension
// satisfies found and whose partner is target; dimensions satisfying
// onward lead into their partner.
template <class found_test, class onward_test>
KSV3_d_node* search_bonds(const KSV3_g_node* node, const KSV3_g_node* target, KSV3_g_node_stack& visited,
                          found_test found, onward_test onward)
{
    visited.push(const_cast<KSV3_g_node*>(node));
    for (KSV3_node_iter it(node->h_list()); it.cur() != nullptr; it.next()) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        KSV3_g_node* far = partner(link);
        KSV3_d_node* d = link->d_node();
        if (far == nullptr)
            continue;
        if (far == target && found(d))
            return d;
        if (onward(d) && !visited.contains(far))
            if (KSV3_d_node* answer = search_bonds(far, target, visited, found, onward))
                return answer;
    }
    return nullptr;
}

} // namespace

bool KSV3_g_node::parallel(const KSV3_g_node& other) const
{
    if (!directed() || !other.directed())
        return false;
    return &other == this || same_class(m_geometry->parallel_class(), other.m_geometry->parallel_class());
}

bool KSV3_g_node::same_centre(const KSV3_g_node& other) const
{
    if (&other == this)
        return true;
    return centred() && other.centred() &&
           same_class(m_geometry->centre_class(), other.m_geometry->centre_class());
}

bool KSV3_g_node::true_identical(const KSV3_g_node& other) const
{
    return &other == this || same_class(m_geometry->identity_class(), other.m_geometry->identity_class());
}

bool KSV3_g_node::equal_radius(const KSV3_g_node& other) const
{
    return &other == this || same_class(m_geometry->internal_freedom_class_number(RADIUS),
                                        other.m_geometry->internal_freedom_class_number(RADIUS));
}

bool KSV3_g_node::equal_half_angle(const KSV3_g_node& other) const
{
    return &other == this || same_class(m_geometry->internal_freedom_class_number(HALF_ANGLE),
                                        other.m_geometry->internal_freedom_class_number(HALF_ANGLE));
}

bool KSV3_g_node::same_centre_type(const KSV3_g_node& other) const
{
    switch (type()) {
    case KSV3_GT_PLANE:
        return other.a_plane();
    case KSV3_GT_POINT:
    case KSV3_GT_SPHERE:
        return other.a_point() || other.a_sphere();
    case KSV3_GT_LINE:
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_CYLINDER:
        return other.a_line() || other.an_ellipse() || other.a_cylinder();
    case KSV3_GT_CIRCLE:
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
        return other.type() == type();
    default:
        return false;
    }
}

bool KSV3_g_node::perpendicular(const KSV3_g_node& other) const
{
    return directed() && other.directed() && constrained_perpendicular(other) != nullptr;
}

KSV3_parallel_aligned KSV3_g_node::parallel_aligned(const KSV3_g_node& other, KSV3_alias_type alias,
                                                    KSV3_alias_type other_alias) const
{
    if (!directed() || !other.directed())
        return KSV3_PA_NOT_PARALLEL;
    if (&other == this)
        return KSV3_PA_ALIGNED;
    const std::int32_t mine = m_geometry->direction_alignment_class(alias);
    const std::int32_t theirs = other.m_geometry->direction_alignment_class(other_alias);
    if (mine == 0 || theirs == 0 || (mine > 0 ? mine : -mine) != (theirs > 0 ? theirs : -theirs))
        return KSV3_PA_PARALLEL;
    return (mine > 0) == (theirs > 0) ? KSV3_PA_ALIGNED : KSV3_PA_ANTI_ALIGNED;
}

KSV3_parallel_aligned KSV3_g_node::geometric_parallel_aligned(const KSV3_g_node& other, KSV3_alias_type alias,
                                                              KSV3_alias_type other_alias) const
{
    const KSV3_parallel_aligned known = parallel_aligned(other, alias, other_alias);
    if (known != KSV3_PA_PARALLEL)
        return known;
    const auto direction = [](const KSV3_g_node& n, KSV3_alias_type a) {
        return a == major_axis_alias && n.an_ellipse() ? n.geometry()->major_axis_dir() : n.geometry()->direction();
    };
    const double d = dot(direction(*this, alias).vec_3d(), direction(other, other_alias).vec_3d());
    return d < -globals()->resnor() ? KSV3_PA_ANTI_ALIGNED : KSV3_PA_ALIGNED;
}

std::int32_t KSV3_g_node::parallel_alignment_sign(const KSV3_g_node& other, KSV3_alias_type alias,
                                                  KSV3_alias_type other_alias) const
{
    switch (parallel_aligned(other, alias, other_alias)) {
    case KSV3_PA_ALIGNED:
        return 1;
    case KSV3_PA_ANTI_ALIGNED:
        return -1;
    default:
        return 0;
    }
}

bool KSV3_g_node::anti_aligned(const KSV3_g_node& other) const
{
    const std::int32_t mine = m_geometry->direction_alignment_sign(static_cast<KSV3_alias_type>(0));
    const std::int32_t theirs = other.m_geometry->direction_alignment_sign(static_cast<KSV3_alias_type>(0));
    return mine != 0 && theirs != 0 && mine != theirs;
}

KSV3_d_node* KSV3_g_node::constrained_to(const KSV3_g_node& other) const
{
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next())
        if (partner(static_cast<const KSV3_h_node*>(it.cur())) == &other)
            return static_cast<const KSV3_h_node*>(it.cur())->d_node();
    return nullptr;
}

KSV3_d_node* KSV3_g_node::tangent_bond(const KSV3_g_node& other) const
{
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        if (link->d_node()->tangent() && partner(link) == &other)
            return link->d_node();
    }
    return nullptr;
}

KSV3_d_node* KSV3_g_node::concentric_bond(const KSV3_g_node& other) const
{
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        KSV3_d_node* d = link->d_node();
        const KSV3_g_node* far = partner(link);
        if (far != nullptr && d->concentric() && !d->a_bounded_dimension() && far->same_centre(other))
            return d;
    }
    return nullptr;
}

KSV3_d_node* KSV3_g_node::constrained_coi(const KSV3_g_node& other) const
{
    KSV3_g_node_stack visited;
    return search_bonds(this, &other, visited, plain_coincidence, [](KSV3_d_node* d) { return d->same_centre(); });
}

KSV3_d_node* KSV3_g_node::constrained_perpendicular(const KSV3_g_node& other) const
{
    KSV3_g_node_stack visited;
    return search_bonds(
        this, &other, visited,
        [](KSV3_d_node* d) { return d->type() == PERPENDICULAR || d->implies_perpendicular(); },
        [](KSV3_d_node* d) { return d->type() == PARALLEL; });
}

KSV3_g_node* KSV3_g_node::find_common_geometry(const KSV3_g_node_stack& mine, const KSV3_g_node_stack& theirs)
{
    const auto shared = [&theirs](const KSV3_g_node* g) {
        for (const KSV3_g_node* t : theirs) {
            if (t == nullptr)
                break;
            if (t == g || same_class(t->geometry()->identity_class(), g->geometry()->identity_class()))
                return true;
        }
        return false;
    };
    for (KSV3_g_node* g : mine) {
        if (g == nullptr)
            break;
        if (shared(g))
            return g;
    }
    return nullptr;
}

bool KSV3_g_node::has_constrainable_components() const noexcept
{
    return type() >= 2 && type() != KSV3_GT_PLANE;
}

bool KSV3_g_node::has_external_bonds() const
{
    if (set() != nullptr)
        return still_in_set();
    return !h_list()->empty();
}

bool KSV3_g_node::has_non_redundant_external_bonds() const
{
    if (set() != nullptr)
        return still_in_set();
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        const bool passive_to_redundant = link->state() == KSV3_h_node::passive && link->other() != nullptr &&
                                          link->other()->state() == KSV3_h_node::redundant;
        if (link->state() != KSV3_h_node::redundant && !passive_to_redundant)
            return true;
    }
    return false;
}

bool KSV3_g_node::find_from_set_bond() const
{
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        if (link->state() == KSV3_h_node::passive)
            break;
        if (link->d_node()->renormalised() && link->inside_set() != nullptr)
            return true;
    }
    return false;
}

KSV3_dimension_to KSV3_g_node::dim_to(std::uint32_t component) const
{
    if (a_point() || a_line() || a_plane())
        return KSV3_DIMENSION_TO_NOT_SPECIFIED;
    switch (component) {
    case 1:
    case 65:
        return KSV3_DIMENSION_TO_AXIS;
    case 32:
        return KSV3_DIMENSION_TO_CENTRE_POINT;
    case 129:
        return KSV3_DIMENSION_TO_PLANE;
    case 195:
        return KSV3_DIMENSION_TO_SPINE;
    default:
        return KSV3_DIMENSION_TO_EXTERIOR;
    }
}

bool KSV3_g_node::common_parent(KSV3_g_node& other)
{
    return copy_data().original() == other.copy_data().original() && type() == other.type();
}
