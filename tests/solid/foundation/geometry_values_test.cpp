#include "solid/foundation/bs3_arrays.h"
#include "solid/foundation/null_help.h"
#include "solid/foundation/pos_3d.h"
#include "solid/foundation/root.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

TEST(Vec3d, DefaultIsQuietNaN)
{
    const KSV3_vec_3d v;
    for (double c : {v.x, v.y, v.z}) {
        EXPECT_NE(c, c);
        std::uint64_t bits = 0;
        std::memcpy(&bits, &c, sizeof bits);
        EXPECT_EQ(bits, 0x7ff8000000000000u);
    }
    const int three = 3;
    const KSV3_vec_3d w(three);
    EXPECT_EQ(w.x, 3.0);
    EXPECT_EQ(w.z, 3.0);
    KSV3_vec_3d u(1, 2, 3);
    u = u;
    EXPECT_EQ(u.y, 2.0);
    u = w;
    EXPECT_EQ(u.x, 3.0);
}

TEST(Pos3d, IsAPointValue)
{
    const KSV3_pos_3d p(1, 2, 3);
    const KSV3_geo_3d& g = p;
    EXPECT_EQ(static_cast<int>(g.type()), 0);
    EXPECT_EQ(g.vec(), &p);
    EXPECT_EQ(g.centre_geo(), &g);
    EXPECT_EQ(g.rigid_geo(), &g);
    EXPECT_EQ(g.ray(), nullptr);
    EXPECT_EQ(g.cir(), nullptr);
    EXPECT_EQ(g.pla(), nullptr);
    EXPECT_EQ(g.sur(), nullptr);
    EXPECT_EQ(g.pts(), nullptr);
    EXPECT_EQ(g.dir(), nullptr);
    EXPECT_EQ(g.dir2(), nullptr);
    EXPECT_EQ(g.if1(), nullptr);
    EXPECT_EQ(g.geometry(), nullptr);
    EXPECT_TRUE(std::isnan(KSV3_pos_3d().x));
    KSV3_pos_3d q;
    q = p;
    EXPECT_EQ(q.z, 3.0);
    const KSV3_pos_3d r(KSV3_vec_3d(4, 5, 6));
    EXPECT_EQ(r.y, 5.0);
}

TEST(Geo3d, BaseAnswersOfAValueWithoutKind)
{
    const KSV3_pos_3d p(0, 0, 0);
    const KSV3_geo_3d& g = p;
    double low = 7.0, high = 8.0;
    EXPECT_EQ(g.parametric_limits(&low, &high), KSV3_PARAMETRIC_PERIODIC);
    EXPECT_EQ(low, 7.0);
    EXPECT_EQ(high, 8.0);
    EXPECT_EQ(g.parametric_accuracy(), 2.220446049250313e-15);
    int index = -1;
    EXPECT_EQ(g.parametric_step_factor(0.5, 0.1, static_cast<KSV3_discontinuity_side>(0), &index), 2.0);
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(g.curve_tangent(nullptr, nullptr, nullptr));
}

class test_root : public KSV3_root {
public:
    test_root(std::int32_t number, std::int32_t nbits) : KSV3_root(number, nbits) {}
    test_root(std::int32_t number, std::int32_t dummy, std::int32_t fixed, std::int32_t nbits)
        : KSV3_root(number, dummy, fixed, nbits)
    {
    }
};

TEST(Root, FieldsAndErrors)
{
    const test_root r(3, 5);
    EXPECT_EQ(r.number(), 3);
    EXPECT_EQ(r.n_bits_second_root(), 5);
    EXPECT_EQ(r.error(), 0);
    EXPECT_EQ(test_root(-2, 5).error(), -2);
    const test_root full(6, 1, 2, 4);
    EXPECT_EQ(full.ndummybits(), 1);
    EXPECT_EQ(full.nfixedbits(), 2);
    EXPECT_EQ(full.nbits(), 4);
    KSV3_root copy;
    copy = full;
    copy.set_root(1);
    copy.set_nbits(2);
    EXPECT_EQ(copy.number(), 1);
    EXPECT_EQ(copy.n_bits_second_root(), 2);
    EXPECT_EQ(KSV3_root().number(), 0);
    KSV3_ddroot d;
    EXPECT_EQ(d.ddroot(), 0);
    d.set_ddroot(5);
    EXPECT_EQ(d.ddroot(), 5);
}

