#pragma once
// KSV3_apr_node: a list member that is active, redundant, passive, pruned or
// dormant. Least form: the status field and its accessors; the list moves
// that go with a change of status come with the resolution lists.

#include "solid/foundation/node.h"

#include <cstdint>

// The list a member is on: the active ones at the front of the main list,
// then the redundant ones, the passive ones at its tail; pruned and dormant
// members on lists of their own.
enum KSV3_apr_node_status : std::int32_t {
    KSV3_APR_ACTIVE = 0,
    KSV3_APR_REDUNDANT = 1,
    KSV3_APR_PASSIVE = 2,
    KSV3_APR_PRUNED = 3,
    KSV3_APR_DORMANT = 4
};

class KSV3_apr_node : public KSV3_node {
public:
    explicit KSV3_apr_node(KSV3_node_list* list, KSV3_node* position = nullptr) : KSV3_node(list, position) {}

    KSV3_apr_node_status status() const noexcept { return m_status; }

private:
    // Takes a status read back from a saved list without moving the node.
    void set_imported_status(KSV3_apr_node_status status) noexcept { m_status = status; }

    KSV3_apr_node_status m_status = KSV3_APR_ACTIVE;
};
