#include "solid/foundation/user_options.h"

#include <gtest/gtest.h>

namespace {

struct key_default {
    std::int32_t key;
    std::int32_t default_value;
};

// Every key with the default the host reads back from a fresh option set.
const key_default all_keys[] = {
    {30000, 260}, {30010, 0}, {30020, 0}, {30030, 0}, {30040, 1}, {30050, 1}, {30060, 2}, {30070, 0}, {30080, 1},
    {30090, 0},   {30100, 1}, {30110, 1}, {30120, 3}, {30130, 0}, {30140, 0}, {30150, 1}, {30160, 1}, {30170, 0},
    {30180, 0},   {30190, 0}, {80010, 0}, {80020, 0}, {80030, 0}, {80040, 0}, {80050, 1},
};

TEST(UserOptions, FreshStateAndDefaultsAgreeForEveryKey)
{
    const KSV3_user_options options;
    for (const key_default& entry : all_keys) {
        std::int32_t state = -5, fallback = -5;
        EXPECT_EQ(options.state(entry.key, &state), KSV3_SET_OPT_OK_NO_CHANGE) << entry.key;
        EXPECT_EQ(KSV3_user_options::default_state(entry.key, &fallback), KSV3_SET_OPT_OK_NO_CHANGE);
        EXPECT_EQ(state, entry.default_value) << entry.key;
        EXPECT_EQ(fallback, entry.default_value) << entry.key;
    }
}

TEST(UserOptions, BooleanKeysRoundTripAndReportChange)
{
    for (const key_default& entry : all_keys) {
        if (entry.key == 30000 || entry.key == 30060 || entry.key == 30120)
            continue;
        KSV3_user_options options;
        const std::int32_t flipped = 1 - entry.default_value;
        EXPECT_EQ(options.set2(entry.key, entry.default_value), KSV3_SET_OPT_OK_NO_CHANGE) << entry.key;
        EXPECT_EQ(options.set2(entry.key, 2), KSV3_SET_OPT_INVALID_VALUE) << entry.key;
        EXPECT_EQ(options.set2(entry.key, -1), KSV3_SET_OPT_INVALID_VALUE) << entry.key;
        EXPECT_EQ(options.set2(entry.key, flipped), KSV3_SET_OPT_OK_CHANGE) << entry.key;
        std::int32_t state = -5;
        options.state(entry.key, &state);
        EXPECT_EQ(state, flipped) << entry.key;
        EXPECT_EQ(options.equivalent_solving(KSV3_user_options()), entry.key == 30180) << entry.key;
    }
}

TEST(UserOptions, InvertedKeysStoreTheOpposite)
{
    KSV3_user_options options;
    EXPECT_FALSE(options.point_order_on_curve());
    EXPECT_EQ(options.set2(30080, 0), KSV3_SET_OPT_OK_CHANGE);
    EXPECT_TRUE(options.point_order_on_curve());
    EXPECT_EQ(options.opval_point_order_on_curve(), 0);
    EXPECT_EQ(options.set_minimum_move_strict(0), KSV3_SET_OPT_OK_CHANGE);
    EXPECT_TRUE(options.minimum_move_strict());
    std::int32_t state = -5;
    options.state(30110, &state);
    EXPECT_EQ(state, 0);
}

TEST(UserOptions, StatusVersion)
{
    KSV3_user_options options;
    std::int32_t state = 0;
    EXPECT_EQ(options.set2(30000, 1000), KSV3_SET_OPT_OK_NO_CHANGE);
    EXPECT_EQ(options.set2(30000, 255), KSV3_SET_OPT_INVALID_VALUE);
    EXPECT_TRUE(options.version_number_is_default());
    EXPECT_EQ(options.set_version_number(240), KSV3_SET_OPT_OK_CHANGE);
    EXPECT_EQ(options.version_number(), KSV3_STATUS_VERSION_240);
    EXPECT_FALSE(options.version_number_is_default());
    EXPECT_EQ(options.set2(30000, 255), KSV3_SET_OPT_INVALID_VALUE);
    options.state(30000, &state);
    EXPECT_EQ(state, 240);
    EXPECT_EQ(options.set2(30000, 1000), KSV3_SET_OPT_OK_CHANGE);
    options.state(30000, &state);
    EXPECT_EQ(state, 260);
    options.set(KSV3_OP_STATUS_250);
    EXPECT_EQ(options.opval_version_number(), 250);
    options.set(KSV3_OP_STATUS_CURRENT);
    EXPECT_EQ(options.opval_version_number(), 260);
}

TEST(UserOptions, WithinBoundsModeIsTwoFields)
{
    KSV3_user_options options;
    std::int32_t state = -5;
    EXPECT_EQ(options.set2(30060, 1), KSV3_SET_OPT_OK_CHANGE);
    options.state(30060, &state);
    EXPECT_EQ(state, 1);
    EXPECT_TRUE(options.freeze_bounded_d_on_jiggle());
    EXPECT_FALSE(options.calc_within_bounds_status());
    EXPECT_EQ(options.set_within_bounds(0), KSV3_SET_OPT_OK_CHANGE);
    options.state(30060, &state);
    EXPECT_EQ(state, 0);
    EXPECT_TRUE(options.freeze_bounded_d_on_jiggle()); // left as it was
    EXPECT_EQ(options.set2(30060, 0), KSV3_SET_OPT_OK_NO_CHANGE);
    EXPECT_EQ(options.set2(30060, 3), KSV3_SET_OPT_INVALID_VALUE);
    EXPECT_EQ(options.set2(30060, 2), KSV3_SET_OPT_OK_CHANGE);
    EXPECT_FALSE(options.freeze_bounded_d_on_jiggle());
    EXPECT_FALSE(options.calc_within_bounds_status());
}

TEST(UserOptions, SmartDragBits)
{
    KSV3_user_options options;
    EXPECT_TRUE(options.smart_drag_general_translate());
    EXPECT_TRUE(options.smart_drag_general_rotate());
    EXPECT_EQ(options.set2(30120, 2), KSV3_SET_OPT_OK_CHANGE);
    EXPECT_FALSE(options.smart_drag_general_translate());
    EXPECT_TRUE(options.smart_drag_general_rotate());
    EXPECT_EQ(options.set_smart_drag_general(4), KSV3_SET_OPT_INVALID_VALUE);
    EXPECT_EQ(options.set_smart_drag_general(-1), KSV3_SET_OPT_INVALID_VALUE);
    EXPECT_EQ(options.opval_smart_drag_general(), 2);
}

TEST(UserOptions, UnknownKeys)
{
    KSV3_user_options options;
    std::int32_t value = 0;
    EXPECT_EQ(options.state(30005, &value), KSV3_SET_OPT_INVALID_KEY);
    EXPECT_EQ(value, -1);
    value = 0;
    EXPECT_EQ(KSV3_user_options::default_state(12345, &value), KSV3_SET_OPT_INVALID_KEY);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(options.set2(30005, 0), KSV3_SET_OPT_INVALID_KEY);
}

struct switch_case {
    KSV3_option option;
    KSV3_option undo;
    bool (KSV3_user_options::*reader)() const noexcept;
    bool expected;
};

TEST(UserOptions, EnumeratedSwitches)
{
    const switch_case cases[] = {
        {KSV3_OP_RIGID_TO_FIXED_ON, KSV3_OP_RIGID_TO_FIXED_OFF, &KSV3_user_options::compute_rigid_to_fixed, true},
        {KSV3_OP_ANALYSE_OVERDEFINED_ON, KSV3_OP_ANALYSE_OVERDEFINED_OFF, &KSV3_user_options::analyse_overdefined,
         true},
        {KSV3_OP_OVER_DEFINED_SET_STATUS_ADJUSTMENT_ON, KSV3_OP_OVER_DEFINED_SET_STATUS_ADJUSTMENT_OFF,
         &KSV3_user_options::propagate_overdef_status_onto_set, true},
        {KSV3_OP_EVAL_RESOLVE_NOT_CONSISTENT_OFF, KSV3_OP_EVAL_RESOLVE_NOT_CONSISTENT_ON,
         &KSV3_user_options::last_chance_eval, false},
        {KSV3_OP_DRAG_RESOLVE_NOT_CONSISTENT_OFF, KSV3_OP_DRAG_RESOLVE_NOT_CONSISTENT_ON,
         &KSV3_user_options::last_chance_drag, false},
        {KSV3_OP_WITHIN_BOUNDS_WITHIN_ON, KSV3_OP_WITHIN_BOUNDS_UNDER_DEFINED,
         &KSV3_user_options::calc_within_bounds_status, true},
        {KSV3_OP_WITHIN_BOUNDS_WELL_DEFINED, KSV3_OP_WITHIN_BOUNDS_UNDER_DEFINED,
         &KSV3_user_options::freeze_bounded_d_on_jiggle, true},
        {KSV3_OP_RE_EVAL_STATUSES_FROM_RESET_ON, KSV3_OP_RE_EVAL_STATUSES_FROM_RESET_OFF,
         &KSV3_user_options::calc_statuses_on_full_re_evaluate, true},
        {KSV3_OP_STRICT_PCURVE_ORDER_POINTS, KSV3_OP_STRICT_PCURVE_ORDER_NONE, &KSV3_user_options::point_order_on_curve,
         true},
        {KSV3_OP_HELP_POINTS_V46_ON, KSV3_OP_HELP_POINTS_V46_OFF, &KSV3_user_options::help_points_v46, true},
        {KSV3_OP_BOUNDED_DIMENSIONS_V48, KSV3_OP_BOUNDED_DIMENSIONS_DEFAULT, &KSV3_user_options::new_bounded_dimensions,
         false},
        {KSV3_OP_MINIMUM_MOVE_MODE_STRICT, KSV3_OP_MINIMUM_MOVE_MODE_LOCAL, &KSV3_user_options::minimum_move_strict,
         true},
    };
    for (const switch_case& c : cases) {
        KSV3_user_options options;
        EXPECT_NE((options.*c.reader)(), c.expected) << c.option;
        options.set(c.option);
        EXPECT_EQ((options.*c.reader)(), c.expected) << c.option;
        options.set(c.undo);
        EXPECT_NE((options.*c.reader)(), c.expected) << c.option;
    }
    KSV3_user_options options;
    options.set(KSV3_OP_USE_OPENMP_ON);
    options.set(KSV3_OP_USE_OPENMP_OFF);
    options.set(static_cast<KSV3_option>(99));
    EXPECT_TRUE(options.equivalent_solving(KSV3_user_options()));
}

TEST(UserOptions, EquivalenceIgnoresRigidStatusSolving)
{
    KSV3_user_options a, b;
    b.set2(30180, 1);
    EXPECT_TRUE(a.equivalent_solving(b));
    b.set2(30190, 1);
    EXPECT_FALSE(a.equivalent_solving(b));
}

TEST(UserOption, StartsAtItsKeyDefault)
{
    const KSV3_user_options options;
    KSV3_user_option on(30150, options), off(30010, options);
    EXPECT_TRUE(on);
    EXPECT_FALSE(off);
    EXPECT_EQ(on.set(2), KSV3_SET_OPT_INVALID_VALUE);
    EXPECT_EQ(on.set(1), KSV3_SET_OPT_OK_NO_CHANGE);
    EXPECT_EQ(on.set(0), KSV3_SET_OPT_OK_CHANGE);
    EXPECT_EQ(on.opval(), 0);
    off = true;
    EXPECT_EQ(off.opval(), 1);
}

} // namespace
