// What a geometry node knows of the splines that depend on it and of the
// ladder constraints it takes part in.

#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

bool KSV3_g_node::is_spline_dependee(KSV3_g_node_stack* dependents) const
{
    bool found = false;
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; ++it) {
        const KSV3_d_node* d = static_cast<const KSV3_h_node*>(it.cur())->d_node();
        if (d == nullptr || !d->dependence())
            continue;
        KSV3_g_node* dependent = d->dependent();
        if (dependent == nullptr || dependent == this || !dependent->a_spline_curve())
            continue;
        found = true;
        if (dependents == nullptr)
            return true;
        dependents->push(dependent);
    }
    return found;
}

bool KSV3_g_node::a_ladder_third_end() const
{
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; ++it) {
        const KSV3_d_node* d = static_cast<const KSV3_h_node*>(it.cur())->d_node();
        if (d == nullptr)
            continue;
        switch (d->type()) {
        case AXIS_SYMMETRY:
        case EQUAL_RELATIVE_TRANSFORM_CEN:
        case PATTERN_CEN:
        case ARRAY_PATTERN_CEN:
            return true;
        default:
            break;
        }
    }
    return false;
}
