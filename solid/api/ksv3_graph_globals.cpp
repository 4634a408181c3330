#include "solid/api/ksv3_graph_globals.h"

#include "solid/graph/lnk_callbacks.h"
#include "solid/graph/vkt_callbacks.h"

KSV3_ksv3_graph_globals::KSV3_ksv3_graph_globals()
    : m_lnk_callbacks(std::make_unique<KSV3_lnk_callbacks>()), m_vkt_callbacks(std::make_unique<KSV3_vkt_callbacks>())
{
}

KSV3_ksv3_graph_globals::~KSV3_ksv3_graph_globals() = default;

KSV3_ksv3_graph_globals::KSV3_ksv3_graph_globals(const KSV3_ksv3_graph_globals& other) : KSV3_ksv3_graph_globals()
{
    *this = other;
}

KSV3_ksv3_graph_globals& KSV3_ksv3_graph_globals::operator=(const KSV3_ksv3_graph_globals& other)
{
    if (this == &other)
        return *this;
    set_lnk_callbacks(*other.m_lnk_callbacks);
    set_vkt_callbacks(*other.m_vkt_callbacks);
    m_idim_sys = other.m_idim_sys;
    m_find_resolutions_return = other.m_find_resolutions_return;
    m_backdoor_enabled = other.m_backdoor_enabled;
    m_reserved_word = other.m_reserved_word;
    m_allow_splitting = other.m_allow_splitting;
    m_solving_for_lnk = other.m_solving_for_lnk;
    m_allow_effectively_fixed = other.m_allow_effectively_fixed;
    m_allow_numerics = other.m_allow_numerics;
    m_order_d_nodes = other.m_order_d_nodes;
    m_order_g_nodes = other.m_order_g_nodes;
    m_order_h_nodes = other.m_order_h_nodes;
    m_order_p_nodes = other.m_order_p_nodes;
    m_order_si_nodes = other.m_order_si_nodes;
    m_allow_drag_nodes = other.m_allow_drag_nodes;
    m_splines_29 = other.m_splines_29;
    m_check_level_n_heap_order = other.m_check_level_n_heap_order;
    m_correct_level_n_heap_order = other.m_correct_level_n_heap_order;
    m_all_level_n_heap_checks_pass = other.m_all_level_n_heap_checks_pass;
    m_correct_implied_set_geometries = other.m_correct_implied_set_geometries;
    m_sw_resolve_singular_subsystems = other.m_sw_resolve_singular_subsystems;
    m_bd_resolve_singular_subsystems = other.m_bd_resolve_singular_subsystems;
    m_imply_planar_angle_perpendiculars = other.m_imply_planar_angle_perpendiculars;
    m_solving_for_foa = other.m_solving_for_foa;
    m_configuring_or_autodefining_model = other.m_configuring_or_autodefining_model;
    m_scope_marker = other.m_scope_marker;
    return *this;
}

void KSV3_ksv3_graph_globals::set_vkt_callbacks(const KSV3_vkt_callbacks& callbacks)
{
    m_vkt_callbacks = std::make_unique<KSV3_vkt_callbacks>(callbacks);
}

void KSV3_ksv3_graph_globals::set_lnk_callbacks(const KSV3_lnk_callbacks& callbacks)
{
    m_lnk_callbacks = std::make_unique<KSV3_lnk_callbacks>(callbacks);
}
