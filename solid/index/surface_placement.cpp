#include "solid/index/surface_placement.h"

#include "solid/index/single_root.h"

std::int32_t KSV3_surface_comp(const KSV3_perpendicular_table&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return -4;
}

KSV3_s_index_data KSV3_surface_index(const KSV3_perpendicular_table&, KSV3_geo_data&)
{
    return KSV3_s_index_data(-1.0);
}

KSV3_root KSV3_surface_root(const KSV3_perpendicular_table&, KSV3_geo_data&)
{
    return KSV3_not_analytic_root();
}
