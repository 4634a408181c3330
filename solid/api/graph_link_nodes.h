#pragma once
// Graph link nodes: a dimension with two ends gets a node of its own in a
// graph of dimensions (KSV3_graph_d_node), with one link node at each end in
// the end geometry's graph-link list (KSV3_graph_h_node). The two link nodes
// are partners, so a search walks from geometry to geometry through
// dimensions without touching the dimensions' own lists.

#include "solid/foundation/node.h"
#include "solid/foundation/node_list.h"
#include "solid/resolve/ap_node.h"

class KSV3_basic_g_node;
class KSV3_d_node;
class KSV3_graph_d_node;
class KSV3_h_node;

// The graph-link list of one geometry node; it erases its link nodes with it.
class KSV3_graph_h_node_list : public KSV3_ap_node_list {
public:
    explicit KSV3_graph_h_node_list(KSV3_basic_g_node* geometry) noexcept
        : KSV3_ap_node_list("graph_h_list"), m_geometry(geometry)
    {
    }
    ~KSV3_graph_h_node_list();
    KSV3_graph_h_node_list(const KSV3_graph_h_node_list&) = delete;
    KSV3_graph_h_node_list& operator=(const KSV3_graph_h_node_list&) = delete;

    KSV3_basic_g_node* geometry() const noexcept { return m_geometry; }

private:
    KSV3_basic_g_node* m_geometry; // the owner
};

// One end of a dimension in the graph of dimensions.
class KSV3_graph_h_node : public KSV3_ap_node {
public:
    // An active link for the dimension end in the list of its geometry.
    KSV3_graph_h_node(KSV3_h_node* end, KSV3_graph_h_node_list* list, KSV3_graph_d_node* graph_node);

    KSV3_h_node* h_node() const noexcept { return m_end; }
    KSV3_graph_h_node* partner() const noexcept { return m_partner; }
    void set_partner(KSV3_graph_h_node* partner) noexcept { m_partner = partner; }
    KSV3_graph_d_node* graph_d_node() const noexcept { return m_graph_node; }
    // The dimension the link stands for, through its end.
    KSV3_d_node* d_node() const noexcept;

private:
    KSV3_h_node* m_end;                     // the dimension end, not owned
    KSV3_graph_h_node* m_partner = nullptr; // the link at the other end
    KSV3_graph_d_node* m_graph_node;        // the dimension's graph node
};

// The dimensions of a graph of dimensions.
class KSV3_graph_d_node_list : public KSV3_node_list {
public:
    KSV3_graph_d_node_list() noexcept : KSV3_node_list("graph_d_list", -1) {}
};

// A dimension's node in the graph of dimensions.
class KSV3_graph_d_node : public KSV3_node {
public:
    // Links both ends of the dimension into the graph-link lists of their
    // geometries, creating the lists when needed, and tells the dimension.
    KSV3_graph_d_node(KSV3_d_node* dimension, KSV3_graph_d_node_list* list);
    // Clears the dimension's pointer, erases both link nodes, then itself.
    void erase() override;

    KSV3_graph_h_node* first_link() const noexcept { return m_first; }
    // The dimension, through the first link.
    KSV3_d_node* d_node() const noexcept { return m_first->d_node(); }

private:
    KSV3_graph_h_node* m_first = nullptr; // the link at the dimension's first end
};
