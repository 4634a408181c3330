#include "host/solid_host.h"

#include <cmath>

namespace host {

namespace {

// The host's geometry behind an application pointer, with the call logged.
solid_geometry& seen(const char* entry, void* ag)
{
    auto* geometry = static_cast<solid_geometry*>(ag);
    geometry->owner->log(entry, geometry);
    return *geometry;
}

void put(const std::array<double, 3>& from, double out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = from[i];
}

KSV3_g_type g_identify(void* ag)
{
    return seen("g_identify", ag).type;
}
void g_status(KSV3_g_node_status, KSV3_g_node_status new_status, void* ag)
{
    seen("g_status", ag).status = new_status;
}
void point_out(double out[3], void* ag)
{
    put(seen("point", ag).point, out);
}
void direction_out(double out[3], void* ag)
{
    put(seen("direction", ag).direction, out);
}
double radius_of(void* ag)
{
    return seen("radius", ag).radius;
}
void cone_data(void* ag, double centre[3], double axis[3], double* radius, double* sin_alpha, double* cos_alpha)
{
    const solid_geometry& g = seen("cone_data", ag);
    put(g.point, centre);
    put(g.direction, axis);
    *radius = g.radius;
    *sin_alpha = std::sin(g.half_angle);
    *cos_alpha = std::cos(g.half_angle);
}
void torus_data(void* ag, double centre[3], double axis[3], double* major_radius, double* minor_radius,
                KSV3_torus_type* type)
{
    const solid_geometry& g = seen("torus_data", ag);
    put(g.point, centre);
    put(g.direction, axis);
    *major_radius = g.radius;
    *minor_radius = g.minor_radius;
    *type = g.minor_radius > g.radius ? KSV3_APPLE_TORUS : KSV3_WHOLE_TORUS;
}
void transform(double t[16], void* ag)
{
    solid_geometry& g = seen("transform", ag);
    for (int i = 0; i < 16; ++i)
        g.transform[static_cast<std::size_t>(i)] = t[i];
}
void set_radius(double value, void* ag)
{
    seen("set_radius", ag).radius = value;
}
void set_minor_radius(double value, void* ag)
{
    seen("set_minor_radius", ag).minor_radius = value;
}
void set_half_angle(double value, void* ag)
{
    seen("set_half_angle", ag).half_angle = value;
}
int transform_of_set(void* ag, double t[16])
{
    const solid_geometry& g = seen("transform_of_set", ag);
    if (!g.instance_given)
        return KSV3_TOSR_NOT_RETURNED;
    for (int i = 0; i < 16; ++i)
        t[i] = g.instance[static_cast<std::size_t>(i)];
    return KSV3_TOSR_RETURNED;
}
KSV3_dof dof_of_set(void* ag)
{
    return seen("dof_of_set", ag).dof;
}
void pattern_new_value(double value, void* ag)
{
    seen("pattern_new_value", ag).radius = value;
}

} // namespace

solid_geometry* solid_host::add(solid_geometry geometry)
{
    geometry.owner = this;
    m_geometry.push_back(geometry);
    return &m_geometry.back();
}

solid_geometry* solid_host::add_point(std::array<double, 3> p)
{
    return add({this, KSV3_POINT, p, {0, 0, 0}});
}

solid_geometry* solid_host::add_line(std::array<double, 3> p, std::array<double, 3> d)
{
    return add({this, KSV3_LINE, p, d});
}

solid_geometry* solid_host::add_plane(std::array<double, 3> p, std::array<double, 3> n)
{
    return add({this, KSV3_PLANE, p, n});
}

solid_geometry* solid_host::add_circle(std::array<double, 3> c, std::array<double, 3> axis, double radius)
{
    return add({this, KSV3_CIRCLE, c, axis, radius});
}

solid_geometry* solid_host::add_cylinder(std::array<double, 3> p, std::array<double, 3> axis, double radius)
{
    return add({this, KSV3_CYLINDER, p, axis, radius});
}

solid_geometry* solid_host::add_cone(std::array<double, 3> c, std::array<double, 3> axis, double radius,
                                     double half_angle)
{
    return add({this, KSV3_CONE, c, axis, radius, 0.0, half_angle});
}

solid_geometry* solid_host::add_sphere(std::array<double, 3> c, double radius)
{
    return add({this, KSV3_SPHERE, c, {0, 0, 0}, radius});
}

solid_geometry* solid_host::add_set()
{
    return add({this, KSV3_SET, {0, 0, 0}, {0, 0, 0}});
}

solid_geometry* solid_host::add_torus(std::array<double, 3> c, std::array<double, 3> axis, double major_radius,
                                      double minor_radius)
{
    return add({this, KSV3_TORUS, c, axis, major_radius, minor_radius});
}

KSV3_frustum_functions solid_host::geometry_functions()
{
    KSV3_frustum_functions f{};
    f.g_identify = &g_identify;
    f.point_point = &point_out;
    f.line_point = &point_out;
    f.line_direction = &direction_out;
    f.circle_center = &point_out;
    f.circle_axis = &direction_out;
    f.circle_radius = &radius_of;
    f.plane_normal = &direction_out;
    f.plane_point = &point_out;
    f.cylinder_center = &point_out;
    f.cylinder_axis = &direction_out;
    f.cylinder_radius = &radius_of;
    f.sphere_center = &point_out;
    f.sphere_radius = &radius_of;
    f.cone_data = &cone_data;
    f.torus_data = &torus_data;
    f.transform = &transform;
    f.set_radius = &set_radius;
    f.set_minor_radius = &set_minor_radius;
    f.set_half_angle = &set_half_angle;
    f.pattern_new_value = &pattern_new_value;
    f.transform_of_set = &transform_of_set;
    f.dof_of_set = &dof_of_set;
    f.g_status = &g_status;
    return f;
}

} // namespace host
