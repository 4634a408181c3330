#include "solid/index/ray_ap_placement.h"

#include "solid/geometry/dir_from_angle_bond.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/graph/bond_data.h"
#include "solid/index/single_root.h"

std::int32_t KSV3_ray_ap_plane(KSV3_g3_globals* g, KSV3_ray_3d* ray, const KSV3_bond_data& angle,
                               const KSV3_bond_data& plane, KSV3_current_accuracy accuracy)
{
    KSV3_dir_3d d = *ray->dir();
    KSV3_dir_from_angle_bond(g, &d, angle, accuracy);
    const KSV3_pla_3d& known = *plane.ppla_f();
    if (!d.perpendicular(g, *known.dir(), accuracy, -1.0, nullptr))
        return -7;
    ray->set_direction(g, d);
    const double offset = plane.dtype() == COINCIDENT ? 0.0 : plane.droot().distance2_sign() * plane.value();
    const KSV3_pla_3d moved(known.point() + known.dir()->vec_3d() * offset, *known.dir());
    ray->set_point(KSV3_pos_3d(moved.projected_vec(g, ray->point())));
    return 1;
}

std::int32_t KSV3_ray_ap_line(KSV3_g3_globals* g, KSV3_ray_3d* ray, const KSV3_bond_data& angle,
                              const KSV3_bond_data& line, const KSV3_root& root, KSV3_current_accuracy accuracy)
{
    KSV3_dir_3d d = *ray->dir();
    KSV3_dir_from_angle_bond(g, &d, angle, accuracy);
    ray->set_direction(g, d);
    const double side = (root.number() & 1) != 0 ? -1.0 : 1.0;
    const double x = line.effective_concentric() ? 0.0 : side * line.value();
    ray->from_one_ray(g, *line.pray_f(), x, nullptr, accuracy);
    return 1;
}

double KSV3_ray_ap_line_index(KSV3_g3_globals* g, const KSV3_bond_data&, const KSV3_bond_data& line)
{
    if (line.effective_concentric())
        return KSV3_always_computable_index;
    KSV3_vec_3d meet;
    const KSV3_ray_3d* own = line.pray();
    if (own != nullptr && own->intersect_ray(g, &meet, *line.pray_f(), KSV3_current_accuracy()) == 0)
        return 0.0;
    return KSV3_always_computable_index;
}

double KSV3_ray_ap_two_planes_index(KSV3_g3_globals*, const KSV3_ray_3d&, const KSV3_bond_data&, const KSV3_bond_data&,
                                    const KSV3_bond_data&)
{
    return -1.0;
}

KSV3_root KSV3_ray_two_line_distances_root(KSV3_g3_globals*, const KSV3_ray_3d&, const KSV3_bond_data&,
                                           const KSV3_bond_data&)
{
    return KSV3_not_analytic_root();
}

KSV3_root KSV3_ray_ap_plane_point_root(KSV3_g3_globals*, const KSV3_ray_3d&, const KSV3_bond_data&,
                                       const KSV3_bond_data&)
{
    return KSV3_not_analytic_root();
}
