#pragma once
// KSV3_cf_node: one term of an equation, a coefficient times a variable. It
// sits on its variable's coefficient list, which owns it.

#include "solid/foundation/node.h"

class KSV3_variable_g_node;

class KSV3_cf_node : public KSV3_node {
public:
    // On variable's coefficient list; host_coefficient when the host gave
    // the coefficient as an object of its own.
    KSV3_cf_node(KSV3_variable_g_node* variable, double coefficient, bool host_coefficient);

    double coefficient() const noexcept { return m_coefficient; }
    bool host_coefficient() const noexcept { return m_host_coefficient; }
    KSV3_variable_g_node* variable() const noexcept { return m_variable; }

private:
    KSV3_variable_g_node* m_variable; // owns this node through its list
    double m_coefficient;
    bool m_host_coefficient;
};
