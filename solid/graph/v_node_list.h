#pragma once
// Typed lists of graph nodes. When a partition owns a list, the nodes in it
// work with that partition's globals.

#include "solid/foundation/node_list.h"
#include "solid/graph/regen_state.h"

class KSV3_checksum_data;
class KSV3_d_signature_data;
class KSV3_dormant_signature_data;
class KSV3_g_signature_data;
class KSV3_partition;

// A node list that a partition may own.
class KSV3_partition_node_list : public KSV3_node_list {
public:
    KSV3_partition_node_list(const char* name, KSV3_partition* owner) noexcept
        : KSV3_node_list(name, -1), m_owner(owner)
    {
    }
    KSV3_partition_node_list(const KSV3_partition_node_list&) noexcept = default;
    KSV3_partition_node_list& operator=(const KSV3_partition_node_list&) noexcept = default;

    // The owning partition; null for a list no partition owns.
    KSV3_partition* partition() const noexcept { return m_owner; }

private:
    KSV3_partition* m_owner; // not owned
};

// Lists of vertex nodes and of geometry nodes.
class KSV3_v_node_list : public KSV3_partition_node_list {
public:
    using KSV3_partition_node_list::KSV3_partition_node_list;
    // Adds every member that is neither the solver's own nor dormant.
    void add_to_checksum(KSV3_checksum_data* checksum) const;
    // Counts the same members by the status reported to the host.
    void add_to_signature(KSV3_d_signature_data& signature) const;
    // Counts every member by its kind.
    void add_to_signature(KSV3_dormant_signature_data& signature) const;
    // Every member's, in list order.
    void store_pre_snap_position() const;
    void impose_pre_snap_position() const;
};

class KSV3_g_node_list : public KSV3_partition_node_list {
public:
    using KSV3_partition_node_list::KSV3_partition_node_list;
    // Adds every member that is neither the solver's own (persistent or
    // not) nor dormant.
    void add_to_checksum(KSV3_checksum_data* checksum) const;
    // Counts the same members by the status reported to the host.
    void add_to_signature(KSV3_g_signature_data& signature) const;
    // Counts every member by its kind.
    void add_to_signature(KSV3_dormant_signature_data& signature) const;
    // Brings the members' geometry up to date after a solve or an undo:
    // numerical nodes through their subdiagrams, other geometry by its
    // shape change.
    void regenerate_dependents(KSV3_regen_state state, KSV3_undo_state undo);
    // Every member's, in list order.
    void store_pre_snap_position() const;
    void impose_snapping_pre_solve_position() const;
};

// The partition owning the list a node is in, or null.
KSV3_partition* KSV3_owning_partition(const KSV3_node_list* list);
