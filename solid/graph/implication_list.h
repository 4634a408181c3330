#pragma once
// Implication lists of vertex nodes. An implication is always stored twice:
// A implying B is an entry naming B in A's implies list and an entry naming
// A in B's implied-by list, each the other's partner. The assembly manager's
// replacements and replaces lists pair up the same way. Erasing an entry
// erases its partner first, so a pair always disappears together, and a
// list erases its entries when it is destroyed.

#include "solid/foundation/node.h"
#include "solid/foundation/node_list.h"

#include <cstdint>

class KSV3_v_node;

// 1: the implies and implied-by pair; 0: the replacements and replaces pair.
enum KSV3_implication_list_type : std::int32_t { KSV3_IMPLICATION_LNK = 0, KSV3_IMPLICATION_IMPLIES = 1 };

class KSV3_implication_node : public KSV3_node {
public:
    // Appends an entry naming node at the tail of list.
    KSV3_implication_node(KSV3_node_list* list, KSV3_v_node* node) noexcept;

    KSV3_v_node* node() const noexcept { return m_node; }
    KSV3_implication_node* partner() const noexcept { return m_partner; }
    // Makes the two entries each other's partner.
    void pair_with(KSV3_implication_node* partner) noexcept;
    // Erases the partner entry, then this one.
    void erase() override;

private:
    KSV3_v_node* m_node;                        // the node this entry names
    KSV3_implication_node* m_partner = nullptr; // the matching entry in the named node's list
};

class KSV3_implication_list : public KSV3_node_list {
public:
    KSV3_implication_list(const char* name, KSV3_v_node* owner, KSV3_implication_list_type type) noexcept;
    KSV3_implication_list(const KSV3_implication_list&) = delete;
    KSV3_implication_list& operator=(const KSV3_implication_list&) = delete;
    // Erases every entry, and with them their partners.
    ~KSV3_implication_list();

    const char* name() const noexcept { return m_name; }
    KSV3_v_node* owner_node() const noexcept { return m_owner; }
    KSV3_implication_list_type type() const noexcept { return m_type; }
    // The entry naming node, or null.
    KSV3_implication_node* find(const KSV3_v_node* node) const noexcept;
    bool names(const KSV3_v_node* node) const noexcept { return find(node) != nullptr; }
    // Records that the owner is paired with node: an entry naming node here
    // and one naming the owner in node's partner list (implied-by for the
    // implies kind, replaces for the replacements kind). Nothing when node is
    // null or already named.
    void add(KSV3_v_node* node);

private:
    const char* m_name;                // debug name, a literal
    KSV3_v_node* m_owner;              // the node the list belongs to
    KSV3_implication_list_type m_type; // which pair of lists this belongs to
};
