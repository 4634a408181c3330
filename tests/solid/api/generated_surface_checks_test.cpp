#include "solid/api/generated_surface_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

constexpr double resabs = 1e-8;

KSV3_g_node* some_node()
{
    return reinterpret_cast<KSV3_g_node*>(std::uintptr_t{0x40});
}

// A record for a sweep along z of a rigid generator given by value, and
// what the test may change of it.
struct Surface {
    KSV3_bs_data generator{};
    KSV3_generated_surface_data data{};
    KSV3_generator_node_facts facts{true, true, true};

    Surface()
    {
        generator.data_mask = KSV3_BS_RIGIDITY | KSV3_BS_PLANARITY;
        generator.rigidity = KSV3_BS_RIGIDITY_RIGID;
        generator.planarity = KSV3_BS_PLANARITY_PLA;
        data.data_mask = KSV3_GS_TYPE | KSV3_GS_GENERATOR_BS | KSV3_GS_DIRECTION | KSV3_GS_BASEPOINT;
        data.type = KSV3_SWEEP_SPLINE_SURFACE;
        data.generator_bs = &generator;
        data.direction[2] = 1.0;
        data.bad_data_mask = 0xffff; // every call clears it
    }
    void by_node()
    {
        data.data_mask = (data.data_mask & ~KSV3_GS_GENERATOR_BS) | KSV3_GS_GENERATOR_GNODE;
        data.generator_bs = nullptr;
        data.generator_gnode = some_node();
    }
};

void expect_values(const double* out, const std::vector<KSV3_vec_3d>& expected)
{
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(out[3 * i], expected[i].x, 1e-12);
        EXPECT_NEAR(out[3 * i + 1], expected[i].y, 1e-12);
        EXPECT_NEAR(out[3 * i + 2], expected[i].z, 1e-12);
    }
}

} // namespace

