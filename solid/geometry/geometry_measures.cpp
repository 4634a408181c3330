// Angles and distances between two solver geometries in their current
// positions, each geometry seen under an alias: its point, axis line or
// plane, or itself.

#include "solid/geometry/geometry.h"

#include "solid/foundation/angle_helpers.h"
#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// The value of g under alias: null for a type that has no value class to
// measure with.
std::unique_ptr<KSV3_geo_3d> value_under(const KSV3_geometry& g, KSV3_alias_type alias)
{
    switch (g.alias_type(alias)) {
    case KSV3_GT_POINT:
        return std::make_unique<KSV3_pos_3d>(&g);
    case KSV3_GT_LINE:
        return std::make_unique<KSV3_ray_3d>(g.value(), g.direction());
    case KSV3_GT_PLANE:
        return std::make_unique<KSV3_pla_3d>(g.value(), g.direction());
    case KSV3_GT_CIRCLE:
        return std::make_unique<KSV3_cir_3d>(&g);
    case KSV3_GT_CYLINDER:
        return std::make_unique<KSV3_cyl_3d>(&g);
    case KSV3_GT_SPHERE:
        return std::make_unique<KSV3_sph_3d>(g.value(), g.radius());
    default:
        return nullptr;
    }
}

bool has_direction(const KSV3_geometry& g, KSV3_alias_type alias)
{
    const KSV3_geometry_type seen = g.alias_type(alias);
    return seen != KSV3_GT_POINT && seen != KSV3_GT_SPHERE && g.directed();
}

} // namespace

bool KSV3_geometry::measured_angle(const KSV3_geometry& other, double* angle, const KSV3_geometry* axis,
                                   KSV3_alias_type alias, KSV3_alias_type other_alias) const
{
    if (!has_direction(*this, alias) || !has_direction(other, other_alias))
        return false;
    const KSV3_vec_3d from = direction(alias).vec_3d();
    const KSV3_vec_3d to = other.direction(other_alias).vec_3d();
    if (axis == nullptr || !axis->directed()) {
        // From sine and cosine together, exact near 0 and pi as well.
        *angle = std::atan2(length(cross(from, to)), dot(from, to));
        return true;
    }
    // Signed about the axis: the two directions' parts across the axis.
    const KSV3_vec_3d n = axis->direction().vec_3d();
    const double turned = std::atan2(dot(cross(from, to), n), dot(from, to));
    *angle = KSV3_map_into_range(turned, 0.0, 2.0 * std::numbers::pi);
    return true;
}

bool KSV3_geometry::measured_distance(const KSV3_geometry& other, double* distance, KSV3_alias_type alias,
                                      KSV3_alias_type other_alias) const
{
    const std::unique_ptr<KSV3_geo_3d> mine = value_under(*this, alias);
    const std::unique_ptr<KSV3_geo_3d> theirs = value_under(other, other_alias);
    if (mine == nullptr || theirs == nullptr)
        return false;
    return mine->measured_distance(globals(), *theirs, distance);
}

bool KSV3_geometry::projected_point(const KSV3_vec_3d& point, KSV3_alias_type alias, KSV3_vec_3d* projection) const
{
    if (alias_type(alias) == KSV3_GT_POINT) {
        *projection = value();
        return true;
    }
    const std::unique_ptr<KSV3_geo_3d> mine = value_under(*this, alias);
    if (mine == nullptr)
        return false;
    *projection = mine->projected_vec(globals(), point);
    return true;
}
