#include "solid/graph/h_node.h"

#include "solid/graph/basic_g_node.h"

KSV3_h_node::KSV3_h_node(KSV3_d_node* dimension, KSV3_basic_g_node* geometry) noexcept
    : KSV3_node(geometry->h_list(), geometry->h_list()->head()), m_dimension(dimension), m_geometry(geometry),
      m_original(geometry)
{
}

void KSV3_h_node::reassign(KSV3_basic_g_node* geometry)
{
    move_to_list(geometry->h_list(), geometry->h_list()->head());
    m_geometry = geometry;
}
