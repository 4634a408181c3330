#pragma once
// KSV3_star_d_node: one of the three bonds that join a star to its
// geometries: its first end is the member (or third) geometry, its second
// end the star. The three bonds stand for one constraint, so a single bond
// is never satisfied, never made satisfied and never checked on its own;
// the star kinds derived from it check their own computation.

#include "solid/graph/d_node.h"

#include <cstdint>

class KSV3_star_d_node : public KSV3_d_node {
public:
    // On a copy of the internal dimension; component is the g-component the
    // bond applies to (0 for the whole geometry).
    KSV3_star_d_node(KSV3_ksv3_globals* globals, const KSV3_internal_dimension& internal, KSV3_basic_g_node* geometry,
                     KSV3_star_node* star, KSV3_node_list* list, std::int32_t component = 0);
    // On a plain typed value of the dimension type.
    KSV3_star_d_node(KSV3_ksv3_globals* globals, dimension_type type, KSV3_basic_g_node* geometry, KSV3_star_node* star,
                     KSV3_node_list* list, std::int32_t component = 0);

    KSV3_star_d_node* star_d_node() override { return this; }
    std::int32_t applies_to_component() const noexcept { return m_applies_to_component; }

    bool satisfied(bool use_value, KSV3_residual* residual) override;
    bool can_be_made_satisfied() const override { return false; }
    bool set_at_satisfied_value() override { return false; }
    bool already_made_satisfied() const noexcept { return false; }
    void reset_satisfied_value() noexcept {}
    void numerical_move_dependent() noexcept {}
    // Failed (2): only the star kinds can check a computation.
    KSV3_accuracy check_computation(const KSV3_g_node* first, const KSV3_g_node* second, int mode, int scale) override;

private:
    std::int32_t m_applies_to_component;
};
