#pragma once
// The reference host of the 3D solver: it owns points, lines, planes,
// circles, cylinders, cones, spheres, tori and ellipses, each with a transform, and
// answers every geometry call-back of KSV3_frustum_functions for the kinds
// it stores. Each geometry's application pointer is its solid_geometry; the
// host logs every call-back it receives with the application pointer it saw.

#include "solid/ksvsolid.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace host {

class solid_host;

struct solid_geometry {
    solid_host* owner;
    KSV3_g_type type;
    std::array<double, 3> point;     // position, centre or root point
    std::array<double, 3> direction; // direction, axis or normal; as given, not normalised
    double radius = 0.0;             // radius, major radius of a torus, base radius of a cone, pattern value
    double minor_radius = 0.0;       // of a torus
    double half_angle = 0.0;         // of a cone, radians
    std::array<double, 16> transform{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; // last handed over
    KSV3_g_node_status status = KSV3_G_UNKNOWN;                                       // last status the solver reported
    // Of a set: its instance transform, when it has one, and its freedoms.
    bool instance_given = false;
    std::array<double, 16> instance{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    KSV3_dof dof = KSV3_DOF_GEOMETRIES_ONLY;
    std::array<double, 3> major_axis{1, 0, 0}; // of an ellipse, whose normal is direction
};

// What the host says of one end of a dimension: the component it is
// dimensioned to and where its dimension point lies.
struct solid_dimension_end {
    const solid_geometry* geometry;
    KSV3_dimension_to component = KSV3_DIMENSION_TO_NOT_SPECIFIED;
    KSV3_help_points point_kind = KSV3_DIM_TO_HELP_POINT;
    std::array<double, 3> point{0, 0, 0}; // read for point_kind help point
};

// A dimension or constraint the host places between geometries.
struct solid_dimension {
    solid_host* owner;
    KSV3_d_type type;
    double value = 0.0;                                      // the distance, angle or radius asked for
    KSV3_d_node_status status = KSV3_D_UNKNOWN;              // last status the solver reported
    KSV3_alignment alignment = KSV3_ALIGNMENT_NOT_SPECIFIED; // how the ends' directions must run
    KSV3_satisfied_status satisfied{};                       // last satisfied status reported
    bool erased = false;                                     // its node was erased
    // Ends the host says more of; any other end is dimensioned to what the
    // solver chooses, its dimension point a help point at the origin.
    std::vector<solid_dimension_end> ends;
    // The bounds of a bounded distance or angle, each read when given.
    bool lower_given = false;
    double lower = 0.0;
    bool upper_given = false;
    double upper = 0.0;
    // Equations and variables are kept as dimensions too: an equation's
    // constant and a variable's start value are value.
    equation_type equation = KSV3_LINEAR_EQUATION;
};

// One call-back as the host received it.
struct solid_call {
    std::string entry;  // the table entry's name
    void* application;  // KSV3_application_pointer while it ran
    const void* object; // the host object it was about
};

class solid_host {
public:
    solid_geometry* add_point(std::array<double, 3> p);
    solid_geometry* add_line(std::array<double, 3> p, std::array<double, 3> d);
    solid_geometry* add_plane(std::array<double, 3> p, std::array<double, 3> n);
    solid_geometry* add_circle(std::array<double, 3> c, std::array<double, 3> axis, double radius);
    solid_geometry* add_cylinder(std::array<double, 3> p, std::array<double, 3> axis, double radius);
    solid_geometry* add_cone(std::array<double, 3> c, std::array<double, 3> axis, double radius, double half_angle);
    solid_geometry* add_sphere(std::array<double, 3> c, double radius);
    // An ellipse about c in the plane normal to normal, its major axis
    // along major_axis (which should lie in that plane), radii a >= b.
    solid_geometry* add_ellipse(std::array<double, 3> c, std::array<double, 3> normal, std::array<double, 3> major_axis,
                                double a, double b);
    solid_geometry* add_set();
    // A linear or circular pattern: base point, direction and pattern value.
    solid_geometry* add_pattern(KSV3_g_type type, std::array<double, 3> p, std::array<double, 3> d, double value);
    solid_geometry* add_torus(std::array<double, 3> c, std::array<double, 3> axis, double major_radius,
                              double minor_radius);

    solid_dimension* add_dimension(KSV3_d_type type, double value);
    // An equation of the type with its constant, and a variable with its start value.
    solid_dimension* add_equation(equation_type type, double constant);
    solid_dimension* add_variable(double value);

    // Every geometry entry (identity, data, transforms, size changes,
    // status reports and regeneration), the others null.
    static KSV3_frustum_functions geometry_functions();

    // The whole table the host registers with a dimension system: the
    // geometry entries, the dimension entries (kind, value, alignment, the
    // ends' components and dimension points, status, satisfied status,
    // erasure), its debug messages and the running
    // of task batches, one thread per task.
    static KSV3_frustum_functions functions();

    const std::vector<solid_call>& calls() const noexcept { return m_calls; }
    // Messages the solver sent through the integration debug-message entry
    // (among them every call of an entry the host left empty).
    static std::vector<std::string>& messages();
    void clear_calls() { m_calls.clear(); }
    void log(const char* entry, const void* object) { m_calls.push_back({entry, KSV3_application_pointer, object}); }

private:
    solid_geometry* add(solid_geometry geometry);

    std::deque<solid_geometry> m_geometry; // stable addresses: they are the application pointers
    std::deque<solid_dimension> m_dimensions;
    std::vector<solid_call> m_calls;
};

// A 3D dimension system made for a host, its call-back table registered,
// deleted with this object.
class solid_system {
public:
    explicit solid_system(solid_host& host, double linear_resolution = 1e-8, double size = 1000.0);
    ~solid_system();
    solid_system(const solid_system&) = delete;
    solid_system& operator=(const solid_system&) = delete;

    KSV3_dimension_system* get() const noexcept { return m_system; }
    // Adds the host's geometry to the system.
    g_node* add(solid_geometry* geometry) { return KSV3_add_g(m_system, geometry); }
    // Adds the host's dimension between two nodes of the system.
    d_node* add(solid_dimension* dimension, g_node* first, g_node* second)
    {
        return KSV3_add_d(m_system, dimension, first, second);
    }

private:
    KSV3_dimension_system* m_system;
};

} // namespace host
