// The pinned geometry's bias record.

#include "solid/solve/pinned_res_bias_state.h"

#include <gtest/gtest.h>

namespace {

TEST(pinned_res_bias_state, HoldsOnlyBiasZeroAndResetsToTheUserBias)
{
    KSV3_pinned_res_bias_state state;
    EXPECT_EQ(state.bias(0), 0.0);

    state.set_user_bias(0, 2.5);
    EXPECT_EQ(state.bias(0), 2.5);
    state.set_eff_bias(0, 7.0);
    EXPECT_EQ(state.bias(0), 7.0);
    EXPECT_EQ(state.user_bias(0), 2.5);

    // Other indices are not held.
    state.set_user_bias(1, 4.0);
    state.set_eff_bias(1, 4.0);
    EXPECT_EQ(state.bias(1), 0.0);
    EXPECT_EQ(state.user_bias(1), 0.0);
    EXPECT_EQ(state.bias(0), 7.0);

    state.reset();
    EXPECT_EQ(state.bias(0), 2.5);
    EXPECT_EQ(state.bias(1), 0.0);

    state.initialise();
    EXPECT_EQ(state.bias(0), 0.0);
    EXPECT_EQ(state.user_bias(0), 0.0);
}

} // namespace
