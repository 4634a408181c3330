#pragma once
// Placement of a geometry's axis line (a geo data of line alias) and of its
// plane (a geo data of plane alias) from their bonds to known geometry.
//
// Least form: only bonds that make the line or plane coincide with a known
// line or plane are placed; every other configuration is reported as not
// handled (comp -4, index -1, root -3) until the line and plane cases land.

#include "solid/geometry/current_accuracy.h"
#include "solid/index/s_index_data.h"

#include <cstdint>

class KSV3_geo_data;
class KSV3_perpendicular_table;
class KSV3_root;
struct KSV3_rwd_record;

// Whether the line's bonds were analysed for redundancy; the least form
// finds nothing redundant or degenerate and answers true.
bool KSV3_line_really_well_defined(KSV3_geo_data& data, KSV3_rwd_record* record);

// Moves the solver geometry so that its axis lies on the known line: 1, or
// 2 when nothing had to move; -4 for a configuration not handled.
std::int32_t KSV3_line_comp(const KSV3_perpendicular_table& table, KSV3_geo_data& data, KSV3_current_accuracy accuracy);
KSV3_s_index_data KSV3_line_index(const KSV3_perpendicular_table& table, KSV3_geo_data& data);
// Also sets the free freedoms (none once placed) and the dynamic-undo flag.
KSV3_root KSV3_line_root(const KSV3_perpendicular_table& table, KSV3_geo_data& data);

// The same for the plane.
std::int32_t KSV3_plane_comp(const KSV3_perpendicular_table& table, KSV3_geo_data& data,
                             KSV3_current_accuracy accuracy);
KSV3_s_index_data KSV3_plane_index(const KSV3_perpendicular_table& table, bool flag, KSV3_geo_data& data);
KSV3_root KSV3_plane_root(const KSV3_perpendicular_table& table, KSV3_geo_data& data);
