#pragma once
// KSV3_cf_node: one term of an equation, a coefficient times a variable. It
// sits on its variable's coefficient list, which owns it.

#include "solid/foundation/node.h"

class KSV3_e_node;
class KSV3_variable_g_node;

class KSV3_cf_node : public KSV3_node {
public:
    // On variable's coefficient list; host_coefficient when the host gave
    // the coefficient as an object of its own.
    KSV3_cf_node(KSV3_variable_g_node* variable, double coefficient, bool host_coefficient);
    // Leaves the equation it is a term of.
    ~KSV3_cf_node() override;

    double coefficient() const noexcept { return m_coefficient; }
    bool host_coefficient() const noexcept { return m_host_coefficient; }
    KSV3_variable_g_node* variable() const noexcept { return m_variable; }
    // The equation the node is a term of; null for a variable's link to its dimension.
    KSV3_e_node* equation() const noexcept { return m_equation; }
    void set_equation(KSV3_e_node* equation) noexcept { m_equation = equation; }

private:
    KSV3_variable_g_node* m_variable; // owns this node through its list
    double m_coefficient;
    bool m_host_coefficient;
    KSV3_e_node* m_equation = nullptr; // not owned
};
