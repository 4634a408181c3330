// The value model of dimension data: own value with jiggle offset, and the
// solved copies of a variable dimension per applied-transform state.

#include "solid/graph/dimension_data.h"
#include "solid/graph/int_dim_tv.h"
#include "tests/solid/graph/graph_test_globals.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct dimension_values : ::testing::Test {
    dimension_values() { data.set_globals(&globals); }
    void at(KSV3_at_status status) { globals.g3_partition.set_apply_transforms(status); }

    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_dimension_data data{std::make_unique<KSV3_int_dim_tv>(nullptr, DISTANCE, 2.0)};
};

TEST_F(dimension_values, OwnValueCarriesTheJiggleOffsetUntilInitialised)
{
    EXPECT_FALSE(data.variable());
    data.set_jiggle_value(0.5);
    EXPECT_EQ(data.value(), 2.5);
    EXPECT_EQ(data.non_variable_value(), 2.5);
    data.initialise();
    EXPECT_EQ(data.value(), 2.0);
    // Nothing to reset on a dimension that is not variable.
    data.reset_variable_values(9.0);
    EXPECT_EQ(data.value(), 2.0);
}

TEST_F(dimension_values, EachAppliedTransformStateReadsItsOwnCopy)
{
    data.make_variable();
    data.reset_variable_values(5.0);
    const KSV3_at_status states[] = {KSV3_AT_STATUS_0, KSV3_AT_STATUS_1, KSV3_AT_STATUS_2,
                                     KSV3_AT_STATUS_3, KSV3_AT_STATUS_4, KSV3_AT_STATUS_5};
    for (const KSV3_at_status s : states) {
        at(s);
        EXPECT_EQ(data.var_value(), 5.0) << s;
    }

    // States 2, 3 and 4 have copies of their own; 0, 1 and 5 share the normal copy.
    at(KSV3_AT_STATUS_3);
    data.set_variable_value(7.0);
    EXPECT_EQ(data.var_value(), 7.0);
    EXPECT_EQ(data.value(), 7.0);
    at(KSV3_AT_STATUS_2);
    data.set_variable_value(8.0);
    at(KSV3_AT_STATUS_4);
    EXPECT_EQ(data.var_value(), 5.0);
    at(KSV3_AT_STATUS_1);
    EXPECT_EQ(data.var_value(), 5.0);
    at(KSV3_AT_STATUS_2);
    EXPECT_EQ(data.var_value(), 8.0);
    at(KSV3_AT_STATUS_3);
    EXPECT_EQ(data.var_value(), 7.0);
    // The internal dimension took the last value handed on.
    EXPECT_EQ(data.non_variable_value(), 8.0);

    data.make_not_variable();
    EXPECT_FALSE(data.variable());
    EXPECT_EQ(data.value(), 8.0);
}

TEST_F(dimension_values, RigidToFixedPassTouchesOnlyTheJiggledDimensionCopy)
{
    data.make_variable();
    data.reset_variable_values(5.0);
    globals.g3_partition.set_rigid_to_fixed_jiggling(true);
    at(KSV3_AT_STATUS_4);
    data.reset_variable_values(9.0);
    data.set_jiggle_value(0.25);
    EXPECT_EQ(data.value(), 9.25);
    at(KSV3_AT_STATUS_3);
    EXPECT_EQ(data.var_value(), 5.0);
    EXPECT_EQ(data.value(), 5.0); // the offset belongs to the pass only

    globals.g3_partition.set_rigid_to_fixed_jiggling(false);
    at(KSV3_AT_STATUS_4);
    EXPECT_EQ(data.value(), 9.0);
    data.reset_variable_values(1.0);
    at(KSV3_AT_STATUS_3);
    EXPECT_EQ(data.var_value(), 1.0);
}

TEST_F(dimension_values, FrozenBoundedDimensionsReadTheNormalCopyUnlessSolvingLocally)
{
    data.make_variable();
    data.reset_variable_values(5.0);
    at(KSV3_AT_STATUS_3);
    data.set_variable_value(7.0);
    globals.g3_partition.set_bounded_dimensions_frozen(true);
    EXPECT_EQ(data.value(), 5.0);

    ASSERT_EQ(globals.user_settings()->set_option2(80030, 1), KSV3_SET_OPT_OK_CHANGE);
    EXPECT_EQ(data.value(), 7.0);
}

} // namespace
