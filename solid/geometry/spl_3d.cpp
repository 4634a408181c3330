#include "solid/geometry/spl_3d.h"

#include "solid/freedom/residual.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"

KSV3_spl_3d::KSV3_spl_3d(const KSV3_geo_3d& value) : KSV3_par_3d(value.geometry()) {}

KSV3_geometry_type KSV3_spl_3d::type() const
{
    return KSV3_GT_SPLINE_CURVE;
}

bool KSV3_spl_3d::symmetric(KSV3_g3_globals* g, KSV3_geometry* other, const KSV3_pla_3d& plane,
                            KSV3_residual* residual) const
{
    const KSV3_geometry* mine = geometry();
    if (!mine->spline_can_be_equivalent(*other)) {
        if (residual != nullptr)
            residual->set_linear_misaligned();
        return false;
    }
    bool result = true;
    // Control points pair by index; the count is read again as the loop goes.
    for (int i = 0; i < mine->cache()->n_points(); ++i) {
        const KSV3_vec_3d a = mine->my_control_point(i, true);
        const KSV3_vec_3d b = other->my_control_point(i, true);
        if (!::symmetric(a, g, b, plane, residual)) {
            result = false;
            if (residual == nullptr)
                break;
        }
    }
    return result;
}

bool KSV3_spl_3d::symmetric(KSV3_g3_globals* g, const KSV3_spl_3d& other, const KSV3_pla_3d& plane,
                            KSV3_residual* residual) const
{
    return symmetric(g, other.geometry(), plane, residual);
}
