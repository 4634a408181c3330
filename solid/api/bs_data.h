#pragma once
// The records in which the host describes B-spline curves and surfaces by
// value. A field is read only when its bit is set in the data mask; arrays
// belong to the caller: the solver copies what it reads and, on enquiry,
// writes into arrays the caller allocated with the counts noted below.
// The mask bits and enumerations are those the journal writes by name.

#include "solid/journal/interface_enums.h"

#include <cstdint>

class KSV3_g_node;

// One B-spline curve.
struct KSV3_bs_data {
    std::uint32_t data_mask;     // which fields are given, or on enquiry wanted
    std::uint32_t bad_data_mask; // the bits of the fields the solver rejected; cleared by every call taking the record
    KSV3_bs_rigidity rigidity;
    KSV3_bs_periodicity periodicity;
    KSV3_bs_rationality rationality;
    KSV3_bs_planarity planarity;
    KSV3_bs_dependence dependence; // shape by control points or by interpolation conditions
    KSV3_bs_solving_mode solving_mode;
    KSV3_bs_parameterisation parameterisation;
    KSV3_bs_knot_generation knot_generation;
    std::int32_t degree;                   // order = degree + 1
    double* knot_vector;                   // degree + cp_n + 1 knots
    std::int32_t cp_n;                     // number of control points
    KSV3_g_node** cp_g_nodes;              // cp_n point nodes that are control points, or null
    double* cp_vectors;                    // 3 * cp_n coordinates
    double* cp_weights;                    // cp_n weights
    KSV3_bs_cp_freedom* cp_freedoms;       // cp_n
    std::int32_t interp_n;                 // number of interpolation conditions
    KSV3_g_node** interp_g_nodes;          // interp_n point nodes of geometric coincidences
    double* interp_vectors;                // 3 * interp_n: position, derivative or direction; a length first
    double* interp_parameters;             // interp_n, one more for a periodic curve
    KSV3_bs_itype* interp_types;           // interp_n
    double* interp_weights;                // interp_n
    KSV3_bs_iduration* interp_durations;   // interp_n
    KSV3_bs_istatus* interp_statuses;      // interp_n, output
    std::int32_t interp_con_bal;           // constraint balance of the conditions, output
    KSV3_d_node_status* interp_d_statuses; // interp_n, output
    KSV3_bs_interp_magnitude interp_magnitude;
};

// One B-spline surface; there is no bad-data mask.
struct KSV3_bs_surface_data {
    std::uint32_t data_mask;
    KSV3_bs_rigidity rigidity;
    KSV3_bs_periodicity u_periodicity;
    KSV3_bs_periodicity v_periodicity;
    KSV3_bs_rationality rationality;
    std::int32_t u_degree;
    std::int32_t v_degree;
    double* u_knot_vector; // u_degree + u_cp_n + 1 knots
    double* v_knot_vector; // v_degree + v_cp_n + 1 knots
    std::int32_t u_cp_n;
    std::int32_t v_cp_n;
    double* cp_vectors; // 3 * u_cp_n * v_cp_n; point (i, j), i along u, starts at 3 * (i * v_cp_n + j)
    double* cp_weights; // u_cp_n * v_cp_n, same order
};

// The extended curve-shape record that the graph's spline members take beside
// a curve record. Only its masks are read here; the curve's spline data
// consumes the rest, and the dimension system's members never pass one.
struct KSV_csc_bs_data {
    std::uint32_t data_mask;
    std::uint32_t bad_data_mask;
};
