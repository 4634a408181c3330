#include "solid/freedom/dof_axis_data.h"
#include "solid/freedom/residual.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A default residual holds nothing, so the first raise of each part stores
// its value however small; a residual returned to the default holds
// nothing again.
TEST(residual_test, default_state_holds_nothing)
{
    KSV3_residual r;
    EXPECT_EQ(r.angular_state(), KSV3_RESIDUAL_NONE);
    EXPECT_EQ(r.linear_state(), KSV3_RESIDUAL_NONE);
    EXPECT_TRUE(std::isnan(r.angular()));
    EXPECT_TRUE(std::isnan(r.linear()));

    r.add_linear(-3.0);
    r.add_angular(1e-12);
    EXPECT_EQ(r.linear_state(), KSV3_RESIDUAL_HELD);
    EXPECT_EQ(r.linear(), -3.0);
    EXPECT_EQ(r.angular(), 1e-12);
    r.add_linear(-4.0); // not a raise
    EXPECT_EQ(r.linear(), -3.0);

    r = KSV3_residual();
    EXPECT_EQ(r.angular_state(), KSV3_RESIDUAL_NONE);
    EXPECT_EQ(r.linear_state(), KSV3_RESIDUAL_NONE);
    r.add_linear(-7.0);
    EXPECT_EQ(r.linear(), -7.0);
}

TEST(residual_test, new_axis_data_holds_no_geometry)
{
    for (const bool flag : {false, true}) {
        const KSV3_dof_axis_data data(flag);
        EXPECT_EQ(data.flag, flag);
        EXPECT_TRUE(data.geometries.empty());
        EXPECT_EQ(data.geometries.capacity(), 4u);
    }
}

} // namespace
