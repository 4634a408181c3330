#include "solid/numerical/overdefined.h"

#include "solid/graph/d_node.h"
#include "solid/graph/node_status.h"

void KSV3_overdefined::report(KSV3_g_node*, KSV3_g_node*, bool, bool)
{
}

void KSV3_d_node_overdefined::mark()
{
    m_node->set_status(KSV3_NS_NOT_RESOLVABLE);
    report(m_node->gorig_a(), m_node->gorig_o(), !m_node->between_rigid(), false);
}
