#pragma once
// KSV3_h_node: one end of a dimension node, the link between the dimension
// and a geometry node. It lives in the geometry node's h list and names the
// opposite end through other.

#include "solid/foundation/node.h"

#include <cstdint>

class KSV3_basic_g_node;
class KSV3_d_node;

class KSV3_h_node : public KSV3_node {
public:
    enum link_state : std::int32_t { active = 0, redundant = 1, passive = 2, removed = 3, dormant = 4 };

    // Appends the link to the geometry node's h list as an active member.
    KSV3_h_node(KSV3_d_node* dimension, KSV3_basic_g_node* geometry) noexcept;

    KSV3_d_node* d_node() const noexcept { return m_dimension; }
    KSV3_h_node* other() const noexcept { return m_other; }
    void set_other(KSV3_h_node* other) noexcept { m_other = other; }
    KSV3_basic_g_node* geometry_node() const noexcept { return m_geometry; }
    KSV3_basic_g_node* original_geometry_node() const noexcept { return m_original; }
    // Bonds the link to another geometry node; the original stays.
    void reassign(KSV3_basic_g_node* geometry);

    link_state state() const noexcept { return m_state; }
    void activate() noexcept { m_state = active; }
    void make_redundant() noexcept { m_state = redundant; }
    void passify() noexcept { m_state = passive; }
    void make_dormant() noexcept { m_state = dormant; }
    void make_non_dormant() noexcept { m_state = active; }
    void remove_from_graph() noexcept { m_state = removed; }
    void restore_to_graph() noexcept { m_state = active; }

private:
    KSV3_d_node* m_dimension;       // the dimension the link belongs to
    KSV3_h_node* m_other = nullptr; // the opposite end
    KSV3_basic_g_node* m_geometry;  // bonded to now
    KSV3_basic_g_node* m_original;  // bonded to first
    link_state m_state = active;
};
