#pragma once
// KSV3_propagate_transforms: the stepping state of one computation of a
// geometry node. When the neighbours the placement loaded (its moved sets)
// moved far and a bond ties the node to a free-form or swept geometry, their
// motion is split into up to 30 steps and the node is placed once per step,
// each time from the previous result.

#include "solid/geometry/transform_3d.h"

#include <cstdint>
#include <vector>

class KSV3_g_node;
class KSV3_h_node;

class KSV3_propagate_transforms {
public:
    static constexpr std::int32_t max_steps = 30;

    // The state for computing node: stepping allowed, the step limits from
    // the resolutions, the node's present transform kept.
    explicit KSV3_propagate_transforms(KSV3_g_node& node);
    KSV3_propagate_transforms(const KSV3_propagate_transforms&) = delete;
    KSV3_propagate_transforms& operator=(const KSV3_propagate_transforms&) = delete;

    // A bond the node is placed along; a neighbour the placement loaded, once
    // (one without geometry has no motion and is left out).
    void add_bond(KSV3_h_node* bond) { m_bonds.push_back(bond); }
    void add_moved_set(KSV3_g_node* set);
    const std::vector<KSV3_g_node*>& moved_sets() const noexcept { return m_moved_sets; }

    // The number of placement passes (1 to 30). Stepping stays on only when a
    // bond ties the node to a curve or surface that is not analytic and a
    // moved set turned or slid further than one step allows; the moved sets
    // then go back to the identity, their motions kept to be replayed.
    std::int32_t count_steps();
    // Before pass k of n: each moved set stands at (k + 1) / n of its motion,
    // exactly at it on the last pass.
    void move_sets_for_step(std::int32_t k, std::int32_t n);
    // Every moved set takes back the transform saved when stepping began.
    void restore_moved_sets();
    // The screw motion of transform cut to 1/n: the angle and the slide along
    // the axis divided by n, about the same axis.
    KSV3_transform_3d fraction_of_transform(const KSV3_transform_3d& transform, std::int32_t n) const;

    bool stepping() const noexcept { return m_stepping; }
    void set_stepping(bool on) noexcept { m_stepping = on; }
    bool needs_stepping() const noexcept { return m_needs_stepping; }
    double max_step_angle() const noexcept { return m_max_step_angle; }
    double max_step_move() const noexcept { return m_max_step_move; }
    const KSV3_transform_3d& own_transform() const noexcept { return m_own_transform; }

private:
    KSV3_g_node& m_node;
    std::vector<KSV3_h_node*> m_bonds;
    std::vector<KSV3_g_node*> m_moved_sets;
    std::vector<KSV3_transform_3d> m_saved_set_transforms; // one per moved set while stepping
    bool m_stepping = true;
    bool m_needs_stepping = false;
    double m_max_step_angle;
    double m_max_step_move;
    KSV3_transform_3d m_own_transform;
};
