#include "solid/geometry/application_frustum.h"

#include "geometry_test_globals.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/transform_3d.h"

#include <gtest/gtest.h>

namespace {

// A quarter turn about z and a shift (1, 2, 3), row by row.
constexpr double turned_rows[16] = {0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1};

double received[16];
bool received_identity_first = false;

void expect_turned(const KSV3_transform_3d& t)
{
    KSV3_vec_3d v(1, 0, 0);
    t.apply(v);
    EXPECT_NEAR(v.x, 1.0, 1e-15);
    EXPECT_NEAR(v.y, 3.0, 1e-15);
    EXPECT_NEAR(v.z, 3.0, 1e-15);
}

struct transforms_frustum : ::testing::Test {
    test_support::geometry_globals globals;
    int application = 0;
    KSV3_application_frustum frustum{&globals, &application, nullptr};
};

// Transforms cross as 4 by 4 matrices row by row; the host's buffer starts
// as the identity and only its first three rows are read back.
TEST_F(transforms_frustum, TransformsCrossAsRows)
{
    KSV3_frustum_functions table{};
    table.transform = [](double t[16], void*) {
        for (int i = 0; i < 16; ++i)
            received[i] = t[i];
    };
    table.transform_of_set = [](void*, double t[16]) {
        received_identity_first = t[0] == 1 && t[5] == 1 && t[10] == 1 && t[15] == 1 && t[3] == 0 && t[1] == 0;
        for (int i = 0; i < 12; ++i)
            t[i] = turned_rows[i];
        t[15] = 7; // not read
        return 0;  // not returned, yet the transform is taken
    };
    frustum.set_functions(&table);

    double rows[4][4];
    for (int i = 0; i < 16; ++i)
        rows[i / 4][i % 4] = turned_rows[i];
    KSV3_transform_3d t;
    t.set_transform(rows);
    frustum.transform(t, nullptr);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(received[i], turned_rows[i]) << i;

    KSV3_transform_3d of_set;
    EXPECT_FALSE(frustum.transform_of_set(nullptr, &of_set));
    EXPECT_TRUE(received_identity_first);
    expect_turned(of_set);
}

TEST_F(transforms_frustum, RelativeTransformComesFromTheExtendedTable)
{
    KSV3_transform_3d t;
    t.set_translation(KSV3_vec_3d(5, 5, 5));
    frustum.relative_transform_transform(&t, nullptr); // unregistered: the identity
    KSV3_vec_3d v(1, 0, 0);
    t.apply(v);
    EXPECT_EQ(v.x, 1.0);
    EXPECT_EQ(v.y, 0.0);

    KSV3_zrk_frustum_functions zrk{};
    zrk.relative_transform_transform = [](double t[16], void*) {
        for (int i = 0; i < 16; ++i)
            t[i] = turned_rows[i];
    };
    frustum.set_zrk_functions(&zrk);
    frustum.relative_transform_transform(&t, nullptr);
    expect_turned(t);
}

} // namespace
