#include "solid/index/geom_comp.h"

#include "solid/geometry/geometry.h"
#include "solid/geometry/placement/cir_placement.h"
#include "solid/geometry/placement/con_placement.h"
#include "solid/geometry/placement/cyl_placement.h"
#include "solid/graph/geo_data.h"
#include "solid/index/line_plane_placement.h"
#include "solid/index/single_root.h"

std::int32_t KSV3_geom_comp(const KSV3_perpendicular_table& table, KSV3_geo_data& data,
                            KSV3_current_accuracy accuracy)
{
    switch (data.geometry()->type()) {
    case KSV3_GT_LINE:
        return KSV3_line_comp(table, data, accuracy);
    case KSV3_GT_PLANE:
        return KSV3_plane_comp(table, data, accuracy);
    case KSV3_GT_CIRCLE:
        return KSV3_cir_comp(table, data, accuracy);
    case KSV3_GT_CYLINDER:
        return KSV3_cyl_comp(table, data, accuracy);
    case KSV3_GT_CONE:
        return KSV3_con_comp(table, data, accuracy);
    default:
        return -4;
    }
}

KSV3_root KSV3_geom_root(const KSV3_perpendicular_table& table, KSV3_geo_data& data)
{
    switch (data.geometry()->type()) {
    case KSV3_GT_LINE:
        return KSV3_line_root(table, data);
    case KSV3_GT_PLANE:
        return KSV3_plane_root(table, data);
    case KSV3_GT_CIRCLE:
        return KSV3_cir_root(table, data);
    case KSV3_GT_CYLINDER:
        return KSV3_cyl_root(table, data);
    case KSV3_GT_CONE:
        return KSV3_con_root(table, data);
    default:
        return KSV3_not_analytic_root();
    }
}
