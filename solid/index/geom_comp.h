#pragma once
// The placement dispatcher of the configuration index: places the geometry
// of a loaded configuration, and measures the root of the present one, by
// the geometry's type.
// Least form: lines, planes, circles, cylinders and cones go to their own
// placements; every other type is a configuration not handled (comp -4,
// root -3, which asks for numerical placement).

#include "solid/geometry/current_accuracy.h"

#include <cstdint>

class KSV3_geo_data;
class KSV3_perpendicular_table;
class KSV3_root;

// 1 to 3 on success, -4 to -10 on failure.
std::int32_t KSV3_geom_comp(const KSV3_perpendicular_table& table, KSV3_geo_data& data,
                            KSV3_current_accuracy accuracy);
// The root that the present configuration measures.
KSV3_root KSV3_geom_root(const KSV3_perpendicular_table& table, KSV3_geo_data& data);
