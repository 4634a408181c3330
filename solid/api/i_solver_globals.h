#pragma once
// KSV3_i_solver_globals: how partition-level code reaches the solver running
// on its partition (the solver implements it): the solve's stage, its depth
// bookkeeping and whether preprocessing may make sub-sets.

#include "solid/foundation/zq_stl_stack.h"
#include "solid/geometry/current_solver_stage.h"

#include <cstdint>

class KSV3_basic_g_node;
class KSV3_depth_manager;

class KSV3_i_solver_globals {
public:
    virtual ~KSV3_i_solver_globals() = default;
    // The stage of the running solve.
    virtual KSV3_i_current_solver_stage::stage stage() const = 0;
    virtual KSV3_depth_manager* depth_manager() = 0;
    // Takes depths out of the solve: those of the stack in row, one (column,
    // row) (nothing for a column of 0 or less), one node's.
    virtual void remove_depth(const Tarvo::ksv3::zq_stl::stack<std::int32_t, 4>& columns, std::int32_t row) = 0;
    virtual void remove_depth(std::int32_t column, std::int32_t row) = 0;
    virtual void remove_depth(const KSV3_basic_g_node& node) = 0;
    virtual void add_depth(const KSV3_basic_g_node& node) = 0;
    // Whether preprocessing may make sub sets.
    virtual bool make_sub_sets() const = 0;
};
