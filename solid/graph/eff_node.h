#pragma once
// KSV3_eff_node: one half of an effectively-fixed reason between two
// geometry nodes. It lives on its node's effectively-fixed list and names
// the matching half on the other node's list; the node fixed because of the
// other holds the active half, the reason the passive one.

#include "solid/foundation/node.h"

#include <cstdint>

class KSV3_g_node;

class KSV3_eff_node : public KSV3_node {
public:
    enum eff_state : std::int32_t { none = 0, active = 1, passive = 2 };

    // Appends the entry to node's effectively-fixed list, made when missing.
    explicit KSV3_eff_node(KSV3_g_node* node);
    // The partner forgets this half, so that no entry names a freed one.
    ~KSV3_eff_node() override;

    KSV3_g_node* node() const noexcept { return m_node; }
    KSV3_eff_node* partner() const noexcept { return m_partner; }
    eff_state state() const noexcept { return m_state; }
    // The same field, under the name the geometry module reads it by.
    eff_state status() const noexcept { return m_state; }
    // Pairs two halves, each the other's partner.
    static void pair(KSV3_eff_node& a, KSV3_eff_node& b) noexcept;

    // Own state active and the partner's passive.
    bool effectively_fixed_active_passive() const noexcept;
    void set_effectively_fixed_active() noexcept;

private:
    KSV3_g_node* m_node;                // not owned
    KSV3_eff_node* m_partner = nullptr; // on the other node's list; not owned
    eff_state m_state = none;
};

// The effectively-fixed status of an entry.
using KSV3_ef_status = KSV3_eff_node::eff_state;
