#pragma once
// The circle case families that the circle placement frame hands its circle
// group to, and the image family for circles fixed by patterns and
// symmetries. Every family is given the circle value (loaded from the
// geometry), writes the new normal, centre and, when free, radius into it,
// and leaves the solver geometry where it found it; the image family moves
// the geometry itself.
//
// Least form: no family recognises a configuration yet; each reports it as
// not handled (comp -4, index -1, root -3) until the cases land.

#include "solid/geometry/current_accuracy.h"
#include "solid/index/s_index_data.h"

#include <cstdint>

class KSV3_cir_3d;
class KSV3_g3_globals;
class KSV3_geo_data;
class KSV3_perpendicular_table;
class KSV3_root;

// The family whose first bond is angle-like.
std::int32_t KSV3_cir_angle_comp(KSV3_g3_globals* g, const KSV3_perpendicular_table& table, KSV3_cir_3d& circle,
                                 KSV3_geo_data& group, KSV3_current_accuracy accuracy);
KSV3_s_index_data KSV3_cir_angle_index(KSV3_g3_globals* g, const KSV3_perpendicular_table& table, bool flag,
                                       const KSV3_cir_3d& circle, KSV3_geo_data& group);
KSV3_root KSV3_cir_angle_root(KSV3_g3_globals* g, const KSV3_perpendicular_table& table, const KSV3_cir_3d& circle,
                              KSV3_geo_data& group);

// The family of every other non-empty circle group.
std::int32_t KSV3_cir_distance_comp(KSV3_g3_globals* g, const KSV3_perpendicular_table& table, KSV3_cir_3d& circle,
                                    KSV3_geo_data& group, KSV3_current_accuracy accuracy);
KSV3_s_index_data KSV3_cir_distance_index(KSV3_g3_globals* g, const KSV3_cir_3d& circle, KSV3_geo_data& group);
KSV3_root KSV3_cir_distance_root(KSV3_g3_globals* g, const KSV3_cir_3d& circle, KSV3_geo_data& group);

// Circles whose plane and axis are fixed by image bonds.
std::int32_t KSV3_cir_image_comp(KSV3_geo_data& data, KSV3_current_accuracy accuracy);
KSV3_s_index_data KSV3_cir_image_index(KSV3_geo_data& data);
KSV3_root KSV3_cir_image_root(KSV3_geo_data& data);
