#pragma once
// KSV3_h_node: one end of a dimension node, the link between the dimension
// and a geometry node. It lives on a list of the geometry end and names the
// opposite end through other.
//
// The end's main list keeps its links in state order: active links first,
// then redundant ones, passive ones at the tail. Pruned and dormant links
// sit on the end's pruned and dormant lists. Every state change moves the
// link to where its new state belongs, so a walk over the active links
// stops at the first link that is not active.

#include "solid/foundation/node.h"

#include <cstdint>
#include <memory>

class KSV3_basic_g_node;
class KSV3_d_node;
class KSV3_g_node;
class KSV3_equal_size;
class KSV3_node_list;
class KSV3_p_node;
class KSV3_partition;
class KSV3_set_g_node;
class KSV3_variable_g_node;
enum KSV3_geometry_type : std::int32_t;
class KSV3_g_component;

class KSV3_h_node : public KSV3_node {
public:
    enum link_state : std::int32_t { active = 0, redundant = 1, passive = 2, removed = 3, dormant = 4 };
    // The direction in which an effectively fixed dimension fixes its ends.
    enum effective_fixed_state : std::int32_t { ef_none = 0, ef_active = 1, ef_passive = 2, ef_redundant = 3 };

    // An active link on the end's main list, after the active links there.
    KSV3_h_node(KSV3_d_node* dimension, KSV3_basic_g_node* geometry);
    KSV3_h_node(const KSV3_h_node&) = delete;
    KSV3_h_node& operator=(const KSV3_h_node&) = delete;
    // Its parameter node no longer names it.
    ~KSV3_h_node() override;
    // Unlinks the link; its partner no longer names it.
    void erase() override;

    KSV3_d_node* d_node() const noexcept { return m_dimension; }
    KSV3_h_node* other() const noexcept { return m_other; }
    void set_other(KSV3_h_node* other) noexcept { m_other = other; }
    // The end the link sits on now.
    KSV3_basic_g_node* geometry_node() const noexcept { return m_geometry; }
    // That end as a geometry node; null when it is another kind of end.
    KSV3_g_node* gnode() const noexcept;
    // The end the dimension was applied to first, the end before the last
    // reassignment and the end as the host added it.
    KSV3_basic_g_node* original_geometry_node() const noexcept { return m_original; }
    void set_original_geometry_node(KSV3_basic_g_node* geometry) noexcept { m_original = geometry; }
    KSV3_basic_g_node* geometry_node_before_reassign() const noexcept { return m_before_reassign; }
    void set_geometry_node_before_reassign(KSV3_basic_g_node* geometry) noexcept { m_before_reassign = geometry; }
    KSV3_basic_g_node* original_application_basic_gnode() const noexcept { return m_original_application; }
    // The component of the end's geometry (of the geometry the link was
    // first applied to) that the dimension acts on, as the dimension sees
    // that end; none without geometry.
    KSV3_g_component calculate_applies_to() const;
    KSV3_g_component original_applies_to() const;
    // The link sits on another end than the one it was applied to.
    bool moved() const noexcept { return m_geometry != m_original; }
    // Bonds the link to another geometry node in the same state; the end
    // before it is remembered, the original stays.
    void reassign(KSV3_basic_g_node* geometry);
    // The partition owning the dimension's list, and the set the geometry
    // end is a member of (null when none).
    KSV3_partition* partition() const;
    KSV3_set_g_node* inside_set() const;

    // --- list states -----------------------------------------------------------
    link_state state() const noexcept { return m_state; }
    // A redundant or passive link becomes active, at the end of the active links.
    virtual void activate();
    // An active or redundant link becomes passive, at the tail.
    virtual void passify();
    // Only an active link becomes redundant, just after the active links.
    virtual void make_redundant();
    // To the end's pruned list; nothing when already pruned.
    virtual void remove_from_graph();
    // Only a pruned link comes back, active, to the main list.
    virtual void restore_to_graph();
    // To the end's dormant list, and from there back as active.
    virtual void make_dormant();
    virtual void make_non_dormant();

