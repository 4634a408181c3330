// Class relationships seen through the dimensions of two nodes.

#include "solid/preprocess/class_relations.h"

#include "solid/foundation/node_list.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

#include <cstdint>

namespace {

using class_of = std::int32_t (*)(const KSV3_g_node&);

std::int32_t line_class(const KSV3_g_node& g) { return g.geometry() != nullptr ? g.geometry()->line_class() : -1; }
std::int32_t plane_class(const KSV3_g_node& g) { return g.geometry() != nullptr ? g.geometry()->plane_class() : -1; }
std::int32_t direction_class(const KSV3_g_node& g)
{
    return g.geometry() != nullptr ? g.geometry()->direction_class() : -1;
}

// A dimension d on one of from's bonds (active ones only unless any_state)
// satisfying wanted, whose far geometry has far_class equal to number.
template <class Wanted>
bool related_through(const KSV3_g_node& from, class_of far_class, std::int32_t number, bool any_state, Wanted wanted)
{
    if (number <= 0)
        return false;
    for (KSV3_node_iter it(from.h_list()); it.cur() != nullptr; it.next()) {
        const auto* bond = static_cast<const KSV3_h_node*>(it.cur());
        if (!any_state && bond->state() != KSV3_h_node::active)
            break;
        const KSV3_h_node* far = bond->other();
        const KSV3_g_node* partner = far != nullptr ? far->gnode() : nullptr;
        if (partner != nullptr && partner != &from && wanted(*bond->d_node()) && far_class(*partner) == number)
            return true;
    }
    return false;
}

} // namespace

bool KSV3_line_plane_classes_coincident(const KSV3_g_node& line, const KSV3_g_node& plane)
{
    const std::int32_t lc = line_class(line);
    const std::int32_t pc = plane_class(plane);
    if (lc <= 0 || pc <= 0)
        return false;
    const auto coincidence = [](const KSV3_d_node& d) { return d.coincident(); };
    return related_through(line, plane_class, pc, false, coincidence) ||
           related_through(plane, line_class, lc, false, coincidence);
}

bool KSV3_line_classes_coplanar(const KSV3_g_node& a, const KSV3_g_node& b)
{
    return line_class(a) > 0 && line_class(b) > 0 &&
           a.geometry()->same_coplanar_class(KSV3_ALIAS_CENTRE, *b.geometry(), KSV3_ALIAS_CENTRE);
}

bool KSV3_line_classes_symmetric(const KSV3_g_node& a, const KSV3_g_node& b)
{
    const auto symmetry = [](const KSV3_d_node& d) { return d.type() == SYMMETRY; };
    return related_through(a, line_class, line_class(b), false, symmetry) ||
           related_through(b, line_class, line_class(a), false, symmetry);
}

bool KSV3_direction_classes_related(const KSV3_g_node& a, const KSV3_g_node& b)
{
    const auto relation = [](const KSV3_d_node& d) { return d.type() != PARALLEL && d.effectively_active(); };
    return related_through(a, direction_class, direction_class(b), true, relation) ||
           related_through(b, direction_class, direction_class(a), true, relation);
}
