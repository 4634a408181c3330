#pragma once
// KSV3_si_node: a geometry node's instance in a rigid set. The set keeps one
// per member, on its active or its dormant list; the instance names the set
// it was made for and the member it stands for.

#include "solid/foundation/node.h"

class KSV3_g_node;
class KSV3_set_g_node;

class KSV3_si_node : public KSV3_node {
public:
    // Joins list just before position (at the tail when position is its head).
    KSV3_si_node(KSV3_node_list* list, KSV3_node* position, KSV3_g_node* member, KSV3_set_g_node* set) noexcept
        : KSV3_node(list, position), m_member(member), m_set(set)
    {
    }

    KSV3_g_node* geometry_node() const noexcept { return m_member; }
    KSV3_set_g_node* original_set() const noexcept { return m_set; }
    // The instance lies on its set's dormant list.
    bool dormant() const noexcept;
    // The membership state: active, resolved with its set, or passive.
    enum membership_state : std::int32_t { active = 0, resolved = 1, passive = 2 };
    membership_state state() const noexcept { return m_state; }
    void set_state(membership_state state) noexcept { m_state = state; }

private:
    KSV3_g_node* m_member;  // not owned
    KSV3_set_g_node* m_set; // not owned
    membership_state m_state = active;
};
