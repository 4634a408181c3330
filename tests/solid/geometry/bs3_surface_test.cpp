#include "solid/geometry/bs3_surface.h"

#include "tests/solid/geometry/bspline_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using bspline_reference::power_coefficient;
using bspline_reference::power_derivative;

void expect_near(const KSV3_bs3_evec& a, const KSV3_bs3_evec& b, double tol)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// (u, v, u²·v) over the given bases: a tensor product of polynomials has the
// products of the blossoms as its control net.
KSV3_bs3_surface polynomial_surface(int pu, const std::vector<double>& tu, int pv, const std::vector<double>& tv)
{
    KSV3_bs3_surface s;
    s.u_basis().set(pu, static_cast<int>(tu.size()), tu.data());
    s.v_basis().set(pv, static_cast<int>(tv.size()), tv.data());
    const int nu = s.u_basis().ncp();
    const int nv = s.v_basis().ncp();
    std::vector<KSV3_bs3_wvec> net;
    for (int a = 0; a < nu; ++a) {
        for (int b = 0; b < nv; ++b) {
            const KSV3_bs3_evec p(power_coefficient(tu, pu, a, 1), power_coefficient(tv, pv, b, 1),
                                  power_coefficient(tu, pu, a, 2) * power_coefficient(tv, pv, b, 1));
            net.emplace_back(p, 1.0);
        }
    }
    EXPECT_EQ(s.set_cp(net.data()), 0);
    return s;
}

TEST(Bs3Surface, PolynomialSurfaceInTriangularOrder)
{
    const KSV3_bs3_surface s = polynomial_surface(3, {0, 0, 0, 0, 0.4, 1, 1, 1, 1}, 2, {-1, -1, -1, 0.5, 0.5, 2, 2, 2});
    const int d = 3;
    KSV3_bs3_evec out[10];
    KSV3_bs3_wvec homogeneous[10];
    for (double u : {0.0, 0.2, 0.4, 0.75, 1.0}) {
        for (double v : {-1.0, 0.0, 0.5, 1.7}) {
            s.evaluate(KSV3_bs3_parameter(u), KSV3_bs3_parameter(v, KSV3_bs3_parameter::UPPER_SIDE), d, out);
            s.evaluate(KSV3_bs3_parameter(u), KSV3_bs3_parameter(v), d, homogeneous);
            int index = 0;
            for (int m = 0; m <= d; ++m) {
                for (int j = 0; j <= m; ++j, ++index) {
                    const int i = m - j; // i orders in u, j in v
                    const KSV3_bs3_evec expected(power_derivative(1, i, u) * power_derivative(0, j, v),
                                                 power_derivative(0, i, u) * power_derivative(1, j, v),
                                                 power_derivative(2, i, u) * power_derivative(1, j, v));
                    expect_near(out[index], expected, 1e-10);
                    // Weight 1 throughout: W is 1 for S and 0 for derivatives.
                    EXPECT_NEAR(homogeneous[index].W, m == 0 ? 1.0 : 0.0, 1e-12);
                    EXPECT_NEAR(homogeneous[index].Z, expected.z, 1e-10);
                }
            }
        }
    }
}

// A quarter of the unit cylinder about z: the quarter circle in u swept
// along z in v (linear, 0..2).
KSV3_bs3_surface cylinder_patch()
{
    KSV3_bs3_surface s;
    const double tu[] = {0, 0, 0, 1, 1, 1};
    const double tv[] = {0, 0, 2, 2};
    s.u_basis().set(2, 6, tu);
    s.v_basis().set(1, 4, tv);
    const double w = std::sqrt(0.5);
    const KSV3_bs3_wvec net[] = {
        KSV3_bs3_wvec(1, 0, 0, 1),
        KSV3_bs3_wvec(1, 0, 2, 1),
        KSV3_bs3_wvec(KSV3_bs3_evec(1, 1, 0), w),
        KSV3_bs3_wvec(KSV3_bs3_evec(1, 1, 2), w),
        KSV3_bs3_wvec(0, 1, 0, 1),
        KSV3_bs3_wvec(0, 1, 2, 1),
    };
    EXPECT_EQ(s.set_cp(net), 1);
    return s;
}

TEST(Bs3Surface, RationalCylinderPatch)
{
    const KSV3_bs3_surface s = cylinder_patch();
    EXPECT_EQ(s.rational(), 1);
    EXPECT_EQ(s.net().rows(), 3);
    EXPECT_EQ(s.net().columns(), 2);
    for (double u : {0.0, 0.3, 0.5, 0.9}) {
        for (double v : {0.0, 0.7, 2.0}) {
            KSV3_bs3_evec general[10];
            KSV3_bs3_evec closed[6];
            s.evaluate(KSV3_bs3_parameter(u), KSV3_bs3_parameter(v), 3, general);
            s.evaluate(KSV3_bs3_parameter(u), KSV3_bs3_parameter(v), 2, closed);
            const KSV3_bs3_evec& p = general[0];
            EXPECT_NEAR(p.x * p.x + p.y * p.y, 1.0, 1e-12);
            EXPECT_NEAR(p.z, v, 1e-12);
            // Su is horizontal and tangent to the circle; Sv is the axis.
            EXPECT_NEAR(general[1].x * p.x + general[1].y * p.y, 0.0, 1e-11);
            EXPECT_NEAR(general[1].z, 0.0, 1e-12);
            expect_near(general[2], KSV3_bs3_evec(0, 0, 1), 1e-12);
            // Suu points back to the axis: p·Suu = -|Su|²; Suv and Svv vanish.
            const double speed2 = general[1].x * general[1].x + general[1].y * general[1].y;
            EXPECT_NEAR(general[3].x * p.x + general[3].y * p.y, -speed2, 1e-10);
            expect_near(general[4], KSV3_bs3_evec(0, 0, 0), 1e-11);
            expect_near(general[5], KSV3_bs3_evec(0, 0, 0), 1e-11);
            // Third derivatives with any v order vanish as well.
            for (int k = 7; k < 10; ++k)
                expect_near(general[k], KSV3_bs3_evec(0, 0, 0), 1e-10);
            for (int k = 0; k < 6; ++k)
                expect_near(closed[k], general[k], 1e-10);
        }
    }
}

