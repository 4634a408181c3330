#include "solid/graph/hx_node.h"

#include "solid/graph/basic_g_node.h"

KSV3_hx_node::KSV3_hx_node(KSV3_d_node* dimension, KSV3_basic_g_node* geometry)
    : KSV3_node(geometry->verify_h3_list(), geometry->verify_h3_list()->head()), m_dimension(dimension),
      m_geometry(geometry)
{
}
