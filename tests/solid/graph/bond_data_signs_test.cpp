// The signs a bond reads from its dimension's surface and circle roots, and
// the value measured from the far value's surface.

#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/geometry_test_globals.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/graph/bond_data.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/int_dim_tv.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const KSV3_dir_3d z_axis = z_dir();
const KSV3_dir_3d x_axis = x_dir();

// A circle root holding the sign triple (s1, s2, s3).
KSV3_croot root_of(int s1, int s2, int s3)
{
    const auto code = [](int s) { return s == 0 ? 0 : (s > 0 ? 1 : 2); };
    KSV3_croot root;
    root.set_croot(10 + code(s1) + 3 * code(s2) + 9 * (s3 > 0 ? 1 : 0));
    return root;
}

TEST(bond_data_signs, HalfSpacesOfThisAndTheFarEndFollowTheEndOrder)
{
    KSV3_dimension_data data(std::make_unique<KSV3_int_dim_tv>(nullptr, DISTANCE, 1.0));
    KSV3_bond_data bond(nullptr, nullptr, DISTANCE);
    bond.load_dim_data(&data);
    struct row {
        bool set; // else every value unknown
        KSV3_half_space active;
        KSV3_half_space other;
        bool ord;
        int sign;
        int sign_f;
    } rows[] = {
        {true, KSV3_HALF_SPACE_POSITIVE, KSV3_HALF_SPACE_NEGATIVE, true, 1, -1},
        {true, KSV3_HALF_SPACE_POSITIVE, KSV3_HALF_SPACE_NEGATIVE, false, -1, 1},
        {true, KSV3_HALF_SPACE_NEGATIVE, KSV3_HALF_SPACE_POSITIVE, true, -1, 1},
        {true, KSV3_HALF_SPACE_POSITIVE, KSV3_HALF_SPACE_POSITIVE, false, 1, 1},
        {false, KSV3_HALF_SPACE_POSITIVE, KSV3_HALF_SPACE_POSITIVE, true, -1, -1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.active << r.other << r.ord << r.set);
        data.surf_root().init_to_quiet();
        if (r.set) {
            ASSERT_TRUE(data.surf_root().set_active_hs(r.active));
            ASSERT_TRUE(data.surf_root().set_other_hs(r.other));
        }
        bond.load_ord(r.ord);
        EXPECT_EQ(bond.half_space_sign(), r.sign);
        EXPECT_EQ(bond.half_space_f_sign(), r.sign_f);
    }
}

TEST(bond_data_signs, CircleRootSignsOfThisAndTheFarEnd)
{
    KSV3_bond_data bond;
    EXPECT_EQ(bond.circle_root_sign(), 0); // the default root leaves both open
    EXPECT_EQ(bond.circle_root_sign_f(), 0);
    bond.load_circle_root(root_of(1, -1, -1));
    EXPECT_EQ(bond.circle_root_sign(), 1);
    EXPECT_EQ(bond.circle_root_sign_f(), -1);
    bond.load_ord(false);
    EXPECT_EQ(bond.circle_root_sign(), -1);
    EXPECT_EQ(bond.circle_root_sign_f(), 1);
    bond.load_circle_root(root_of(0, 1, 1));
    EXPECT_EQ(bond.circle_root_sign(), 1);
    EXPECT_EQ(bond.circle_root_sign_f(), 0);
}

TEST(bond_data_signs, EffectiveValueOfTheFarEndIsMeasuredFromItsRadius)
{
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    const KSV3_pos_3d point(0.0, 0.0, 9.0);
    const KSV3_cir_3d circle(g, KSV3_vec_3d(0), z_axis, 2.0);
    const KSV3_cyl_3d cylinder(KSV3_ray_3d(KSV3_vec_3d(0), z_axis), 1.5);
    const KSV3_sph_3d sphere(KSV3_vec_3d(1, 1, 1), 3.0);
    const KSV3_ell_3d ellipse(g, KSV3_ray_3d(KSV3_vec_3d(0), z_axis), x_axis, 4.0, 1.0);
    const KSV3_tor_3d torus(KSV3_cir_3d(g, KSV3_vec_3d(0), z_axis, 5.0), 0.5);
    const KSV3_pla_3d plane(KSV3_vec_3d(0), z_axis);
    const double v = 10.0;
    struct row {
        const char* what;
        const KSV3_geo_3d* far;
        double radius; // 0: the value stays the application value
    } rows[] = {
        {"circle", &circle, 2.0}, {"cylinder", &cylinder, 1.5}, {"sphere", &sphere, 3.0}, {"ellipse", &ellipse, 4.0},
        {"torus", &torus, 5.0},   {"plane", &plane, 0.0},       {"point", &point, 0.0},
    };
    // (s1, s2, s3) = (+1, -1, -1) and (-1, +1, +1).
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_bond_data bond(point, *r.far, DISTANCE, v);
        bond.load_circle_root(root_of(1, -1, -1));
        const double first = r.radius == 0.0 ? v : -(v - r.radius);  // (s2 R + v) s3
        const double second = r.radius == 0.0 ? v : -(v - r.radius); // (v - s1 R) s3
        EXPECT_DOUBLE_EQ(bond.effective_value_f(), first);
        bond.load_ord(false);
        EXPECT_DOUBLE_EQ(bond.effective_value_f(), second);
        bond.load_circle_root(root_of(-1, 1, 1));
        EXPECT_DOUBLE_EQ(bond.effective_value_f(), r.radius == 0.0 ? v : v + r.radius);
        bond.load_ord(true);
        EXPECT_DOUBLE_EQ(bond.effective_value_f(), r.radius == 0.0 ? v : v + r.radius);
        // An open root adds nothing but may still turn the sign.
        bond.load_circle_root(KSV3_croot());
        EXPECT_DOUBLE_EQ(bond.effective_value_f(), v);
        bond.load_circle_root(root_of(1, 1, -1));
        EXPECT_DOUBLE_EQ(bond.effective_value_f(), r.radius == 0.0 ? v : -(v + r.radius));
        bond.load_ord(false);
        EXPECT_DOUBLE_EQ(bond.effective_value_f(), r.radius == 0.0 ? v : -(v - r.radius));
    }
    // A bond without a far value keeps its application value.
    KSV3_bond_data bare(nullptr, nullptr, DISTANCE, false, v);
    bare.load_circle_root(root_of(1, 1, -1));
    EXPECT_DOUBLE_EQ(bare.effective_value_f(), v);
}

} // namespace