TEST(Bs3Arrays, ViewsAndSubViews)
{
    double values[10];
    for (int i = 0; i < 10; ++i)
        values[i] = i * 1.5;
    const KSV3_bs3_Arrdouble view(values, 10);
    const KSV3_bs3_Arrdouble part = view.sub(2, 4);
    EXPECT_EQ(part.Size(), 3);
    EXPECT_EQ(part.Ptr(), values + 2);
    EXPECT_EQ(part[0], 3.0);
    EXPECT_EQ(part.last(), 6.0);
    EXPECT_TRUE(part.in_range(2));
    EXPECT_FALSE(part.in_range(3));
    EXPECT_FALSE(part.in_range(-1));
    EXPECT_TRUE(part.has_size(3));
    view.sub(7, 9).set(part);
    EXPECT_EQ(values[7], 3.0);
    EXPECT_EQ(values[9], 6.0);
    EXPECT_EQ(values[6], 9.0);
    const KSV3_bs3_Arrint empty;
    EXPECT_EQ(empty.first(), nullptr);
    EXPECT_EQ(empty.Size(), 0);
    KSV3_bs3_evec e(1, 2, 3);
    e.set(4, 5, 6);
    EXPECT_EQ(e.y, 5.0);
}

} // namespace

namespace {

// A surface whose normal at (u, v) is (u, v, 0), and a curve whose tangent
// is a fixed vector: enough to drive the base's normal and tangent rules.
class test_surface : public KSV3_pos_3d {
public:
    bool surface_normal_uv_vector(KSV3_g3_globals*, double u, double v, KSV3_vec_3d* out) const override
    {
        *out = KSV3_vec_3d(u, v, 0.0);
        return true;
    }
    bool curve_tangent(KSV3_g3_globals*, KSV3_vec_3d* out, KSV3_help_point*) const override
    {
        *out = tangent;
        return has_tangent;
    }
    KSV3_vec_3d tangent{0, 0, 0};
    bool has_tangent = true;
};

class uv_kind : public KSV3_null_help {
public:
    uv_kind(double u, double v) : KSV3_null_help(nullptr), u(u), v(v) {}
    void uv_parameters(double* out_u, double* out_v) const override
    {
        *out_u = u;
        *out_v = v;
    }
    type identify() const override { return UV_HELP; }
    double u, v;
};

TEST(Geo3d, SurfaceNormalsFromTheUvNormal)
{
    const test_surface surface;
    KSV3_dir_3d d;
    EXPECT_TRUE(surface.surface_normal_uv(nullptr, 3, 4, &d));
    EXPECT_DOUBLE_EQ(d.x(), 0.6);
    EXPECT_DOUBLE_EQ(d.y(), 0.8);
    EXPECT_FALSE(surface.surface_normal_uv(nullptr, 0, 0, &d));
    EXPECT_EQ(d.z(), 1.0);
    EXPECT_FALSE(surface.surface_normal_uv(nullptr, 1e-16, 0, &d));

    uv_kind help(0, -2);
    KSV3_vec_3d n;
    EXPECT_TRUE(surface.surface_normal_vector(nullptr, &help, &n));
    EXPECT_EQ(n.y, -2.0);
    EXPECT_TRUE(surface.surface_normal(nullptr, &help, &d));
    EXPECT_EQ(d.y(), -1.0);

    // A value without a surface normal has no normal direction.
    const KSV3_pos_3d point(0, 0, 0);
    EXPECT_FALSE(point.surface_normal_uv(nullptr, 1, 1, &d));
    EXPECT_FALSE(point.surface_normal(nullptr, &help, &d));
}

TEST(Geo3d, TangentDirectionKeepsTheParallelClass)
{
    test_surface curve;
    curve.tangent = KSV3_vec_3d(0, 0, -7);
    KSV3_dir_3d d(x_dir(), 5, 5);
    EXPECT_TRUE(curve.curve_tangent_dir(nullptr, &d, nullptr));
    EXPECT_EQ(d.z(), -1.0);
    EXPECT_EQ(d.par_class(), 5);
    EXPECT_EQ(d.dir_class(), -1);
    curve.has_tangent = false;
    KSV3_dir_3d untouched(y_dir(), 2, 2);
    EXPECT_FALSE(curve.curve_tangent_dir(nullptr, &untouched, nullptr));
    EXPECT_EQ(untouched.y(), 1.0);
    EXPECT_EQ(untouched.dir_class(), 2);
    EXPECT_EQ(curve.sweep_orthogonal_direction(nullptr).z(), 1.0);
}

} // namespace

