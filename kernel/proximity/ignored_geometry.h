#pragma once
// TPX_ignored_geometry: a list of instance sets that a computation leaves
// out. The world keeps one for the sets every computation ignores.

#include "kernel/foundation/typed_stack.h"

class TPX_instance_set;

class TPX_ignored_geometry {
public:
    // Replaces the list by the count instances given.
    void set_list(int count, TPX_instance_set* const* instances);
    bool is_ignored(const TPX_instance_set* instance) const;
    // Forgets an instance set that is being erased.
    void remove(TPX_instance_set* instance) { m_sets.remove(instance); }
    bool empty() const { return m_sets.empty(); }

private:
    QV_typed_stack<TPX_instance_set> m_sets;
};
