#pragma once
// KSV3_lnk_gather_v_node_stack: the stack through which the assembly manager
// gathers replacement chains (gather_replacement_bonds and
// gather_replaces_bonds). It owns one heap-allocated stack, freed with it.

#include "solid/graph/v_node.h"

#include <memory>

class KSV3_lnk_gather_v_node_stack {
public:
    KSV3_lnk_gather_v_node_stack() : m_stack(std::make_unique<KSV3_v_node_stack>()) {}

    KSV3_v_node_stack& stack() noexcept { return *m_stack; }
    const KSV3_v_node_stack& stack() const noexcept { return *m_stack; }

private:
    std::unique_ptr<KSV3_v_node_stack> m_stack;
};
