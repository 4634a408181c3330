// Sweep and spin surfaces generated from a spline curve through the
// dimension system, checked against the closed forms of a cubic Bezier
// generator swept along or turned about an axis.
#include "cubic_bezier.h"
#include "host/solid_host.h"
#include "solid/api/generated_surface_data.h"
#include "solid/geometry/discontinuity_side.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double tolerance = 1e-9;

KSV3_generated_surface_data sweep_record(KSV3_bs_data* curve, double dz)
{
    KSV3_generated_surface_data s{};
    s.data_mask = KSV3_GS_TYPE | KSV3_GS_GENERATOR_BS | KSV3_GS_DIRECTION;
    s.type = KSV3_SWEEP_SPLINE_SURFACE;
    s.generator_bs = curve;
    s.direction[2] = dz;
    return s;
}

struct generated_surfaces : ::testing::Test {
    host::solid_host model;
    host::solid_system system{model};
    KSV3_dimension_system* sys() const { return system.get(); }
    // In the plane y = 0.
    cubic_bezier curve{{1, 0, 0, 2, 0, 1, 1, 0, 2, 2, 0, 3}};
};

} // namespace

// P = G(u) + v d, Pu = G', Pv = d, Puu = G'', Puv = Pvv = 0; n = 5 stops at the second derivatives.
TEST_F(generated_surfaces, SweepFollowsItsGeneratorAlongTheDirection)
{
    KSV3_bs_data c = curve.record(false);
    KSV3_generated_surface_data s = sweep_record(&c, 2.0);
    unsigned status = 99;
    g_node* node = KSV3_add_generated_surface_g(sys(), nullptr, &s, &status);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(status, 0u);
    std::vector<double> out(20, -123.0);
    const double u = 0.3;
    const double v = 3.0;
    ASSERT_EQ(KSV3_generated_surface_evaluator(sys(), node, u, v, 5, KSV3_DS_UPPER, out.data()), 0u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(out[k], curve.at(u, k) + (k == 2 ? v : 0.0), tolerance);
        EXPECT_NEAR(out[3 + k], curve.first(u, k), tolerance);
        EXPECT_NEAR(out[6 + k], k == 2 ? 1.0 : 0.0, tolerance);
        EXPECT_NEAR(out[9 + k], curve.second(u, k), tolerance);
        EXPECT_NEAR(out[12 + k], 0.0, tolerance);
        EXPECT_NEAR(out[15 + k], 0.0, tolerance);
    }
    EXPECT_EQ(out[18], -123.0) << "nothing beyond the second derivatives";

    double low = -1;
    double high = -1;
    EXPECT_EQ(KSV3_generated_surface_parameter_limits(sys(), node, &low, &high), 0u);
    EXPECT_DOUBLE_EQ(low, 0.0);
    EXPECT_DOUBLE_EQ(high, 1.0);

    // The surface owns its generator: no node to hand out, and no error for asking.
    KSV3_generated_surface_data e{};
    e.data_mask = KSV3_GS_TYPE | KSV3_GS_DIRECTION | KSV3_GS_GENERATOR_GNODE;
    auto* sentinel = reinterpret_cast<KSV3_g_node*>(&e);
    e.generator_gnode = sentinel;
    EXPECT_EQ(KSV3_enquire_generated_surface(sys(), node, &e), 0u);
    EXPECT_EQ(e.type, KSV3_SWEEP_SPLINE_SURFACE);
    EXPECT_NEAR(e.direction[2], 1.0, tolerance);
    EXPECT_EQ(e.generator_gnode, sentinel);

    // A new direction moves the surface; the generator cannot be exchanged.
    KSV3_generated_surface_data u1{};
    u1.data_mask = KSV3_GS_DIRECTION;
    u1.direction[0] = 4.0;
    EXPECT_EQ(KSV3_update_generated_surface(sys(), node, &u1), 0u);
    ASSERT_EQ(KSV3_generated_surface_evaluator(sys(), node, u, v, 0, KSV3_DS_UPPER, out.data()), 0u);
    EXPECT_NEAR(out[0], curve.at(u, 0) + v, tolerance);
    EXPECT_NEAR(out[2], curve.at(u, 2), tolerance);
    KSV3_generated_surface_data u2{};
    u2.data_mask = KSV3_GS_GENERATOR_GNODE;
    EXPECT_EQ(KSV3_update_generated_surface(sys(), node, &u2), static_cast<unsigned>(KSV3_GS_STATUS_INVALID_GENERATOR));
    EXPECT_EQ(u2.bad_data_mask, static_cast<std::uint32_t>(KSV3_GS_GENERATOR_GNODE));
}

