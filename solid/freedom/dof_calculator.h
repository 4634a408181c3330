#pragma once
// KSV3_dof_calculator: works out the freedoms left to a rigid set after the
// last evaluation; KSV3_graph_populator_builder: the builder that gives it no
// populators of its own. Least form: the freedom analysis behind the
// calculator is not built yet, so it answers that the freedoms are unknown.

#include "solid/api/dof_interfaces.h"

class KSV3_g3_globals;
class KSV3_graph;

class KSV3_dof_calculator : public KSV3_i_dof_calculator {
public:
    KSV3_dof_calculator(KSV3_g3_globals* globals, KSV3_idimension_system* idim_sys, KSV3_graph* graph) noexcept
        : m_globals(globals), m_idim_sys(idim_sys), m_graph(graph)
    {
    }

    KSV3_set_g_node* dof_set() const override { return m_set; }
    void set_set_g_node(KSV3_set_g_node* set) override { m_set = set; }
    // Unknown until the freedom analysis is built; the record is left as given.
    KSV3_dof_result_status calculate(KSV3_dof_information& info, KSV3_i_graph_populator_builder& builder) override;

private:
    KSV3_g3_globals* m_globals;        // not owned
    KSV3_idimension_system* m_idim_sys; // not owned
    KSV3_graph* m_graph;               // not owned
    KSV3_set_g_node* m_set = nullptr;  // not owned
};

class KSV3_graph_populator_builder : public KSV3_i_graph_populator_builder {
public:
    // No populator: the calculator populates its own graph.
    KSV3_dof_populate_idimsys* new_populator(KSV3_idimension_system*) override { return nullptr; }
};
