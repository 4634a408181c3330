// Turning points of a spin surface. Against geometry symmetric about the
// same axis the turning point lies in the meridian half-plane through the
// start, so the search runs along the meridian curve only; everything else
// is the general surface search.
#include "solid/geometry/spn_3d.h"

#include "solid/foundation/angle_helpers.h"
#include "solid/foundation/pos_3d.h"
#include "solid/freedom/residual.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/par_3d.h"
#include "solid/geometry/parameters.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/value_help_point.h"
#include "solid/geometry/vec_3d_operations.h"

#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

enum class search { none, meridian, circle, torus, cone, spin };

// Which search a coaxial other geometry gets; none for the general search.
search search_for(KSV3_g3_globals* g, const KSV3_ray_3d& axis, const KSV3_geo_3d& other)
{
    const KSV3_current_accuracy none;
    switch (other.type()) {
    case KSV3_GT_POINT:
    case KSV3_GT_SPHERE:
        return axis.coincident(g, *other.vec(), none, nullptr) ? search::meridian : search::none;
    case KSV3_GT_LINE:
    case KSV3_GT_CYLINDER:
        return axis.coincident(g, *other.ray(), none, nullptr) ? search::meridian : search::none;
    case KSV3_GT_PLANE:
        return axis.dir()->parallel(g, *other.dir(), none, nullptr, 0.0) ? search::meridian : search::none;
    case KSV3_GT_CIRCLE:
        return axis.coincident(g, *other.ray(), none, nullptr) ? search::circle : search::none;
    case KSV3_GT_TORUS:
        return axis.coincident(g, *other.ray(), none, nullptr) ? search::torus : search::none;
    case KSV3_GT_CONE:
        return axis.coincident(g, *other.ray(), none, nullptr) ? search::cone : search::none;
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return axis.coincident(g, *other.ray(), none, nullptr) ? search::spin : search::none;
    default:
        return search::none;
    }
}

} // namespace

bool KSV3_spn_3d::turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other,
                                KSV3_help_point* h2, KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info,
                                bool flag, KSV3_nr_data_manager* manager) const
{
    KSV3_geometry* mine = geometry();
    const search kind = mine != nullptr ? search_for(g, *ray(), other) : search::none;
    if (kind == search::none)
        return KSV3_sur_3d::turning_point(g, h1, other, h2, h3, h4, info, flag, manager);

    double u1 = 0.0;
    double v1 = 0.0;
    h1->uv_parameters(&u1, &v1);
    KSV3_iso_par_3d meridian(mine, KSV3_1_parameter(0.0, KSV3_DS_UPPER), true);
    meridian.set_iso_parameter(v1, KSV3_DS_NO_DISCONTINUITY);
    KSV3_value_help_point a(g, meridian);
    a.set_value(u1);

    if (kind == search::circle) {
        // The circle point in the meridian plane through h1, then the
        // meridian's turning point from it; failing that, the plain meridian
        // search from that circle point.
        const KSV3_cir_3d& circle = *other.cir();
        KSV3_dir_3d n;
        normal(cross(h1->vector() - *vec(), dir()->vec_3d()), &n);
        const KSV3_pla_3d meridian_plane(h1->vector(), n);
        KSV3_vec_3d q = h2->vector();
        circle.intersect_pla(g, &q, meridian_plane, KSV3_current_accuracy());
        q = circle.projected_vec(g, q);
        h4->set_value(q);
        KSV3_value_help_point b(g, meridian);
        b.set_value(u1);
        if (meridian.turning_point(g, &b, KSV3_pos_3d(q), h4, &b, h4, info, false, manager)) {
            h3->set_uv_values(b.parameter(), v1);
            return true;
        }
    }
    if (kind == search::meridian || kind == search::circle) {
        if (meridian.turning_point(g, &a, other, h2, &a, h4, info, false, manager)) {
            h3->set_uv_values(a.parameter(), v1);
            return true;
        }
        return KSV3_sur_3d::turning_point(g, h1, other, h2, h3, h4, info, flag, manager);
    }

    // Torus, cone or spin about the same axis: the other's meridian in this
    // half-plane or the opposite one, whichever is within a quarter turn of
    // h2.
    KSV3_geometry* theirs = other.geometry();
    if (theirs == nullptr)
        return KSV3_sur_3d::turning_point(g, h1, other, h2, h3, h4, info, flag, manager);
    double u2 = 0.0;
    double v2 = 0.0;
    h2->uv_parameters(&u2, &v2);
    double theta = 0.0;
    if (kind == search::torus)
        theta = mine->convert_axis_parameter(v2, other.tor()->x_axis(), other.tor()->y_axis());
    else if (kind == search::cone)
        theta = mine->convert_axis_parameter(v2, other.con()->circle().x_axis(), other.con()->circle().y_axis());
    else
        theta = mine->convert_axis_parameter(v2, theirs->x_axis(), theirs->y_axis());
    const double d = KSV3_map_into_range(theta - v1, -pi, pi);
    const double w = d > pi / 2 ? v1 + pi : (d < -pi / 2 ? v1 - pi : v1);
    const double phi = theirs->convert_axis_parameter(w, mine->x_axis(), mine->y_axis());

    bool found = false;
    if (kind == search::torus) {
        const KSV3_tor_3d& torus = *other.tor();
        const KSV3_cir_3d tube = torus.v_parameter_circle(g, phi);
        KSV3_value_help_point b(g, tube);
        b.set_value(u2);
        found = meridian.turning_point(g, &a, tube, &b, &a, &b, info, false, manager);
        if (found)
            h4->set_uv_values(torus.u_parameter(b.vector(), tube), phi);
    } else if (kind == search::cone) {
        const KSV3_con_3d& cone = *other.con();
        const KSV3_ray_3d generator = cone.parameter_line(g, phi);
        KSV3_value_help_point b(g, generator);
        found = meridian.turning_point(g, &a, generator, &b, &a, &b, info, false, manager);
        if (found)
            h4->set_uv_values(cone.u_parameter(b.vector(), generator), phi);
    } else {
        KSV3_iso_par_3d their_meridian(theirs, KSV3_1_parameter(0.0, KSV3_DS_UPPER), true);
        their_meridian.set_iso_parameter(phi, KSV3_DS_NO_DISCONTINUITY);
        KSV3_value_help_point b(g, their_meridian);
        b.set_value(u2);
        found = meridian.turning_point(g, &a, their_meridian, &b, &a, &b, info, true, manager);
        if (found)
            h4->set_uv_values(b.parameter(), phi);
    }
    if (!found)
        return KSV3_sur_3d::turning_point(g, h1, other, h2, h3, h4, info, flag, manager);
    h3->set_uv_values(a.parameter(), v1);
    return true;
}

bool KSV3_spn_3d::coincident(KSV3_g3_globals* g, const KSV3_cir_3d& circle, KSV3_help_point* help,
                             KSV3_current_accuracy accuracy, KSV3_residual* residual) const
{
    const bool coaxial = ray()->coincident(g, *circle.ray(), accuracy, residual);
    if (residual == nullptr && !coaxial)
        return false;
    KSV3_value_help_point on_circle(g, circle);
    on_circle.set_value(*circle.vec() + circle.radius() * circle.x_axis().vec_3d());
    if (!turning_point(g, help, circle, &on_circle, help, &on_circle, nullptr, false, nullptr))
        return false;
    const double d = length(help->vector() - on_circle.vector());
    if (residual != nullptr)
        residual->add_linear(d);
    return coaxial && d < g->resabs();
}
