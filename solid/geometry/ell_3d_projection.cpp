// The foot of the perpendicular from a point to an ellipse, and the point's
// coincidence with the ellipse.
#include "solid/geometry/ell_3d.h"

#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/value_help_point.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cmath>

namespace {
// Radii closer than this make the ellipse a circle.
constexpr double radius_resolution = 2.220446049250313e-15;
} // namespace

bool KSV3_ell_3d::projected_help_point(KSV3_g3_globals* g, const KSV3_vec_3d& v, KSV3_help_point* help) const
{
    KSV3_value_help_point start(g, *this);
    start.set_value(rough_parameter_of_point(g, v));
    const KSV3_pos_3d position(v);
    KSV3_value_help_point on_position(g, position);
    on_position.set_value(v);
    return turning_point(g, &start, position, &on_position, help, &on_position, nullptr, false, nullptr);
}

bool KSV3_ell_3d::parameter_point(KSV3_g3_globals* g, const KSV3_vec_3d& v, double* t) const
{
    KSV3_value_help_point help(g, *this);
    const bool found = projected_help_point(g, v, &help);
    *t = help.parameter();
    return found;
}

KSV3_vec_3d KSV3_ell_3d::projected_vec(KSV3_g3_globals* g, const KSV3_vec_3d& v) const
{
    if (std::fabs(m_a - m_b) < radius_resolution)
        return KSV3_cir_3d(g, plane(), m_a).projected_vec(g, v);
    KSV3_value_help_point help(g, *this);
    projected_help_point(g, v, &help);
    return help.vector();
}

bool KSV3_ell_3d::coincident(KSV3_g3_globals* g, const KSV3_vec_3d& position, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    return ::coincident(position, g, *this, accuracy, residual);
}
