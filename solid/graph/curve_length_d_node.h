#pragma once
// KSV3_curve_length_d_node: a dimension on the length of a curve between
// two help parameters, each held by a parameter node.

#include "solid/graph/d_node.h"

class KSV3_p_node;

class KSV3_curve_length_d_node : public KSV3_d_node {
public:
    using KSV3_d_node::KSV3_d_node;

    KSV3_curve_length_d_node* curve_length_d_node() override { return this; }

    // The parameter nodes at the two ends of the length; not owned, null until given.
    KSV3_p_node* curve_length_pn1() const noexcept { return m_pn1; }
    KSV3_p_node* curve_length_pn2() const noexcept { return m_pn2; }
    void set_parameter_nodes(KSV3_p_node* first, KSV3_p_node* second) noexcept
    {
        m_pn1 = first;
        m_pn2 = second;
    }

private:
    KSV3_p_node* m_pn1 = nullptr;
    KSV3_p_node* m_pn2 = nullptr;
};
