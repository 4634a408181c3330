#pragma once
// Scope guards around one computation: the members of rigid sets made
// independent of their set's transform (KSV3_temp_break_sets,
// KSV3_temp_break_set_rigidity), or geometry nodes made to use their own
// transform started from their set's (KSV3_temp_apply_rigidity). Each
// destructor puts the normal state back.

#include "solid/foundation/zq_stl_stack.h"

#include <vector>

class KSV3_g_node;
class KSV3_g3_globals;
class KSV3_partition;
class KSV3_set_g_node;

class KSV3_temp_break_sets {
public:
    // The rigid sets among sets, or without them among the partition's
    // geometry lists; members of a set fixed and not dragged stay as they are.
    KSV3_temp_break_sets(KSV3_g3_globals* globals, KSV3_partition* partition,
                         const std::vector<KSV3_set_g_node*>* sets);
    KSV3_temp_break_sets(const KSV3_temp_break_sets&) = delete;
    KSV3_temp_break_sets& operator=(const KSV3_temp_break_sets&) = delete;
    ~KSV3_temp_break_sets();

private:
    KSV3_g3_globals* m_globals; // not owned
    // The members broken from their sets, made dependent again at the end.
    std::vector<KSV3_g_node*> m_members;
};

class KSV3_temp_break_set_rigidity {
public:
    // Breaks every member of set, or only member when it belongs to set;
    // nothing for a set that is null or not solved as a rigid body.
    KSV3_temp_break_set_rigidity(KSV3_g3_globals* globals, KSV3_set_g_node* set, KSV3_g_node* member = nullptr);
    KSV3_temp_break_set_rigidity(const KSV3_temp_break_set_rigidity&) = default;
    KSV3_temp_break_set_rigidity& operator=(const KSV3_temp_break_set_rigidity&) = default;
    ~KSV3_temp_break_set_rigidity();

private:
    KSV3_g3_globals* m_globals; // not owned
    KSV3_set_g_node* m_set;     // not owned
    KSV3_g_node* m_member;      // not owned
    bool m_active = true;
    bool m_single_member = false;
    bool m_previous_breaking = false;
};

class KSV3_temp_apply_rigidity {
public:
    // Each node (nulls skipped) uses its own transform, started from its
    // set's transform when it has a set.
    explicit KSV3_temp_apply_rigidity(const std::vector<KSV3_g_node*>& nodes);
    KSV3_temp_apply_rigidity(KSV3_g_node* first, KSV3_g_node* second, KSV3_g_node* third);
    KSV3_temp_apply_rigidity(const KSV3_temp_apply_rigidity&) = delete;
    KSV3_temp_apply_rigidity& operator=(const KSV3_temp_apply_rigidity&) = delete;
    ~KSV3_temp_apply_rigidity();

private:
    void apply(KSV3_g_node* node);

    Tarvo::ksv3::zq_stl::stack<KSV3_g_node*, 4> m_nodes;
};
