#pragma once
// The cone cases that the cone's configuration tree hands its bonds to:
// cones against planes with a fixed axis direction, cones from two plane
// distances or two lines on the cone, cones on a placed axis, and cones
// placed through help points or as images. Comp writes the new axis,
// centre and half angle into the working cone (or the axis ray); index
// answers as the double of a singularity index; root the branch.
//
// Least form: no case is built yet; every comp reports the configuration as
// not handled (-4), every index as not analytic (-1) and every root as
// without branches (-3).

#include "solid/geometry/current_accuracy.h"

#include <cstdint>

class KSV3_con_3d;
class KSV3_g3_globals;
class KSV3_geo_data;
class KSV3_ray_3d;
class KSV3_root;

std::int32_t KSV3_con_apex_points_comp(KSV3_g3_globals* g, KSV3_con_3d& cone, KSV3_geo_data& data,
                                       KSV3_current_accuracy accuracy);
std::int32_t KSV3_con_two_lines_comp(KSV3_g3_globals* g, KSV3_con_3d& cone, KSV3_geo_data& data,
                                     KSV3_current_accuracy accuracy);
std::int32_t KSV3_con_image_comp(KSV3_g3_globals* g, KSV3_con_3d& cone, KSV3_geo_data& data,
                                 KSV3_current_accuracy accuracy);
std::int32_t KSV3_con_plane_distances_comp(KSV3_g3_globals* g, KSV3_con_3d& cone, KSV3_geo_data& data,
                                           KSV3_current_accuracy accuracy);
std::int32_t KSV3_con_plane_alias_comp(KSV3_g3_globals* g, KSV3_con_3d& cone, KSV3_geo_data& data,
                                       KSV3_current_accuracy accuracy);
std::int32_t KSV3_con_plane_comp(KSV3_g3_globals* g, KSV3_con_3d& cone, KSV3_geo_data& data,
                                 KSV3_current_accuracy accuracy);
std::int32_t KSV3_con_axis_point_comp(KSV3_g3_globals* g, KSV3_con_3d& cone, KSV3_geo_data& data,
                                      KSV3_current_accuracy accuracy);
std::int32_t KSV3_con_axis_circle_comp(KSV3_g3_globals* g, KSV3_con_3d& cone, KSV3_geo_data& data,
                                       KSV3_current_accuracy accuracy);
std::int32_t KSV3_con_axis_plane_comp(KSV3_g3_globals* g, KSV3_con_3d& cone, KSV3_geo_data& data,
                                      KSV3_current_accuracy accuracy);
std::int32_t KSV3_con_axis_two_tori_comp(KSV3_g3_globals* g, KSV3_con_3d& cone, KSV3_geo_data& data,
                                         KSV3_current_accuracy accuracy);
std::int32_t KSV3_con_axis_cone_comp(KSV3_g3_globals* g, KSV3_con_3d& cone, KSV3_geo_data& data,
                                     KSV3_current_accuracy accuracy);
std::int32_t KSV3_con_axis_plane_point_comp(KSV3_g3_globals* g, KSV3_con_3d& cone, KSV3_geo_data& data,
                                            KSV3_current_accuracy accuracy);
std::int32_t KSV3_con_two_planes_comp(KSV3_g3_globals* g, KSV3_con_3d& cone, KSV3_geo_data& data,
                                      KSV3_current_accuracy accuracy);
std::int32_t KSV3_con_tangent_cone_comp(KSV3_g3_globals* g, KSV3_con_3d& cone, KSV3_geo_data& data,
                                        KSV3_current_accuracy accuracy);
std::int32_t KSV3_con_cone_plane_comp(KSV3_g3_globals* g, KSV3_con_3d& cone, KSV3_geo_data& data,
                                      KSV3_current_accuracy accuracy);
std::int32_t KSV3_con_perpendicular_line_comp(KSV3_g3_globals* g, KSV3_ray_3d& axis, KSV3_geo_data& data,
                                              KSV3_current_accuracy accuracy);
std::int32_t KSV3_con_parallel_cone_comp(KSV3_g3_globals* g, KSV3_ray_3d& axis, KSV3_geo_data& data,
                                         KSV3_current_accuracy accuracy);
double KSV3_con_two_lines_index(KSV3_g3_globals* g, KSV3_geo_data& data);
double KSV3_con_plane_distances_index(KSV3_g3_globals* g, KSV3_geo_data& data);
double KSV3_con_plane_index(KSV3_g3_globals* g, KSV3_geo_data& data);
double KSV3_con_two_planes_index(KSV3_g3_globals* g, KSV3_geo_data& data);
double KSV3_con_tangent_cone_index(KSV3_g3_globals* g, KSV3_geo_data& data);
double KSV3_con_cone_plane_index(KSV3_g3_globals* g, KSV3_geo_data& data);
KSV3_root KSV3_con_two_lines_root(KSV3_g3_globals* g, KSV3_geo_data& data);
KSV3_root KSV3_con_plane_root(KSV3_g3_globals* g, KSV3_geo_data& data);
KSV3_root KSV3_con_axis_two_tori_root(KSV3_g3_globals* g, KSV3_geo_data& data);
KSV3_root KSV3_con_two_planes_root(KSV3_g3_globals* g, KSV3_geo_data& data);
KSV3_root KSV3_con_cone_plane_root(KSV3_g3_globals* g, KSV3_geo_data& data);
