// A geometry node as a point of splines: the splines that use it as a
// control or interpolation point, kept on its associated list, and whether
// it is still held by a pattern dimension.

#include "solid/graph/d_node.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/splines/assoc_spline_node.h"
#include "solid/splines/spline_g_node_data.h"

void KSV3_g_node::add_associated_spline(KSV3_spline_g_node_data* spline)
{
    if (m_assoc_splines == nullptr)
        m_assoc_splines = std::make_unique<KSV3_assoc_spline_node_list>();
    if (m_assoc_splines->holds(spline))
        return;
    new KSV3_assoc_spline_node(m_assoc_splines.get(), spline);
    spline->add_associated_node(this);
}

void KSV3_g_node::remove_associated_spline(KSV3_spline_g_node_data* spline)
{
    if (m_assoc_splines == nullptr)
        return;
    spline->remove_associated_node(this);
    Tarvo::ksv3::zq_stl::stack<KSV3_node*, 4> naming;
    for (KSV3_node_iter it(m_assoc_splines.get()); it.cur() != nullptr; it.next())
        if (static_cast<KSV3_assoc_spline_node*>(it.cur())->spline() == spline)
            naming.push(it.cur());
    for (KSV3_node* entry : naming)
        entry->erase();
}

bool KSV3_g_node::a_spline_control_point() const
{
    for (KSV3_node_iter it(m_assoc_splines.get()); it.cur() != nullptr; it.next())
        if (static_cast<const KSV3_assoc_spline_node*>(it.cur())->spline()->is_control_point(this))
            return true;
    return false;
}

bool KSV3_g_node::a_repeated_spline_cp() const
{
    for (KSV3_node_iter it(m_assoc_splines.get()); it.cur() != nullptr; it.next()) {
        const KSV3_spline_g_node_data* spline = static_cast<const KSV3_assoc_spline_node*>(it.cur())->spline();
        if (spline->is_control_point(this) && !spline->wrap_round_control_point(this))
            return true;
    }
    return false;
}

bool KSV3_g_node::a_spline_control_or_interpolation_vector_point() const
{
    return m_assoc_splines != nullptr && !m_assoc_splines->empty();
}

bool KSV3_g_node::a_spline_interpolation_vector_point() const
{
    if (!a_point() || !system() || !fixed_not_dragged())
        return false;
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        const KSV3_h_node* far = static_cast<const KSV3_h_node*>(it.cur())->other();
        KSV3_g_node* curve = far != nullptr ? far->gnode() : nullptr;
        const KSV3_spline_g_node_data* spline = curve != nullptr ? curve->spline_g_node() : nullptr;
        if (spline == nullptr)
            continue;
        for (const KSV3_interp_condition& condition : spline->conditions())
            if (condition.type == KSV3_BS_ITYPE_COI && condition.point_node == this)
                return true;
    }
    return false;
}

bool KSV3_g_node::an_equivalent_spline_control_point() const
{
    if (!a_point())
        return false;
    if (a_spline_control_point())
        return true;
    // The walk marks nodes with its own flag and leaves this node unchanged.
    KSV3_g_node_stack same_centre;
    const_cast<KSV3_g_node*>(this)->stack_same_centres(same_centre, nullptr, false);
    for (KSV3_g_node* member : same_centre) {
        if (member == this)
            continue;
        if (!member->a_point())
            break;
        if (member->a_spline_control_point())
            return true;
    }
    return false;
}

bool KSV3_g_node::still_in_pattern() const
{
    for (KSV3_active_h_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        KSV3_d_node* d = it->d_node();
        if (d != nullptr && (d->type() == PATTERNED || d->array_pattern_d_node() != nullptr))
            return true;
    }
    return false;
}
