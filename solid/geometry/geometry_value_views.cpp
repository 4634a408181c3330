#include "solid/geometry/geometry_value_views.h"

#include "solid/foundation/pos_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/par_3d.h"
#include "solid/geometry/spl_3d.h"
#include "solid/geometry/spn_3d.h"
#include "solid/geometry/sur_3d.h"
#include "solid/geometry/swp_3d.h"

#include <cmath>

KSV3_ray_3d line_value(const KSV3_geometry& g)
{
    return KSV3_ray_3d(g.value(), g.direction());
}

KSV3_pla_3d plane_value(const KSV3_geometry& g)
{
    return KSV3_pla_3d(g.value(), g.direction());
}

KSV3_cir_3d circle_value(const KSV3_geometry& g)
{
    return KSV3_cir_3d(&g);
}

KSV3_cyl_3d cylinder_value(const KSV3_geometry& g)
{
    return KSV3_cyl_3d(&g);
}

KSV3_sph_3d sphere_value(const KSV3_geometry& g)
{
    return KSV3_sph_3d(g.value(), g.radius());
}

KSV3_con_3d cone_value(const KSV3_geometry& g)
{
    const double angle = g.cone_half_angle();
    return KSV3_con_3d(circle_value(g), std::sin(angle), std::cos(angle));
}

KSV3_tor_3d torus_value(const KSV3_geometry& g)
{
    return KSV3_tor_3d(circle_value(g), g.minor_radius());
}

KSV3_ell_3d ellipse_value(const KSV3_geometry& g)
{
    return KSV3_ell_3d(g.globals(), KSV3_ray_3d(g.ellipse_centre(), g.ellipse_axis()), g.major_axis_dir(),
                       g.ellipse_major_radius(), g.ellipse_minor_radius());
}

std::unique_ptr<KSV3_geo_3d> KSV3_new_geo_3d(const KSV3_geometry& g, KSV3_alias_type alias)
{
    // The parametric curve value evaluates through the geometry, which it
    // only reads.
    KSV3_geometry* source = const_cast<KSV3_geometry*>(&g);
    switch (g.alias_type(alias)) {
    case KSV3_GT_POINT:
        return std::make_unique<KSV3_pos_3d>(g.value());
    case KSV3_GT_LINE:
        return std::make_unique<KSV3_ray_3d>(line_value(g));
    case KSV3_GT_CIRCLE:
        return std::make_unique<KSV3_cir_3d>(circle_value(g));
    case KSV3_GT_ELLIPSE:
        return std::make_unique<KSV3_ell_3d>(ellipse_value(g));
    case KSV3_GT_PLANE:
        return std::make_unique<KSV3_pla_3d>(plane_value(g));
    case KSV3_GT_CYLINDER:
        return std::make_unique<KSV3_cyl_3d>(cylinder_value(g));
    case KSV3_GT_SPHERE:
        return std::make_unique<KSV3_sph_3d>(sphere_value(g));
    case KSV3_GT_TORUS:
        return std::make_unique<KSV3_tor_3d>(torus_value(g));
    case KSV3_GT_CONE:
        return std::make_unique<KSV3_con_3d>(cone_value(g));
    case KSV3_GT_PARAMETRIC_CURVE:
        return std::make_unique<KSV3_par_3d>(source);
    case KSV3_GT_SPLINE_CURVE:
        return std::make_unique<KSV3_spl_3d>(KSV3_par_3d(source));
    case KSV3_GT_SWEEP_SURFACE:
        return std::make_unique<KSV3_swp_3d>(source);
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        return std::make_unique<KSV3_sws_3d>(source);
    case KSV3_GT_SPIN_SURFACE:
        return std::make_unique<KSV3_spn_3d>(source);
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return std::make_unique<KSV3_sps_3d>(source);
    case KSV3_GT_PARAMETRIC_SURFACE:
        return std::make_unique<KSV3_sur_3d>(source);
    case KSV3_GT_SPLINE_SURFACE:
        return std::make_unique<KSV3_ssf_3d>(source);
    case KSV3_GT_LINEAR_PATTERN:
        return std::make_unique<KSV3_lpt_3d>(g.pattern_direction(), g.pattern_value());
    case KSV3_GT_CIRCULAR_PATTERN:
        return std::make_unique<KSV3_cpt_3d>(line_value(g), g.pattern_value());
    default:
        return nullptr;
    }
}
