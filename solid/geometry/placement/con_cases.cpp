#include "solid/geometry/placement/con_cases.h"

#include "solid/index/single_root.h"

namespace {

constexpr std::int32_t not_handled = -4;
constexpr double not_analytic_index = -1.0;

} // namespace

std::int32_t KSV3_con_apex_points_comp(KSV3_g3_globals*, KSV3_con_3d&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_con_two_lines_comp(KSV3_g3_globals*, KSV3_con_3d&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_con_image_comp(KSV3_g3_globals*, KSV3_con_3d&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_con_plane_distances_comp(KSV3_g3_globals*, KSV3_con_3d&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_con_plane_alias_comp(KSV3_g3_globals*, KSV3_con_3d&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_con_plane_comp(KSV3_g3_globals*, KSV3_con_3d&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_con_axis_point_comp(KSV3_g3_globals*, KSV3_con_3d&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_con_axis_circle_comp(KSV3_g3_globals*, KSV3_con_3d&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_con_axis_plane_comp(KSV3_g3_globals*, KSV3_con_3d&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_con_axis_two_tori_comp(KSV3_g3_globals*, KSV3_con_3d&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_con_axis_cone_comp(KSV3_g3_globals*, KSV3_con_3d&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_con_axis_plane_point_comp(KSV3_g3_globals*, KSV3_con_3d&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_con_two_planes_comp(KSV3_g3_globals*, KSV3_con_3d&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_con_tangent_cone_comp(KSV3_g3_globals*, KSV3_con_3d&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_con_cone_plane_comp(KSV3_g3_globals*, KSV3_con_3d&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_con_perpendicular_line_comp(KSV3_g3_globals*, KSV3_ray_3d&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_con_parallel_cone_comp(KSV3_g3_globals*, KSV3_ray_3d&, KSV3_geo_data&, KSV3_current_accuracy)
{
    return not_handled;
}

double KSV3_con_two_lines_index(KSV3_g3_globals*, KSV3_geo_data&)
{
    return not_analytic_index;
}

double KSV3_con_plane_distances_index(KSV3_g3_globals*, KSV3_geo_data&)
{
    return not_analytic_index;
}

double KSV3_con_plane_index(KSV3_g3_globals*, KSV3_geo_data&)
{
    return not_analytic_index;
}

double KSV3_con_two_planes_index(KSV3_g3_globals*, KSV3_geo_data&)
{
    return not_analytic_index;
}

double KSV3_con_tangent_cone_index(KSV3_g3_globals*, KSV3_geo_data&)
{
    return not_analytic_index;
}

double KSV3_con_cone_plane_index(KSV3_g3_globals*, KSV3_geo_data&)
{
    return not_analytic_index;
}

KSV3_root KSV3_con_two_lines_root(KSV3_g3_globals*, KSV3_geo_data&)
{
    return KSV3_not_analytic_root();
}

KSV3_root KSV3_con_plane_root(KSV3_g3_globals*, KSV3_geo_data&)
{
    return KSV3_not_analytic_root();
}

KSV3_root KSV3_con_axis_two_tori_root(KSV3_g3_globals*, KSV3_geo_data&)
{
    return KSV3_not_analytic_root();
}

KSV3_root KSV3_con_two_planes_root(KSV3_g3_globals*, KSV3_geo_data&)
{
    return KSV3_not_analytic_root();
}

KSV3_root KSV3_con_cone_plane_root(KSV3_g3_globals*, KSV3_geo_data&)
{
    return KSV3_not_analytic_root();
}
