#include "solid/foundation/user_options.h"

// A boolean option reached by its key. An inverted option stores the
// opposite of the value the host gives and reads back.
struct KSV3_user_options::boolean_key {
    std::int32_t key;
    bool values::*field;
    bool default_value; // as the host sees it
    bool inverted;
};

namespace {

constexpr std::int32_t version_key = 30000;
constexpr std::int32_t within_bounds_key = 30060;
constexpr std::int32_t smart_drag_key = 30120;

// The within-bounds modes of key 30060.
constexpr std::int32_t within_bounds_within = 0;
constexpr std::int32_t within_bounds_well_defined = 1;
constexpr std::int32_t within_bounds_under_defined = 2;

// The status version a key value names; false when it names none.
bool version_from_value(std::int32_t value, KSV3_status_version* version)
{
    switch (value) {
    case 240:
        *version = KSV3_STATUS_VERSION_240;
        return true;
    case 250:
        *version = KSV3_STATUS_VERSION_250;
        return true;
    case 260:
    case 1000:
        *version = KSV3_STATUS_VERSION_260;
        return true;
    default:
        return false;
    }
}

KSV3_set_option_return changed(bool change)
{
    return change ? KSV3_SET_OPT_OK_CHANGE : KSV3_SET_OPT_OK_NO_CHANGE;
}

} // namespace

