#include "flat/utility/rxs_geom_utils.h"

#include "flat/utility/ksv2_bs2_curve.h"
#include "flat/utility/ksv2_cc_curve.h"
#include "flat/utility/rxs_cir2.h"
#include "flat/utility/rxs_ell2.h"
#include "flat/utility/rxs_ray2.h"
#include "flat/utility/rxs_resolution.h"

#include <cmath>

namespace {

constexpr double exact = RXS_resolution::machine_resolution;

bool centres_equal(const RXS_vec2& p, const RXS_vec2& q, const RXS_resolution& r)
{
    return (p - q).length_squared() < r.resabs_squared();
}

// The Cartesian point of a weighted control point; (0, 0) for a non-positive weight.
RXS_vec2 cartesian(const KSV2_bs2_wvec& P)
{
    return P.w > 0.0 ? RXS_vec2(P.x / P.w, P.y / P.w) : RXS_vec2();
}

} // namespace

bool RXS_geom_utils::points_equal(const RXS_vec2& p, const RXS_vec2& q, const RXS_resolution& r)
{
    return centres_equal(p, q, r);
}

bool RXS_geom_utils::circles_equal(const RXS_cir2& c1, const RXS_cir2& c2, const RXS_resolution& r)
{
    return std::abs(c1.radius - c2.radius) <= r.resabs() && centres_equal(c1.C, c2.C, r);
}

bool RXS_geom_utils::lines_equal(const RXS_ray2& l1, const RXS_ray2& l2, const RXS_resolution& r)
{
    return l1.d.is_parallel(l2.d, r, false) && std::abs((l1.P - l2.P) * l1.d) <= r.resabs();
}

bool RXS_geom_utils::ellipses_equal(const RXS_ell2& e1, const RXS_ell2& e2, const RXS_resolution& r)
{
    return centres_equal(e1.C, e2.C, r) && (e1.u.as_vec2() - e2.u.as_vec2()).length_squared() < r.resnor_squared() &&
           std::abs(e1.a - e2.a) < r.resabs() && std::abs(e1.b - e2.b) < r.resabs();
}

bool RXS_geom_utils::ellipses_equal(const RXS_ell2& e, const RXS_cir2& c, const RXS_resolution& r)
{
    return centres_equal(e.C, c.C, r) && std::abs(e.a - c.radius) < r.resabs() && std::abs(e.b - c.radius) < r.resabs();
}

bool RXS_geom_utils::conics_equal(const KSV2_cc_curve& k1, const KSV2_cc_curve& k2, const RXS_resolution& r)
{
    if (k1.bezier() != k2.bezier())
        return false;
    if (k1.bezier() && std::abs(k1.bezier_rho() - k2.bezier_rho()) > r.resnor())
        return false;
    if (k1.conic_n_points() != k2.conic_n_points())
        return false;
    for (int i = 0; i < k1.conic_n_points(); ++i)
        if (!((k1.cp(i) - k2.cp(i)).length() < exact))
            return false;
    return true;
}

bool RXS_geom_utils::splines_equal(const KSV2_bs2_curve& s1, const KSV2_bs2_curve& s2, const RXS_resolution&,
                                   bool compare_basis)
{
    const KSV2_bs2_basis_funcs& b1 = s1.bf();
    const KSV2_bs2_basis_funcs& b2 = s2.bf();
    if (compare_basis) {
        if (b1.degree() != b2.degree() || s1.rational() != s2.rational() || b1.periodic() != b2.periodic() ||
            b1.nknots() != b2.nknots())
            return false;
        for (int i = 0; i < b1.nknots(); ++i)
            if (!(std::abs(b1.knot(i) - b2.knot(i)) <= exact))
                return false;
    }
    if (s1.ncp() != s2.ncp())
        return false;
    for (int i = 0; i < s1.ncp(); ++i) {
        if (compare_basis && s1.rational() && !(std::abs(s1.cp(i).w - s2.cp(i).w) <= exact))
            return false;
        if (!((cartesian(s1.cp(i)) - cartesian(s2.cp(i))).length() < exact))
            return false;
    }
    return true;
}
