#pragma once
// KSV3_partition: one independently solved part of a 3D constraint graph.
// This holds what graph nodes ask of their partition: its globals, the
// evaluation phase bits, the over-defined marker with the abort controller
// told about it, and the count of active bonds.

#include "solid/graph/v_node_list.h"

#include <cstdint>

class KSV3_i_current_solver_stage;
class KSV3_i_idimsys_abort_controller;
class KSV3_ksv3_globals;

class KSV3_partition {
public:
    // Bits of the partition's flag word.
    static constexpr std::uint32_t in_preprocessing_bit = 1u << 0;
    static constexpr std::uint32_t graphs_numbered_bit = 1u << 1;
    static constexpr std::uint32_t in_resolving_bit = 1u << 12;

    explicit KSV3_partition(KSV3_ksv3_globals* globals) noexcept;
    KSV3_partition(const KSV3_partition&) = delete;
    KSV3_partition& operator=(const KSV3_partition&) = delete;
    // Erases the nodes of its lists, dimensions before geometry.
    ~KSV3_partition();

    KSV3_ksv3_globals* globals() const noexcept { return m_globals; }

    bool in_preprocessing() const noexcept { return (m_flags & in_preprocessing_bit) != 0; }
    bool in_resolving() const noexcept { return (m_flags & in_resolving_bit) != 0; }
    void set_in_preprocessing(bool on) noexcept { set_bit(in_preprocessing_bit, on); }
    // Geometry nodes take graph numbers only while this is set.
    bool graph_partitions_are_numbered() const noexcept { return (m_flags & graphs_numbered_bit) != 0; }
    void set_graph_partitions_are_numbered(bool on) noexcept { set_bit(graphs_numbered_bit, on); }
    void set_in_resolving(bool on) noexcept { set_bit(in_resolving_bit, on); }

    // Marks that preprocessing met an over-defined node and tells the abort
    // controller, which may decide to end preprocessing early.
    void found_overdefined();
    bool overdefined_found() const noexcept { return m_overdefined_found; }
    KSV3_i_idimsys_abort_controller* abort_controller() const noexcept { return m_abort_controller; }
    void set_abort_controller(KSV3_i_idimsys_abort_controller* controller) noexcept { m_abort_controller = controller; }

    // The stage of the solver running on the partition; null when none runs.
    const KSV3_i_current_solver_stage* solver_stage() const noexcept { return m_solver_stage; }
    void set_solver_stage(const KSV3_i_current_solver_stage* stage) noexcept { m_solver_stage = stage; }

    // Geometry nodes waiting to be placed, and those taken out of the solve.
    KSV3_g_node_list* unknown_list() noexcept { return &m_unknown_list; }
    KSV3_g_node_list* dormant_list() noexcept { return &m_dormant_list; }
    KSV3_v_node_list* dimension_list() noexcept { return &m_dimension_list; }
    // Dimensions kept for information only, and those taken out of the solve.
    KSV3_v_node_list* info_dimension_list() noexcept { return &m_info_dimension_list; }
    KSV3_v_node_list* dormant_d_list() noexcept { return &m_dormant_d_list; }

    // Count of dimension nodes counted as active bonds.
    void bond_activated() noexcept { ++m_active_bonds; }
    void bond_deactivated() noexcept { --m_active_bonds; }
    std::int32_t active_bonds() const noexcept { return m_active_bonds; }

private:
    void set_bit(std::uint32_t bit, bool on) noexcept { m_flags = on ? (m_flags | bit) : (m_flags & ~bit); }

    KSV3_ksv3_globals* m_globals;                                  // not owned
    KSV3_i_idimsys_abort_controller* m_abort_controller = nullptr; // not owned; may be null
    const KSV3_i_current_solver_stage* m_solver_stage = nullptr;   // not owned; may be null
    std::uint32_t m_flags = 0;
    bool m_overdefined_found = false;
    std::int32_t m_active_bonds = 0;
    KSV3_v_node_list m_dimension_list;
    KSV3_v_node_list m_info_dimension_list;
    KSV3_v_node_list m_dormant_d_list;
    KSV3_g_node_list m_unknown_list;
    KSV3_g_node_list m_dormant_list;
};
