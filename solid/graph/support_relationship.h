#pragma once
// KSV3_support_relationship: how the support geometry of one bond stands to
// the support of another (distance, coincidence and the like). Bonds keep
// them so that placement can use known relations between their supports.

#include "solid/geometry/geometry_type.h"
#include "solid/graph/dimension_type.h"

class KSV3_bond_data;
class KSV3_dimension_data;

struct KSV3_support_relationship {
    KSV3_bond_data* bond = nullptr;                                      // the other bond
    dimension_type dtype = RADIUS;                                       // how the supports relate
    bool rigid = false;                                                  // a value is given, or coincident/tangent
    double value = -1.0;                                                 // distance or value; 0 when none given
    KSV3_geometry_type applies_to = static_cast<KSV3_geometry_type>(28); // this bond's support form
    KSV3_geometry_type other_applies_to = static_cast<KSV3_geometry_type>(28); // the other support's form
    KSV3_dimension_data* dim_data = nullptr;                                   // the relating dimension, or null
    bool ord = false;                                                          // end order within that dimension

    // other is this relationship's bond, or has the same far geometry and a
    // matching far type (parametric and spline kinds match).
    bool supports_match(const KSV3_bond_data& other) const noexcept;

    // The dimension and its end order are not part of the relation itself.
    bool operator==(const KSV3_support_relationship& other) const noexcept
    {
        return bond == other.bond && dtype == other.dtype && rigid == other.rigid && value == other.value &&
               applies_to == other.applies_to && other_applies_to == other.other_applies_to;
    }
};
