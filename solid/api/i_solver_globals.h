#pragma once
// KSV3_i_solver_globals: how partition-level code reaches the solver running
// on its partition (the solver implements it): the solve's stage, its depth
// bookkeeping and the making of sub-sets.

#include "solid/foundation/zq_stl_stack.h"

#include <cstdint>

class KSV3_basic_g_node;
class KSV3_depth_manager;
class KSV3_i_current_solver_stage;

class KSV3_i_solver_globals {
public:
    virtual ~KSV3_i_solver_globals() = default;
    virtual const KSV3_i_current_solver_stage* stage() const = 0;
    virtual KSV3_depth_manager* depth_manager() = 0;
    // Takes depths out of the solve: those of the stack, a range, one node's.
    virtual void remove_depth(Tarvo::ksv3::zq_stl::stack<int, 4>& depths, std::int32_t depth) = 0;
    virtual void remove_depth(std::int32_t first, std::int32_t last) = 0;
    virtual void remove_depth(KSV3_basic_g_node* node) = 0;
    virtual void add_depth(KSV3_basic_g_node* node) = 0;
    virtual void make_sub_sets() = 0;
};
