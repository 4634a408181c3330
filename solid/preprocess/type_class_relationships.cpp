// Type-class relationships seen through the dimensions of two nodes.

#include "solid/preprocess/type_class_relationships.h"

#include "solid/foundation/node_list.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

namespace {

constexpr std::uint32_t direction_component = 1;
constexpr std::int32_t local_tt = 5;

std::int32_t class_number(const KSV3_g_node& node, std::uint32_t component, KSV3_class_scope scope)
{
    return scope == KSV3_class_scope::local ? node.type_class_number(component, local_tt)
                                            : node.type_class_number(component);
}

// A dimension on one of from's links satisfying wanted whose far node is in
// class number of component; never when number is not positive.
template <class Wanted>
bool related_through(const KSV3_g_node& from, std::uint32_t component, std::int32_t number, KSV3_class_scope scope,
                     Wanted wanted)
{
    if (number <= 0)
        return false;
    for (KSV3_node_iter it(from.h_list()); it.cur() != nullptr; it.next()) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        const KSV3_h_node* far = link->other();
        const KSV3_g_node* partner = far != nullptr ? far->gnode() : nullptr;
        const KSV3_d_node* d = link->d_node();
        if (partner != nullptr && partner != &from && d->effectively_active() && wanted(*d) &&
            class_number(*partner, component, scope) == number)
            return true;
    }
    return false;
}

template <class Wanted>
bool classes_related(const KSV3_g_node& a, const KSV3_g_node& b, std::uint32_t a_component,
                     std::uint32_t b_component, KSV3_class_scope scope, Wanted wanted)
{
    return related_through(a, b_component, class_number(b, b_component, scope), scope, wanted) ||
           related_through(b, a_component, class_number(a, a_component, scope), scope, wanted);
}

bool perpendicular_relation(const KSV3_d_node& d)
{
    return d.type() == PERPENDICULAR || d.implies_perpendicular();
}

} // namespace

bool KSV3_direction_classes_angled(const KSV3_g_node& a, const KSV3_g_node& b, KSV3_class_scope scope)
{
    const auto angle = [](const KSV3_d_node& d) {
        return (d.type() == ANGLE || d.an_angle()) && !perpendicular_relation(d);
    };
    return classes_related(a, b, direction_component, direction_component, scope, angle);
}

bool KSV3_direction_classes_perpendicular(const KSV3_g_node& a, const KSV3_g_node& b, KSV3_class_scope scope)
{
    return classes_related(a, b, direction_component, direction_component, scope, perpendicular_relation);
}

bool KSV3_centre_classes_positioned(const KSV3_g_node& a, const KSV3_g_node& b)
{
    const auto positions = [](const KSV3_d_node& d) { return d.a_distance() || d.n_positional_constraints() > 0; };
    return classes_related(a, b, a.g_comp_centre(), b.g_comp_centre(), KSV3_class_scope::partition, positions);
}
