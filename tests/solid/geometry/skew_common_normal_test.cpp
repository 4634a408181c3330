#include "solid/geometry/dir_3d.h"
#include "solid/geometry/skew_common_normal.h"
#include "tests/solid/geometry/geometry_test_globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

constexpr double tight = 1e-15;

struct triple {
    double x, y, z;
};

// The two skew directions as published, normalised here.
triple unit(triple t)
{
    const double l = std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z);
    return {t.x / l, t.y / l, t.z / l};
}
const triple s1 = unit({1.1198765432198765, 0.22298765432198767, 0.33339876543219876});
const triple s2 = unit({0.11987654321987655, -1.2229876543219877, -0.33339876543219876});

triple cross(triple a, triple b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double length(triple t)
{
    return std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z);
}

KSV3_dir_3d dir(triple t)
{
    return small_normal(KSV3_vec_3d(t.x, t.y, t.z));
}

void expect_components(const KSV3_dir_3d& d, triple t)
{
    EXPECT_NEAR(d.x(), t.x, tight);
    EXPECT_NEAR(d.y(), t.y, tight);
    EXPECT_NEAR(d.z(), t.z, tight);
}

TEST(SkewCommonNormal, FirstSkewDirectionUnlessParallelToIt)
{
    test_support::geometry_globals g;
    struct skew_case {
        triple d;
        triple skew; // the skew direction expected to be used
    };
    const triple minus_s1 = {-s1.x, -s1.y, -s1.z};
    const skew_case cases[] = {
        {{1, 0, 0}, s1}, {{0, 0, 1}, s1}, {unit({0.3, -2, 0.7}), s1}, {s1, s2}, {minus_s1, s2},
    };
    for (const skew_case& c : cases) {
        const triple normal = cross(c.d, c.skew);
        const triple expected = unit(normal);
        KSV3_dir_3d used(z_dir(), 5, 9); // parallel class 5 survives the copy
        double m = -1.0;
        const KSV3_dir_3d n = skew_common_normal(&g, dir(c.d), &used, &m);
        expect_components(n, expected);
        EXPECT_EQ(n.dir_class(), -1);
        expect_components(used, c.skew);
        EXPECT_EQ(used.par_class(), 5);
        EXPECT_NEAR(m, length(normal), tight);
        // The cross form gives the same normal and v × s, not normalised.
        const triple v = {2.0, -1.0, 4.0};
        KSV3_vec_3d w;
        const KSV3_dir_3d n2 = skew_common_normal_cross(&g, dir(c.d), KSV3_vec_3d(v.x, v.y, v.z), &w);
        expect_components(n2, expected);
        const triple vs = cross(v, c.skew);
        EXPECT_NEAR(w.x, vs.x, 1e-14);
        EXPECT_NEAR(w.y, vs.y, 1e-14);
        EXPECT_NEAR(w.z, vs.z, 1e-14);
    }
    // d along s1: m is |s1 × s2|.
    double m = 0.0;
    skew_common_normal(&g, dir(s1), nullptr, &m);
    EXPECT_NEAR(m, length(cross(s1, s2)), tight);
}

TEST(SkewCommonNormal, RepeatableToTheBit)
{
    test_support::geometry_globals g;
    const KSV3_dir_3d d = dir(unit({0.1, 0.2, -0.9}));
    const KSV3_dir_3d a = skew_common_normal(&g, d);
    const KSV3_dir_3d b = skew_common_normal_cross(&g, d, KSV3_vec_3d(1, 1, 1));
    const double first[3] = {a.x(), a.y(), a.z()};
    const double second[3] = {b.x(), b.y(), b.z()};
    EXPECT_EQ(std::memcmp(first, second, sizeof first), 0);
}

} // namespace
