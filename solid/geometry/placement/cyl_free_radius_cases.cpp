#include "solid/geometry/placement/cyl_free_radius_cases.h"

#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/dir_from_angle_bond.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/bond_data.h"
#include "solid/index/ray_ap_placement.h"
#include "solid/index/single_root.h"

#include <cmath>

namespace {

constexpr std::int32_t not_handled = -4;
constexpr std::int32_t degenerate = -6;
constexpr std::int32_t contradicted = -7;
constexpr double not_analytic_index = -1.0;
constexpr double not_resolvable_index = -3.0;

// The axis put on bond 1's known line: direction from the angle of bond 0,
// then on the line for a concentric bond (the one root of the line case).
std::int32_t axis_on_known_line(KSV3_g3_globals* g, KSV3_cyl_3d& cylinder, const KSV3_bond_data& b0,
                                const KSV3_bond_data& b1, KSV3_current_accuracy accuracy)
{
    KSV3_ray_3d axis = cylinder.axis();
    const std::int32_t status = KSV3_ray_ap_line(g, &axis, b0, b1, KSV3_single_root(), accuracy);
    if (status < 1)
        return status;
    cylinder.set_axis(axis);
    return status;
}

// The vector to p from its foot on the plane.
KSV3_vec_3d off_plane(KSV3_g3_globals* g, const KSV3_pla_3d& plane, const KSV3_vec_3d& p)
{
    return p - plane.projected_vec(g, p);
}

} // namespace

bool KSV3_cyl_fr_contradicted_tangency(const KSV3_bond_data& plane_bond)
{
    if (plane_bond.dtype() != TANGENT)
        return false;
    const std::int32_t a = plane_bond.half_space_f_sign();
    const KSV3_surface_orientation o = plane_bond.preferred_so();
    return (o == KSV3_SURFACE_ORIENTATION_ALIGN && a == 1) || (o == KSV3_SURFACE_ORIENTATION_ANTI_ALIGN && a == -1);
}

std::int32_t KSV3_cyl_fr_two_cylinders(KSV3_g3_globals* g, KSV3_cyl_3d& cylinder, const KSV3_bond_data& b0,
                                       const KSV3_bond_data& b1, const KSV3_bond_data& b2,
                                       KSV3_current_accuracy accuracy)
{
    const KSV3_dir_3d d0 = b0.dir_f();
    const KSV3_ray_3d r1 = b1.ray_f();
    const KSV3_ray_3d r2 = b2.ray_f();
    if (!d0.parallel(g, *r1.dir(), accuracy, nullptr, 0.0) || !d0.parallel(g, *r2.dir(), accuracy, nullptr, 0.0))
        return not_handled;
    KSV3_dir_3d d = *cylinder.axis().dir();
    KSV3_dir_from_angle_bond(g, &d, b0, accuracy);
    cylinder.set_direction(g, d);
    if (!r1.coincident(g, r2, accuracy, nullptr)) {
        // Known axes apart: the two-line placement and the help-point
        // finish are not built yet.
        return not_handled;
    }
    // Coaxial known cylinders: the cylinder fills the ring between the two
    // surfaces, on the side of the common axis where it was.
    const double e = b1.effective_value_f();
    const double f = b2.effective_value_f();
    const double r = std::fabs(e - f) / 2.0;
    if (r < g->resabs())
        return degenerate;
    const KSV3_vec_3d p = r1.projected_vec(g, cylinder.axis().point());
    KSV3_dir_3d n;
    if (normal(cylinder.axis().point() - p, &n) < g->resabs())
        n = orthogonal(g, d);
    KSV3_ray_3d axis = cylinder.axis();
    axis.set_point(KSV3_pos_3d(p + ((e + f) / 2.0) * n.vec_3d()));
    cylinder.set_axis(axis);
    cylinder.set_radius(r);
    accuracy.cap_level();
    return 1;
}

