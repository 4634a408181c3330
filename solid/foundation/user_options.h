#pragma once
// The option values a host sets on a 3D dimension system with integer keys,
// the older enumerated switches, and one boolean option on its own.
//
// Keys (values in brackets, defaults after the colon):
//   30000 status version (240, 250, 260; 1000 means 260): 260
//   30010 compute_rigid_to_fixed: 0        30020 analyse_overdefined: 0
//   30030 propagate_overdef_status_onto_set: 0
//   30040 last_chance_eval: 1              30050 last_chance_drag: 1
//   30060 within-bounds mode (0 within, 1 well-defined, 2 under-defined): 2
//   30070 calc_statuses_on_full_re_evaluate: 0
//   30080 point order on curve, stored inverted: 1
//   30090 help_points_v46: 0               30100 new_bounded_dimensions: 1
//   30110 minimum move strict, stored inverted: 1
//   30120 smart_drag_general (0 to 3): 3   30130 partitioning_active: 0
//   30140 underdefined_dof_always_enquire_geometry_data: 0
//   30150 multithread_partitions: 1        30160 multithread_curvelength: 1
//   30170 model_checking: 0                30180 solve_between_rigid_statuses: 0
//   30190 fast_inequality: 0               80010 find_resolutions: 0
//   80020 set_transform_optimisations_off: 0
//   80030 local_solve: 0                   80040 stop_planar_axis: 0
//   80050 STACK_USE_85490: 1
// Boolean keys take 0 or 1.

#include <cstdint>

enum KSV3_set_option_return : int {
    KSV3_SET_OPT_OK_CHANGE = 0,
    KSV3_SET_OPT_OK_NO_CHANGE = 1,
    KSV3_SET_OPT_INVALID_KEY = 2,
    KSV3_SET_OPT_INVALID_VALUE = 3,
    KSV3_SET_OPT_ERROR = 4
};

enum KSV3_status_version : std::int32_t {
    KSV3_STATUS_VERSION_240 = 0,
    KSV3_STATUS_VERSION_250 = 1,
    KSV3_STATUS_VERSION_260 = 2
};

enum KSV3_option : int {
    KSV3_OP_STATUS_240 = 0,
    KSV3_OP_STATUS_250 = 1,
    KSV3_OP_STATUS_260 = 2,
    KSV3_OP_STATUS_CURRENT = 3,
    KSV3_OP_RIGID_TO_FIXED_ON = 4,
    KSV3_OP_RIGID_TO_FIXED_OFF = 5,
    KSV3_OP_ANALYSE_OVERDEFINED_ON = 6,
    KSV3_OP_ANALYSE_OVERDEFINED_OFF = 7,
    KSV3_OP_OVER_DEFINED_SET_STATUS_ADJUSTMENT_ON = 8,
    KSV3_OP_OVER_DEFINED_SET_STATUS_ADJUSTMENT_OFF = 9,
    KSV3_OP_EVAL_RESOLVE_NOT_CONSISTENT_OFF = 10,
    KSV3_OP_EVAL_RESOLVE_NOT_CONSISTENT_ON = 11,
    KSV3_OP_DRAG_RESOLVE_NOT_CONSISTENT_OFF = 12,
    KSV3_OP_DRAG_RESOLVE_NOT_CONSISTENT_ON = 13,
    KSV3_OP_WITHIN_BOUNDS_WITHIN_ON = 14,
    KSV3_OP_WITHIN_BOUNDS_WELL_DEFINED = 15,
    KSV3_OP_WITHIN_BOUNDS_UNDER_DEFINED = 16,
    KSV3_OP_RE_EVAL_STATUSES_FROM_RESET_OFF = 17,
    KSV3_OP_RE_EVAL_STATUSES_FROM_RESET_ON = 18,
    KSV3_OP_USE_OPENMP_OFF = 19,
    KSV3_OP_USE_OPENMP_ON = 20,
    KSV3_OP_STRICT_PCURVE_ORDER_POINTS = 21,
    KSV3_OP_STRICT_PCURVE_ORDER_NONE = 22,
    KSV3_OP_HELP_POINTS_V46_OFF = 23,
    KSV3_OP_HELP_POINTS_V46_ON = 24,
    KSV3_OP_BOUNDED_DIMENSIONS_V48 = 25,
    KSV3_OP_BOUNDED_DIMENSIONS_DEFAULT = 26,
    KSV3_OP_MINIMUM_MOVE_MODE_STRICT = 27,
    KSV3_OP_MINIMUM_MOVE_MODE_LOCAL = 28
};

class KSV3_user_options {
public:
    KSV3_user_options() noexcept = default;
    KSV3_user_options(const KSV3_user_options&) noexcept = default;
    KSV3_user_options& operator=(const KSV3_user_options&) noexcept = default;

    // Sets the option of a key; a bad key or value changes nothing.
    KSV3_set_option_return set2(std::int32_t key, std::int32_t value);
    // The option's current value as a key value; -1 and INVALID_KEY for an unknown key.
    KSV3_set_option_return state(std::int32_t key, std::int32_t* value) const;
    // The key's default value; -1 and INVALID_KEY for an unknown key.
    static KSV3_set_option_return default_state(std::int32_t key, std::int32_t* value);
    // The older enumerated switch; an unlisted value changes nothing.
    void set(KSV3_option option);

    KSV3_set_option_return set_version_number(std::int32_t value);
    KSV3_set_option_return set_within_bounds(std::int32_t value);
    KSV3_set_option_return set_point_order_on_curve(std::int32_t value);
    KSV3_set_option_return set_minimum_move_strict(std::int32_t value);
    KSV3_set_option_return set_smart_drag_general(std::int32_t value);
    KSV3_set_option_return set_new_bounded_dimensions(std::int32_t value);
    KSV3_set_option_return set_underdefined_dof_enquire_geometry_data(std::int32_t value);

