#pragma once
// KSV3_parallel_tree: the search data of a walk over the group of geometry
// nodes that share a direction with a root (joined by parallels, identities
// or dimensions implying a parallel). It records the nodes it reaches, the
// angular-only bonds that tie the group to outside geometry, and the last
// node of the group held fixed. This is the least form the dimension nodes
// ask of it: the same-centre checks and angular counts of the full tree are
// not kept.

#include "solid/foundation/zq_stl_stack.h"
#include "solid/preprocess/search.h"

class KSV3_g_node;
class KSV3_h_node;

class KSV3_parallel_tree : public KSV3_search_data {
public:
    using node_stack = Tarvo::ksv3::zq_stl::stack<KSV3_g_node*, 4>;
    using bond_stack = Tarvo::ksv3::zq_stl::stack<KSV3_h_node*, 4>;

    // Either stack may be null. In fixed_mode a node counts as fixed when
    // fixed and not dragged, otherwise when its fixed type is above 2.
    KSV3_parallel_tree(KSV3_g_node* root, node_stack* nodes, bond_stack* outer_bonds, bool stop_on_fixed,
                       bool fixed_mode);

    // A resolved node is not entered; any other is recorded and its active
    // angular-only bonds that leave the group go to the outer bonds.
    bool accept_node(KSV3_basic_g_node& g) override;
    // The far end is active and the dimension makes the two directions one.
    bool accept_bond(const KSV3_h_node& bond) override;
    bool stop_search() override { return m_stop_on_fixed && m_fixed_node != nullptr; }

    KSV3_g_node* root() const noexcept { return m_root; }
    // The last recorded node that passed the fixed test; null when none.
    KSV3_g_node* fixed_node() const noexcept { return m_fixed_node; }
    // Some recorded node is still in a rigid set.
    bool in_set() const noexcept { return m_in_set; }
    // Empties the node and bond stacks; the fixed node and set mark go.
    void reset();

private:
    void record_node(KSV3_g_node& g);

    KSV3_g_node* m_root;              // not owned
    node_stack* m_nodes;              // the caller's; may be null
    bond_stack* m_outer_bonds;        // the caller's; may be null
    KSV3_g_node* m_fixed_node = nullptr;
    bool m_stop_on_fixed;
    bool m_fixed_mode;
    bool m_in_set = false;
};
