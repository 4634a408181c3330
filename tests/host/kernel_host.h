#pragma once
// The reference host's side of the kernel: a model of solids bounded by
// planar faces and straight, elliptical or helical edges, owned by the host,
// and the call-back tables through which the kernel reads it. The host's
// entities are the kernel's application geometry pointers; the host itself is
// the application pointer.

#include "kernel/tpxcore.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace host {

using point3 = std::array<double, 3>;

struct kernel_vertex {
    point3 position;
};

// An ellipse about its centre in the plane normal to its axis; the edge
// runs from its start vertex anticlockwise about the axis to its end.
struct kernel_ellipse {
    point3 centre;
    point3 axis;           // unit
    point3 major_direction; // unit, normal to the axis
    double major_radius = 0.0;
    double minor_radius = 0.0;
};

// A helix about its axis through the edge's start vertex, with its pitch and
// taper per turn and its hand; the host's own parameter runs over range.
struct kernel_helix {
    point3 axis_point;
    point3 axis; // unit
    double pitch = 0.0;
    double taper = 0.0;
    int hand = 1; // 1 right-handed
    double range[2] = {0.0, 1.0};
};

// A B-spline curve in the host's own form: distinct knots with their
// multiplicities, weights only for a rational curve, and the edge's range.
struct kernel_bspline {
    int degree = 1;
    std::vector<point3> points;
    std::vector<double> weights;
    std::vector<double> knots;
    std::vector<int> multiplicities;
    double range[2] = {0.0, 1.0};
};

// A generic edge is a straight one that the host evaluates itself, along its
// length from the start vertex.
enum class kernel_edge_kind { line, ellipse, helix, generic, bspline, polyline };

struct kernel_edge {
    int start; // vertex indices
    int end;
    kernel_edge_kind kind = kernel_edge_kind::line;
    kernel_ellipse ellipse{}; // of an ellipse edge
    kernel_helix helix{};     // of a helix edge
    kernel_bspline bspline{}; // of a B-spline edge
    // Of a polyline edge: its points and, when not empty, their parameters.
    std::vector<point3> polyline{};
    std::vector<double> polyline_parameters{};
    // The host's tolerances of the start and end vertex; 0 for exact ends.
    double end_tolerances[2] = {0.0, 0.0};
};

struct kernel_face {
    point3 point;  // on the plane
    point3 normal; // outward, unit
    std::vector<int> edges;
};

// One solid: its vertices, edges and faces, in the host's own numbering.
struct kernel_solid {
    std::vector<kernel_vertex> vertices;
    std::vector<kernel_edge> edges;
    std::vector<kernel_face> faces;
};

// The kernel's handles of one solid described to it, in the host's numbering.
struct kernel_handles {
    TPX_NODE* set = nullptr;
    std::vector<TPX_NODE*> vertices;
    std::vector<TPX_NODE*> edges;
    std::vector<TPX_NODE*> faces;
};

// A debug message the kernel sent to the host.
struct kernel_message {
    TPX_DEBUG_MESSAGE_TYPE type;
    std::string title;
    std::string text;
};

class kernel_host {
public:
    // The axis-aligned box between two corners: 8 vertices, 12 edges and 6
    // faces with outward normals.
    static kernel_solid box(const point3& low, const point3& high);

    // Solids live at stable addresses, so their entities can be handed out.
    kernel_solid& add(kernel_solid solid);
    // Moves every vertex and face of the solid by the offset.
    static void move(kernel_solid& solid, const point3& offset);

    // Describes the solid to the kernel as one set through the
    // model-definition calls: its vertices, edges and faces, each moved into
    // the set, and every edge of a face as a fin of loop 0; as a reference
    // set, placed only by its instances, when asked. Answers the first
    // outcome that was not OK.
    static TPX_OUTCOME describe(TPX_BASE* base, kernel_solid& solid, kernel_handles& handles, bool reference = false);
    // How the face lies beside the edge: left when the edge runs
    // anticlockwise about the face's outward normal.
    static TPX_EDGE_FACE_SENSE sense(const kernel_solid& solid, const kernel_face& face, const kernel_edge& edge);