// A quarter of the torus with major radius 3 and minor radius 1 about z: the
// product of a quarter circle in u (about the axis) and one in v (the tube
// profile), so the weights vary in both directions.
KSV3_bs3_surface torus_patch()
{
    KSV3_bs3_surface s;
    const double t[] = {0, 0, 0, 1, 1, 1};
    s.u_basis().set(2, 6, t);
    s.v_basis().set(2, 6, t);
    const double w = std::sqrt(0.5);
    const double weights[3] = {1, w, 1};
    const double turn[3][2] = {{1, 0}, {1, 1}, {0, 1}};
    const double profile[3][2] = {{4, 0}, {4, 1}, {3, 1}}; // (distance from the axis, height)
    std::vector<KSV3_bs3_wvec> net;
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            const KSV3_bs3_evec p(profile[b][0] * turn[a][0], profile[b][0] * turn[a][1], profile[b][1]);
            net.emplace_back(p, weights[a] * weights[b]);
        }
    }
    EXPECT_EQ(s.set_cp(net.data()), 1);
    return s;
}

TEST(Bs3Surface, RationalTorusPatchAndThirdDerivatives)
{
    const KSV3_bs3_surface s = torus_patch();
    const double h = 1e-5;
    for (double u : {0.1, 0.5, 0.8}) {
        for (double v : {0.2, 0.5, 0.9}) {
            KSV3_bs3_evec general[10];
            KSV3_bs3_evec closed[6];
            s.evaluate(KSV3_bs3_parameter(u), KSV3_bs3_parameter(v), 3, general);
            s.evaluate(KSV3_bs3_parameter(u), KSV3_bs3_parameter(v), 2, closed);
            const KSV3_bs3_evec& p = general[0];
            const double rho = std::hypot(p.x, p.y);
            EXPECT_NEAR((rho - 3) * (rho - 3) + p.z * p.z, 1.0, 1e-12);
            for (int k = 0; k < 6; ++k)
                expect_near(closed[k], general[k], 1e-10);
            // Third derivatives against central differences of the second:
            // Suuu, Suuv from Suu; Suvv, Svvv from Svv.
            KSV3_bs3_evec up[6];
            KSV3_bs3_evec down[6];
            auto difference = [&](int from, bool along_u) {
                const double du = along_u ? h : 0.0;
                const double dv = along_u ? 0.0 : h;
                s.evaluate(KSV3_bs3_parameter(u + du), KSV3_bs3_parameter(v + dv), 2, up);
                s.evaluate(KSV3_bs3_parameter(u - du), KSV3_bs3_parameter(v - dv), 2, down);
                return KSV3_bs3_evec((up[from].x - down[from].x) / (2 * h), (up[from].y - down[from].y) / (2 * h),
                                     (up[from].z - down[from].z) / (2 * h));
            };
            expect_near(general[6], difference(3, true), 1e-5);
            expect_near(general[7], difference(3, false), 1e-5);
            expect_near(general[8], difference(5, true), 1e-5);
            expect_near(general[9], difference(5, false), 1e-5);
        }
    }
}

TEST(Bs3Surface, TransformAndClear)
{
    KSV3_bs3_surface s = cylinder_patch();
    // Shift by (0, 0, 5) and a half turn about z.
    const double m[4][4] = {{-1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 1, 5}, {0, 0, 0, 1}};
    s.transform(m);
    KSV3_bs3_evec out[3];
    s.evaluate(KSV3_bs3_parameter(0.5), KSV3_bs3_parameter(1.0), 1, out);
    expect_near(out[0], KSV3_bs3_evec(-std::sqrt(0.5), -std::sqrt(0.5), 6), 1e-12);
    expect_near(out[2], KSV3_bs3_evec(0, 0, 1), 1e-12);
    const KSV3_bs3_surface copy = s;
    s.clear();
    EXPECT_EQ(s.u_basis().degree(), -1);
    EXPECT_EQ(s.net().Ptr(), nullptr);
    EXPECT_EQ(s.rational(), 0);
    copy.evaluate(KSV3_bs3_parameter(0.5), KSV3_bs3_parameter(1.0), 0, out);
    EXPECT_NEAR(out[0].z, 6.0, 1e-12);
}

} // namespace
