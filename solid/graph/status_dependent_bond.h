#pragma once
// Status-dependent bonds: when one vertex node's output status decides
// another's, the first (the owner) keeps a bond naming the second, and the
// second keeps a dependee entry naming the bond. Erasing either half erases
// the other first, and both list kinds erase their members when destroyed,
// so erasing a node never leaves half a bond in another node.

#include "solid/foundation/node.h"
#include "solid/foundation/node_list.h"

#include <cstdint>

class KSV3_dependee;
class KSV3_v_node;

class KSV3_status_dependent_bond : public KSV3_node {
public:
    // Appends a bond naming node to list and a dependee naming the bond to
    // node's dependee list.
    KSV3_status_dependent_bond(KSV3_node_list* list, KSV3_v_node* node, std::int32_t flag);

    KSV3_v_node* node() const noexcept { return m_node; }
    KSV3_dependee* dependee() const noexcept { return m_dependee; }
    // Only bonds with a true flag count for the over-defined status enquiry.
    std::int32_t flag() const noexcept { return m_flag; }
    // Erases the dependee half, then this one.
    void erase() override;

private:
    friend class KSV3_dependee;
    KSV3_v_node* m_node;                 // the node whose status depends on the owner
    KSV3_dependee* m_dependee = nullptr; // the other half, in m_node's dependee list
    std::int32_t m_flag;
};

class KSV3_dependee : public KSV3_node {
public:
    // Appends an entry naming bond to list.
    KSV3_dependee(KSV3_node_list* list, KSV3_status_dependent_bond* bond) noexcept;

    KSV3_status_dependent_bond* bond() const noexcept { return m_bond; }
    // Erases the bond half, then this one.
    void erase() override;

private:
    friend class KSV3_status_dependent_bond;
    KSV3_status_dependent_bond* m_bond; // the other half
};

class KSV3_status_dependent_bond_list : public KSV3_node_list {
public:
    explicit KSV3_status_dependent_bond_list(KSV3_v_node* owner) noexcept : KSV3_node_list("", -1), m_owner(owner) {}
    KSV3_status_dependent_bond_list(const KSV3_status_dependent_bond_list&) = delete;
    KSV3_status_dependent_bond_list& operator=(const KSV3_status_dependent_bond_list&) = delete;
    ~KSV3_status_dependent_bond_list() { erase_list_members(); }

    KSV3_v_node* owner_node() const noexcept { return m_owner; }
    // The bond naming node, or null.
    KSV3_status_dependent_bond* find(const KSV3_v_node* node) const noexcept;
    // Records that the owner implies node's status: the owner joins node's
    // implies list, and a bond (node, flag) is appended unless one already
    // names node, in which case the first bond and its flag stay.
    void add(KSV3_v_node* node, std::int32_t flag);
    // Moves the bonds of other to the end of this list, in order, erasing
    // those that name a node already named here. other is left empty.
    void merge(KSV3_status_dependent_bond_list* other);

private:
    KSV3_v_node* m_owner; // the node whose status is implied onward
};

class KSV3_dependee_list : public KSV3_node_list {
public:
    explicit KSV3_dependee_list(KSV3_v_node* owner) noexcept : KSV3_node_list("", -1), m_owner(owner) {}
    KSV3_dependee_list(const KSV3_dependee_list&) = delete;
    KSV3_dependee_list& operator=(const KSV3_dependee_list&) = delete;
    ~KSV3_dependee_list() { erase_list_members(); }

    KSV3_v_node* owner_node() const noexcept { return m_owner; }

private:
    KSV3_v_node* m_owner; // the node whose status depends on the bonds' owners
};