std::int32_t KSV3_cyl_fr_plane_line(KSV3_g3_globals*, KSV3_cyl_3d&, const KSV3_bond_data&, const KSV3_bond_data&,
                                    const KSV3_bond_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_cyl_fr_two_planes(KSV3_g3_globals*, KSV3_cyl_3d&, const KSV3_bond_data&, const KSV3_bond_data&,
                                    const KSV3_bond_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_cyl_fr_plane_axis_plane(KSV3_g3_globals* g, KSV3_cyl_3d& cylinder, const KSV3_bond_data& b0,
                                          const KSV3_bond_data& b1, const KSV3_bond_data& b2,
                                          KSV3_current_accuracy accuracy)
{
    // The axis on its plane at bond 2's distance, then the radius reaches
    // from it to the surface plane moved by bond 1's distance. (The two-plane
    // line placement that may settle both at once is not built yet.)
    const double s = b1.droot().distance2_sign();
    const KSV3_pla_3d p1 = b1.pla_f();
    const KSV3_vec_3d n1 = p1.dir()->vec_3d();
    const KSV3_vec_3d o1 = p1.point() + (s * b1.application_value()) * n1;
    KSV3_ray_3d axis = cylinder.axis();
    const std::int32_t placed = KSV3_ray_ap_plane(g, &axis, b0, b2, accuracy);
    if (placed < 1)
        return placed;
    const double j = s * dot(axis.point() - o1, n1);
    if (!(j > g->resabs()))
        return not_handled;
    cylinder.set_axis(axis);
    cylinder.set_radius(std::fabs(j));
    accuracy.cap_level();
    return 1;
}

std::int32_t KSV3_cyl_fr_axis_line_cylinder(KSV3_g3_globals*, KSV3_cyl_3d&, const KSV3_bond_data&,
                                            const KSV3_bond_data&, const KSV3_bond_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_cyl_fr_axis_line_plane(KSV3_g3_globals* g, KSV3_cyl_3d& cylinder, const KSV3_bond_data& b0,
                                         const KSV3_bond_data& b1, const KSV3_bond_data& b2,
                                         KSV3_current_accuracy accuracy)
{
    if (KSV3_cyl_fr_contradicted_tangency(b2))
        return contradicted;
    const std::int32_t a = b2.half_space_f_sign();
    const KSV3_surface_orientation o = b2.preferred_so();
    // The side the preferred orientation puts the surface on; 0 for none.
    const double c = o == KSV3_SURFACE_ORIENTATION_ALIGN ? a : (o == KSV3_SURFACE_ORIENTATION_ANTI_ALIGN ? -a : 0);
    const std::int32_t placed = axis_on_known_line(g, cylinder, b0, b1, accuracy);
    if (placed < 1)
        return placed;
    const KSV3_pla_3d plane = b2.pla_f();
    const KSV3_vec_3d d = off_plane(g, plane, cylinder.axis().point());
    const bool below = dot(static_cast<double>(a) * plane.dir()->vec_3d(), d) < 0.0;
    if (below && b2.dtype() == TANGENT)
        return degenerate;
    const double u = b2.application_value();
    const double distance = length(d);
    const double r = below ? distance + u : distance - u;
    if (r < g->resabs())
        return degenerate;
    if (c != 0.0 && std::fabs(std::fabs(u - c * r) - distance) > g->resabs())
        return degenerate;
    if (!(r > g->resabs()))
        return degenerate;
    cylinder.set_radius(r);
    accuracy.cap_level();
    return 1;
}

std::int32_t KSV3_cyl_fr_axis_line_point(KSV3_g3_globals*, KSV3_cyl_3d&, const KSV3_bond_data&, const KSV3_bond_data&,
                                         const KSV3_bond_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_cyl_fr_axis_line_torus(KSV3_g3_globals* g, KSV3_cyl_3d& cylinder, const KSV3_bond_data& b0,
                                         const KSV3_bond_data& b1, const KSV3_bond_data& b2,
                                         KSV3_current_accuracy accuracy)
{
    const KSV3_tor_3d torus = b2.tor_f();
    if (!b1.ray_f().coincident(g, torus.spine().axis(), accuracy, nullptr))
        return not_handled;
    const std::int32_t placed = axis_on_known_line(g, cylinder, b0, b1, accuracy);
    if (placed < 1)
        return placed;
    const double u = b2.application_value();
    const double big = torus.major_radius();
    const double small = torus.minor_radius();
    const double a = b2.half_space_f_sign();
    double r = -1.0;
    switch (b2.preferred_so()) {
    case KSV3_SURFACE_ORIENTATION_ALIGN:
        // Round the outside of the tube.
        r = a * u + (small + big);
        break;
    case KSV3_SURFACE_ORIENTATION_ANTI_ALIGN:
        // Inside the hole, or round a spindle torus's inner surface.
        r = big > small ? big - small - a * u : small - big - a * u;
        break;
    default:
        break;
    }
    if (r < g->resabs())
        return degenerate;
    cylinder.set_radius(r);
    accuracy.cap_level();
    return 1;
}

double KSV3_cyl_fr_two_cylinders_index(KSV3_g3_globals*, const KSV3_bond_data&, const KSV3_bond_data&,
                                       const KSV3_bond_data&)
{
    return not_analytic_index;
}

double KSV3_cyl_fr_plane_line_index(KSV3_g3_globals*, const KSV3_bond_data&, const KSV3_bond_data&,
                                    const KSV3_bond_data&)
{
    return not_analytic_index;
}

double KSV3_cyl_fr_two_planes_index(KSV3_g3_globals*, const KSV3_bond_data&, const KSV3_bond_data&,
                                    const KSV3_bond_data&)
{
    return not_analytic_index;
}

double KSV3_cyl_fr_axis_line_plane_index(KSV3_g3_globals* g, const KSV3_bond_data&, const KSV3_bond_data& b1,
                                         const KSV3_bond_data& b2)
{
    if (KSV3_cyl_fr_contradicted_tangency(b2))
        return not_resolvable_index;
    const KSV3_pla_3d plane = b2.pla_f();
    const KSV3_vec_3d d = off_plane(g, plane, b1.ray_f().point());
    const double a = b2.half_space_f_sign();
    if (dot(a * plane.dir()->vec_3d(), d) < 0.0)
        return 0.0;
    const KSV3_cyl_3d* own = b2.pcyl();
    if (own == nullptr || !(own->radius() > 0.0))
        return 0.0;
    // Best conditioned when the line lies one radius from the plane.
    const double q = length(d) / own->radius();
    return q <= 1.0 ? 0.5 * q : 0.5 / q;
}

double KSV3_cyl_fr_axis_line_point_index(KSV3_g3_globals*, const KSV3_bond_data&, const KSV3_bond_data&,
                                         const KSV3_bond_data&)
{
    return not_analytic_index;
}

KSV3_root KSV3_cyl_fr_plane_axis_plane_root(KSV3_g3_globals* g, const KSV3_bond_data&, const KSV3_bond_data& b1,
                                            const KSV3_bond_data& b2)
{
    KSV3_root root;
    // Parallel planes: the surface plane fixes the radius once the axis plane
    // holds the axis, a choice the comp must not hand to the line case.
    if (b1.pla_f().dir()->parallel(g, *b2.pla_f().dir(), KSV3_current_accuracy(), nullptr, 0.0))
        root.set_special_root(1, 1);
    return root;
}
