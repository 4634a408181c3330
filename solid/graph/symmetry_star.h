#pragma once
// KSV3_symmetry_star: the rigid star a symmetric dimension builds to carry its
// constraint. Its members are the two symmetric geometries (the ends of the
// symmetric dimension); it keeps a link back to that dimension.

#include "solid/graph/rigid_star_node.h"

#include <cstdint>

class KSV3_d_node;

class KSV3_symmetry_star : public KSV3_rigid_star_node {
public:
    // The star on list for the symmetric dimension originating_bond, whose
    // ends are the star's members.
    KSV3_symmetry_star(KSV3_ksv3_globals* globals, KSV3_d_node* originating_bond, KSV3_node_list* list);

    KSV3_symmetry_star* symmetry_star() override { return this; }
    bool a_symmetry_star() const override { return true; }

    KSV3_d_node* originating_bond() const noexcept { return m_originating_bond; }
    void clear_originating_bond() noexcept { m_originating_bond = nullptr; }
    // The symmetric dimension's alignment as a sign: +1 aligned, -1
    // anti-aligned, 0 otherwise (and without a symmetric dimension).
    std::int32_t originating_alignment_sign() const;

private:
    KSV3_d_node* m_originating_bond; // not owned
};
