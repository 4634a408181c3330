#pragma once
// KSV3_ksv3_graph_globals: the solver-level switches of one constraint graph.
// It owns the two call-back tables through which the solver reports to the
// assembly components, points at the graph's internal dimension system and
// carries the switches the backdoor options set. A plain value class: every
// reader is inside one dimension system's call, so it takes no lock.

#include <cstdint>
#include <memory>

class KSV3_idimension_system;
class KSV3_lnk_callbacks;
class KSV3_vkt_callbacks;

class KSV3_ksv3_graph_globals {
public:
    KSV3_ksv3_graph_globals();
    ~KSV3_ksv3_graph_globals();
    // Copies take their own copies of the call-back tables, so no table has two owners.
    KSV3_ksv3_graph_globals(const KSV3_ksv3_graph_globals& other);
    KSV3_ksv3_graph_globals& operator=(const KSV3_ksv3_graph_globals& other);

    // Replace the table held now by a copy of the given one.
    void set_vkt_callbacks(const KSV3_vkt_callbacks& callbacks);
    void set_lnk_callbacks(const KSV3_lnk_callbacks& callbacks);
    KSV3_vkt_callbacks* vkt_callbacks() const noexcept { return m_vkt_callbacks.get(); }
    KSV3_lnk_callbacks* lnk_callbacks() const noexcept { return m_lnk_callbacks.get(); }

    KSV3_idimension_system* idim_sys() const noexcept { return m_idim_sys; }
    void set_idim_sys(KSV3_idimension_system* idim_sys) noexcept { m_idim_sys = idim_sys; }

    // Result of the last find-resolutions run (a KSV3_find_resolutions_return).
    std::int32_t find_resolutions_return() const noexcept { return m_find_resolutions_return; }
    void set_find_resolutions_return(std::int32_t value) noexcept { m_find_resolutions_return = value; }

    // The backdoor functions act only while this is on.
    bool backdoor_enabled() const noexcept { return m_backdoor_enabled; }
    void set_backdoor_enabled(bool on) noexcept { m_backdoor_enabled = on; }

    // Switches set by the backdoor option of the same name.
    bool allow_splitting() const noexcept { return m_allow_splitting; }
    void set_allow_splitting(bool on) noexcept { m_allow_splitting = on; }
    bool solving_for_lnk() const noexcept { return m_solving_for_lnk; }
    void set_solving_for_lnk(bool on) noexcept { m_solving_for_lnk = on; }
    bool allow_effectively_fixed() const noexcept { return m_allow_effectively_fixed; }
    void set_allow_effectively_fixed(bool on) noexcept { m_allow_effectively_fixed = on; }
    bool allow_numerics() const noexcept { return m_allow_numerics; }
    void set_allow_numerics(bool on) noexcept { m_allow_numerics = on; }
    bool order_d_nodes() const noexcept { return m_order_d_nodes; }
    void set_order_d_nodes(bool on) noexcept { m_order_d_nodes = on; }
    bool order_g_nodes() const noexcept { return m_order_g_nodes; }
    void set_order_g_nodes(bool on) noexcept { m_order_g_nodes = on; }
    bool order_h_nodes() const noexcept { return m_order_h_nodes; }
    void set_order_h_nodes(bool on) noexcept { m_order_h_nodes = on; }
    bool order_p_nodes() const noexcept { return m_order_p_nodes; }
    void set_order_p_nodes(bool on) noexcept { m_order_p_nodes = on; }
    bool order_si_nodes() const noexcept { return m_order_si_nodes; }
    void set_order_si_nodes(bool on) noexcept { m_order_si_nodes = on; }
    bool allow_drag_nodes() const noexcept { return m_allow_drag_nodes; }
    void set_allow_drag_nodes(bool on) noexcept { m_allow_drag_nodes = on; }
    bool splines_29() const noexcept { return m_splines_29; }
    void set_splines_29(bool on) noexcept { m_splines_29 = on; }
    bool check_level_n_heap_order() const noexcept { return m_check_level_n_heap_order; }
    void set_check_level_n_heap_order(bool on) noexcept { m_check_level_n_heap_order = on; }
    bool correct_level_n_heap_order() const noexcept { return m_correct_level_n_heap_order; }
    void set_correct_level_n_heap_order(bool on) noexcept { m_correct_level_n_heap_order = on; }
    // No option sets this; the backdoor enquiry of the same name answers it.
    bool all_level_n_heap_checks_pass() const noexcept { return m_all_level_n_heap_checks_pass; }
    bool correct_implied_set_geometries() const noexcept { return m_correct_implied_set_geometries; }
    void set_correct_implied_set_geometries(bool on) noexcept { m_correct_implied_set_geometries = on; }

    bool sw_resolve_singular_subsystems() const noexcept { return m_sw_resolve_singular_subsystems; }
    void set_sw_resolve_singular_subsystems(bool on) noexcept { m_sw_resolve_singular_subsystems = on; }
    bool bd_resolve_singular_subsystems() const noexcept { return m_bd_resolve_singular_subsystems; }
    void set_bd_resolve_singular_subsystems(bool on) noexcept { m_bd_resolve_singular_subsystems = on; }
    bool imply_planar_angle_perpendiculars() const noexcept { return m_imply_planar_angle_perpendiculars; }
    void set_imply_planar_angle_perpendiculars(bool on) noexcept { m_imply_planar_angle_perpendiculars = on; }
    // True while first-order freedom analysis solves.
    bool solving_for_foa() const noexcept { return m_solving_for_foa; }
    void set_solving_for_foa(bool on) noexcept { m_solving_for_foa = on; }
    bool configuring_or_autodefining_model() const noexcept { return m_configuring_or_autodefining_model; }
    void set_configuring_or_autodefining_model(bool on) noexcept { m_configuring_or_autodefining_model = on; }

    // On only inside a graph-level scope (KSV3_graph_scope).
    bool scope_marker() const noexcept { return m_scope_marker; }
    void set_scope_marker(bool on) noexcept { m_scope_marker = on; }

private:
    std::unique_ptr<KSV3_lnk_callbacks> m_lnk_callbacks;
    std::unique_ptr<KSV3_vkt_callbacks> m_vkt_callbacks;
    KSV3_idimension_system* m_idim_sys = nullptr; // not owned
    std::int32_t m_find_resolutions_return = 2;
    bool m_backdoor_enabled = true;
    std::uint64_t m_reserved_word = 0; // read by solving stages outside this library's interface
    bool m_allow_splitting = true;
    bool m_solving_for_lnk = false;
    bool m_allow_effectively_fixed = true;
    bool m_allow_numerics = true;
    bool m_order_d_nodes = true;
    bool m_order_g_nodes = true;
    bool m_order_h_nodes = true;
    bool m_order_p_nodes = true;
    bool m_order_si_nodes = true;
    bool m_allow_drag_nodes = true;
    bool m_splines_29 = false;
    bool m_check_level_n_heap_order = false;
    bool m_correct_level_n_heap_order = false;
    bool m_all_level_n_heap_checks_pass = false;
    bool m_correct_implied_set_geometries = false;
    bool m_sw_resolve_singular_subsystems = true;
    bool m_bd_resolve_singular_subsystems = true;
    bool m_imply_planar_angle_perpendiculars = false;
    bool m_solving_for_foa = false;
    bool m_configuring_or_autodefining_model = false;
    bool m_scope_marker = false;
};
