#pragma once
// KSV3_bounded_d_node: a dimension whose value is not fixed but must lie
// above a lower bound, below an upper bound, or between both. This form
// keeps the two bound flags and the two bounds; the bound variable and
// equation that the solve adds are not kept here.

#include "solid/graph/d_node.h"

#include <limits>

class KSV3_bounded_d_node : public KSV3_d_node {
public:
    // From an internal dimension, with the bounds it has; both bounds read
    // NaN until given.
    KSV3_bounded_d_node(KSV3_ksv3_globals* globals, const KSV3_internal_dimension& internal, KSV3_basic_g_node* first,
                        KSV3_basic_g_node* second, KSV3_node_list* list, bool has_lower, bool has_upper)
        : KSV3_d_node(globals, internal, first, second, list), m_has_lower(has_lower), m_has_upper(has_upper)
    {
    }

    // The host's dimension of type, with the bounds it has.
    KSV3_bounded_d_node(KSV3_ksv3_globals* globals, KSV3_basic_g_node* first, KSV3_basic_g_node* second,
                        KSV3_node_list* list, dimension_type type, bool has_lower, bool has_upper)
        : KSV3_d_node(globals, first, second, list, type), m_has_lower(has_lower), m_has_upper(has_upper)
    {
    }

    KSV3_bounded_d_node* bounded_dnode() noexcept { return this; }
    bool a_bounded_dimension() const override { return true; }

    bool has_lower() const noexcept { return m_has_lower; }
    bool has_upper() const noexcept { return m_has_upper; }
    double lower_limit() const noexcept { return m_lower; }
    double upper_limit() const noexcept { return m_upper; }
    // The bounds as the dimension data gives them.
    void set_limits(double lower, double upper) noexcept
    {
        m_lower = lower;
        m_upper = upper;
    }

private:
    bool m_has_lower;
    bool m_has_upper;
    double m_lower = std::numeric_limits<double>::quiet_NaN();
    double m_upper = std::numeric_limits<double>::quiet_NaN();
};
