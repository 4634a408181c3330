#pragma once
// Placement of a geometry treated as a general surface from its bonds.
//
// Least form: no surface configuration is handled yet; comp answers -4,
// index -1 (not analytic) and root -3 (no branches).

#include "solid/geometry/current_accuracy.h"
#include "solid/index/s_index_data.h"

#include <cstdint>

class KSV3_geo_data;
class KSV3_perpendicular_table;
class KSV3_root;

std::int32_t KSV3_surface_comp(const KSV3_perpendicular_table& table, KSV3_geo_data& data,
                               KSV3_current_accuracy accuracy);
KSV3_s_index_data KSV3_surface_index(const KSV3_perpendicular_table& table, KSV3_geo_data& data);
KSV3_root KSV3_surface_root(const KSV3_perpendicular_table& table, KSV3_geo_data& data);
