// Relations between two geometry nodes answered from their type classes,
// the partition's perpendicular table, and the geometry that coincidence
// bonds make common to them.

#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_component.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/index/perpendicular_table.h"
#include "solid/preprocess/type_class_relationships.h"
#include "solid/solve/partition.h"

namespace {

constexpr std::uint32_t direction_component = 1;
constexpr std::int32_t local_tt = 5;
// Point, line, circle, plane, ellipse.
constexpr std::uint32_t planar_capable_bits = 0x10fu;

bool same_class(std::int32_t a, std::int32_t b) noexcept
{
    return a > 0 && a == b;
}

bool planar_capable(const KSV3_g_node& node) noexcept
{
    return (static_cast<std::uint32_t>(node.type_bp()) & planar_capable_bits) != 0;
}

const KSV3_perpendicular_table* perpendicular_table_of(const KSV3_g_node& node)
{
    const KSV3_partition* partition = node.partition();
    return partition != nullptr ? partition->perpendicular_table() : nullptr;
}

std::int32_t parallel_number(const KSV3_g_node& node)
{
    return node.geometry() != nullptr ? node.geometry()->parallel_class() : 0;
}

bool has_direction_class(const KSV3_g_node& node)
{
    return node.type_class_number(direction_component) > 0;
}

// Pushes the partners of node's plain coincidence bonds whose type test
// accepts, after node itself when it passes.
template <class Kind>
void push_coincident(const KSV3_g_node& node, KSV3_g_node_stack& stack, Kind kind)
{
    if (kind(node))
        stack.push(const_cast<KSV3_g_node*>(&node));
    for (KSV3_node_iter it(node.h_list()); it.cur() != nullptr; it.next()) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        if (link->state() != KSV3_h_node::active)
            break;
        KSV3_d_node* d = link->d_node();
        const KSV3_h_node* far = link->other();
        KSV3_g_node* partner = far != nullptr ? far->gnode() : nullptr;
        if (partner != nullptr && d->coincident() && !d->a_bounded_dimension() && kind(*partner) &&
            !stack.contains(partner))
            stack.push(partner);
    }
}

} // namespace

bool KSV3_g_node::perpendicular(const KSV3_g_node& other, bool use_classes, bool force_classes) const
{
    if (!directed() || !other.directed())
        return false;
    const KSV3_perpendicular_table* table = perpendicular_table_of(*this);
    if ((use_classes || force_classes || table == nullptr) && has_direction_class(*this) &&
        has_direction_class(other))
        return KSV3_direction_classes_perpendicular(*this, other, KSV3_class_scope::partition);
    if (table != nullptr && parallel_number(*this) != 0 && parallel_number(other) != 0)
        return table->perpendicular(parallel_number(*this), parallel_number(other));
    return constrained_perpendicular(other) != nullptr;
}

// A direction class cannot be perpendicular to itself.
bool KSV3_g_node::can_be_perpendicular(const KSV3_g_node& other) const
{
    if (!has_direction_class(*this) || !has_direction_class(other))
        return true;
    return !same_class(type_class_number(direction_component), other.type_class_number(direction_component));
}

bool KSV3_g_node::not_parallel(const KSV3_g_node& other) const
{
    if (!has_direction_class(*this) || !has_direction_class(other))
        return true;
    return KSV3_direction_classes_angled(*this, other, KSV3_class_scope::partition) ||
           KSV3_direction_classes_perpendicular(*this, other, KSV3_class_scope::partition);
}

bool KSV3_g_node::not_concentric(const KSV3_g_node& other) const
{
    const std::int32_t mine = type_class_number(g_comp_centre());
    const std::int32_t theirs = other.type_class_number(other.g_comp_centre());
    if (mine <= 0 || theirs <= 0)
        return true;
    if (mine == theirs && g_comp_centre() == other.g_comp_centre())
        return false;
    return KSV3_centre_classes_positioned(*this, other);
}

bool KSV3_g_node::angled(const KSV3_g_node& other) const
{
    const KSV3_perpendicular_table* table = perpendicular_table_of(*this);
    return directed() && other.directed() && table != nullptr &&
           table->angled(parallel_number(*this), parallel_number(other));
}

// The class's angle-axis query and the partition's count of angle
// dimensions are both answered by the walk over other's links.
bool KSV3_g_node::an_angle_axis_for(const KSV3_g_node& other) const
{
    const KSV3_perpendicular_table* table = perpendicular_table_of(*this);
    if (table != nullptr && !table->perpendicular(parallel_number(*this), parallel_number(other)))
        return false;
    for (KSV3_node_iter it(other.h_list()); it.cur() != nullptr; it.next()) {
        const KSV3_d_node* d = static_cast<const KSV3_h_node*>(it.cur())->d_node();
        const KSV3_g_node* axis = d->type() == ANGLE ? d->angle_axis() : nullptr;
        if (axis != nullptr && axis->parallel(*this))
            return true;
    }
    return false;
}

