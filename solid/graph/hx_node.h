#pragma once
// KSV3_hx_node: the link of a dimension node to its third geometry node. It
// lives in that geometry node's third-node list and names its dimension.

#include "solid/foundation/node.h"

class KSV3_basic_g_node;
class KSV3_d_node;

class KSV3_hx_node : public KSV3_node {
public:
    // Appends the link to the geometry node's third-node list, made when missing.
    KSV3_hx_node(KSV3_d_node* dimension, KSV3_basic_g_node* geometry);

    KSV3_d_node* d_node() const noexcept { return m_dimension; }
    KSV3_basic_g_node* geometry_node() const noexcept { return m_geometry; }

private:
    KSV3_d_node* m_dimension;      // the dimension the link belongs to
    KSV3_basic_g_node* m_geometry; // the third geometry
};
