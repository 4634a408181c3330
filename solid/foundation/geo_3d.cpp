#include "solid/foundation/geo_3d.h"

#include "solid/geometry/current_accuracy.h"

namespace {
// The type code of a value of no particular kind.
constexpr std::int32_t no_type = 32;
// Answered when a step reaches no discontinuity.
constexpr double no_discontinuity = 2.0;
// Ten machine epsilons: the parameter tolerance of kinds without a range.
constexpr double parameter_tolerance = 2.220446049250313e-15;
} // namespace

double KSV3_geo_3d::parametric_step_factor(double, double, KSV3_discontinuity_side, int*) const
{
    return no_discontinuity;
}

KSV3_geometry_type KSV3_geo_3d::type() const
{
    return static_cast<KSV3_geometry_type>(no_type);
}

bool KSV3_geo_3d::coincident(KSV3_g3_globals*, const KSV3_pla_3d&, KSV3_current_accuracy, KSV3_residual*) const
{
    return false;
}

KSV3_vec_3d KSV3_geo_3d::projected_vec(KSV3_g3_globals*, const KSV3_vec_3d&) const
{
    return {0.0, 0.0, 0.0};
}

double KSV3_geo_3d::parametric_accuracy() const
{
    return parameter_tolerance;
}
