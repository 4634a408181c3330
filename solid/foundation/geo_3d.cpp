#include "solid/foundation/geo_3d.h"

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/graph/help_point.h"

namespace {
// The type code of a value of no particular kind.
constexpr std::int32_t no_type = 32;
// Answered when a step reaches no discontinuity.
constexpr double no_discontinuity = 2.0;
// Ten machine epsilons: the parameter tolerance of kinds without a range.
constexpr double parameter_tolerance = 2.220446049250313e-15;
// Ten machine epsilons: a shorter normal or tangent has no direction.
constexpr double negligible_length = 2.220446049250313e-15;
// Kinds whose near points with help points are found from their own side.
constexpr std::int32_t torus_type = 7;
constexpr std::int32_t cone_type = 8;
} // namespace

double KSV3_geo_3d::parametric_step_factor(double, double, KSV3_discontinuity_side, int*) const
{
    return no_discontinuity;
}

KSV3_geometry_type KSV3_geo_3d::type() const
{
    return static_cast<KSV3_geometry_type>(no_type);
}

bool KSV3_geo_3d::coincident(KSV3_g3_globals*, const KSV3_pla_3d&, KSV3_current_accuracy, KSV3_residual*) const
{
    return false;
}

KSV3_vec_3d KSV3_geo_3d::projected_vec(KSV3_g3_globals*, const KSV3_vec_3d&) const
{
    return {0.0, 0.0, 0.0};
}

double KSV3_geo_3d::parametric_accuracy() const
{
    return parameter_tolerance;
}

bool KSV3_geo_3d::surface_normal_vector(KSV3_g3_globals* globals, KSV3_help_point* help,
                                        KSV3_vec_3d* normal_vector) const
{
    double u = 0.0, v = 0.0;
    help->uv_parameters(&u, &v);
    return surface_normal_uv_vector(globals, u, v, normal_vector);
}

bool KSV3_geo_3d::surface_normal(KSV3_g3_globals* globals, KSV3_help_point* help, KSV3_dir_3d* direction) const
{
    KSV3_vec_3d normal_vector;
    surface_normal_vector(globals, help, &normal_vector);
    return normal(normal_vector, direction) > negligible_length;
}

bool KSV3_geo_3d::surface_normal_uv(KSV3_g3_globals* globals, double u, double v, KSV3_dir_3d* direction) const
{
    KSV3_vec_3d normal_vector;
    surface_normal_uv_vector(globals, u, v, &normal_vector);
    return normal(normal_vector, direction) > negligible_length;
}

bool KSV3_geo_3d::curve_tangent_dir(KSV3_g3_globals* globals, KSV3_dir_3d* direction, KSV3_help_point* help) const
{
    KSV3_vec_3d tangent;
    const bool found = curve_tangent(globals, &tangent, help);
    if (found)
        *direction = normal(globals, tangent);
    return found;
}

KSV3_dir_3d KSV3_geo_3d::sweep_orthogonal_direction(KSV3_g3_globals*) const
{
    return z_dir();
}

bool KSV3_geo_3d::near_point(KSV3_g3_globals* globals, KSV3_help_point* help_this, KSV3_help_point* help_other,
                             const KSV3_geo_3d& other, bool flag) const
{
    const std::int32_t other_type = static_cast<std::int32_t>(other.type());
    if (other_type == torus_type || other_type == cone_type)
        return other.near_point(globals, help_other, help_this, *this, flag);
    KSV3_vec_3d near_this, near_other;
    const bool found = near_point(globals, &near_this, &near_other, other, flag);
    help_this->set_value(near_this);
    help_other->set_value(near_other);
    return found;
}

int KSV3_geo_3d::extrema(KSV3_g3_globals* globals, KSV3_vec_3d* first, KSV3_vec_3d* last, int* p, int* q,
                         const KSV3_geo_3d& other) const
{
    // Every pair function writes its own points first, so first[i] stays on
    // this value whichever side supplies the closed form.
    const KSV3_geometry_type other_type = other.type();
    switch (type()) {
    case KSV3_GT_LINE:
        if (other_type == KSV3_GT_CIRCLE)
            return ray()->extrema_cir(globals, first, last, p, q, *other.cir());
        if (other_type == KSV3_GT_TORUS)
            return ray()->extrema_tor(globals, first, last, p, q, *other.tor());
        return 0;
    case KSV3_GT_CIRCLE:
        if (other_type == KSV3_GT_LINE)
            return cir()->extrema_ray(globals, first, last, p, q, *other.ray());
        if (other_type == KSV3_GT_CIRCLE)
            return cir()->extrema_cir(globals, first, last, p, q, *other.cir());
        return 0;
    case KSV3_GT_CYLINDER:
        if (other_type == KSV3_GT_CIRCLE)
            return cyl()->extrema_cir(globals, first, last, p, q, *other.cir());
        if (other_type == KSV3_GT_TORUS)
            return cyl()->extrema_tor(globals, first, last, p, q, *other.tor());
        return 0;
    case KSV3_GT_TORUS:
        if (other_type == KSV3_GT_LINE)
            return tor()->extrema_ray(globals, first, last, p, q, *other.ray());
        if (other_type == KSV3_GT_CYLINDER)
            return tor()->extrema_cyl(globals, first, last, p, q, *other.cyl());
        return 0;
    default:
        return 0;
    }
}

void KSV3_geo_3d::add_to_box(KSV3_geometry_box* box) const
{
    if (const KSV3_geometry* owner = geometry())
        owner->add_to_box(*box);
}