// P(u, 0) is the generator itself; at v = pi/2 the point keeps its height
// and its distance from the axis.
TEST_F(generated_surfaces, SpinTurnsItsGeneratorAboutTheAxis)
{
    KSV3_bs_data c = curve.record(true);
    KSV3_generated_surface_data s{};
    s.data_mask = KSV3_GS_TYPE | KSV3_GS_GENERATOR_BS | KSV3_GS_DIRECTION | KSV3_GS_BASEPOINT;
    s.type = KSV3_SPIN_SPLINE_SURFACE;
    s.generator_bs = &c;
    s.direction[2] = 1.0;
    unsigned status = 99;
    g_node* node = KSV3_add_generated_surface_g(sys(), nullptr, &s, &status);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(status, 0u);
    const double u = 0.6;
    double out[18];
    ASSERT_EQ(KSV3_generated_surface_evaluator(sys(), node, u, 0.0, 0, KSV3_DS_UPPER, out), 0u);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(out[k], curve.at(u, k), tolerance);
    ASSERT_EQ(KSV3_generated_surface_evaluator(sys(), node, u, std::numbers::pi / 2, 1, KSV3_DS_UPPER, out), 0u);
    EXPECT_NEAR(std::hypot(out[0], out[1]), curve.at(u, 0), tolerance);
    EXPECT_NEAR(out[0], 0.0, tolerance);
    EXPECT_NEAR(out[2], curve.at(u, 2), tolerance);
    EXPECT_NEAR(std::hypot(out[6], out[7]), curve.at(u, 0), tolerance) << "|Pv| is the radius";

    // An axis point off the generator's plane is refused.
    KSV3_generated_surface_data u1{};
    u1.data_mask = KSV3_GS_BASEPOINT;
    u1.basepoint[1] = 1.0;
    EXPECT_EQ(KSV3_update_generated_surface(sys(), node, &u1),
              static_cast<unsigned>(KSV3_GS_STATUS_SPIN_AXIS_NOT_IN_GENERATOR_PLANE));
    EXPECT_EQ(u1.bad_data_mask, static_cast<std::uint32_t>(KSV3_GS_BASEPOINT));
}