TEST(generated_surface_checks, CreationRulesStopAtTheFirstFailure)
{
    struct row {
        const char* what;
        std::function<void(Surface&)> change;
        std::uint32_t status;
        std::uint32_t bad;
    };
    const std::vector<row> rows = {
        {"a sweep by value", [](Surface&) {}, 0, 0},
        {"a spin by node", [](Surface& s) { s.by_node(), s.data.type = KSV3_SPIN_SPLINE_SURFACE; }, 0, 0},
        {"no type", [](Surface& s) { s.data.data_mask &= ~KSV3_GS_TYPE; }, KSV3_GS_STATUS_UNDEFINED_ERROR,
         KSV3_GS_TYPE},
        {"a spin surface that is no spline", [](Surface& s) { s.data.type = KSV3_SPIN_SURFACE; },
         KSV3_GS_STATUS_UNDEFINED_ERROR, KSV3_GS_TYPE},
        {"both generators",
         [](Surface& s) {
             s.data.data_mask |= KSV3_GS_GENERATOR_GNODE;
             s.data.generator_gnode = some_node();
         },
         KSV3_GS_STATUS_INVALID_GENERATOR, KSV3_GS_GENERATOR_BS | KSV3_GS_GENERATOR_GNODE},
        {"no generator", [](Surface& s) { s.data.data_mask &= ~KSV3_GS_GENERATOR_BS; },
         KSV3_GS_STATUS_INVALID_GENERATOR, KSV3_GS_GENERATOR_BS | KSV3_GS_GENERATOR_GNODE},
        {"a null node", [](Surface& s) { s.by_node(), s.data.generator_gnode = nullptr; },
         KSV3_GS_STATUS_INVALID_GENERATOR, KSV3_GS_GENERATOR_GNODE},
        {"a null record", [](Surface& s) { s.data.generator_bs = nullptr; }, KSV3_GS_STATUS_INVALID_GENERATOR,
         KSV3_GS_GENERATOR_BS},
        {"a flexible record", [](Surface& s) { s.generator.rigidity = KSV3_BS_RIGIDITY_FLEXIBLE; },
         KSV3_GS_STATUS_INVALID_GENERATOR, 0},
        {"a record silent on rigidity",
         [](Surface& s) {
             s.generator.data_mask &= ~KSV3_BS_RIGIDITY;
             s.generator.rigidity = KSV3_BS_RIGIDITY_FLEXIBLE;
         },
         0, 0},
        {"a node that is no spline", [](Surface& s) { s.by_node(), s.facts.spline_curve = false; },
         KSV3_GS_STATUS_INVALID_GENERATOR, 0},
        {"a flexible node", [](Surface& s) { s.by_node(), s.facts.rigid = false; }, KSV3_GS_STATUS_INVALID_GENERATOR,
         0},
        {"a sweep of zero length", [](Surface& s) { s.data.direction[2] = 0.0; },
         KSV3_GS_STATUS_SWEEP_DIRECTION_INCORRECT, KSV3_GS_DIRECTION},
        {"a sweep without direction", [](Surface& s) { s.data.data_mask &= ~KSV3_GS_DIRECTION; },
         KSV3_GS_STATUS_SWEEP_DIRECTION_INCORRECT, KSV3_GS_DIRECTION},
        {"a spin axis shorter than resabs",
         [](Surface& s) { s.data.type = KSV3_SPIN_SPLINE_SURFACE, s.data.direction[2] = 0.5 * resabs; },
         KSV3_GS_STATUS_SPIN_DIRECTION_INCORRECT, KSV3_GS_DIRECTION},
        {"a spin without axis point",
         [](Surface& s) { s.data.type = KSV3_SPIN_SPLINE_SURFACE, s.data.data_mask &= ~KSV3_GS_BASEPOINT; },
         KSV3_GS_STATUS_SPIN_BASEPOINT_MISSING, KSV3_GS_BASEPOINT},
        {"a spin of a record not declared planar",
         [](Surface& s) { s.data.type = KSV3_SPIN_SPLINE_SURFACE, s.generator.data_mask &= ~KSV3_BS_PLANARITY; },
         KSV3_GS_STATUS_INVALID_GENERATOR, KSV3_GS_GENERATOR_BS},
        {"a spin of a node not planar",
         [](Surface& s) { s.by_node(), s.data.type = KSV3_SPIN_SPLINE_SURFACE, s.facts.planar = false; },
         KSV3_GS_STATUS_INVALID_GENERATOR, KSV3_GS_GENERATOR_GNODE},
        {"a sweep of a generator not planar", [](Surface& s) { s.generator.planarity = KSV3_BS_PLANARITY_NON_PLA; },
         0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        Surface s;
        r.change(s);
        EXPECT_EQ(check_new_generated_surface(&s.data, &s.facts, resabs), r.status);
        EXPECT_EQ(s.data.bad_data_mask, r.bad);
    }
    EXPECT_EQ(check_new_generated_surface(nullptr, nullptr, resabs), KSV3_GS_STATUS_UNDEFINED_ERROR);
}

TEST(generated_surface_checks, SpinAxisMustLieInTheGeneratorPlane)
{
    // A generator in the plane z = 0.
    const std::vector<KSV3_vec_3d> in_z0 = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, -1, 0}};
    struct row {
        const char* what;
        std::vector<KSV3_vec_3d> points;
        KSV3_vec_3d base;
        KSV3_vec_3d direction;
        bool passes;
        std::uint32_t status;
        std::uint32_t bad;
    };
    const std::uint32_t off_plane = KSV3_GS_STATUS_SPIN_AXIS_NOT_IN_GENERATOR_PLANE;
    const std::vector<row> rows = {
        {"axis in the plane", in_z0, {5, 5, 0}, {0, 2, 0}, true, 0, 0},
        {"axis point above the plane", in_z0, {0, 0, 1}, {1, 0, 0}, false, off_plane, KSV3_GS_BASEPOINT},
        {"axis along the normal", in_z0, {0, 0, 0}, {0, 0, 1}, false, off_plane, KSV3_GS_DIRECTION},
        {"both wrong", in_z0, {0, 0, 1}, {1, 0, 1}, false, off_plane, KSV3_GS_BASEPOINT | KSV3_GS_DIRECTION},
        {"collinear points", {{0, 0, 0}, {1, 1, 1}, {3, 3, 3}}, {0, 0, 0}, {1, 0, 0}, false,
         KSV3_GS_STATUS_SPIN_GENERATOR_NOT_PLANAR, KSV3_GS_GENERATOR_BS | KSV3_GS_GENERATOR_GNODE},
        {"coincident points", {{1, 2, 3}, {1, 2, 3}}, {1, 2, 3}, {1, 0, 0}, false,
         KSV3_GS_STATUS_SPIN_GENERATOR_NOT_PLANAR, KSV3_GS_GENERATOR_BS | KSV3_GS_GENERATOR_GNODE},
        // The plane x + y = 2 through (1, 1, 0), normal (1, 1, 0) / sqrt 2.
        {"a slanted plane", {{2, 0, 0}, {0, 2, 0}, {1, 1, 5}}, {1, 1, -3}, {1, -1, 4}, true, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        std::uint32_t status = 0;
        std::uint32_t bad = 0;
        EXPECT_EQ(spin_axis_check(r.points, r.base, r.direction, 1e-8, 1e-10, &status, &bad), r.passes);
        EXPECT_EQ(status, r.status);
        EXPECT_EQ(bad, r.bad);
    }
}

