#include "host/solid_host.h"

#include <algorithm>
#include <cmath>
#include <thread>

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
void parametric_regenerate(void* ag)
{
    seen("parametric_regenerate", ag);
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
void ellipse_data(void* ag, double centre[3], double major_axis[3], double minor_axis[3], double* major_radius,
                  double* minor_radius)
{
    const solid_geometry& g = seen("ellipse_data", ag);
    put(g.point, centre);
    put(g.major_axis, major_axis);
    const auto& n = g.direction;
    const auto& x = g.major_axis;
    minor_axis[0] = n[1] * x[2] - n[2] * x[1];
    minor_axis[1] = n[2] * x[0] - n[0] * x[2];
    minor_axis[2] = n[0] * x[1] - n[1] * x[0];
    *major_radius = g.radius;
    *minor_radius = g.minor_radius;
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
void pattern_data(void* ag, double* value, double direction[3], double point[3])
{
    const solid_geometry& g = seen("pattern_data", ag);
    *value = g.radius;
    put(g.direction, direction);
    put(g.point, point);
}
void pattern_new_value(double value, void* ag)
{
    seen("pattern_new_value", ag).radius = value;
}

// The host's dimension behind an application pointer, with the call logged.
solid_dimension& seen_dimension(const char* entry, void* ad)
{
    auto* dimension = static_cast<solid_dimension*>(ad);
    dimension->owner->log(entry, dimension);
    return *dimension;
}

KSV3_d_type dimension_type(void* ad)
{
    return seen_dimension("dimension_type", ad).type;
}
double dimension_value(void* ad)
{
    return seen_dimension("dimension_value", ad).value;
}
void d_satisfied_status(KSV3_satisfied_status status, void* ad)
{
    seen_dimension("d_satisfied_status", ad).satisfied = status;
}
// The host keeps its radii and equations as dimensions too.
void r_satisfied_status(KSV3_satisfied_status status, void* ad)
{
    seen_dimension("r_satisfied_status", ad).satisfied = status;
}
void e_satisfied_status(KSV3_satisfied_status status, void* ae)
{
    seen_dimension("e_satisfied_status", ae).satisfied = status;
}
// Only the erasure of a dimension's node is recorded.
void erased_node(KSV3_node_type type, void*, void* application)
{
    if (type == KSV3_D_NODE)
        seen_dimension("erased_node", application).erased = true;
}
KSV3_alignment dimension_align(void* ad)
{
    return seen_dimension("dimension_align", ad).alignment;
}
// The host's word on the end of the dimension at geometry ag; null when it says nothing of it.
const solid_dimension_end* seen_end(const char* entry, void* ad, void* ag)
{
    const solid_dimension& dimension = seen_dimension(entry, ad);
    for (const solid_dimension_end& end : dimension.ends)
        if (end.geometry == ag)
            return &end;
    return nullptr;
}
KSV3_dimension_to dimension_to_component(void* ad, void* ag)
{
    const solid_dimension_end* end = seen_end("dimension_to_component", ad, ag);
    return end != nullptr ? end->component : KSV3_DIMENSION_TO_NOT_SPECIFIED;
}
KSV3_help_points dimension_point(double point[3], void* ad, void* ag)
{
    const solid_dimension_end* end = seen_end("dimension_point", ad, ag);
    const std::array<double, 3> at = end != nullptr ? end->point : std::array<double, 3>{0, 0, 0};
    std::copy(at.begin(), at.end(), point);
    return end != nullptr ? end->point_kind : KSV3_DIM_TO_HELP_POINT;
}
void d_status(KSV3_d_node_status, KSV3_d_node_status new_status, void* ad)
{
    seen_dimension("d_status", ad).status = new_status;
}
void dimension_bounds(void* ad, int* lower_set, double* lower, int* upper_set, double* upper)
{
    const solid_dimension& d = seen_dimension("dimension_bounds", ad);
    *lower_set = d.lower_given ? 1 : 0;
    *upper_set = d.upper_given ? 1 : 0;
    *lower = d.lower;
    *upper = d.upper;
}
equation_type equation_type_of(void* ae)
{
    return seen_dimension("equation_type", ae).equation;
}
double equation_constant_value(void* ae)
{
    return seen_dimension("equation_constant_value", ae).value;
}
// A coefficient the host gives as an object of its own is a double it holds.
double equation_coefficient_value(void* ae, void*, void* term)
{
    seen_dimension("equation_coefficient_value", ae);
    return *static_cast<const double*>(term);
}
double variable_start_value(void* av)
{
    return seen_dimension("variable_start_value", av).value;
}

// Runs every task of the batch on a thread of its own, each through the
// solver's single-task entry, and waits for all of them.
KSV3_f_outcome run_multiple_tasks(void* system, std::int32_t count, void* batch)
{
    std::vector<std::thread> threads;
    for (std::int32_t i = 0; i < count; ++i)
        threads.emplace_back([=] { KSV3_run_single_task(static_cast<KSV3_dimension_system*>(system), batch, i); });
    for (std::thread& thread : threads)
        thread.join();
    return KSV3_F_OUTCOME_OK;
}

void debug_message(void*, int type, const char* text, const char* second_text)
{
    solid_host::messages().push_back(std::to_string(type) + " " + (text != nullptr ? text : "") + " " +
                                     (second_text != nullptr ? second_text : ""));
}

} // namespace

std::vector<std::string>& solid_host::messages()
{
    static std::vector<std::string> all;
    return all;
}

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

solid_geometry* solid_host::add_pattern(KSV3_g_type type, std::array<double, 3> p, std::array<double, 3> d,
                                        double value)
{
    return add({this, type, p, d, value});
}

solid_geometry* solid_host::add_ellipse(std::array<double, 3> c, std::array<double, 3> normal,
                                        std::array<double, 3> major_axis, double a, double b)
{
    solid_geometry* g = add({this, KSV3_ELLIPSE, c, normal, a, b});
    g->major_axis = major_axis;
    return g;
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
    f.ellipse_data = &ellipse_data;
    f.transform = &transform;
    f.set_radius = &set_radius;
    f.set_minor_radius = &set_minor_radius;
    f.set_half_angle = &set_half_angle;
    f.pattern_data = &pattern_data;
    f.pattern_new_value = &pattern_new_value;
    f.transform_of_set = &transform_of_set;
    f.dof_of_set = &dof_of_set;
    f.g_status = &g_status;
    f.parametric_regenerate = &parametric_regenerate;
    return f;
}

solid_dimension* solid_host::add_dimension(KSV3_d_type type, double value)
{
    m_dimensions.push_back({this, type, value, KSV3_D_UNKNOWN, KSV3_ALIGNMENT_NOT_SPECIFIED, {}, false, {}});
    return &m_dimensions.back();
}

solid_dimension* solid_host::add_equation(equation_type type, double constant)
{
    solid_dimension* equation = add_dimension(KSV3_DISTANCE, constant);
    equation->equation = type;
    return equation;
}

solid_dimension* solid_host::add_variable(double value)
{
    return add_dimension(KSV3_DISTANCE, value);
}

KSV3_frustum_functions solid_host::functions()
{
    KSV3_frustum_functions f = geometry_functions();
    f.dimension_type = &dimension_type;
    f.dimension_value = &dimension_value;
    f.dimension_align = &dimension_align;
    f.dimension_to_component = &dimension_to_component;
    f.dimension_point = &dimension_point;
    f.d_satisfied_status = &d_satisfied_status;
    f.r_satisfied_status = &r_satisfied_status;
    f.e_satisfied_status = &e_satisfied_status;
    f.erased_node = &erased_node;
    f.d_status = &d_status;
    f.dimension_bounds = &dimension_bounds;
    f.equation_type = &equation_type_of;
    f.equation_constant_value = &equation_constant_value;
    f.equation_coefficient_value = &equation_coefficient_value;
    f.variable_start_value = &variable_start_value;
    f.integration_debug_message = &debug_message;
    f.run_multiple_tasks = &run_multiple_tasks;
    return f;
}

solid_system::solid_system(solid_host& host, double linear_resolution, double size)
    : m_system(KSV3_new_dimension_system2(&host, linear_resolution, size))
{
    const KSV3_frustum_functions table = solid_host::functions();
    KSV3_register_frustum_functions(m_system, &table);
}

solid_system::~solid_system()
{
    KSV3_delete_dimension_system(m_system);
}

} // namespace host
