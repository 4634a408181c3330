#include "solid/geometry/dir_from_angle_bond.h"

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/root1.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/bond_data.h"

#include <cmath>

std::int32_t KSV3_dir_from_angle_bond(KSV3_g3_globals* g, KSV3_dir_3d* direction, const KSV3_bond_data& bond,
                                      KSV3_current_accuracy accuracy)
{
    direction->from_one_angle(g, bond.dir_f(), bond.value(), bond.daxis(), accuracy);
    return 1;
}

std::int32_t KSV3_dir_from_two_angle_bonds(KSV3_g3_globals* g, const KSV3_perpendicular_table&, KSV3_dir_3d* direction,
                                           const KSV3_dir_3d& a, const KSV3_dir_3d& b, double angle_a, double angle_b,
                                           bool, bool, const KSV3_root& root, KSV3_current_accuracy accuracy)
{
    const KSV3_root1 choice(root.number() & 1);
    const int status = direction->from_two_angles(g, a, b, angle_a, angle_b, choice, accuracy);
    return status < 0 ? -7 : status;
}

double KSV3_dir_one_angle_index(KSV3_g3_globals* g, const KSV3_bond_data& bond)
{
    // Conditioning of a turn away from a direction the geometry lies along.
    constexpr double ill_conditioned = 0.001;
    if (bond.dtype() == PERPENDICULAR && bond.pdir() != nullptr &&
        length(cross(bond.pdir()->vec_3d(), bond.dir_f().vec_3d())) < g->resnor())
        return ill_conditioned;
    return 2.0;
}

double KSV3_dir_two_angles_index(KSV3_g3_globals*, const KSV3_perpendicular_table&, const KSV3_bond_data& a,
                                 const KSV3_bond_data& b)
{
    if (a.minimum() || b.minimum())
        return 2.0;
    const KSV3_dir_3d da = a.dir_f();
    const KSV3_dir_3d db = b.dir_f();
    if (a.dtype() == PARALLEL || b.dtype() == PARALLEL || da.logically_parallel(db))
        return -3.0;
    const KSV3_vec_3d across = cross(da.vec_3d(), db.vec_3d());
    const double s = length(across);
    if (a.pdir() == nullptr || s == 0.0)
        return 0.0;
    return std::fabs(dot(a.pdir()->vec_3d(), across)) / s;
}

KSV3_root KSV3_dir_two_angles_root(KSV3_g3_globals* g, const KSV3_dir_3d& direction, const KSV3_dir_3d& a,
                                   const KSV3_dir_3d& b)
{
    return direction.from_two_angles_root(g, a, b);
}
