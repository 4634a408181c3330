#pragma once
// Kinds of geometry node the solver makes for itself, and the link nodes by
// which a node keeps track of them.
//
// An angular node is a second view of a node's geometry through which its
// direction is solved apart from its position; a radial node is the same for
// its internal freedoms. Both read the original's geometry, start from its
// transform and host move, and are recorded on the original (the angular
// ones on its angular list, the radial one in its radial slot); erasing
// either takes it off the original. A marker node stands for no geometry.

#include "solid/graph/g_node.h"

class KSV3_angular_g_node;

// A link that holds a geometry node.
class KSV3_gl_node : public KSV3_node {
public:
    KSV3_gl_node(KSV3_g_node* held, KSV3_node_list* list) : KSV3_node(list), m_held(held) {}
    KSV3_g_node* held_node() const noexcept { return m_held; }

private:
    KSV3_g_node* m_held; // not owned
};

// One angular node of a node, on the original's angular list.
class KSV3_ag_node : public KSV3_gl_node {
public:
    KSV3_ag_node(KSV3_angular_g_node* angular, KSV3_node_list* list);
    // The angular node no longer names this entry.
    void erase() override;
};

class KSV3_angular_g_node : public KSV3_g_node {
public:
    KSV3_angular_g_node(KSV3_ksv3_globals* globals, KSV3_g_node* original, KSV3_node_list* list);
    // Off the original's angular list, then erased as a geometry node.
    void erase() override;
    KSV3_g_node* original_node() const noexcept { return m_original; }
    KSV3_g_node* whole_node() const override { return m_original; }
    // The status applies to this node and to the node it is a view of.
    using KSV3_g_node::set_worse_output_status;
    void set_worse_output_status(KSV3_g_node_status status) override;
    // The entry recording the node on its original's angular list.
    KSV3_ag_node* angular_entry() const noexcept { return m_entry; }
    void set_angular_entry(KSV3_ag_node* entry) noexcept { m_entry = entry; }

private:
    KSV3_g_node* m_original;        // not owned
    KSV3_ag_node* m_entry = nullptr; // owned by the original's angular list
};

class KSV3_radial_g_node : public KSV3_g_node {
public:
    KSV3_radial_g_node(KSV3_ksv3_globals* globals, KSV3_g_node* original, KSV3_node_list* list);
    // The original's radial slot is cleared, then erased as a geometry node.
    void erase() override;
    KSV3_g_node* original_node() const noexcept { return m_original; }
    KSV3_g_node* whole_node() const override { return m_original; }

private:
    KSV3_g_node* m_original; // not owned
};

class KSV3_marker_g_node : public KSV3_g_node {
public:
    KSV3_marker_g_node(KSV3_ksv3_globals* globals, KSV3_node_list* list);
};
