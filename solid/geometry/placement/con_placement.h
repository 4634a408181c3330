#pragma once
// The cone's entry points for the configuration index. A cone is placed as
// a rigid motion of its reference circle and, when its half angle is free, a
// new half angle. Comp, index and root walk one configuration tree chosen by
// the ordered bonds' compute types, forms on the cone, dimension types and
// count; cones seen as their axis or as a general surface go to the line or
// surface placements.

#include "solid/geometry/current_accuracy.h"
#include "solid/index/s_index_data.h"

#include <cstdint>

class KSV3_geo_data;
class KSV3_perpendicular_table;
class KSV3_root;
struct KSV3_rwd_record;

// Loads every bond's compute type and puts the bonds in placement order.
void KSV3_con_order_bonds(KSV3_geo_data& data);
// True for fewer than two bonds; for two angle bonds false, raising the
// degenerate flag when their known directions are parallel; for an angle, a
// line or circle and two circles true, raising it when the circles coincide;
// false otherwise. The redundant count is left as it is.
bool KSV3_con_really_well_defined(KSV3_geo_data& data, KSV3_rwd_record* record);
// Positive when placed; 2 without bonds; -4 a configuration not handled;
// -6 and -7 from the cases (after -7 the geometry is still moved to the
// partly built frame).
std::int32_t KSV3_con_comp(const KSV3_perpendicular_table& table, KSV3_geo_data& data, KSV3_current_accuracy accuracy);
KSV3_s_index_data KSV3_con_index(const KSV3_perpendicular_table& table, KSV3_geo_data& data);
// Also sets the free freedoms and the dynamic-undo flag.
KSV3_root KSV3_con_root(const KSV3_perpendicular_table& table, KSV3_geo_data& data);
