#pragma once
// The reference host of the 3D solver: it owns points, lines, planes,
// circles, cylinders, cones, spheres and tori, each with a transform, and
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
    solid_geometry* add_set();
    solid_geometry* add_torus(std::array<double, 3> c, std::array<double, 3> axis, double major_radius,
                              double minor_radius);

    // Every geometry entry (identity, data, transforms, size changes and
    // status reports), the others null.
    static KSV3_frustum_functions geometry_functions();

    const std::vector<solid_call>& calls() const noexcept { return m_calls; }
    void clear_calls() { m_calls.clear(); }
    void log(const char* entry, const void* object) { m_calls.push_back({entry, KSV3_application_pointer, object}); }

private:
    solid_geometry* add(solid_geometry geometry);

    std::deque<solid_geometry> m_geometry; // stable addresses: they are the application pointers
    std::vector<solid_call> m_calls;
};

} // namespace host
