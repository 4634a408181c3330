#pragma once
// KSV3_parallel_class: directed geometry nodes held parallel. Least form:
// the class keeps only its fixed members in the order they joined; nothing
// makes classes yet but their users.

#include <vector>

class KSV3_g_node;

class KSV3_parallel_class {
public:
    void add_fixed_member(KSV3_g_node* node) { m_fixed_members.push_back(node); }
    // Nothing when node is not a fixed member.
    void remove_fixed_member(const KSV3_g_node* node);
    // The fixed members in the order they joined; not owned.
    const std::vector<KSV3_g_node*>& fixed_members() const noexcept { return m_fixed_members; }
    // The first fixed member in node's graph; null when none.
    KSV3_g_node* fixed_gn_same_graph(const KSV3_g_node& node) const;

private:
    std::vector<KSV3_g_node*> m_fixed_members;
};
