#pragma once
// KSV3_inequality_d_node: a dimension between two geometries whose value
// must stay above a minimum, below a maximum, or between both. This form
// keeps the bounds; the solve's handling of inequalities comes with it later.

#include "solid/graph/d_node.h"

#include <limits>

class KSV3_inequality_d_node : public KSV3_d_node {
public:
    using KSV3_d_node::KSV3_d_node;

    KSV3_inequality_d_node* inequality_d_node() override { return this; }

    bool has_max() const noexcept { return m_has_max; }
    bool has_min() const noexcept { return m_has_min; }
    // NaN until given.
    double max_bound() const noexcept { return m_max; }
    double min_bound() const noexcept { return m_min; }
    // The same bounds under the names the bounded dimension uses.
    bool has_lower() const noexcept { return m_has_min; }
    bool has_upper() const noexcept { return m_has_max; }
    double lower_limit() const noexcept { return m_min; }
    double upper_limit() const noexcept { return m_max; }
    void set_max(double max) noexcept
    {
        m_has_max = true;
        m_max = max;
    }
    void set_min(double min) noexcept
    {
        m_has_min = true;
        m_min = min;
    }

private:
    bool m_has_max = false;
    bool m_has_min = false;
    double m_max = std::numeric_limits<double>::quiet_NaN();
    double m_min = std::numeric_limits<double>::quiet_NaN();
};
