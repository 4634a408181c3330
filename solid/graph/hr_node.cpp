#include "solid/graph/hr_node.h"

#include "solid/graph/basic_g_node.h"

KSV3_hr_node::KSV3_hr_node(KSV3_r_node* r, KSV3_basic_g_node* end)
    : KSV3_node(end->verify_hr_list()), m_radius_node(r), m_original(end)
{
}
