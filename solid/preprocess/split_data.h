#pragma once
// KSV3_split_data: what a geometry node keeps once it is split or split from
// of the graph: its children (the newest first) and, for a child, the node
// it was split from. A parent that is not itself a child holds the parent
// kind; every child holds the child kind.

#include <cstdint>
#include <vector>

class KSV3_d_node;
class KSV3_g_node;

class KSV3_split_data {
public:
    explicit KSV3_split_data(KSV3_g_node* owner) noexcept : m_owner(owner) {}
    virtual ~KSV3_split_data() = default;
    KSV3_split_data(const KSV3_split_data&) = delete;
    KSV3_split_data& operator=(const KSV3_split_data&) = delete;

    KSV3_g_node* owner() const noexcept { return m_owner; }
    // Child index (0 the newest), null past the last.
    KSV3_g_node* child(std::int32_t index) const noexcept;
    // The new child goes in front of the older ones.
    void add_child(KSV3_g_node* child);
    // Nothing when child is not one.
    void remove_child(const KSV3_g_node* child);
    void remove_children() noexcept { m_children.clear(); }

    virtual KSV3_g_node* parent() const noexcept = 0;
    virtual void set_parent(KSV3_g_node* parent) noexcept = 0;
    virtual bool is_child() const noexcept = 0;
    // Whether the split-off subgraph holding a child has been moved into place.
    virtual bool positioned() const noexcept { return false; }
    virtual void set_positioned() noexcept {}
    virtual void reset_positioned() noexcept {}
    // The node carrying the position of a child that stands only for a direction.
    virtual KSV3_g_node* position_only_partner() const noexcept { return nullptr; }
    // A child takes its parent and, when it stands only for a direction,
    // the parent's partner (the parent itself when it has none).
    virtual void initialise_from_parent(KSV3_g_node& parent, bool position_only);

    // The parallel bond the split added for this node, null when none.
    const KSV3_d_node* parallel_bond() const noexcept { return m_parallel_bond; }
    void set_parallel_bond(const KSV3_d_node* bond) noexcept { m_parallel_bond = bond; }

private:
    KSV3_g_node* m_owner;                  // not owned: the node holding this data
    std::vector<KSV3_g_node*> m_children;  // not owned: each lives on its list
    const KSV3_d_node* m_parallel_bond = nullptr; // not owned
};

class KSV3_split_parent_data final : public KSV3_split_data {
public:
    using KSV3_split_data::KSV3_split_data;
    KSV3_g_node* parent() const noexcept override { return nullptr; }
    void set_parent(KSV3_g_node*) noexcept override {}
    bool is_child() const noexcept override { return false; }
};

class KSV3_split_child_data final : public KSV3_split_data {
public:
    using KSV3_split_data::KSV3_split_data;
    KSV3_g_node* parent() const noexcept override { return m_parent; }
    void set_parent(KSV3_g_node* parent) noexcept override { m_parent = parent; }
    bool is_child() const noexcept override { return true; }
    bool positioned() const noexcept override { return m_positioned; }
    void set_positioned() noexcept override { m_positioned = true; }
    void reset_positioned() noexcept override { m_positioned = false; }
    KSV3_g_node* position_only_partner() const noexcept override { return m_partner; }
    void initialise_from_parent(KSV3_g_node& parent, bool position_only) override;

private:
    KSV3_g_node* m_parent = nullptr;  // not owned
    KSV3_g_node* m_partner = nullptr; // not owned
    bool m_positioned = false;
};
