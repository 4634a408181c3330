#pragma once
// KSV3_delayed_resolve: the entry that marks a geometry node whose resolution
// waits (until a drag is released, for example). The node points back at its
// entry, so erasing the entry also clears the node's mark.

#include "solid/foundation/node.h"
#include "solid/foundation/node_list.h"

class KSV3_basic_g_node;

// The entries of delayed resolutions.
class KSV3_delayed_resolve_list : public KSV3_node_list {
public:
    explicit KSV3_delayed_resolve_list(const char* name) noexcept : KSV3_node_list(name, -1) {}
};

class KSV3_delayed_resolve : public KSV3_node {
public:
    // An entry at the head of the list, marking the node.
    KSV3_delayed_resolve(KSV3_delayed_resolve_list* list, KSV3_basic_g_node* node);
    // Clears the node's mark, then unlinks and deletes the entry.
    void erase() override;

    KSV3_basic_g_node* node() const noexcept { return m_node; }

private:
    KSV3_basic_g_node* m_node; // not owned
};
