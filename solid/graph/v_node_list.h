#pragma once
// KSV3_v_node_list: a typed list of vertex nodes. When a partition owns the
// list, the nodes in it work with that partition's globals.

#include "solid/foundation/node_list.h"

class KSV3_partition;

class KSV3_v_node_list : public KSV3_node_list {
public:
    KSV3_v_node_list(const char* name, KSV3_partition* owner) noexcept : KSV3_node_list(name, -1), m_owner(owner) {}
    KSV3_v_node_list(const KSV3_v_node_list&) noexcept = default;
    KSV3_v_node_list& operator=(const KSV3_v_node_list&) noexcept = default;

    // The owning partition; null for a list no partition owns.
    KSV3_partition* partition() const noexcept { return m_owner; }

private:
    KSV3_partition* m_owner; // not owned
};
