#include "solid/foundation/wild_box.h"

#include "solid/foundation/resolutions.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/geometry_box.h"

#include <gtest/gtest.h>

namespace {

// A box with one corner at the origin and the other at (side, side / 2, 0).
KSV3_geometry_box box_of_side(const KSV3_resolutions& resolutions, double side)
{
    KSV3_geometry_box box(&resolutions, false);
    box.add(KSV3_vec_3d(0.0, 0.0, 0.0));
    box.add(KSV3_vec_3d(side, side / 2.0, 0.0));
    return box;
}

TEST(WildBox, StartsAtTheDefaultModelSize)
{
    EXPECT_EQ(KSV3_wild_box().size(), 1e-8 / 1e-11);
}

TEST(WildBox, SetTakesTheBoxOnlyBeyondTwiceTheModelSize)
{
    const KSV3_resolutions resolutions(1e-6, 100.0); // model size 100 (as resabs / resnor)
    const double model = resolutions.resabs / resolutions.resnor;
    struct Case {
        const char* name;
        double side; // < 0: an empty box
        double expected;
    };
    const Case cases[] = {
        {"empty box", -1.0, model},
        {"small box", 50.0, model},
        {"exactly twice the model size", 2.0 * model, model},
        {"larger box", 500.0, 500.0},
    };
    for (const auto& c : cases) {
        KSV3_wild_box wild;
        const KSV3_geometry_box box =
            c.side < 0 ? KSV3_geometry_box(&resolutions, false) : box_of_side(resolutions, c.side);
        wild.set(resolutions, box);
        EXPECT_EQ(wild.size(), c.expected) << c.name;
    }
}

TEST(WildBox, ExpandNeverLowersTheSize)
{
    const KSV3_resolutions resolutions(1e-6, 100.0);
    KSV3_wild_box wild;
    wild.set(resolutions, box_of_side(resolutions, 800.0));
    EXPECT_EQ(wild.size(), 800.0);
    EXPECT_TRUE(wild.expand(resolutions, box_of_side(resolutions, 300.0)));
    EXPECT_EQ(wild.size(), 800.0);
    EXPECT_FALSE(wild.expand(resolutions, KSV3_geometry_box(&resolutions, false)));
    EXPECT_EQ(wild.size(), 800.0);
    EXPECT_TRUE(wild.expand(resolutions, box_of_side(resolutions, 1200.0)));
    EXPECT_EQ(wild.size(), 1200.0);

    // Expanding a default-sized box with a coarser model size raises it to that size.
    KSV3_wild_box small;
    const KSV3_resolutions coarse(1e-3, 1e5); // model size 1e5
    EXPECT_FALSE(small.expand(coarse, KSV3_geometry_box(&coarse, false)));
    EXPECT_DOUBLE_EQ(small.size(), 1e5);
}

} // namespace
