// The mirror image of a solver geometry as a new geometry on an internal
// geometry of the mirrored kind.

#include "solid/geometry/geometry.h"

#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/internal_analytic.h"
#include "solid/geometry/internal_framed.h"
#include "solid/geometry/internal_point.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/tor_3d.h"

namespace {

// The internal geometry holding the mirrored value of the kind given.
KSV3_internal_geometry* internal_of(KSV3_g3_globals* g, KSV3_geometry_type kind, const KSV3_geo_3d& value)
{
    switch (kind) {
    case KSV3_GT_POINT:
        return new KSV3_internal_point(g, static_cast<const KSV3_pos_3d&>(value));
    case KSV3_GT_LINE:
        return new KSV3_internal_line(g, static_cast<const KSV3_ray_3d&>(value));
    case KSV3_GT_CIRCLE:
        return new KSV3_internal_circle(g, static_cast<const KSV3_cir_3d&>(value));
    case KSV3_GT_ELLIPSE:
        return new KSV3_internal_ellipse(g, static_cast<const KSV3_ell_3d&>(value));
    case KSV3_GT_PLANE:
        return new KSV3_internal_plane(g, static_cast<const KSV3_pla_3d&>(value));
    case KSV3_GT_CYLINDER: {
        const auto& cylinder = static_cast<const KSV3_cyl_3d&>(value);
        return new KSV3_internal_cylinder(g, cylinder.axis().point(), *cylinder.axis().dir(), cylinder.radius());
    }
    case KSV3_GT_SPHERE: {
        const auto& sphere = static_cast<const KSV3_sph_3d&>(value);
        return new KSV3_internal_sphere(g, sphere.centre(), sphere.radius());
    }
    case KSV3_GT_TORUS:
        return new KSV3_internal_torus(g, static_cast<const KSV3_tor_3d&>(value));
    case KSV3_GT_CONE:
        return new KSV3_internal_cone(g, static_cast<const KSV3_con_3d&>(value));
    default:
        return nullptr;
    }
}

} // namespace

std::unique_ptr<KSV3_geometry> KSV3_geometry::mirror(const KSV3_geometry& plane_geometry, KSV3_alias_type alias) const
{
    const std::unique_ptr<KSV3_geo_3d> image = geo_mirror(plane_geometry, alias);
    if (!image)
        return std::make_unique<KSV3_geometry>(m_globals);
    KSV3_internal_geometry* internal = internal_of(m_globals, image->type(), *image);
    if (internal == nullptr)
        return std::make_unique<KSV3_geometry>(m_globals);
    return std::make_unique<KSV3_geometry>(m_globals, nullptr, KSV3_internal_handle(internal), KSV3_GT_TO_IDENTIFY,
                                           nullptr);
}
