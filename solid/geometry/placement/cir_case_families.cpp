#include "solid/geometry/placement/cir_case_families.h"

#include "solid/index/single_root.h"

namespace {

constexpr std::int32_t not_handled = -4;
constexpr double not_analytic_index = -1.0;

} // namespace

std::int32_t KSV3_cir_angle_comp(KSV3_g3_globals*, const KSV3_perpendicular_table&, KSV3_cir_3d&, KSV3_geo_data&,
                                 KSV3_current_accuracy)
{
    return not_handled;
}

KSV3_s_index_data KSV3_cir_angle_index(KSV3_g3_globals*, const KSV3_perpendicular_table&, bool, const KSV3_cir_3d&,
                                       KSV3_geo_data&)
{
    return KSV3_s_index_data(not_analytic_index);
}

KSV3_root KSV3_cir_angle_root(KSV3_g3_globals*, const KSV3_perpendicular_table&, const KSV3_cir_3d&, KSV3_geo_data&)
{
    return KSV3_not_analytic_root();
}

std::int32_t KSV3_cir_distance_comp(KSV3_g3_globals*, const KSV3_perpendicular_table&, KSV3_cir_3d&, KSV3_geo_data&,
                                    KSV3_current_accuracy)
{
    return not_handled;
}

KSV3_s_index_data KSV3_cir_distance_index(KSV3_g3_globals*, const KSV3_cir_3d&, KSV3_geo_data&)
{
    return KSV3_s_index_data(not_analytic_index);
}

KSV3_root KSV3_cir_distance_root(KSV3_g3_globals*, const KSV3_cir_3d&, KSV3_geo_data&)
{
    return KSV3_not_analytic_root();
}

std::int32_t KSV3_cir_image_comp(KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

KSV3_s_index_data KSV3_cir_image_index(KSV3_geo_data&)
{
    return KSV3_s_index_data(not_analytic_index);
}

KSV3_root KSV3_cir_image_root(KSV3_geo_data&)
{
    return KSV3_not_analytic_root();
}
