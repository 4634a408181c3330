#pragma once
// KSV3_g_node_edge: the graph edge of a special geometry node that ties
// several geometries together. The vertices the edge connects are those its
// connects iterator walks from the node; until geometry nodes carry vertex
// objects of their own, a geometry node stands for its vertex.

#include "numeric/managed_ptr.h"
#include "solid/graph/d_node_edge.h"
#include "solid/graph/i_iterator.h"

class KSV3_basic_g_node;

using KSV3_vertex_iterator = KSV3_i_iterator<KSV3_basic_g_node*>;

template <class Node, class ConnectsIterator> class KSV3_g_node_edge : public KSV3_i_edge {
public:
    explicit KSV3_g_node_edge(Node* node) noexcept : m_node(node) {}
    Node* node() const noexcept { return m_node; }
    // A new walk over the connected vertices, standing on the first.
    Tarvo::ksv3::utility::v1::managed_ptr<KSV3_vertex_iterator> connected_vertices() const
    {
        return Tarvo::ksv3::utility::v1::managed_ptr<KSV3_vertex_iterator>(new ConnectsIterator(m_node));
    }

private:
    Node* m_node; // the node owning the edge
};
