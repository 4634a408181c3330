#include "solid/geometry/application_frustum.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/pla_3d.h"
#include "solid/journal/call_back_enums.h"

void KSV3_application_frustum::parametric_curve_data(KSV3_parametric_type* type, double* lower, double* upper,
                                                     KSV3_pcurve_type* planarity, KSV3_pla_3d* plane, void* ag)
{
    if (lower != nullptr && upper != nullptr)
        *type = parametric_curve_limits(lower, upper, ag);
    if (plane == nullptr) {
        *planarity = parametric_curve_planar(ag, nullptr, nullptr);
        return;
    }
    KSV3_vec_3d point = plane->point();
    KSV3_dir_3d normal = *plane->dir();
    *planarity = parametric_curve_planar(ag, &point, &normal);
    *plane = KSV3_pla_3d(point, normal);
}

void KSV3_application_frustum::sweep_data(KSV3_parametric_type* type, double* lower, double* upper,
                                          KSV3_dir_3d* direction, void* ag)
{
    if (lower != nullptr && upper != nullptr)
        *type = sweep_limits(lower, upper, ag);
    sweep_direction(direction, ag);
}

void KSV3_application_frustum::spin_data(KSV3_parametric_type* type, double* lower, double* upper,
                                         KSV3_vec_3d* axis_point, KSV3_dir_3d* axis_direction, void* ag)
{
    if (lower != nullptr && upper != nullptr)
        *type = spin_limits(lower, upper, ag);
    spin_axis(axis_point, axis_direction, ag);
}