TEST(generated_surface_checks, UpdateRulesAllRunAndSayWhatApplies)
{
    Surface s;
    s.data.data_mask = KSV3_GS_GENERATOR_GNODE | KSV3_GS_DIRECTION | KSV3_GS_GENERATOR_BS;
    s.data.direction[0] = 3.0;
    s.data.direction[2] = 4.0;
    KSV3_generated_surface_update plan;
    // The generator cannot be exchanged, but the direction is still taken.
    EXPECT_EQ(check_generated_surface_update(&s.data, KSV3_SWEEP_SPLINE_SURFACE, true, resabs, &plan),
              KSV3_GS_STATUS_INVALID_GENERATOR);
    EXPECT_EQ(s.data.bad_data_mask, KSV3_GS_GENERATOR_GNODE);
    EXPECT_TRUE(plan.set_direction);
    EXPECT_DOUBLE_EQ(plan.unit_direction.x, 0.6);
    EXPECT_DOUBLE_EQ(plan.unit_direction.z, 0.8);
    EXPECT_TRUE(plan.update_generator);

    struct row {
        const char* what;
        KSV3_g_type surface;
        bool owns;
        std::function<void(Surface&)> change;
        std::uint32_t status;
        std::uint32_t bad;
        bool update_generator;
    };
    const std::vector<row> rows = {
        {"another type", KSV3_SPIN_SPLINE_SURFACE, true, [](Surface& s) { s.data.data_mask = KSV3_GS_TYPE; },
         KSV3_GS_STATUS_UNDEFINED_ERROR, KSV3_GS_TYPE, false},
        {"a short spin axis", KSV3_SPIN_SPLINE_SURFACE, true,
         [](Surface& s) { s.data.data_mask = KSV3_GS_DIRECTION, s.data.direction[2] = 0.0; },
         KSV3_GS_STATUS_SPIN_DIRECTION_INCORRECT, KSV3_GS_DIRECTION, false},
        {"a generator the surface does not own", KSV3_SWEEP_SPLINE_SURFACE, false,
         [](Surface& s) { s.data.data_mask = KSV3_GS_GENERATOR_BS; }, KSV3_GS_STATUS_INVALID_GENERATOR,
         KSV3_GS_GENERATOR_BS, false},
        {"a null generator record", KSV3_SWEEP_SPLINE_SURFACE, true,
         [](Surface& s) { s.data.data_mask = KSV3_GS_GENERATOR_BS, s.data.generator_bs = nullptr; },
         KSV3_GS_STATUS_INVALID_GENERATOR, 0, false},
        {"a flexible generator record", KSV3_SWEEP_SPLINE_SURFACE, true,
         [](Surface& s) { s.data.data_mask = KSV3_GS_GENERATOR_BS, s.generator.rigidity = KSV3_BS_RIGIDITY_FLEXIBLE; },
         KSV3_GS_STATUS_UNDEFINED_ERROR, 0, false},
        {"a spin generator record not planar", KSV3_SPIN_SPLINE_SURFACE, true,
         [](Surface& s) { s.data.data_mask = KSV3_GS_GENERATOR_BS, s.generator.planarity = KSV3_BS_PLANARITY_NON_PLA; },
         KSV3_GS_STATUS_SPIN_GENERATOR_NOT_PLANAR, KSV3_GS_GENERATOR_BS, true},
        {"a sweep generator record not planar", KSV3_SWEEP_SPLINE_SURFACE, true,
         [](Surface& s) { s.data.data_mask = KSV3_GS_GENERATOR_BS, s.generator.planarity = KSV3_BS_PLANARITY_NON_PLA; },
         0, 0, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        Surface t;
        r.change(t);
        EXPECT_EQ(check_generated_surface_update(&t.data, r.surface, r.owns, resabs, &plan), r.status);
        EXPECT_EQ(t.data.bad_data_mask, r.bad);
        EXPECT_EQ(plan.update_generator, r.update_generator);
    }

    // An axis point changes a spin only.
    Surface p;
    p.data.data_mask = KSV3_GS_BASEPOINT;
    p.data.basepoint[1] = 7.0;
    EXPECT_EQ(check_generated_surface_update(&p.data, KSV3_SPIN_SPLINE_SURFACE, true, resabs, &plan), 0u);
    EXPECT_TRUE(plan.set_basepoint);
    EXPECT_EQ(plan.basepoint.y, 7.0);
    EXPECT_EQ(check_generated_surface_update(&p.data, KSV3_SWEEP_SPLINE_SURFACE, true, resabs, &plan), 0u);
    EXPECT_FALSE(plan.set_basepoint);
    EXPECT_EQ(check_generated_surface_update(nullptr, KSV3_SWEEP_SPLINE_SURFACE, true, resabs, &plan),
              KSV3_GS_STATUS_UNDEFINED_ERROR);
}

TEST(generated_surface_checks, SweepValuesOfACircleAlongItsAxisAreACylinder)
{
    // G(u) = (cos u, sin u, 0) swept along z: P = (cos u, sin u, v).
    const double u = 0.7;
    const double v = -1.5;
    const KSV3_vec_3d g[3] = {{std::cos(u), std::sin(u), 0}, {-std::sin(u), std::cos(u), 0},
                              {-std::cos(u), -std::sin(u), 0}};
    KSV3_generated_surface_frame frame;
    frame.direction = {0, 0, 1};
    std::vector<double> out(63, 99.0);
    generated_surface_values(frame, g, v, 5, out.data());
    expect_values(out.data(), {{std::cos(u), std::sin(u), v},
                               {-std::sin(u), std::cos(u), 0},
                               {0, 0, 1},
                               {-std::cos(u), -std::sin(u), 0},
                               {0, 0, 0},
                               {0, 0, 0}});
    // Derivatives beyond the second are not produced.
    for (std::size_t i = 18; i < out.size(); ++i)
        EXPECT_EQ(out[i], 99.0) << i;
}

TEST(generated_surface_checks, SpinValuesOfACircleAboutAnAxisAreATorus)
{
    // The circle (2 + cos u, 0, sin u) in the plane y = 0 turned about z:
    // P = ((2 + cos u) cos v, (2 + cos u) sin v, sin u).
    const double u = 1.1;
    const double v = 2.3;
    const KSV3_vec_3d g[3] = {{2 + std::cos(u), 0, std::sin(u)}, {-std::sin(u), 0, std::cos(u)},
                              {-std::cos(u), 0, -std::sin(u)}};
    const KSV3_generated_surface_frame frame = spin_frame({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
    const double r = 2 + std::cos(u);
    const double c = std::cos(v);
    const double s = std::sin(v);
    std::vector<double> out(18, 99.0);
    generated_surface_values(frame, g, v, 2, out.data());
    expect_values(out.data(), {{r * c, r * s, std::sin(u)},
                               {-std::sin(u) * c, -std::sin(u) * s, std::cos(u)},
                               {-r * s, r * c, 0},
                               {-std::cos(u) * c, -std::cos(u) * s, -std::sin(u)},
                               {std::sin(u) * s, -std::sin(u) * c, 0},
                               {-r * c, -r * s, 0}});

    // A shifted axis: the radial line (1 + u, 5, 0) about the axis through
    // (1, 5, 0) along z gives the disc (1 + u cos v, 5 + u sin v, 0).
    const KSV3_vec_3d line[3] = {{1 + u, 5, 0}, {1, 0, 0}, {0, 0, 0}};
    const KSV3_generated_surface_frame shifted = spin_frame({1, 5, 0}, {0, 0, 1}, {0, 1, 0});
    std::vector<double> first(9, 99.0);
    generated_surface_values(shifted, line, v, 1, first.data());
    expect_values(first.data(), {{1 + u * c, 5 + u * s, 0}, {c, s, 0}, {-u * s, u * c, 0}});

    std::vector<double> none(3, 99.0);
    generated_surface_values(frame, g, v, -1, none.data());
    EXPECT_EQ(none[0], 99.0);
}