    KSV3_status_version version_number() const noexcept { return m.version_number; }
    bool STACK_USE_85490() const noexcept { return m.STACK_USE_85490; }
    bool compute_rigid_to_fixed() const noexcept { return m.compute_rigid_to_fixed; }
    bool propagate_overdef_status_onto_set() const noexcept { return m.propagate_overdef_status_onto_set; }
    bool analyse_overdefined() const noexcept { return m.analyse_overdefined; }
    bool last_chance_eval() const noexcept { return m.last_chance_eval; }
    bool last_chance_drag() const noexcept { return m.last_chance_drag; }
    bool model_checking() const noexcept { return m.model_checking; }
    bool find_resolutions() const noexcept { return m.find_resolutions; }
    bool stop_planar_axis() const noexcept { return m.stop_planar_axis; }
    bool multithread_partitions() const noexcept { return m.multithread_partitions; }
    bool multithread_curvelength() const noexcept { return m.multithread_curvelength; }
    bool local_solve() const noexcept { return m.local_solve; }
    bool fast_inequality() const noexcept { return m.fast_inequality; }
    bool solve_between_rigid_statuses() const noexcept { return m.solve_between_rigid_statuses; }
    bool calc_within_bounds_status() const noexcept { return m.calc_within_bounds_status; }
    bool freeze_bounded_d_on_jiggle() const noexcept { return m.freeze_bounded_d_on_jiggle; }
    bool calc_statuses_on_full_re_evaluate() const noexcept { return m.calc_statuses_on_full_re_evaluate; }
    bool point_order_on_curve() const noexcept { return m.point_order_on_curve; }
    bool use_local_jiggle() const noexcept { return m.use_local_jiggle; }
    bool help_points_v46() const noexcept { return m.help_points_v46; }
    bool new_bounded_dimensions() const noexcept { return m.new_bounded_dimensions; }
    bool minimum_move_strict() const noexcept { return m.minimum_move_strict; }
    std::int32_t smart_drag_general() const noexcept { return m.smart_drag_general; }
    bool underdefined_dof_always_enquire_geometry_data() const noexcept
    {
        return m.underdefined_dof_always_enquire_geometry_data;
    }
    bool partitioning_active() const noexcept { return m.partitioning_active; }
    bool set_transform_optimisations_off() const noexcept { return m.set_transform_optimisations_off; }

    bool smart_drag_general_translate() const noexcept { return (m.smart_drag_general & 1) != 0; }
    bool smart_drag_general_rotate() const noexcept { return (m.smart_drag_general & 2) != 0; }
    // 240, 250 or 260; 2 for a stored value without a status version.
    std::int32_t opval_version_number() const noexcept;
    // The within-bounds mode: 0 within, 1 well-defined, 2 under-defined.
    std::int32_t opval_calc_within_bounds_status() const noexcept;
    std::int32_t opval_point_order_on_curve() const noexcept { return m.point_order_on_curve ? 0 : 1; }
    std::int32_t opval_minimum_move_strict() const noexcept { return m.minimum_move_strict ? 0 : 1; }
    std::int32_t opval_new_bounded_dimensions() const noexcept { return m.new_bounded_dimensions ? 1 : 0; }
    std::int32_t opval_smart_drag_general() const noexcept { return m.smart_drag_general; }
    std::int32_t opval_smart_underdefined_dof_enquire_geometry_data() const noexcept
    {
        return m.underdefined_dof_always_enquire_geometry_data ? 1 : 0;
    }
    bool version_number_is_default() const noexcept { return m.version_number == KSV3_STATUS_VERSION_260; }

    // Every option equal but solve_between_rigid_statuses, which does not change a solve.
    bool equivalent_solving(const KSV3_user_options& other) const noexcept;

private:
    struct values {
        KSV3_status_version version_number = KSV3_STATUS_VERSION_260;
        bool STACK_USE_85490 = true;
        bool compute_rigid_to_fixed = false;
        bool propagate_overdef_status_onto_set = false;
        bool analyse_overdefined = false;
        bool last_chance_eval = true;
        bool last_chance_drag = true;
        bool model_checking = false;
        bool find_resolutions = false;
        bool stop_planar_axis = false;
        bool multithread_partitions = true;
        bool multithread_curvelength = true;
        bool local_solve = false;
        bool fast_inequality = false;
        bool solve_between_rigid_statuses = false;
        bool calc_within_bounds_status = false;
        bool freeze_bounded_d_on_jiggle = false;
        bool calc_statuses_on_full_re_evaluate = false;
        bool point_order_on_curve = false;
        bool use_local_jiggle = false;
        bool help_points_v46 = false;
        bool new_bounded_dimensions = true;
        bool minimum_move_strict = false;
        std::int32_t smart_drag_general = 3;
        bool underdefined_dof_always_enquire_geometry_data = false;
        bool partitioning_active = false;
        bool set_transform_optimisations_off = false;
        bool operator==(const values&) const = default;
    };
    struct boolean_key;
    static const boolean_key* find_boolean_key(std::int32_t key) noexcept;
    void set_within_bounds_mode(std::int32_t mode) noexcept;

    values m; // the option values, in their fixed order
};

// One boolean option, starting at its key's default.
class KSV3_user_option {
public:
    KSV3_user_option(std::int32_t key, const KSV3_user_options& options);
    KSV3_user_option& operator=(bool value) noexcept
    {
        m_value = value;
        return *this;
    }
    // Takes 0 or 1.
    KSV3_set_option_return set(std::int32_t value) noexcept;
    std::int32_t opval() const noexcept { return m_value ? 1 : 0; }
    operator bool() const noexcept { return m_value; }

private:
    bool m_value;
};
