#pragma once
// The work behind the construction of a spline curve through its
// interpolation conditions: how many control points a set of conditions
// determines, which control points move together, which conditions are
// dropped when they over-define the curve, and the solve for the control
// points.
//
// The solve is a Gauss-Newton iteration on the control-point positions of
// the free classes: each step is the least change that satisfies the
// linearised conditions (minimum norm through J J^T), so a curve with more
// freedom than conditions moves as little as it must from its starting
// points. Position and derivative conditions are linear in the control
// points and converge in one step; direction, length and curvature
// conditions take a few.

#include "solid/foundation/vec_3d.h"
#include "solid/journal/interface_enums.h"
#include "solid/resolve/interp_conditions_strategy.h"

#include <cstdint>
#include <vector>

class KSV3_g_node;

// Conditions within this relative distance of one parameter share it.
inline constexpr double KSV3_parameter_epsilon = 2.220446049250313e-15;

// Whether a condition at t belongs to the run of conditions that starts at
// run_start (t not below it).
bool KSV3_same_parameter(double run_start, double t);

// The control points that conditions given in parameter order determine:
// each run of conditions at one parameter adds (its freedoms - 1) / 3 + 1.
// types may be null (every condition a coincidence).
std::int32_t KSV3_n_control_points_of_conditions(std::int32_t n, const double* parameters, const KSV3_bs_itype* types);

// The class of each control point: points on one point node share a class;
// with KSV3_BS_CP_N in the mask and KSV3_BS_CP_VECTORS given, points closer
// than the linear resolution share one; without KSV3_BS_CP_N a periodic
// curve's last order - 1 points join the points n_cp - order + 1 before
// them. Classes are numbered from 0 in order of first point.
void assign_equivalence_classes(double linear_resolution, std::uint32_t mask, std::int32_t n_cp, std::int32_t order,
                                bool periodic, const std::vector<const KSV3_g_node*>& point_nodes,
                                const KSV3_bs_points& points, std::vector<std::int32_t>& classes);

// Marks conditions removed, lightest first and equal weights together, until
// the free classes (3 freedoms each) are not outnumbered by the conditions'
// freedoms; a weight of 1 is never removed. When that is not enough every
// condition is over-defined. Answers the balance left.
std::int32_t KSV3_remove_interpolation_conditions(const std::vector<bool>& free_points,
                                                  const std::vector<std::int32_t>& classes,
                                                  const std::vector<KSV3_bs_itype>& types,
                                                  const std::vector<double>& weights,
                                                  std::vector<KSV3_bs_istatus>& statuses);

// One condition as the solve reads it.
struct KSV3_interp_row {
    KSV3_bs_itype type;
    double parameter;
    KSV3_vec_3d vector;
};

// Moves the free classes' points so the curve meets every solved condition,
// starting from points. A periodic curve is told by its knots and classes;
// weights, one per control point, make the curve rational, none leaves it
// polynomial. OK; over-defined (every condition so marked) when the
// conditions are dependent; not solved (every condition so marked) when
// the iteration does not converge.
KSV3_bs_status KSV3_solve_interpolation_conditions(double linear_resolution, std::int32_t order,
                                                   const KSV3_bs_values& knots, std::int32_t n_cp,
                                                   const KSV3_bs_values& weights, const std::vector<bool>& free_points,
                                                   const std::vector<std::int32_t>& classes,
                                                   const std::vector<KSV3_interp_row>& conditions,
                                                   std::vector<KSV3_bs_istatus>& statuses, KSV3_bs_points& points);
