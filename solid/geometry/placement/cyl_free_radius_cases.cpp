#include "solid/geometry/placement/cyl_free_radius_cases.h"

#include "solid/index/single_root.h"

namespace {

constexpr std::int32_t not_handled = -4;
constexpr double not_analytic_index = -1.0;

} // namespace

std::int32_t KSV3_cyl_fr_two_cylinders(KSV3_g3_globals*, KSV3_cyl_3d&, const KSV3_bond_data&, const KSV3_bond_data&,
                                       const KSV3_bond_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_cyl_fr_plane_line(KSV3_g3_globals*, KSV3_cyl_3d&, const KSV3_bond_data&, const KSV3_bond_data&,
                                    const KSV3_bond_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_cyl_fr_two_planes(KSV3_g3_globals*, KSV3_cyl_3d&, const KSV3_bond_data&, const KSV3_bond_data&,
                                    const KSV3_bond_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_cyl_fr_plane_axis_plane(KSV3_g3_globals*, KSV3_cyl_3d&, const KSV3_bond_data&, const KSV3_bond_data&,
                                          const KSV3_bond_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_cyl_fr_axis_line_cylinder(KSV3_g3_globals*, KSV3_cyl_3d&, const KSV3_bond_data&,
                                            const KSV3_bond_data&, const KSV3_bond_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_cyl_fr_axis_line_plane(KSV3_g3_globals*, KSV3_cyl_3d&, const KSV3_bond_data&, const KSV3_bond_data&,
                                         const KSV3_bond_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_cyl_fr_axis_line_point(KSV3_g3_globals*, KSV3_cyl_3d&, const KSV3_bond_data&, const KSV3_bond_data&,
                                         const KSV3_bond_data&, KSV3_current_accuracy)
{
    return not_handled;
}

std::int32_t KSV3_cyl_fr_axis_line_torus(KSV3_g3_globals*, KSV3_cyl_3d&, const KSV3_bond_data&, const KSV3_bond_data&,
                                         const KSV3_bond_data&, KSV3_current_accuracy)
{
    return not_handled;
}

double KSV3_cyl_fr_two_cylinders_index(KSV3_g3_globals*, const KSV3_bond_data&, const KSV3_bond_data&,
                                       const KSV3_bond_data&)
{
    return not_analytic_index;
}

double KSV3_cyl_fr_plane_line_index(KSV3_g3_globals*, const KSV3_bond_data&, const KSV3_bond_data&,
                                    const KSV3_bond_data&)
{
    return not_analytic_index;
}

double KSV3_cyl_fr_two_planes_index(KSV3_g3_globals*, const KSV3_bond_data&, const KSV3_bond_data&,
                                    const KSV3_bond_data&)
{
    return not_analytic_index;
}

double KSV3_cyl_fr_axis_line_plane_index(KSV3_g3_globals*, const KSV3_bond_data&, const KSV3_bond_data&,
                                         const KSV3_bond_data&)
{
    return not_analytic_index;
}

double KSV3_cyl_fr_axis_line_point_index(KSV3_g3_globals*, const KSV3_bond_data&, const KSV3_bond_data&,
                                         const KSV3_bond_data&)
{
    return not_analytic_index;
}

KSV3_root KSV3_cyl_fr_plane_axis_plane_root(KSV3_g3_globals*, const KSV3_bond_data&, const KSV3_bond_data&,
                                            const KSV3_bond_data&)
{
    return KSV3_not_analytic_root();
}
