#pragma once
// The interfaces through which the solver reaches its degree-of-freedom
// calculator, the builder of the calculator's graph populators and its
// last-chance solver. The freedom analysis and the solver implement them;
// callers here see only these.

#include <cstdint>

class KSV3_dof_information;
class KSV3_dof_populate_idimsys;
class KSV3_flag;
class KSV3_idimension_system;
class KSV3_set_g_node;
enum KSV3_dof_result_status : std::int32_t;

class KSV3_i_graph_populator_builder;

class KSV3_i_dof_calculator {
public:
    virtual ~KSV3_i_dof_calculator() = default;
    // The set whose freedoms were last computed (the set's appropriate_dof_set).
    virtual KSV3_set_g_node* dof_set() const = 0;
    // The rigid set to compute the freedoms of.
    virtual void set_set_g_node(KSV3_set_g_node* set) = 0;
    // Fills the record for the set, populating through the builder.
    virtual KSV3_dof_result_status calculate(KSV3_dof_information& info, KSV3_i_graph_populator_builder& builder) = 0;
};

class KSV3_i_graph_populator_builder {
public:
    virtual ~KSV3_i_graph_populator_builder() = default;
    // A new populator of the given degree-of-freedom dimension system; the caller owns it.
    virtual KSV3_dof_populate_idimsys* new_populator(KSV3_idimension_system* dof_idim_sys) = 0;
};

class KSV3_i_last_chance_solver {
public:
    // Jiggles the nodes that carry the flag, as a last attempt to solve them.
    virtual void do_last_chance_jiggle(const KSV3_flag& flagged) = 0;

protected:
    // Never deleted through this interface.
    ~KSV3_i_last_chance_solver() = default;
};
