#include "solid/graph/star_node.h"

#include "solid/graph/snl_node.h"

KSV3_star_node::KSV3_star_node(KSV3_ksv3_globals* globals, KSV3_node_list* list, KSV3_g_node* gact,
                               KSV3_g_node* goth)
    : KSV3_basic_g_node(globals, list), m_gact(gact), m_goth(goth)
{
    set_geometry_type(star_type);
}

KSV3_star_node::~KSV3_star_node()
{
    if (m_snl_node != nullptr)
        m_snl_node->erase();
}
