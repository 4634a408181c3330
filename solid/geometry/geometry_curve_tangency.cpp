// Analytic surfaces that touch along a whole curve: a plane along a line of
// a cylinder, a sphere in a cylinder of its radius, coaxial tori, cones and
// their neighbours. Each case is a closed form on the surfaces' points,
// directions and radii; it reports which radii the touch makes equal and on
// which side it is.

#include "solid/geometry/geometry.h"

#include "solid/foundation/angle_helpers.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_relations.h"
#include "solid/geometry/geometry_value_views.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// The outputs, written only when the caller asked for them.
struct tangency_outputs {
    int* equal_case;
    int* side;
    void set_side(int s) const
    {
        if (equal_case)
            *side = s;
    }
    void set_case(KSV3_equal_radius_case c) const
    {
        if (equal_case)
            *equal_case = c;
    }
};

// A surface of radius rc coaxial with a torus (R, r): touching the tube
// from inside the ring (side -1) or around it (side 1).
bool coaxial_torus_rule(double resabs, double major, double minor, double rc, const tangency_outputs& out)
{
    if (std::fabs(minor + rc - major) < resabs) {
        out.set_side(-1);
        return true;
    }
    if (std::fabs(rc - minor - major) < resabs || std::fabs(minor - rc - major) < resabs) {
        out.set_side(1);
        return true;
    }
    return false;
}

// A sphere (rs) about the torus's centre; f the distance of the centres.
int sphere_torus_side(double resabs, double major, double minor, double rs, double f)
{
    const double reach = std::sqrt(major * major + f * f);
    if (std::fabs(minor + rs - reach) < resabs)
        return -1;
    if (std::fabs(rs - minor - reach) < resabs || std::fabs(minor - rs - reach) < resabs)
        return 1;
    return 0;
}

} // namespace

