#pragma once
// The cylinder's entry points for the configuration index. A cylinder is
// placed as its axis line and a radius: the line placements do the work on
// a copy of the bonds in which the cylinder is seen as its axis, except when
// the radius is free and an angle bond fixes the axis direction, when the
// free-radius family is tried first (the line placements cannot choose a
// radius).

#include "solid/geometry/current_accuracy.h"
#include "solid/index/s_index_data.h"

#include <cstdint>

class KSV3_cyl_3d;
class KSV3_g3_globals;
class KSV3_geo_data;
class KSV3_perpendicular_table;
class KSV3_root;
struct KSV3_rwd_record;

// True for fewer than two bonds; else the line's test on the copy.
bool KSV3_cyl_really_well_defined(KSV3_geo_data& data, KSV3_rwd_record* record);
// 1 when placed (the geometry moved and, with a free radius, given its new
// radius); 2 without bonds; with a free radius every other answer is -4.
std::int32_t KSV3_cyl_comp(const KSV3_perpendicular_table& table, KSV3_geo_data& data, KSV3_current_accuracy accuracy);
KSV3_s_index_data KSV3_cyl_index(const KSV3_perpendicular_table& table, KSV3_geo_data& data);
// Also sets the free freedoms and, through the line root, the dynamic-undo flag.
KSV3_root KSV3_cyl_root(const KSV3_perpendicular_table& table, KSV3_geo_data& data);

// The free-radius dispatchers on the sorted bonds: each sets claim true on
// entry and false only when the configuration is none of the family's.
std::int32_t KSV3_cyl_free_radius_comp(KSV3_g3_globals* g, const KSV3_perpendicular_table& table, KSV3_cyl_3d& cylinder,
                                       bool* claim, KSV3_geo_data& data, KSV3_current_accuracy accuracy);
KSV3_s_index_data KSV3_cyl_free_radius_index(KSV3_g3_globals* g, const KSV3_perpendicular_table& table,
                                             const KSV3_cyl_3d& cylinder, bool* claim, KSV3_geo_data& data);
KSV3_root KSV3_cyl_free_radius_root(KSV3_g3_globals* g, const KSV3_cyl_3d& cylinder, bool* claim, KSV3_geo_data& data);
