#pragma once
// Records of the kernel's public interface that the call-backs and the journal
// carry. Fields stand in the order in which the journal writes them.

#include "kernel/api/tpx_enums.h"

#include <cstddef>

// The host's own objects: the kernel stores them and hands them back.
struct TPX_AP;
struct TPX_AG;

// A file the host supplies for the journal: its handle and the two functions,
// shaped like fwrite and fflush, that write to it.
struct TPX_FILE {
    void* handle;
    std::size_t (*write)(const void* data, std::size_t size, std::size_t count, void* handle);
    int (*flush)(void* handle);
};

// Header of a B-spline curve; the counts size the arrays of its data record.
struct TPX_BSPLINE_CURVE_INFO {
    int degree;
    int vertex_count; // control points, three doubles each
    int weight_count;
    int knot_count;
    int multiplicity_count;
    int is_periodic;
    int is_closed;
};

struct TPX_BSPLINE_CURVE_DATA {
    double* vertices;    // 3 * vertex_count
    double* weights;     // weight_count
    double* knots;       // knot_count
    int* multiplicities; // multiplicity_count
};

// Header of a B-spline surface; the counts size the arrays of its data record.
struct TPX_BSPLINE_SURFACE_INFO {
    int u_degree;
    int v_degree;
    int vertex_count; // control points, three doubles each
    int weight_count;
    int u_knot_count;
    int u_multiplicity_count;
    int v_knot_count;
    int v_multiplicity_count;
    int is_u_periodic;
    int is_v_periodic;
    int is_rational;
};

struct TPX_BSPLINE_SURFACE_DATA {
    double* vertices;      // 3 * vertex_count
    double* weights;       // weight_count
    double* u_knots;       // u_knot_count
    int* u_multiplicities; // u_multiplicity_count
    double* v_knots;       // v_knot_count
    int* v_multiplicities; // v_multiplicity_count
};

struct TPX_POLYLINE_INFO {
    int point_count;
};

struct TPX_POLYLINE_DATA {
    double* points;     // 3 * point_count
    double* parameters; // point_count
};

struct TPX_HELICAL_SWEEP_DATA {
    unsigned int flags;
    double vector[3];
    double axis[3];
    TPX_F_SPINE_CURVE_TYPE spine_type;
};

// Geometry checked by the debug facade's mesh check; the counts size the seven
// arrays of its data record (the first holds pairs).
struct TPX_DEB_MESH_CHECKING_INFO {
    int counts[7];
};

struct TPX_DEB_MESH_CHECKING_DATA {
    int* arrays[7];
};

struct TPX_VERSION_INFO {
    int major;
    int minor;
    int build;
};

struct TPX_ORIENTED_BOX {
    double low[3];
    double high[3];
    double transform[16];
};

struct TPX_OUTLINE_LOOP_INFO {
    int edge_count;
    int set_count;
    int face_count;
    int gap_count;
    int status; // TPX_LOOP_STATUS_... of the loop
    double largest_gap;
};

struct TPX_EDGE_OUTLINE_FACE_DATA {
    TPX_AG* left_face;
    TPX_AG* left_instance_set;
    TPX_AG* right_face;
    TPX_AG* right_instance_set;
};

struct TPX_CLOSE_APPROACHES_OPTIONS {
    unsigned int flags; // TPX_CA_... bits
    double capping_distance;
};

struct TPX_DEBUG_XMIT_OPTIONS {
    unsigned int flags; // TPX_DXO_... bits
    int size_threshold;
};

struct TPX_DRAW_OUTPUT_OPTIONS {
    unsigned int flags; // TPX_DRAW_OUTPUT_... bits
    double angular_tolerance;
    double chordal_tolerance;
    double view_direction[3];
};

// The host's request for a histogram of measured values.
struct TPX_DEB_STATISTICS_REQUEST {
    int histogram; // 0: no histogram
    int layout;    // 0: bins of equal width, 1: bins of equal ratio (lower > 0)
    double lower;
    double upper;
    double bin_count;
};

struct TPX_NODE;

struct TPX_DEB_CLAP_DATA {
    TPX_NODE* primitive;
    TPX_NODE* instance_set;
    int site;
    int check_type; // TPX_DEB_SETS_CHECK_...
    int dimension;
    double point[3];
    int u_set;
    int v_set;
    double u;
    double v;
};

// One collision, as the world hands it to the collision service: the two
// entities with their instance sets and application pointers, the pair type
// (a TPX_COLLISION_PAIR_TYPE, 0 for a single primitive) and the point.
struct TPX_IFR_collision_info {
    TPX_NODE* first;
    TPX_NODE* first_instance;
    TPX_AP* first_ap;
    TPX_AP* first_instance_ap;
    TPX_NODE* second;
    TPX_NODE* second_instance;
    TPX_AP* second_ap;
    TPX_AP* second_instance_ap;
    unsigned int type;
    double point[3];
};

// One contact found by the debug facade's contact search.
struct TPX_DEB_SOLUTION_DATA {
    TPX_DEB_CLAP_DATA first;
    TPX_DEB_CLAP_DATA second;
    int kind;
};

struct TPX_MULTIPOINT_CLAP_DATA {
    TPX_MULTIPOINT_CLAP_VERSION version;
    int count;
    double* points;      // 3 * count
    float* float_points; // 3 * count
    double* distances;   // count
    double distance;
    int* indices; // count
};

// One unit of parallel work handed to the host (run through run_single_task).
// The host treats it as opaque and only passes it back.
struct TPX_TASK {
    TPX_OUTCOME (*function)(void* data);
    void* data;
    TPX_OUTCOME outcome; // TPX_OUTCOME_NOT_COMPUTED until the task has run
};
