#pragma once
// KSV3_midpt_star: the star of a midpoint constraint, tying a midpoint to
// the two end points it lies halfway between. It keeps the line through its
// three points once one is known (null until then).

#include "solid/graph/star_node.h"

class KSV3_midpt_star : public KSV3_star_node {
public:
    using KSV3_star_node::KSV3_star_node;

    KSV3_midpt_star* midpt_star() override { return this; }
    KSV3_g_node* midpoint_line() const noexcept { return m_midpoint_line; }
    void set_midpoint_line(KSV3_g_node* line) noexcept { m_midpoint_line = line; }

private:
    KSV3_g_node* m_midpoint_line = nullptr; // not owned
};