TEST_F(generated_surfaces, RefusedRecordsMakeNoSurface)
{
    struct row {
        const char* what;
        void (*spoil)(KSV3_generated_surface_data&);
        unsigned status;
        std::uint32_t bad;
    };
    const row rows[] = {
        {"a null generator node beside the record",
         [](KSV3_generated_surface_data& s) { s.data_mask |= KSV3_GS_GENERATOR_GNODE; s.generator_gnode = nullptr; },
         KSV3_GS_STATUS_INVALID_GENERATOR, KSV3_GS_GENERATOR_GNODE},
        {"a direction of length 0", [](KSV3_generated_surface_data& s) { s.direction[2] = 0.0; },
         KSV3_GS_STATUS_SWEEP_DIRECTION_INCORRECT, KSV3_GS_DIRECTION},
        {"no type", [](KSV3_generated_surface_data& s) { s.data_mask &= ~KSV3_GS_TYPE; },
         KSV3_GS_STATUS_UNDEFINED_ERROR, KSV3_GS_TYPE},
        {"a spin whose axis point is off the generator's plane",
         [](KSV3_generated_surface_data& s) {
             s.type = KSV3_SPIN_SPLINE_SURFACE;
             s.data_mask |= KSV3_GS_BASEPOINT;
             s.basepoint[1] = 1.0;
         },
         KSV3_GS_STATUS_SPIN_AXIS_NOT_IN_GENERATOR_PLANE, KSV3_GS_BASEPOINT},
    };
    for (const row& r : rows) {
        KSV3_bs_data c = curve.record(true);
        KSV3_generated_surface_data s = sweep_record(&c, 1.0);
        r.spoil(s);
        unsigned status = 0;
        EXPECT_EQ(KSV3_add_generated_surface_g(sys(), nullptr, &s, &status), nullptr) << r.what;
        EXPECT_EQ(status, r.status) << r.what;
        EXPECT_EQ(s.bad_data_mask, r.bad) << r.what;
    }
    // Both generators given.
    KSV3_bs_data c = curve.record(false);
    KSV3_generated_surface_data both = sweep_record(&c, 1.0);
    both.data_mask |= KSV3_GS_GENERATOR_GNODE;
    both.generator_gnode = reinterpret_cast<KSV3_g_node*>(system.add(model.add_point({0, 0, 0})));
    unsigned status = 0;
    EXPECT_EQ(KSV3_add_generated_surface_g(sys(), nullptr, &both, &status), nullptr);
    EXPECT_EQ(status, static_cast<unsigned>(KSV3_GS_STATUS_INVALID_GENERATOR));
    EXPECT_EQ(both.bad_data_mask, static_cast<std::uint32_t>(KSV3_GS_GENERATOR_GNODE | KSV3_GS_GENERATOR_BS));
    EXPECT_EQ(KSV3_add_generated_surface_g(sys(), nullptr, nullptr, &status), nullptr);
    EXPECT_EQ(status, static_cast<unsigned>(KSV3_GS_STATUS_UNDEFINED_ERROR));
}

// A curve that generates a surface stays rigid; once it is erased the surface has no generator.
TEST_F(generated_surfaces, GeneratorGivenAsANode)
{
    KSV3_bs_data c = curve.record(false);
    g_node* spline = KSV3_add_spline_g(sys(), nullptr, &c, nullptr);
    ASSERT_NE(spline, nullptr);
    KSV3_generated_surface_data s{};
    s.data_mask = KSV3_GS_TYPE | KSV3_GS_GENERATOR_GNODE | KSV3_GS_DIRECTION;
    s.type = KSV3_SWEEP_SPLINE_SURFACE;
    s.generator_gnode = reinterpret_cast<KSV3_g_node*>(spline);
    s.direction[1] = 1.0;
    g_node* node = KSV3_add_generated_surface_g(sys(), nullptr, &s, nullptr);
    ASSERT_NE(node, nullptr);

    KSV3_generated_surface_data e{};
    e.data_mask = KSV3_GS_GENERATOR_GNODE | KSV3_GS_GENERATOR_BS;
    EXPECT_EQ(KSV3_enquire_generated_surface(sys(), node, &e), static_cast<unsigned>(KSV3_GS_STATUS_INVALID_GENERATOR))
        << "a generator of the host's cannot be read through the surface";
    EXPECT_EQ(e.generator_gnode, reinterpret_cast<KSV3_g_node*>(spline));

    KSV3_bs_data flexible{};
    flexible.data_mask = KSV3_BS_RIGIDITY;
    flexible.rigidity = KSV3_BS_RIGIDITY_FLEXIBLE;
    EXPECT_EQ(KSV3_update_spline(sys(), spline, &flexible), KSV3_BS_STATUS_BAD_DATA);
    EXPECT_EQ(flexible.bad_data_mask, static_cast<std::uint32_t>(KSV3_BS_RIGIDITY));

    KSV3_erase_g(sys(), spline);
    double out[3];
    EXPECT_EQ(KSV3_generated_surface_evaluator(sys(), node, 0.5, 0.0, 0, KSV3_DS_UPPER, out),
              static_cast<unsigned>(KSV3_GS_STATUS_INVALID_GENERATOR));
    EXPECT_EQ(KSV3_generated_surface_evaluator(sys(), nullptr, 0.5, 0.0, 0, KSV3_DS_UPPER, out),
              static_cast<unsigned>(KSV3_GS_STATUS_UNDEFINED_ERROR));
}