    // The application pointers of the host's entities.
    static TPX_AG* ag(kernel_vertex& vertex) { return reinterpret_cast<TPX_AG*>(&vertex); }
    static TPX_AG* ag(kernel_edge& edge) { return reinterpret_cast<TPX_AG*>(&edge); }
    static TPX_AG* ag(kernel_face& face) { return reinterpret_cast<TPX_AG*>(&face); }
    static TPX_AG* ag(kernel_solid& solid) { return reinterpret_cast<TPX_AG*>(&solid); }
    TPX_AP* ap() { return reinterpret_cast<TPX_AP*>(this); }

    // The model-data functions of a planar solid host, and the miscellaneous
    // ones that release arrays and collect debug messages.
    static TPX_MDF_register model_data_functions();
    static TPX_MISCF_register misc_functions();

    const std::vector<kernel_message>& messages() const { return m_messages; }

    // The kernel handle whose tasks run_multiple_tasks runs, one thread each.
    void attach(TPX_BASE* base) { m_base = base; }

private:
    // The solid that holds an entity, found by address.
    const kernel_solid* solid_of_edge(const TPX_AG* edge) const;

    static kernel_host& of(TPX_AP* ap) { return *reinterpret_cast<kernel_host*>(ap); }

    static TPX_F_OUTCOME edge_type(TPX_AP*, TPX_AG* edge, TPX_EDGE_TYPE* type);
    static TPX_F_OUTCOME edge_data(TPX_AP*, TPX_AG* edge, double* start, double* end);
    static TPX_F_OUTCOME line_data(TPX_AP*, TPX_AG* edge, double* point, double* direction);
    static TPX_F_OUTCOME ellipse_data(TPX_AP*, TPX_AG* edge, double* centre, double* axis, double* major_direction,
                                      double* major_radius, double* minor_radius);
    static TPX_F_OUTCOME helix_data(TPX_AP*, TPX_AG* edge, double* axis_point, double* axis, double* helix_point,
                                    double* pitch, double* taper, int* hand);
    static TPX_F_OUTCOME generic_curve_point(TPX_AP*, TPX_AG* edge, double parameter, int wanted, int* given,
                                             double* values);
    static TPX_F_OUTCOME edge_parameter_range(TPX_AP*, TPX_AG* edge, double* start, double* end);
    static TPX_F_OUTCOME edge_box(TPX_AP*, TPX_AG* edge, double* box);
    static TPX_F_OUTCOME bspline_curve_info(TPX_AP*, TPX_AG* edge, TPX_BSPLINE_CURVE_INFO* info);
    static TPX_F_OUTCOME bspline_curve_data(TPX_AP*, TPX_AG* edge, TPX_BSPLINE_CURVE_INFO* info,
                                            TPX_BSPLINE_CURVE_DATA* data);
    static TPX_F_OUTCOME polyline_info(TPX_AP*, TPX_AG* edge, TPX_POLYLINE_INFO* info);
    static TPX_F_OUTCOME polyline_data(TPX_AP*, TPX_AG* edge, TPX_POLYLINE_INFO* info, TPX_POLYLINE_DATA* data);
    static TPX_F_OUTCOME edge_vertex_is_tolerant(TPX_AP*, TPX_AG* edge, int end, int* flag, double* tolerance,
                                                 double* position);
    static TPX_F_OUTCOME face_type(TPX_AP*, TPX_AG* face, TPX_FACE_TYPE* type);
    static TPX_F_OUTCOME face_sense(TPX_AP*, TPX_AG* face, TPX_F_FACE_SENSE* sense);
    static TPX_F_OUTCOME plane_data(TPX_AP*, TPX_AG* face, double* point, double* normal);
    static TPX_F_OUTCOME face_box(TPX_AP*, TPX_AG* face, double* box);
    static TPX_F_OUTCOME set_box(TPX_AP*, TPX_AG* set, double* box);
    static TPX_F_OUTCOME vertex_data(TPX_AP*, TPX_AG* vertex, double* position);
    static TPX_F_OUTCOME free_array(TPX_AP*, void* array);
    static TPX_F_OUTCOME run_multiple_tasks(TPX_AP*, int count, TPX_TASK** tasks);
    static TPX_F_OUTCOME debug_message(TPX_AP*, TPX_DEBUG_MESSAGE_TYPE type, const char* title, const char* text);

    std::vector<std::unique_ptr<kernel_solid>> m_solids;
    std::vector<kernel_message> m_messages;
    TPX_BASE* m_base = nullptr;
};

} // namespace host
