#include "solid/geometry/spin_axes.h"

#include "solid/geometry/g3_globals.h"
#include "solid/geometry/vec_3d_operations.h"

KSV3_spin_axes KSV3_find_spin_axes(KSV3_g3_globals* globals, const KSV3_vec_3d& origin, const KSV3_dir_3d& direction,
                                   double lower, double upper, const std::function<KSV3_vec_3d(double)>& profile)
{
    KSV3_spin_axes axes;
    const KSV3_vec_3d a = direction.vec_3d();
    for (double c = (lower + upper) / 2; !axes.special_point && c > lower + globals->resnor();
         c = lower + (c - lower) / 2) {
        const KSV3_vec_3d q = profile(c);
        const KSV3_vec_3d out = q - (origin + dot(q - origin, a) * a);
        const double distance = length(out);
        if (distance > 10 * globals->resabs()) {
            axes.special_point = q;
            const KSV3_vec_3d x = out / distance;
            axes.x = KSV3_dir_3d(&x);
        }
    }
    if (!axes.special_point)
        axes.x = orthogonal(globals, direction);
    const KSV3_vec_3d y_vector = cross(a, axes.x.vec_3d());
    const KSV3_vec_3d y = y_vector / length(y_vector);
    axes.y = KSV3_dir_3d(&y);
    return axes;
}
