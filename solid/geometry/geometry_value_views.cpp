#include "solid/geometry/geometry_value_views.h"

#include "solid/geometry/geometry.h"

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
