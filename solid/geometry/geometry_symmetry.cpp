// Symmetry of solver geometries in the plane of a third, and their mirror
// images as values. The reflections and the tests of each kind belong to
// the value classes.

#include "solid/geometry/geometry.h"

#include "solid/foundation/pos_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry_value_views.h"
#include "solid/geometry/vec_3d_operations.h"

namespace {

// The kind a symmetry question sees: aliases 0 and 1 by the geometry's own
// family, 2 the plane, 3 the rigid alias, else the type.
KSV3_geometry_type symmetry_kind(const KSV3_geometry& g, KSV3_alias_type alias) noexcept
{
    switch (alias) {
    case KSV3_ALIAS_SELF:
    case KSV3_ALIAS_CENTRE:
        if (g.point_like())
            return KSV3_GT_POINT;
        if (g.axis_like())
            return KSV3_GT_LINE;
        return static_cast<KSV3_geometry_type>(g.type());
    case KSV3_ALIAS_PLANE:
        return KSV3_GT_PLANE;
    case KSV3_ALIAS_RIGID:
        return g.rigid_alias();
    default:
        return static_cast<KSV3_geometry_type>(g.type());
    }
}

} // namespace

bool KSV3_geometry::symmetric(const KSV3_geometry& other, const KSV3_geometry& plane_geometry, KSV3_alias_type alias,
                              bool exact, KSV3_residual* residual) const
{
    const KSV3_geometry_type s = symmetry_kind(*this, alias);
    if (s != symmetry_kind(other, alias))
        return false;
    KSV3_g3_globals* g = m_globals;
    const KSV3_pla_3d mirror_plane = plane_value(plane_geometry);
    // Axes (or centres) and planes, with nothing recorded.
    const auto axes = [&] { return symmetric(other, plane_geometry, KSV3_ALIAS_CENTRE, false, nullptr); };
    const auto planes = [&] { return symmetric(other, plane_geometry, KSV3_ALIAS_PLANE, false, nullptr); };
    switch (s) {
    case KSV3_GT_POINT:
        return ::symmetric(value(), g, other.value(), mirror_plane, residual);
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCULAR_PATTERN:
        return line_value(*this).symmetric(g, line_value(other), mirror_plane, residual);
    case KSV3_GT_CIRCLE:
        if (exact)
            return circle_value(*this).symmetric(g, circle_value(other), mirror_plane, residual);
        return axes() && planes();
    case KSV3_GT_ELLIPSE:
        return ellipse_value(*this).symmetric(g, ellipse_value(other), mirror_plane, residual);
    case KSV3_GT_PLANE:
        return plane_value(*this).symmetric(g, plane_value(other), mirror_plane, residual);
    case KSV3_GT_CYLINDER:
        return exact ? cylinder_value(*this).symmetric(g, cylinder_value(other), mirror_plane, residual) : axes();
    case KSV3_GT_SPHERE:
        return exact ? sphere_value(*this).symmetric(g, sphere_value(other), mirror_plane, residual) : axes();
    case KSV3_GT_TORUS:
        if (exact)
            return torus_value(*this).symmetric(g, torus_value(other), mirror_plane, residual);
        return axes() && planes();
    case KSV3_GT_CONE:
        if (exact)
            return cone_value(*this).symmetric(g, cone_value(other), mirror_plane, residual);
        return cone_value(*this).rigidly_symmetric(g, cone_value(other), mirror_plane, residual);
    default:
        return false;
    }
}

bool KSV3_geometry::self_symmetric(const KSV3_geometry& plane_geometry) const
{
    switch (m_type) {
    case KSV3_GT_POINT:
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCULAR_PATTERN:
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PLANE:
        return symmetric(*this, plane_geometry, KSV3_ALIAS_WHOLE, true, nullptr);
    case KSV3_GT_CIRCLE:
    case KSV3_GT_TORUS:
        return symmetric(*this, plane_geometry, KSV3_ALIAS_CENTRE, false, nullptr) &&
               symmetric(*this, plane_geometry, KSV3_ALIAS_PLANE, false, nullptr);
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
        return symmetric(*this, plane_geometry, KSV3_ALIAS_CENTRE, false, nullptr);
    case KSV3_GT_CONE:
        return symmetric(*this, plane_geometry, KSV3_ALIAS_WHOLE, false, nullptr);
    default:
        return false;
    }
}

std::unique_ptr<KSV3_geo_3d> KSV3_geometry::geo_mirror(const KSV3_geometry& plane_geometry, KSV3_alias_type alias) const
{
    KSV3_g3_globals* g = m_globals;
    const KSV3_pla_3d plane = plane_value(plane_geometry);
    switch (alias == KSV3_ALIAS_PLANE ? KSV3_GT_PLANE : alias_type(alias)) {
    case KSV3_GT_POINT:
        return std::make_unique<KSV3_pos_3d>(::mirror(value(), g, plane));
    case KSV3_GT_LINE:
        return std::make_unique<KSV3_ray_3d>(line_value(*this).mirror(g, plane));
    case KSV3_GT_CIRCLE:
        return std::make_unique<KSV3_cir_3d>(circle_value(*this).mirror(g, plane));
    case KSV3_GT_ELLIPSE:
        return std::make_unique<KSV3_ell_3d>(ellipse_value(*this).mirror(g, plane));
    case KSV3_GT_PLANE:
        return std::make_unique<KSV3_pla_3d>(plane_value(*this).mirror(g, plane));
    case KSV3_GT_CYLINDER:
        return std::make_unique<KSV3_cyl_3d>(cylinder_value(*this).mirror(g, plane));
    case KSV3_GT_SPHERE:
        return std::make_unique<KSV3_sph_3d>(sphere_value(*this).mirror(g, plane));
    case KSV3_GT_TORUS:
        return std::unique_ptr<KSV3_geo_3d>(torus_value(*this).mirror(g, plane));
    case KSV3_GT_CONE:
        return std::make_unique<KSV3_con_3d>(cone_value(*this).mirror(g, plane));
    default:
        return nullptr;
    }
}
