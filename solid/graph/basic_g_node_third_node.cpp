// Whether a geometry node is the third geometry of a dimension that makes
// it join in the dimension's solve: an angle about it, a mid point, a
// pattern, a curve length, a symmetry, an equal relative transform, or a
// distance directed parallel to it.

#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/hx_node.h"
#include "solid/journal/call_back_enums.h"

namespace {

bool third_kind(const KSV3_d_node& d)
{
    switch (d.type()) {
    case ANGLE:
    case MIDPOINT:
    case PATTERNED:
    case CURVE_LENGTH:
    case SYMMETRIC:
    case EQUAL_RELATIVE_TRANSFORM:
        return true;
    default:
        return d.directed_distance(nullptr, nullptr) == KSV3_PARALLEL_TO_GEOM;
    }
}

} // namespace

bool KSV3_basic_g_node::a_third_node(bool active_only) const
{
    for (KSV3_node_iter it(h3_list()); it.cur() != nullptr; it.next()) {
        const KSV3_d_node* d = static_cast<const KSV3_hx_node*>(it.cur())->d_node();
        if (d == nullptr || d->ignore() || (active_only && !d->active_active()))
            continue;
        if (third_kind(*d))
            return true;
    }
    return false;
}