bool KSV3_g_node::locally_parallel(const KSV3_g_node& other) const
{
    return directed() && other.directed() &&
           same_class(type_class_number(direction_component, local_tt),
                      other.type_class_number(direction_component, local_tt));
}

bool KSV3_g_node::locally_perpendicular(const KSV3_g_node& other) const
{
    return directed() && other.directed() &&
           KSV3_direction_classes_perpendicular(*this, other, KSV3_class_scope::local);
}

bool KSV3_g_node::locally_same_centre(const KSV3_g_node& other) const
{
    return centred() && other.centred() && g_comp_centre() == other.g_comp_centre() &&
           same_class(type_class_number(g_comp_centre(), local_tt),
                      other.type_class_number(other.g_comp_centre(), local_tt));
}

KSV3_alias_type KSV3_g_node::g_comp_what_alias(std::uint32_t component) const
{
    return component == g_comp() ? KSV3_ALIAS_WHOLE : KSV3_g_component(component).alias();
}

void KSV3_g_node::coincident_point(KSV3_g_node_stack& stack) const
{
    push_coincident(*this, stack, [](const KSV3_g_node& n) { return n.a_point(); });
}

void KSV3_g_node::coincident_plane(KSV3_g_node_stack& stack) const
{
    push_coincident(*this, stack, [](const KSV3_g_node& n) { return n.a_plane(); });
}

KSV3_g_node* KSV3_g_node::common_point(const KSV3_g_node& other) const
{
    KSV3_g_node_stack mine;
    coincident_point(mine);
    if (mine.empty())
        return nullptr;
    KSV3_g_node_stack theirs;
    other.coincident_point(theirs);
    return theirs.empty() ? nullptr : find_common_geometry(mine, theirs);
}

KSV3_g_node* KSV3_g_node::common_plane(const KSV3_g_node& other) const
{
    if (!planar_capable(*this) || !planar_capable(other))
        return nullptr;
    KSV3_g_node_stack mine;
    coincident_plane(mine);
    if (mine.empty())
        return nullptr;
    KSV3_g_node_stack theirs;
    other.coincident_plane(theirs);
    return theirs.empty() ? nullptr : find_common_geometry(mine, theirs);
}

KSV3_g_node* KSV3_g_node::coplanar_gnodes(const KSV3_g_node& a, const KSV3_g_node& b) const
{
    if (!planar_capable(*this) || !planar_capable(a) || !planar_capable(b))
        return nullptr;
    KSV3_g_node_stack planes;
    coincident_plane(planes);
    for (KSV3_g_node* plane : planes)
        if (plane != nullptr && (plane == &a || a.constrained_coi(*plane) != nullptr) &&
            (plane == &b || b.constrained_coi(*plane) != nullptr))
            return plane;
    return nullptr;
}

bool KSV3_g_node::coincident_geometry_data(std::uint32_t comp, const KSV3_g_node& other, std::uint32_t other_comp,
                                           KSV3_current_accuracy accuracy) const
{
    if (!m_geometry || !other.m_geometry)
        return false;
    return m_geometry->coincident(g_comp_what_alias(comp), *other.m_geometry, other.g_comp_what_alias(other_comp),
                                  accuracy, nullptr);
}

// The bonds of a component are seen as the node's active links, and a
// cylinder stands for other when it is other or identical with it.
KSV3_g_node* KSV3_g_node::tangent_to_common_plane(const KSV3_g_node& other) const
{
    const auto tangent_partner = [](const KSV3_h_node* link) -> KSV3_g_node* {
        const KSV3_h_node* far = link->other();
        return link->d_node()->type() == TANGENT && far != nullptr ? far->gnode() : nullptr;
    };
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        const auto* mine = static_cast<const KSV3_h_node*>(it.cur());
        if (mine->state() != KSV3_h_node::active)
            break;
        KSV3_g_node* plane = tangent_partner(mine);
        if (plane == nullptr || !plane->a_plane())
            continue;
        const KSV3_surface_orientation side = mine->d_node()->surface_orientation(false);
        for (KSV3_node_iter pt(plane->h_list()); pt.cur() != nullptr; pt.next()) {
            const auto* theirs = static_cast<const KSV3_h_node*>(pt.cur());
            if (theirs->state() != KSV3_h_node::active)
                break;
            const KSV3_g_node* cylinder = tangent_partner(theirs);
            if (theirs->d_node() == mine->d_node() || cylinder == nullptr || !cylinder->a_cylinder() ||
                theirs->d_node()->surface_orientation(false) != side)
                continue;
            if (cylinder == &other || cylinder->true_identical(other))
                return plane;
        }
    }
    return nullptr;
}

// The bonds of the node's type classes are seen as its own links.
bool KSV3_g_node::has_bonds_outside_set() const
{
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        const KSV3_d_node* d = static_cast<const KSV3_h_node*>(it.cur())->d_node();
        if (d->active_active() && d->inside_set(false) != set())
            return true;
    }
    return false;
}
