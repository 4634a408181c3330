#pragma once
// Small tables over geometry type codes that geometry nodes consult: the
// rigid freedoms a kind has, its type bit, and which wild-transform test
// applies to it. Codes without a named kind keep the numbers the tables give.

#include "solid/geometry/geometry_type.h"

#include <cstdint>

// A geometry's type as one bit; families of kinds are tested as masks.
using KSV3_geometry_type_bp = std::int32_t;

// The code of a geometry whose type is not given and is asked of the host.
inline constexpr std::int32_t KSV3_GT_TO_IDENTIFY = 28;

// Two further bits mark planar curves.
inline constexpr KSV3_geometry_type_bp KSV3_BP_PLANAR_PARAMETRIC_CURVE = 0x10000;
inline constexpr KSV3_geometry_type_bp KSV3_BP_PLANAR_SPLINE_CURVE = 0x20000;

// Families of kinds as masks of their type bits.
inline constexpr KSV3_geometry_type_bp KSV3_BP_POINT_LIKE = 0x21;      // point, sphere
inline constexpr KSV3_geometry_type_bp KSV3_BP_AXIS_LIKE = 0x1000e116; // kinds with an axis line
inline constexpr KSV3_geometry_type_bp KSV3_BP_PLANAR = 0x3210c;       // kinds with a plane
inline constexpr KSV3_geometry_type_bp KSV3_BP_DIRECTED = 0x180be15e;  // kinds with a direction
inline constexpr KSV3_geometry_type_bp KSV3_BP_RADIAL = 0x6134;        // kinds with a radius

// Rigid freedoms a body of this kind can lose: 3 for a point, 6 for a curve
// with no symmetry, 0 for kinds that do not move.
int rigid_dof_count(std::int32_t type) noexcept;
KSV3_geometry_type_bp type_bp_of_type(std::int32_t type) noexcept;
// 0: no wild-transform test; 1 plane; 2 kinds with an axis; 3 the rest.
int wild_transform_kind(std::int32_t type) noexcept;