const KSV3_user_options::boolean_key* KSV3_user_options::find_boolean_key(std::int32_t key) noexcept
{
    static const boolean_key keys[] = {
        {30010, &values::compute_rigid_to_fixed, false, false},
        {30020, &values::analyse_overdefined, false, false},
        {30030, &values::propagate_overdef_status_onto_set, false, false},
        {30040, &values::last_chance_eval, true, false},
        {30050, &values::last_chance_drag, true, false},
        {30070, &values::calc_statuses_on_full_re_evaluate, false, false},
        {30080, &values::point_order_on_curve, true, true},
        {30090, &values::help_points_v46, false, false},
        {30100, &values::new_bounded_dimensions, true, false},
        {30110, &values::minimum_move_strict, true, true},
        {30130, &values::partitioning_active, false, false},
        {30140, &values::underdefined_dof_always_enquire_geometry_data, false, false},
        {30150, &values::multithread_partitions, true, false},
        {30160, &values::multithread_curvelength, true, false},
        {30170, &values::model_checking, false, false},
        {30180, &values::solve_between_rigid_statuses, false, false},
        {30190, &values::fast_inequality, false, false},
        {80010, &values::find_resolutions, false, false},
        {80020, &values::set_transform_optimisations_off, false, false},
        {80030, &values::local_solve, false, false},
        {80040, &values::stop_planar_axis, false, false},
        {80050, &values::STACK_USE_85490, true, false},
    };
    for (const boolean_key& entry : keys)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

KSV3_set_option_return KSV3_user_options::set2(std::int32_t key, std::int32_t value)
{
    if (const boolean_key* entry = find_boolean_key(key)) {
        if (value != 0 && value != 1)
            return KSV3_SET_OPT_INVALID_VALUE;
        const bool stored = (value == 1) != entry->inverted;
        const bool change = m.*entry->field != stored;
        m.*entry->field = stored;
        return changed(change);
    }
    switch (key) {
    case version_key: {
        KSV3_status_version version{};
        if (!version_from_value(value, &version))
            return KSV3_SET_OPT_INVALID_VALUE;
        const bool change = m.version_number != version;
        m.version_number = version;
        return changed(change);
    }
    case within_bounds_key: {
        if (value < within_bounds_within || value > within_bounds_under_defined)
            return KSV3_SET_OPT_INVALID_VALUE;
        const bool change = opval_calc_within_bounds_status() != value;
        set_within_bounds_mode(value);
        return changed(change);
    }
    case smart_drag_key: {
        if (value < 0 || value > 3)
            return KSV3_SET_OPT_INVALID_VALUE;
        const bool change = m.smart_drag_general != value;
        m.smart_drag_general = value;
        return changed(change);
    }
    default:
        return KSV3_SET_OPT_INVALID_KEY;
    }
}

KSV3_set_option_return KSV3_user_options::state(std::int32_t key, std::int32_t* value) const
{
    *value = -1;
    if (const boolean_key* entry = find_boolean_key(key)) {
        *value = (m.*entry->field != entry->inverted) ? 1 : 0;
        return KSV3_SET_OPT_OK_NO_CHANGE;
    }
    switch (key) {
    case version_key:
        *value = opval_version_number();
        return KSV3_SET_OPT_OK_NO_CHANGE;
    case within_bounds_key:
        *value = opval_calc_within_bounds_status();
        return KSV3_SET_OPT_OK_NO_CHANGE;
    case smart_drag_key:
        if (m.smart_drag_general == -1)
            return KSV3_SET_OPT_INVALID_KEY;
        *value = m.smart_drag_general;
        return KSV3_SET_OPT_OK_NO_CHANGE;
    default:
        return KSV3_SET_OPT_INVALID_KEY;
    }
}

KSV3_set_option_return KSV3_user_options::default_state(std::int32_t key, std::int32_t* value)
{
    *value = -1;
    if (const boolean_key* entry = find_boolean_key(key)) {
        *value = entry->default_value ? 1 : 0;
        return KSV3_SET_OPT_OK_NO_CHANGE;
    }
    switch (key) {
    case version_key:
        *value = 260;
        return KSV3_SET_OPT_OK_NO_CHANGE;
    case within_bounds_key:
        *value = within_bounds_under_defined;
        return KSV3_SET_OPT_OK_NO_CHANGE;
    case smart_drag_key:
        *value = 3;
        return KSV3_SET_OPT_OK_NO_CHANGE;
    default:
        return KSV3_SET_OPT_INVALID_KEY;
    }
}

void KSV3_user_options::set_within_bounds_mode(std::int32_t mode) noexcept
{
    switch (mode) {
    case within_bounds_within:
        m.calc_within_bounds_status = true;
        break;
    case within_bounds_well_defined:
        m.calc_within_bounds_status = false;
        m.freeze_bounded_d_on_jiggle = true;
        break;
    default:
        m.calc_within_bounds_status = false;
        m.freeze_bounded_d_on_jiggle = false;
        break;
    }
}

void KSV3_user_options::set(KSV3_option option)
{
    switch (option) {
    case KSV3_OP_STATUS_240:
        m.version_number = KSV3_STATUS_VERSION_240;
        break;
    case KSV3_OP_STATUS_250:
        m.version_number = KSV3_STATUS_VERSION_250;
        break;
    case KSV3_OP_STATUS_260:
    case KSV3_OP_STATUS_CURRENT:
        m.version_number = KSV3_STATUS_VERSION_260;
        break;
    case KSV3_OP_RIGID_TO_FIXED_ON:
        m.compute_rigid_to_fixed = true;
        break;
    case KSV3_OP_RIGID_TO_FIXED_OFF:
        m.compute_rigid_to_fixed = false;
        break;
    case KSV3_OP_ANALYSE_OVERDEFINED_ON:
        m.analyse_overdefined = true;
        break;
    case KSV3_OP_ANALYSE_OVERDEFINED_OFF:
        m.analyse_overdefined = false;
        break;
    case KSV3_OP_OVER_DEFINED_SET_STATUS_ADJUSTMENT_ON:
        m.propagate_overdef_status_onto_set = true;
        break;
    case KSV3_OP_OVER_DEFINED_SET_STATUS_ADJUSTMENT_OFF:
        m.propagate_overdef_status_onto_set = false;
        break;
    case KSV3_OP_EVAL_RESOLVE_NOT_CONSISTENT_OFF:
        m.last_chance_eval = false;
        break;
    case KSV3_OP_EVAL_RESOLVE_NOT_CONSISTENT_ON:
        m.last_chance_eval = true;
        break;
    case KSV3_OP_DRAG_RESOLVE_NOT_CONSISTENT_OFF:
        m.last_chance_drag = false;
        break;
    case KSV3_OP_DRAG_RESOLVE_NOT_CONSISTENT_ON:
        m.last_chance_drag = true;
        break;
    case KSV3_OP_WITHIN_BOUNDS_WITHIN_ON:
        set_within_bounds_mode(within_bounds_within);
        break;
    case KSV3_OP_WITHIN_BOUNDS_WELL_DEFINED:
        set_within_bounds_mode(within_bounds_well_defined);
        break;
    case KSV3_OP_WITHIN_BOUNDS_UNDER_DEFINED:
        set_within_bounds_mode(within_bounds_under_defined);
        break;
    case KSV3_OP_RE_EVAL_STATUSES_FROM_RESET_OFF:
        m.calc_statuses_on_full_re_evaluate = false;
        break;
    case KSV3_OP_RE_EVAL_STATUSES_FROM_RESET_ON:
        m.calc_statuses_on_full_re_evaluate = true;
        break;
    case KSV3_OP_USE_OPENMP_OFF:
    case KSV3_OP_USE_OPENMP_ON:
        break; // the solver creates no threads of its own
    case KSV3_OP_STRICT_PCURVE_ORDER_POINTS:
        m.point_order_on_curve = true;
        break;
    case KSV3_OP_STRICT_PCURVE_ORDER_NONE:
        m.point_order_on_curve = false;
        break;
    case KSV3_OP_HELP_POINTS_V46_OFF:
        m.help_points_v46 = false;
        break;
    case KSV3_OP_HELP_POINTS_V46_ON:
        m.help_points_v46 = true;
        break;
    case KSV3_OP_BOUNDED_DIMENSIONS_V48:
        m.new_bounded_dimensions = false;
        break;
    case KSV3_OP_BOUNDED_DIMENSIONS_DEFAULT:
        m.new_bounded_dimensions = true;
        break;
    case KSV3_OP_MINIMUM_MOVE_MODE_STRICT:
        m.minimum_move_strict = true;
        break;
    case KSV3_OP_MINIMUM_MOVE_MODE_LOCAL:
        m.minimum_move_strict = false;
        break;
    }
}

KSV3_set_option_return KSV3_user_options::set_version_number(std::int32_t value)
{
    return set2(version_key, value);
}
KSV3_set_option_return KSV3_user_options::set_within_bounds(std::int32_t value)
{
    return set2(within_bounds_key, value);
}
KSV3_set_option_return KSV3_user_options::set_point_order_on_curve(std::int32_t value)
{
    return set2(30080, value);
}
KSV3_set_option_return KSV3_user_options::set_minimum_move_strict(std::int32_t value)
{
    return set2(30110, value);
}
KSV3_set_option_return KSV3_user_options::set_smart_drag_general(std::int32_t value)
{
    return set2(smart_drag_key, value);
}
KSV3_set_option_return KSV3_user_options::set_new_bounded_dimensions(std::int32_t value)
{
    return set2(30100, value);
}
KSV3_set_option_return KSV3_user_options::set_underdefined_dof_enquire_geometry_data(std::int32_t value)
{
    return set2(30140, value);
}

std::int32_t KSV3_user_options::opval_version_number() const noexcept
{
    switch (m.version_number) {
    case KSV3_STATUS_VERSION_240:
        return 240;
    case KSV3_STATUS_VERSION_250:
        return 250;
    case KSV3_STATUS_VERSION_260:
        return 260;
    }
    return 2;
}

std::int32_t KSV3_user_options::opval_calc_within_bounds_status() const noexcept
{
    if (m.calc_within_bounds_status)
        return within_bounds_within;
    return m.freeze_bounded_d_on_jiggle ? within_bounds_well_defined : within_bounds_under_defined;
}

bool KSV3_user_options::equivalent_solving(const KSV3_user_options& other) const noexcept
{
    values mine = m;
    mine.solve_between_rigid_statuses = other.m.solve_between_rigid_statuses;
    return mine == other.m;
}

KSV3_user_option::KSV3_user_option(std::int32_t key, const KSV3_user_options&)
{
    std::int32_t value = 0;
    KSV3_user_options::default_state(key, &value);
    m_value = value == 1;
}

KSV3_set_option_return KSV3_user_option::set(std::int32_t value) noexcept
{
    if (value != 0 && value != 1)
        return KSV3_SET_OPT_INVALID_VALUE;
    const bool stored = value == 1;
    const bool change = stored != m_value;
    m_value = stored;
    return changed(change);
}
