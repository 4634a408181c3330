#include "solid/geometry/direction_placement.h"

#include "solid/geometry/g3_globals.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/droot.h"

#include <numbers>

namespace {

// The root record saying that no root is chosen.
KSV3_root1 no_root_chosen()
{
    return KSV3_root1(-2);
}

} // namespace

int KSV3_dir_from_two_angles_relaxed(KSV3_g3_globals* g, const KSV3_perpendicular_table* table, KSV3_dir_3d* d,
                                     const KSV3_dir_3d& a, const KSV3_dir_3d& b, double angle_a, double angle_b,
                                     bool a_minimum, bool b_minimum, const KSV3_root1& root,
                                     KSV3_current_accuracy accuracy)
{
    if (d->from_two_angles(g, a, b, angle_a, angle_b, root, accuracy) != -1)
        return KSV3_DIR_PLACED;
    if (d->logically_perpendicular(table, a) && d->logically_perpendicular(table, b))
        return KSV3_DIR_NO_SOLUTION_PERPENDICULAR;
    if (!a_minimum && !b_minimum)
        return KSV3_DIR_NO_SOLUTION;
    KSV3_dir_3d n;
    const double t = normal(cross(a.vec_3d(), b.vec_3d()), &n);
    // The kept constraint's reference and angle.
    const KSV3_dir_3d& kept = a_minimum ? b : a;
    const double kept_angle = a_minimum ? angle_b : angle_a;
    if (t >= g->resnor()) {
        // The one-sided constraint gives way to d lying in the plane of a and b.
        const KSV3_root1 in_plane = n.logically_parallel(kept) ? no_root_chosen() : d->from_two_angles_root(g, n, kept);
        return KSV3_dir_from_two_angles_relaxed(g, table, d, n, kept, std::numbers::pi / 2, kept_angle, false, false,
                                                in_plane, accuracy);
    }
    d->from_one_angle(g, kept, kept_angle, nullptr, accuracy);
    return KSV3_DIR_PLACED;
}

KSV3_root1 KSV3_two_angles_root(KSV3_g3_globals* g, const KSV3_dir_3d& d, const KSV3_dir_3d& a, const KSV3_dir_3d& b)
{
    if (a.logically_parallel(b))
        return no_root_chosen();
    return d.from_two_angles_root(g, a, b);
}

int KSV3_dir_symmetry_normal(KSV3_g3_globals* g, KSV3_dir_3d* d, const KSV3_dir_3d& a, const KSV3_dir_3d& b,
                             const KSV3_droot& root, int* symmetry_case, KSV3_current_accuracy accuracy)
{
    const KSV3_dir_3d b2 = root.symmetry1_sign() == -1 ? -b : b;
    const KSV3_dir_3d s = *d;
    accuracy.limit_level_to_4();
    *symmetry_case = 0;
    const bool flip = root.symmetry2_sign() == -1;
    if (a.parallel(g, b2, accuracy, nullptr, 0.0)) {
        if (a.aligned(g, b2, false, accuracy, nullptr)) {
            // Every plane through a serves: keep the component of s across a.
            *symmetry_case = 1;
            if (s.parallel(g, a, accuracy, nullptr, 0.0))
                *d = a.orthogonal(g);
            else
                *d = small_normal(cross(small_normal(cross(a.vec_3d(), s.vec_3d())).vec_3d(), a.vec_3d()));
        } else {
            *symmetry_case = 2;
            *d = flip ? -a : a;
        }
        return KSV3_DIR_PLACED;
    }
    // Nearly equal directions: the difference direction without cancellation.
    const KSV3_vec_3d v = dot(a.vec_3d(), b2.vec_3d()) > 0.99
                              ? cross(small_normal(a.vec_3d() + b2.vec_3d()).vec_3d(), cross(a.vec_3d(), b2.vec_3d()))
                              : a.vec_3d() - b2.vec_3d();
    const KSV3_dir_3d u = small_normal(v);
    *d = flip ? -u : u;
    return KSV3_DIR_PLACED;
}

int KSV3_dir_mirror_in_plane(KSV3_g3_globals* g, KSV3_dir_3d* d, const KSV3_dir_3d& a, const KSV3_pla_3d& plane,
                             int sign)
{
    const KSV3_dir_3d m = a.mirror(g, *plane.dir());
    *d = sign < 0 ? -m : m;
    return KSV3_DIR_PLACED;
}
