#pragma once
// KSV3_compute_args: the arguments of one computation of a geometry node,
// built by the caller and read by the node's compute members.

#include <cstdint>
#include <vector>

class KSV3_d_node;
class KSV3_i_solver_stage;

// How neighbour motion is carried into a computation: not at all, along
// every propagating bond, or only along bonds inside a set.
using KSV3_propagate_transform_mode = std::int32_t;

struct KSV3_compute_args {
    // The node's stored root stays in force.
    bool keep_root = false;
    KSV3_propagate_transform_mode propagate_mode = 0;
    // Check the active bonds even after a successful computation.
    bool always_check_bonds = false;
    // Nodes in a sub graph are computed too, and bonds with inequalities are
    // not routed to the inequality solver.
    bool compute_sub_graph = false;
    // The constraints the bond check found unsatisfied; room for one per
    // bond of the node is made afresh by each root computation.
    std::vector<KSV3_d_node*> unsatisfied;
    const KSV3_i_solver_stage* stage = nullptr;
};
