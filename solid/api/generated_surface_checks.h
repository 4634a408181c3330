#pragma once
// The rules a generated surface's record must follow, the test that a spin
// axis lies in its generator's plane, and the surface's values from its
// generator's. Nothing here reads a node: callers hand in what they know of
// the generator.

#include "solid/api/generated_surface_data.h"
#include "solid/foundation/vec_3d.h"

#include <cstdint>
#include <span>

// What is known of a generator given as a node.
struct KSV3_generator_node_facts {
    bool spline_curve = false; // the node is a spline curve
    bool rigid = false;        // its spline data is rigid
    bool planar = false;       // its spline data is declared planar
};

// The record checks of a new surface, before any generator node is made or
// taken: the status bits of the first failing rule (0 when the record
// passes). bad_data_mask is cleared first. node_facts describes
// generator_gnode when that is given and not null.
std::uint32_t check_new_generated_surface(KSV3_generated_surface_data* data,
                                          const KSV3_generator_node_facts* node_facts, double resabs);

// Whether the unit direction of a record is usable: at least resabs long.
bool generated_surface_direction_ok(const double direction[3], double resabs);

// The plane through a set of points: false when they are all coincident or
// collinear within accuracy.
bool plane_of_points(std::span<const KSV3_vec_3d> points, double accuracy, KSV3_vec_3d* point, KSV3_vec_3d* normal);

// Whether the spin axis through base along direction lies in the plane the
// generator's control points span: base within linear_accuracy of the plane,
// the direction perpendicular to its normal within angular_accuracy. Failing
// rules add their bits to status and bad_data_mask.
bool spin_axis_check(std::span<const KSV3_vec_3d> control_points, const KSV3_vec_3d& base,
                     const KSV3_vec_3d& direction, double linear_accuracy, double angular_accuracy,
                     std::uint32_t* status, std::uint32_t* bad_data_mask);

// What an update record asks to change, once its own fields pass.
struct KSV3_generated_surface_update {
    bool set_direction = false;
    KSV3_vec_3d unit_direction;
    bool set_basepoint = false;
    KSV3_vec_3d basepoint;
    bool update_generator = false; // apply generator_bs to the generator the surface owns
};

// The record checks of an update to a surface of host type surface_type;
// bad_data_mask is cleared first. Every rule runs: the answer is the union
// of the bits of the rules that fail, and plan says what still applies.
std::uint32_t check_generated_surface_update(KSV3_generated_surface_data* data, KSV3_g_type surface_type,
                                             bool owns_generator, double resabs, KSV3_generated_surface_update* plan);

// The placement of a generated surface: a sweep along the unit direction,
// or a spin about the axis through origin along the unit direction, with
// unit frame axes x_axis and y_axis perpendicular to it.
struct KSV3_generated_surface_frame {
    bool spin = false;
    KSV3_vec_3d direction;
    KSV3_vec_3d origin;
    KSV3_vec_3d x_axis;
    KSV3_vec_3d y_axis;
};

// The spin frame for an axis direction lying in the generator's plane of
// the normal given: x in that plane, perpendicular to the axis.
KSV3_generated_surface_frame spin_frame(const KSV3_vec_3d& origin, const KSV3_vec_3d& unit_axis,
                                        const KSV3_vec_3d& plane_normal);

// The surface at (u, v) from the generator's position and first two
// derivatives at u: out receives P, then for n >= 1 Pu and Pv, then for
// n >= 2 Puu, Puv and Pvv, 3 values each; nothing beyond the second
// derivatives, and nothing at all for a negative n.
void generated_surface_values(const KSV3_generated_surface_frame& frame, const KSV3_vec_3d generator[3], double v,
                              int n, double* out);
