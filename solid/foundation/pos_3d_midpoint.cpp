#include "solid/foundation/pos_3d.h"

#include "solid/freedom/residual.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>

bool KSV3_pos_3d::midpoint(KSV3_g3_globals* globals, const KSV3_geometry& g, const KSV3_vec_3d& m,
                           KSV3_residual* residual) const
{
    if (!g.a_point_or_sphere())
        return false;
    const double e = std::fabs(length(m - *this) - length(m - g.value()));
    if (residual != nullptr)
        residual->add_linear(e);
    return e <= globals->resabs();
}
