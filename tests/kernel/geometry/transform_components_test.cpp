// A rigid transform taken apart into translation, axis, sine and cosine,
// against transforms built from those parts by Rodrigues' formula.

#include "kernel/foundation/resolution.h"
#include "kernel/geometry/transform3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The rotation by angle about the unit axis, then the translation.
QV_transform3 rotation(const QV_vec3& axis, double angle, const QV_vec3& translation)
{
    const double c = std::cos(angle), s = std::sin(angle), k = 1 - c;
    const double x = axis.x, y = axis.y, z = axis.z;
    const double values[16] = {c + x * x * k,
                               x * y * k - z * s,
                               x * z * k + y * s,
                               translation.x,
                               y * x * k + z * s,
                               c + y * y * k,
                               y * z * k - x * s,
                               translation.y,
                               z * x * k - y * s,
                               z * y * k + x * s,
                               c + z * z * k,
                               translation.z,
                               0,
                               0,
                               0,
                               1};
    QV_transform3 t;
    t.set_transform(values);
    return t;
}

TEST(transform_components, recover_the_parts_of_a_rigid_transform)
{
    const double r3 = 1 / std::sqrt(3.0);
    struct components_case {
        const char* what;
        QV_transform3 transform;
        QV_vec3 translation;
        QV_vec3 axis; // up to its sign for a half turn
        double sine;
        double cosine;
    } cases[] = {
        {"identity", QV_transform3(), {0, 0, 0}, {0, 0, 1}, 0, 1},
        {"quarter turn about z", rotation({0, 0, 1}, M_PI / 2, {1, 2, 3}), {1, 2, 3}, {0, 0, 1}, 1, 0},
        {"0.3 about the diagonal",
         rotation({r3, r3, r3}, 0.3, {0, -1, 0}),
         {0, -1, 0},
         {r3, r3, r3},
         std::sin(0.3),
         std::cos(0.3)},
        {"-0.3 about the diagonal",
         rotation({r3, r3, r3}, -0.3, {0, 0, 0}),
         {0, 0, 0},
         {-r3, -r3, -r3},
         std::sin(0.3),
         std::cos(0.3)},
        {"half turn about x", rotation({1, 0, 0}, M_PI, {0, 0, 5}), {0, 0, 5}, {1, 0, 0}, 0, -1},
        {"half turn about the diagonal", rotation({r3, r3, r3}, M_PI, {0, 0, 0}), {0, 0, 0}, {r3, r3, r3}, 0, -1},
    };
    const QV_resolution resolution;
    for (const auto& c : cases) {
        QV_vec3 t, axis;
        double sine = 9, cosine = 9;
        c.transform.components(t, axis, sine, cosine, resolution);
        EXPECT_NEAR((t - c.translation).length(), 0.0, 1e-12) << c.what;
        const double sign = c.sine == 0 && axis % c.axis < 0 ? -1.0 : 1.0;
        EXPECT_NEAR((axis * sign - c.axis).length(), 0.0, 1e-9) << c.what;
        EXPECT_NEAR(sine, c.sine, 1e-12) << c.what;
        EXPECT_NEAR(cosine, c.cosine, 1e-12) << c.what;
    }

    // A mirror in the plane z = 0, taken through the origin, is a half turn
    // about z.
    const double mirror_values[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};
    QV_transform3 mirror;
    mirror.set_transform(mirror_values);
    ASSERT_TRUE(mirror.is_reflection());
    QV_vec3 t, axis;
    double sine = 9, cosine = 9;
    mirror.components(t, axis, sine, cosine, resolution);
    EXPECT_NEAR(std::fabs(axis.z), 1.0, 1e-12);
    EXPECT_EQ(sine, 0.0);
    EXPECT_NEAR(cosine, -1.0, 1e-12);
}

} // namespace
