#pragma once
// The lists in which a partition's cache keeps reference nodes: one list per
// geometry kind, and for vertex nodes a container of an active, a dormant
// and a pruned list. Each list is made on first use and owned by its holder.

#include "solid/foundation/node_list.h"

#include <memory>

class KSV3_cached_data;
class KSV3_ref_v_node_container;

// Numbers the members of a list 0, 1, 2 ... in list order, each keeping its
// number as its list position.
void KSV3_cache_order(KSV3_node_list* list);
// Puts the members of a list in the order of their kept numbers; members
// with equal numbers keep their relative order.
void KSV3_reorder_by_cached_order(KSV3_node_list* list);

class KSV3_ref_bg_node_list : public KSV3_node_list {
public:
    explicit KSV3_ref_bg_node_list(KSV3_cached_data* owner) noexcept
        : KSV3_node_list("ref_bg_node_list", -1), m_owner(owner)
    {
    }
    KSV3_cached_data* owner_cache() const noexcept { return m_owner; }

private:
    KSV3_cached_data* m_owner; // not owned
};

class KSV3_ref_v_node_list : public KSV3_node_list {
public:
    KSV3_ref_v_node_list(const char* name, KSV3_ref_v_node_container* owner) noexcept
        : KSV3_node_list(name, -1), m_owner(owner)
    {
    }
    KSV3_ref_v_node_container* container() const noexcept { return m_owner; }

private:
    KSV3_ref_v_node_container* m_owner; // not owned
};

class KSV3_ref_v_node_container {
public:
    explicit KSV3_ref_v_node_container(KSV3_cached_data* owner) noexcept : m_owner(owner) {}
    KSV3_ref_v_node_container(const KSV3_ref_v_node_container&) = delete;
    KSV3_ref_v_node_container& operator=(const KSV3_ref_v_node_container&) = delete;
    virtual ~KSV3_ref_v_node_container() = default;

    // Each list, made on first use.
    KSV3_ref_v_node_list* verify_list();
    KSV3_ref_v_node_list* verify_dormant_list();
    KSV3_ref_v_node_list* verify_pruned_list();
    // Each list as it is, null until made.
    KSV3_ref_v_node_list* list() const noexcept { return m_active.get(); }
    KSV3_ref_v_node_list* dormant_list() const noexcept { return m_dormant.get(); }
    KSV3_ref_v_node_list* pruned_list() const noexcept { return m_pruned.get(); }
    KSV3_cached_data* owner() const noexcept { return m_owner; }

private:
    KSV3_ref_v_node_list* verify(std::unique_ptr<KSV3_ref_v_node_list>& slot, const char* name);

    KSV3_cached_data* m_owner; // not owned
    std::unique_ptr<KSV3_ref_v_node_list> m_active;
    std::unique_ptr<KSV3_ref_v_node_list> m_dormant;
    std::unique_ptr<KSV3_ref_v_node_list> m_pruned;
};
