#pragma once
// Constraint balance: how many freedoms a partition's geometry has against
// how many its constraints take. KSV3_constraint_count is the partition's
// record; the free functions count one node's freedoms as preprocessing
// counts them.

#include <cstdint>

class KSV3_basic_g_node;
class KSV3_set_g_node;

struct KSV3_constraint_count {
    // Constraints not yet counted.
    static constexpr std::int32_t not_counted = -999;

    std::int32_t rigid_balance = 0; // rigid-body freedoms fixed geometry leaves
    std::int32_t freedoms = 0;
    std::int32_t constraints = not_counted;
};

// The freedoms one node adds to the count: none for a node left out of
// freedom counts or a member of a rigid set (the set counts for it); its
// freedoms and internal freedoms otherwise; a rigid set its rigid-set
// count; a pattern one more for its value.
std::int32_t KSV3_node_freedom_count(KSV3_basic_g_node& node);
// The freedoms of a rigid set: none when it is fixed.
std::int32_t KSV3_rigid_set_freedom_count(KSV3_set_g_node& set);
