#pragma once
// KSV3_spline_constraint_d_node: base of the dimension nodes that hold a
// spline curve to a condition at a parameter (derivatives, derivative
// direction or length, curvature). Least form: the condition's type comes
// from the node, and the node keeps the target vector of its condition.

#include "solid/foundation/vec_3d.h"
#include "solid/graph/d_node.h"

class KSV3_spline_constraint_d_node : public KSV3_d_node {
public:
    using KSV3_d_node::KSV3_d_node;

    bool spline_constraint() const override { return true; }
    KSV3_spline_constraint_d_node* my_spline_constraint_d_node() override { return this; }

    const KSV3_vec_3d& target_vector() const noexcept { return m_target_vector; }
    void set_target_vector(const KSV3_vec_3d& target) noexcept { m_target_vector = target; }

private:
    KSV3_vec_3d m_target_vector{0.0, 0.0, 0.0};
};
