#pragma once
// The copy record every geometry node owns: whether the node is a plain
// node, one derived from an original geometry, a super-set copy or a
// partition copy, which node it stands for, and (plain nodes only) the
// table of the node's copies in the other partitions.

#include <cstdint>
#include <vector>

enum KSV3_undo_mode : std::int32_t;

class KSV3_g_node;
class KSV3_set_g_node;

class KSV3_i_copy_g_node_data {
public:
    explicit KSV3_i_copy_g_node_data(KSV3_g_node* node) noexcept : m_node(node) {}
    KSV3_i_copy_g_node_data(const KSV3_i_copy_g_node_data&) = delete;
    KSV3_i_copy_g_node_data& operator=(const KSV3_i_copy_g_node_data&) = delete;
    virtual ~KSV3_i_copy_g_node_data() = default;

    // Forgets the partition copies.
    virtual void initialise() = 0;
    // Reports the node's fixed status to the host when it changed, then the
    // instant statuses of its dimensions; nothing for copies.
    virtual void output_instant_status() {}
    // Tells the host the node's status and under-defined bits after an undo,
    // against those the undo went back from; nothing for copies.
    virtual void apply_output_status(KSV3_undo_mode) {}
    // Whether the node owns the making of its geometry: with flag, a copy
    // owns it only when nothing else (a copy of the data, an internal
    // geometry, a partner) does.
    virtual bool responsible_for_geometry(bool flag) const;
    // A node of the solver's own, which tells the host nothing.
    virtual bool system(bool flag) const;
    // The node's geometry is the solver's internal geometry; without flag,
    // a persistent internal geometry does not count.
    virtual bool internal_geometry(bool flag) const;
    // The node a super-set copy was copied from; null for every other kind.
    virtual KSV3_g_node* my_original_g_node() = 0;
    virtual const KSV3_g_node* my_original_g_node() const = 0;
    // The node this one stands for.
    virtual KSV3_g_node* original() = 0;
    virtual bool created_in_partitioning() const = 0;
    // The node of the host's geometry: a partition copy's original, else the node.
    virtual KSV3_g_node* original_application_gnode() = 0;
    virtual KSV3_set_g_node* original_application_set() = 0;
    // The node's copy in the partition of the index, null when none.
    virtual KSV3_g_node* copy_in_partition(std::int32_t index) = 0;
    // Registers node as the copy in the partition of the index.
    virtual void set_copy_in_partition(KSV3_g_node* node, std::int32_t index) = 0;

    KSV3_g_node* node() const noexcept { return m_node; }

protected:
    // The index of the owning node's partition.
    std::int32_t own_partition_index() const;

private:
    KSV3_g_node* m_node; // not owned: the owner
};

// The node is no copy; it keeps the table of its partition copies.
class KSV3_not_copy_g_node_data : public KSV3_i_copy_g_node_data {
public:
    using KSV3_i_copy_g_node_data::KSV3_i_copy_g_node_data;

    void initialise() override { m_table.clear(); }
    void output_instant_status() override;
    void apply_output_status(KSV3_undo_mode mode) override;
    KSV3_g_node* my_original_g_node() override { return nullptr; }
    const KSV3_g_node* my_original_g_node() const override { return nullptr; }
    KSV3_g_node* original() override { return node(); }
    bool created_in_partitioning() const override { return false; }
    KSV3_g_node* original_application_gnode() override { return node(); }
    KSV3_set_g_node* original_application_set() override;
    // The node itself for its own partition, else the table's entry.
    KSV3_g_node* copy_in_partition(std::int32_t index) override;
    // Sizes the table to exactly index + 1 entries (entry 0 the node when
    // the table is new) and stores node at the index.
    void set_copy_in_partition(KSV3_g_node* node, std::int32_t index) override;

    // The table as it stands: one entry per partition index, empty when unused.
    const std::vector<KSV3_g_node*>& partition_copies() const noexcept { return m_table; }

private:
    std::vector<KSV3_g_node*> m_table; // not owned entries
};

// A node derived from an original geometry (a centre, an axis, a piece).
class KSV3_orig_copy_g_node_data : public KSV3_not_copy_g_node_data {
public:
    KSV3_orig_copy_g_node_data(KSV3_g_node* node, KSV3_g_node* original) noexcept
        : KSV3_not_copy_g_node_data(node), m_original(original)
    {
    }

    KSV3_g_node* original() override { return m_original; }
    bool system(bool) const override { return true; }
    // The node itself for its own partition, the host's node for partition 0.
    KSV3_g_node* copy_in_partition(std::int32_t index) override;
    void set_copy_in_partition(KSV3_g_node*, std::int32_t) override {}

private:
    KSV3_g_node* m_original; // not owned
};

// A copy of a node inside a super set.
class KSV3_ss_copy_g_node_data : public KSV3_not_copy_g_node_data {
public:
    KSV3_ss_copy_g_node_data(KSV3_g_node* node, KSV3_g_node* original) noexcept
        : KSV3_not_copy_g_node_data(node), m_original(original)
    {
    }

    void output_instant_status() override {}
    void apply_output_status(KSV3_undo_mode) override {}
    bool responsible_for_geometry(bool flag) const override;
    bool system(bool) const override { return true; }
    KSV3_g_node* my_original_g_node() override { return m_original; }
    const KSV3_g_node* my_original_g_node() const override { return m_original; }
    KSV3_g_node* original() override { return m_original; }
    KSV3_g_node* copy_in_partition(std::int32_t index) override;
    void set_copy_in_partition(KSV3_g_node*, std::int32_t) override {}

protected:
    KSV3_g_node* original_node() const noexcept { return m_original; }

private:
    KSV3_g_node* m_original; // not owned
};

// A node standing in another partition for the node it represents.
class KSV3_partition_copy_g_node_data : public KSV3_ss_copy_g_node_data {
public:
    using KSV3_ss_copy_g_node_data::KSV3_ss_copy_g_node_data;

    KSV3_g_node* my_original_g_node() override { return nullptr; }
    const KSV3_g_node* my_original_g_node() const override { return nullptr; }
    KSV3_g_node* original() override { return node(); }
    bool created_in_partitioning() const override { return true; }
    bool system(bool) const override { return false; }
    bool internal_geometry(bool) const override { return false; }
    KSV3_g_node* original_application_gnode() override;
    KSV3_set_g_node* original_application_set() override;
};