bool KSV3_geometry::surfaces_tangent_at_curve(KSV3_alias_type alias, const KSV3_geometry& other,
                                              KSV3_alias_type other_alias, int* equal_case, int* side) const
{
    KSV3_g3_globals* g = m_globals;
    const double resabs = g->resabs();
    const double resnor = g->resnor();
    const KSV3_current_accuracy none;
    const KSV3_geometry_type a = alias_type(alias);
    const KSV3_geometry_type b = other.alias_type(other_alias);
    const tangency_outputs out{equal_case, side};
    out.set_case(KSV3_ERC_NONE);
    out.set_side(0);

    const auto is = [&](KSV3_geometry_type x, KSV3_geometry_type y) { return a == x && b == y; };
    if (is(KSV3_GT_CYLINDER, KSV3_GT_PLANE) || is(KSV3_GT_CYLINDER, KSV3_GT_SPHERE) ||
        is(KSV3_GT_TORUS, KSV3_GT_PLANE) || is(KSV3_GT_TORUS, KSV3_GT_CONE) || is(KSV3_GT_CONE, KSV3_GT_PLANE) ||
        is(KSV3_GT_CONE, KSV3_GT_CYLINDER) || is(KSV3_GT_CONE, KSV3_GT_SPHERE))
        return other.surfaces_tangent_at_curve(other_alias, *this, alias, equal_case, side);

    const KSV3_vec_3d c1 = value();
    const KSV3_vec_3d c2 = other.value();
    const KSV3_vec_3d e1 = direction().vec_3d();
    const KSV3_vec_3d e2 = other.direction().vec_3d();
    const auto coaxial = [&] { return coincident(KSV3_ALIAS_CENTRE, other, KSV3_ALIAS_CENTRE, none, nullptr); };
    // Which side of this plane the other surface's point lies.
    const auto plane_side = [&] { out.set_side(dot(c2 - c1, e1) < resabs ? 1 : -1); };
    const auto near = [&](double x) { return std::fabs(x) < resabs; };

    if (a == KSV3_GT_PLANE) {
        bool touching = false;
        if (b == KSV3_GT_CYLINDER) {
            touching = perpendicular(other, none) && tangent(other, alias, other_alias);
        } else if (b == KSV3_GT_TORUS) {
            touching = parallel(other, none, nullptr) && near(std::fabs(dot(c1 - c2, e1)) - other.torus_minor_radius());
        } else if (b == KSV3_GT_CONE) {
            const double alpha = other.cone_half_angle();
            double e = 0.0;
            if (std::fabs(alpha) < resnor) {
                if (std::fabs(dot(e1, e2)) >= resnor)
                    return false;
                e = std::fabs(dot(c1 - c2, e1) - other.cone_radius());
            } else {
                const KSV3_vec_3d m = cross(e1, e2);
                if (length(m) <= resnor)
                    return false;
                const KSV3_vec_3d p = cross(m / length(m), e1);
                const KSV3_vec_3d pu = p / length(p);
                const double angle = KSV3_map_into_range(std::atan2(length(cross(pu, e2)), dot(pu, e2)), -pi, pi);
                if (std::fabs(angle - alpha) >= resnor)
                    return false;
                e = std::fabs(dot(other.cone_apex() - c1, e1));
            }
            touching = e < resabs;
        } else {
            return false;
        }
        if (touching)
            plane_side();
        return touching;
    }

    if (a == KSV3_GT_CYLINDER) {
        const double rc = cylinder_radius();
        if (b == KSV3_GT_TORUS) {
            if (coaxial())
                return coaxial_torus_rule(resabs, other.torus_major_radius(), other.torus_minor_radius(), rc, out);
            if (tangent(other, KSV3_ALIAS_CENTRE, KSV3_ALIAS_RIGID) && near(rc - other.torus_minor_radius())) {
                out.set_case(KSV3_ERC_TORUS_TUBE_OTHER);
                return true;
            }
            return false;
        }
        if (b == KSV3_GT_CYLINDER) {
            // Parallel axes at the sum or the difference of the radii.
            if (!parallel(other, none, nullptr))
                return false;
            const double d = line_value(*this).distance_to_ray(g, line_value(other));
            const double r2 = other.cylinder_radius();
            return near(rc + r2 - d) || near(std::fabs(rc - r2) - d);
        }
        if (b == KSV3_GT_CONE) {
            // Never tangent; the side tells where the axes meet at the half
            // angle, relative to the apex.
            KSV3_vec_3d meeting(0);
            const double theta = std::asin(std::min(1.0, length(cross(e1, e2))));
            if (equal_case && intersect(other, KSV3_ALIAS_CENTRE, KSV3_ALIAS_CENTRE, &meeting) &&
                std::fabs(theta - other.cone_half_angle()) < resnor)
                out.set_side(dot(meeting - other.cone_apex(), e2) > resabs ? 1 : -1);
            return false;
        }
        return false;
    }

    if (a == KSV3_GT_SPHERE) {
        const double rs = sphere_radius();
        if (b == KSV3_GT_CYLINDER) {
            if (near(rs - other.cylinder_radius()) && coaxial()) {
                out.set_case(KSV3_ERC_SPHERE_IN_CYLINDER);
                return true;
            }
            return false;
        }
        if (b == KSV3_GT_TORUS) {
            if (coaxial()) {
                const double f = length(c1 - c2);
                if (equal_case && f > resabs)
                    return false;
                const int s = sphere_torus_side(resabs, other.torus_major_radius(), other.torus_minor_radius(), rs, f);
                if (s != 0)
                    out.set_side(s);
                return s != 0;
            }
            if (coincident(KSV3_ALIAS_CENTRE, other, KSV3_ALIAS_RIGID, none, nullptr) &&
                near(rs - other.torus_minor_radius())) {
                out.set_case(KSV3_ERC_TORUS_TUBE_OTHER);
                return true;
            }
            return false;
        }
        if (b == KSV3_GT_CONE) {
            const double alpha = other.cone_half_angle();
            bool touching = false;
            if (std::fabs(alpha) < resnor)
                touching = near(rs - other.cone_radius()) && coaxial();
            else
                touching = coaxial() && near(std::sin(alpha) * dot(c1 - other.cone_apex(), e2) - rs);
            if (touching)
                out.set_side(1);
            return touching;
        }
        return false;
    }

    if (a == KSV3_GT_TORUS) {
        const double major = torus_major_radius();
        const double minor = torus_minor_radius();
        if (b == KSV3_GT_CYLINDER) {
            if (coaxial())
                return coaxial_torus_rule(resabs, major, minor, other.cylinder_radius(), out);
            if (tangent(other, KSV3_ALIAS_RIGID, KSV3_ALIAS_CENTRE) && near(other.cylinder_radius() - minor)) {
                out.set_case(KSV3_ERC_TORUS_TUBE_THIS);
                return true;
            }
            return false;
        }
        if (b == KSV3_GT_SPHERE) {
            const double rs = other.sphere_radius();
            if (coaxial()) {
                const double f = length(c1 - c2);
                if (equal_case && f > resabs)
                    return false;
                return sphere_torus_side(resabs, major, minor, rs, f) != 0;
            }
            if (coincident(KSV3_ALIAS_RIGID, other, KSV3_ALIAS_CENTRE, none, nullptr) && near(rs - minor)) {
                out.set_case(KSV3_ERC_TORUS_TUBE_THIS);
                return true;
            }
            return false;
        }
        if (b == KSV3_GT_TORUS) {
            const double major2 = other.torus_major_radius();
            const double minor2 = other.torus_minor_radius();
            if (coaxial()) {
                const double f = length(c1 - c2);
                if (equal_case && f > resabs)
                    return false;
                const double l = std::fabs(major - major2);
                const double reach = std::sqrt(f * f + l * l);
                if (near(minor2 + minor - reach)) {
                    out.set_side(-1);
                    return true;
                }
                if (near(minor - minor2 - reach) || near(minor2 - minor - reach)) {
                    out.set_side(1);
                    return true;
                }
                return false;
            }
            if (tangent(other, KSV3_ALIAS_RIGID, KSV3_ALIAS_RIGID)) {
                if (!near(minor - minor2))
                    return false;
                out.set_case(KSV3_ERC_TORUS_TUBES);
                return true;
            }
            if (!tangent(other, KSV3_ALIAS_CENTRE, KSV3_ALIAS_RIGID))
                return false;
            if (near(major - minor - minor2)) {
                out.set_side(-1);
                return true;
            }
            if (near(major + minor - minor2)) {
                out.set_side(1);
                return true;
            }
            return false;
        }
        return false;
    }

    if (a == KSV3_GT_CONE) {
        const double alpha = cone_half_angle();
        if (b == KSV3_GT_TORUS) {
            if (!coaxial())
                return false;
            const double major = other.torus_major_radius();
            const double minor = other.torus_minor_radius();
            if (std::fabs(alpha) < resnor) {
                const double rc = cone_radius();
                const bool touching = near(minor + rc - major) || near(rc - minor - major) || near(minor - rc - major);
                if (touching)
                    out.set_side(-1);
                return touching;
            }
            const double e = length(cone_apex() - c2);
            if (near(std::sin(alpha) * (e - major / std::tan(alpha)) - minor)) {
                out.set_side(1);
                return true;
            }
            if (near(e * std::tan(alpha) - (major - minor / std::cos(alpha)))) {
                out.set_side(-1);
                return true;
            }
            return false;
        }
        if (b == KSV3_GT_CONE) {
            if (coaxial())
                return false;
            const double alpha2 = other.cone_half_angle();
            if (parallel(other, none, nullptr) && std::fabs(alpha - alpha2) < resnor) {
                const KSV3_con_3d mine = cone_value(*this);
                KSV3_cir_3d cut;
                if (!cone_value(other).intersect_parallel_pla(g, &cut, *mine.pla(), none))
                    return false;
                return mine.circle().tangent(g, cut);
            }
            if (!coplanar(KSV3_ALIAS_CENTRE, other, KSV3_ALIAS_CENTRE))
                return false;
            const double theta = std::asin(std::min(1.0, length(cross(e1, e2))));
            return std::fabs(theta - alpha - alpha2) < resnor || std::fabs(std::fabs(alpha - alpha2) - theta) < resnor;
        }
        return false;
    }
    return false;
}
