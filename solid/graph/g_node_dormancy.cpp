// Putting a geometry node to sleep and waking it: the node goes with its set
// instance, and waking also wakes the nodes its kind is built from.

#include "solid/geometry/geometry_type.h"
#include "solid/graph/g_node.h"
#include "solid/graph/si_node.h"
#include "solid/splines/spline_g_node_data.h"

void KSV3_g_node::make_dormant()
{
    if (dormant())
        return;
    KSV3_basic_g_node::make_dormant();
    if (!dormant())
        return; // outside a partition there is no dormant list
    if (KSV3_si_node* instance = si_node(false); instance != nullptr && instance->original_set() != nullptr)
        instance->original_set()->set_member_dormant(this, true);
}

void KSV3_g_node::make_non_dormant()
{
    if (!dormant())
        return;
    KSV3_basic_g_node::make_non_dormant();
    if (KSV3_si_node* instance = si_node(true); instance != nullptr && instance->original_set() != nullptr)
        instance->original_set()->set_member_dormant(this, false);
    switch (type()) {
    case KSV3_GT_SPLINE_CURVE:
        if (KSV3_spline_g_node_data* spline = spline_g_node()) {
            for (const KSV3_spline_control_point& point : spline->control_points())
                if (point.point_node != nullptr)
                    point.point_node->make_non_dormant();
            for (const KSV3_interp_condition& condition : spline->conditions())
                if (condition.type == KSV3_BS_ITYPE_G_COI && condition.point_node != nullptr)
                    condition.point_node->make_non_dormant();
        }
        break;
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN:
        if (KSV3_g_node* reference = pattern_ref_node())
            reference->make_non_dormant();
        break;
    default:
        break;
    }
}

void KSV3_set_g_node::set_member_dormant(KSV3_g_node* member, bool dormant)
{
    KSV3_si_node* instance = member->si_node(true);
    if (instance == nullptr || instance->original_set() != this || instance->dormant() == dormant)
        return;
    instance->move_to_list(dormant ? &m_dormant_si_list : &m_si_list);
    std::vector<KSV3_g_node*>& from = dormant ? m_members : m_dormant_members;
    std::vector<KSV3_g_node*>& to = dormant ? m_dormant_members : m_members;
    if (std::erase(from, member) > 0)
        to.push_back(member);
}
