#include "solid/geometry/gtype_classes.h"

// Each record resets and copies every number it stores once, the shared
// shared direction numbers included.

void KSV3_line_classes::reset_classes()
{
    reset_direction_part();
    reset_line();
}
void KSV3_line_classes::copy_classes(const KSV3_gtype_classes& other)
{
    copy_direction_part(other);
    copy_line(other);
}

void KSV3_plane_classes::reset_classes()
{
    reset_direction_part();
    reset_plane();
}
void KSV3_plane_classes::copy_classes(const KSV3_gtype_classes& other)
{
    copy_direction_part(other);
    copy_plane(other);
}

void KSV3_circle_classes::reset_classes()
{
    reset_direction_part();
    reset_line();
    reset_plane();
    reset_radius();
    reset_circle();
}
void KSV3_circle_classes::copy_classes(const KSV3_gtype_classes& other)
{
    copy_circle(other);
    copy_direction_part(other);
    copy_plane(other);
    copy_line(other);
    copy_radius(other);
}

void KSV3_cylinder_classes::reset_classes()
{
    reset_direction_part();
    reset_line();
    reset_radius();
    reset_cylinder();
}
void KSV3_cylinder_classes::copy_classes(const KSV3_gtype_classes& other)
{
    copy_cylinder(other);
    copy_direction_part(other);
    copy_line(other);
    copy_radius(other);
}

void KSV3_sphere_classes::reset_classes()
{
    reset_point();
    reset_radius();
    reset_sphere();
}
void KSV3_sphere_classes::copy_classes(const KSV3_gtype_classes& other)
{
    copy_sphere(other);
    copy_point(other);
    copy_radius(other);
}

void KSV3_cone_classes::reset_classes()
{
    KSV3_line_classes::reset_classes();
    reset_cone();
    reset_half_angle();
}
void KSV3_cone_classes::copy_classes(const KSV3_gtype_classes& other)
{
    copy_cone(other);
    copy_half_angle(other);
    KSV3_line_classes::copy_classes(other);
}

void KSV3_torus_classes::reset_classes()
{
    KSV3_circle_classes::reset_classes();
    reset_torus();
    reset_minor_radius();
}
void KSV3_torus_classes::copy_classes(const KSV3_gtype_classes& other)
{
    copy_torus(other);
    copy_minor_radius(other);
    KSV3_circle_classes::copy_classes(other);
}

void KSV3_parametric_curve_classes::reset_classes()
{
    KSV3_plane_classes::reset_classes();
    reset_parametric_curve();
}
void KSV3_parametric_curve_classes::copy_classes(const KSV3_gtype_classes& other)
{
    KSV3_plane_classes::copy_classes(other);
    copy_parametric_curve(other);
}

void KSV3_ellipse_classes::reset_classes()
{
    reset_direction_part();
    reset_line();
    reset_plane();
    reset_radius();
    reset_major_axis_part();
    reset_ellipse();
    reset_minor_radius();
}
void KSV3_ellipse_classes::copy_classes(const KSV3_gtype_classes& other)
{
    copy_minor_radius(other);
    copy_ellipse(other);
    copy_direction_part(other);
    copy_line(other);
    copy_plane(other);
    copy_radius(other);
    copy_major_axis_part(other);
}

void KSV3_linear_pattern_classes::reset_classes()
{
    reset_direction_part();
    reset_linear_pattern();
}
void KSV3_linear_pattern_classes::copy_classes(const KSV3_gtype_classes& other)
{
    copy_direction_part(other);
    copy_linear_pattern(other);
}

void KSV3_circular_pattern_classes::reset_classes()
{
    KSV3_line_classes::reset_classes();
    reset_circular_pattern();
}
void KSV3_circular_pattern_classes::copy_classes(const KSV3_gtype_classes& other)
{
    KSV3_line_classes::copy_classes(other);
    copy_circular_pattern(other);
}

KSV3_gtype_classes* KSV3_new_gtype_classes(KSV3_geometry_type type)
{
    switch (static_cast<std::int32_t>(type)) {
    case KSV3_GT_POINT:
        return new KSV3_point_classes;
    case KSV3_GT_LINE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return new KSV3_line_classes;
    case KSV3_GT_CIRCLE:
        return new KSV3_circle_classes;
    case KSV3_GT_ELLIPSE:
        return new KSV3_ellipse_classes;
    case KSV3_GT_PLANE:
        return new KSV3_plane_classes;
    case KSV3_GT_CYLINDER:
        return new KSV3_cylinder_classes;
    case KSV3_GT_SPHERE:
        return new KSV3_sphere_classes;
    case KSV3_GT_TORUS:
        return new KSV3_torus_classes;
    case KSV3_GT_CONE:
        return new KSV3_cone_classes;
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        return new KSV3_parametric_curve_classes;
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        return new KSV3_direction_class;
    case KSV3_GT_ISO_PARAMETER_CURVE:
    case KSV3_GT_SET:
    case 19:
        return new KSV3_gtype_classes;
    case KSV3_GT_RELATIVE_TRANSFORM:
        return new KSV3_relative_transform_classes;
    case KSV3_GT_LINEAR_PATTERN:
        return new KSV3_linear_pattern_classes;
    case KSV3_GT_CIRCULAR_PATTERN:
        return new KSV3_circular_pattern_classes;
    default:
        return nullptr;
    }
}