#include "solid/foundation/resolutions.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/geometry_box.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "tests/solid/geometry/geometry_test_globals.h"

namespace {

struct value_slots : ::testing::Test {
    test_support::geometry_globals globals;
    KSV3_g3_globals* g = &globals;
    KSV3_dir_3d z{small_normal(KSV3_vec_3d(0, 0, 1))};
};

TEST_F(value_slots, PointInAPlaneWithinTheLinearResolution)
{
    const KSV3_pla_3d plane(KSV3_vec_3d(0, 0, 2), z);
    struct point_case {
        double height;
        bool in_plane;
    } const cases[] = {{2.0, true}, {2.0 + 5e-9, true}, {2.0 - 5e-9, true}, {2.0 + 2e-8, false}, {0.0, false}};
    for (const point_case& c : cases) {
        const KSV3_pos_3d point(7, -3, c.height);
        const KSV3_geo_3d& value = point;
        EXPECT_EQ(value.coincident(g, plane, KSV3_current_accuracy(), nullptr), c.in_plane) << c.height;
    }
}

TEST_F(value_slots, ExtremaDispatchOnThePairOfKinds)
{
    // Coplanar unit circles with centres 5 apart: the nearest pair is 3
    // apart and the farthest 7.
    const KSV3_cir_3d one(g, KSV3_vec_3d(0, 0, 0), z, 1.0);
    const KSV3_cir_3d two(g, KSV3_vec_3d(5, 0, 0), z, 1.0);
    const KSV3_geo_3d& a = one;
    const KSV3_geo_3d& b = two;
    KSV3_vec_3d first[8], last[8];
    int p[8] = {}, q[8] = {};
    const int n = a.extrema(g, first, last, p, q, b);
    ASSERT_GT(n, 0);
    double nearest = 1e300, farthest = 0.0;
    for (int i = 0; i < n; ++i) {
        nearest = std::min(nearest, length(first[i] - last[i]));
        farthest = std::max(farthest, length(first[i] - last[i]));
    }
    EXPECT_NEAR(nearest, 3.0, 1e-12);
    EXPECT_NEAR(farthest, 7.0, 1e-12);

    // A point and a circle have no closed form: nothing is written.
    const KSV3_pos_3d point(1, 2, 3);
    KSV3_vec_3d untouched[8];
    EXPECT_EQ(static_cast<const KSV3_geo_3d&>(point).extrema(g, untouched, untouched, p, q, b), 0);
    EXPECT_TRUE(std::isnan(untouched[0].x));
    EXPECT_EQ(b.extrema(g, untouched, untouched, p, q, point), 0);
}

TEST_F(value_slots, BoxesGrowOverTheKindsThatAddPoints)
{
    const KSV3_resolutions resolutions;
    KSV3_geometry_box box(&resolutions, false);
    const KSV3_cir_3d circle(g, KSV3_vec_3d(1, 1, 1), z, 2.5);
    static_cast<const KSV3_geo_3d&>(circle).add_to_box(&box);
    EXPECT_TRUE(box.valid());
    EXPECT_DOUBLE_EQ(box.max_side(), 5.0);

    KSV3_geometry_box empty(&resolutions, false);
    static_cast<const KSV3_geo_3d&>(KSV3_pos_3d(1, 2, 3)).add_to_box(&empty);
    EXPECT_FALSE(empty.valid());
}

} // namespace
