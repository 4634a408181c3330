#pragma once
// KSV3_identity_class: geometry nodes that the constraints make identical.
// Least form: the class keeps only its fixed members in order of preference
// (fixed and not dragged ones first, the most recently joined of them first;
// dragged ones behind); nothing makes classes yet but their users.

#include <vector>

class KSV3_g_node;

class KSV3_identity_class {
public:
    // Joins node to the fixed members in its place of preference.
    void add_fixed_member(KSV3_g_node* node);
    // The node is no longer a fixed member (nothing when it was not).
    void remove_fixed_member(const KSV3_g_node* node);
    // The fixed members, preferred first; not owned.
    const std::vector<KSV3_g_node*>& fixed_members() const noexcept { return m_fixed_members; }

private:
    std::vector<KSV3_g_node*> m_fixed_members;
};
