#pragma once
// The numbered debugging and tuning switches a host sets one at a time.
// Setting one does not need the backdoor enabled.

#include <cstdint>

class KSV3_dimension_system;

enum KSV3_BD_OPTION : std::int32_t {
    KSV3_BD_OPTION_allow_splitting = 0,
    KSV3_BD_OPTION_solving_for_lnk = 1,
    KSV3_BD_OPTION_allow_super_sets = 2,
    KSV3_BD_OPTION_allow_effectively_fixed = 3,
    KSV3_BD_OPTION_allow_numerics = 4,
    KSV3_BD_OPTION_resolve_singular_subsystems = 5,
    KSV3_BD_OPTION_order_d_nodes = 6,
    KSV3_BD_OPTION_order_g_nodes = 7,
    KSV3_BD_OPTION_order_h_nodes = 8,
    KSV3_BD_OPTION_order_p_nodes = 9,
    KSV3_BD_OPTION_order_si_nodes = 10,
    KSV3_BD_OPTION_correct_sorting = 11,
    KSV3_BD_OPTION_allow_drag_nodes = 12,
    KSV3_BD_OPTION_splines_29 = 13,
    KSV3_BD_OPTION_infinite_cones = 14,
    KSV3_BD_OPTION_imply_planar_angle_perpendiculars = 16,
    KSV3_BD_OPTION_within_analyse = 17,
    KSV3_BD_OPTION_check_level_n_heap_order = 18,
    KSV3_BD_OPTION_correct_level_n_heap_order = 19,
    KSV3_BD_OPTION_correct_implied_set_geometries = 20,
    KSV3_BD_OPTION_correct_parameter_scaling = 21,
    KSV3_BD_OPTION_fix_spline_ends = 22,
    KSV3_BD_OPTION_use_rigid_length = 23
};

// The enumerator's name; null for a value without one.
const char* KSV3_BD_OPTION_name(std::int32_t option);

extern "C" {
// A non-zero value counts as on.
void KSV3_BD_set_option(KSV3_dimension_system* system, KSV3_BD_OPTION option, int value);
}
