#pragma once
// The circle's entry points for the configuration index: place the circle
// (comp), say how well conditioned its placement is (index) and which
// solution branch it lies on (root). The frame screens the bonds, sorts them
// by the part of the circle each acts on (its plane, its axis or the circle
// itself), places plane and axis through the plane and line placements when
// each group can be solved on its own, hands the rest to a circle case
// family, and applies the outcome as one rigid move and a radius.

#include "solid/geometry/current_accuracy.h"
#include "solid/index/s_index_data.h"

#include <cstdint>

class KSV3_geo_data;
class KSV3_perpendicular_table;
class KSV3_root;

// What the bonds of a circle fix: constraint counts (sums of n_constraints)
// of the angle, axis, circle and plane bonds, and whether image bonds fix
// the axis and the plane.
struct KSV3_cir_bond_classes {
    std::int32_t angle = 0;
    std::int32_t axis = 0;
    std::int32_t circle = 0;
    std::int32_t plane = 0;
    bool axis_fixed = false;
    bool plane_fixed = false;

    // Plane and axis are fixed by images: the image family places the circle.
    bool image() const noexcept;
    // The circle is solved whole: bonds on the circle itself, or a plane and
    // an axis group that neither fixes alone.
    bool whole() const noexcept;
    // The axis is placed before the plane.
    bool axis_first() const noexcept;
};

// One pass over the bonds in their current order.
KSV3_cir_bond_classes KSV3_classify_cir_bonds(const KSV3_geo_data& data);

// Positive when placed: the geometry moved by one rigid transform and given
// its new radius. 2 without bonds; -4 for an unsupported dimension type or a
// configuration no part handles; -7 when the plane and the axis do not meet
// or the root has no branch; -6 when the radius falls below resabs (the move
// has been made, the radius not set).
std::int32_t KSV3_cir_comp(const KSV3_perpendicular_table& table, KSV3_geo_data& data, KSV3_current_accuracy accuracy);
// The flag is the configuration index's, passed to the plane index and the
// angle family.
KSV3_s_index_data KSV3_cir_index(const KSV3_perpendicular_table& table, bool flag, KSV3_geo_data& data);
// Also sets the geo data's free freedoms (and, for a whole circle, its
// dynamic-undo flag).
KSV3_root KSV3_cir_root(const KSV3_perpendicular_table& table, KSV3_geo_data& data);