    // --- effective fixing ------------------------------------------------------
    effective_fixed_state effective_fixed() const noexcept { return m_effective_fixed; }
    // This end fixes the other: this link active, the partner passive.
    void set_effective_fixed_active() noexcept;
    void set_effective_fixed_redundant() noexcept;
    bool effective_fixed_active_passive() const noexcept;
    bool effective_fixed_directed() const noexcept { return m_effective_fixed != ef_none; }
    bool effective_fixed_redundant() const noexcept { return m_effective_fixed == ef_redundant; }

    // --- help parameters ----------------------------------------------------------
    // The parameter node of the end's help point, null without one; not owned.
    KSV3_p_node* p_node() const noexcept { return m_p_node; }
    void set_p_node(KSV3_p_node* node) noexcept { m_p_node = node; }
    // Puts parameter (0 or 1) of this end's help point in one class with
    // other's, giving either end that has no parameter node an internal one
    // on the partition's unknown list; answers the class.
    KSV3_equal_size* make_equal_p_node(KSV3_h_node* other, std::int32_t parameter);
    // Every parameter of the end's geometry (one on a curve, two on a surface).
    void make_equal_p_node(KSV3_h_node* other);

    // Start of a solve: the per-solve effective-fixing state is forgotten.
    void initialise() noexcept;

    // The geometry node of the end as the host added it (null when that end
    // is no geometry node).
    KSV3_g_node* original_application_gnode() const noexcept;
    // The variable node of the end the link sits on, and of the end it was
    // first applied to; null when that end is no variable.
    KSV3_variable_g_node* variable_gnode() const;
    KSV3_variable_g_node* original_variable_gnode() const;
    // What the dimension measures of this end's geometry.
    KSV3_geometry_type dimensioned_to() const;
    // The geometry node that carries the help point of this end.
    KSV3_g_node* geom_hp() const;
    // The help parameter of this end of the dimension; 0 when it has none.
    double help_parameter() const;
    // One flag per sub-class of the geometry node for the effectively-fixed
    // over-defined test, all false when first asked; null without a
    // geometry node. Forgotten at the start of each solve.
    bool* get_eff_fixed_od_result_cache();

private:
    // Moves the link to its state's place on the end's lists.
    void place_by_state();
    // Just before the first link of list that is not active (other than
    // this one), or at the tail when there is none.
    void place_after_active(KSV3_node_list* list);
    void place_at_tail(KSV3_node_list* list);
    // Just before position, a link of list; as the new head when position is the head.
    void place_before(KSV3_node_list* list, KSV3_node* position);

    KSV3_d_node* m_dimension;                      // the dimension the link belongs to
    KSV3_h_node* m_other = nullptr;                // the opposite end
    KSV3_basic_g_node* m_geometry;                 // bonded to now
    KSV3_basic_g_node* m_original;                 // bonded to first
    KSV3_basic_g_node* m_before_reassign;          // bonded to before the last reassignment
    KSV3_basic_g_node* const m_original_application; // as the host added it
    link_state m_state = active;
    effective_fixed_state m_effective_fixed = ef_none;
    KSV3_p_node* m_p_node = nullptr; // not owned
    std::unique_ptr<bool[]> m_eff_fixed_od_result_cache; // null until asked
};

// Walks the active links of a main list from its first link; stops at the
// first link that is not active or when the walk comes round to the start.
class KSV3_active_h_node_iter {
public:
    explicit KSV3_active_h_node_iter(const KSV3_node_list* list) noexcept : m_list(list) { first(); }

    void first() noexcept;
    void next() noexcept;
    KSV3_active_h_node_iter& operator++() noexcept
    {
        next();
        return *this;
    }
    KSV3_h_node* cur() const noexcept { return m_current; }
    KSV3_h_node* operator->() const noexcept { return m_current; }
    operator KSV3_h_node*() const noexcept { return m_current; }
    // A list, and either no current link or an active one still on it.
    bool check() const noexcept;

private:
    const KSV3_node_list* m_list;
    KSV3_h_node* m_current = nullptr;
};
