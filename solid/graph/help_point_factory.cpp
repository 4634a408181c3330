// Choosing and copying help-point kinds, and the tolerances the kinds share.

#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/help_parameter.h"
#include "solid/graph/uv_help.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double float_floor = 2.220446049250313e-15;

} // namespace

KSV3_help_point::KSV3_help_point(KSV3_g3_globals* globals, KSV3_geometry& geometry, KSV3_alias_type alias)
    : KSV3_G3_GLOBALS_ACCESSOR(globals), m_help(KSV3_new_help_point(&geometry, alias))
{
}

double KSV3_help_point::linear_tolerance(bool tight) const
{
    KSV3_g3_globals* g = globals();
    return tight ? g->linear_accuracy() : g->resabs();
}

bool KSV3_help_point::equal_parameters_helper(KSV3_g3_globals* globals, double a, double b, const KSV3_vec_3d& da,
                                              const KSV3_vec_3d& db, bool tight)
{
    const double la = length(da);
    const double lb = length(db);
    if (std::max(la, lb) == 0.0)
        return true;
    const double lin = tight ? globals->linear_accuracy() : globals->resabs();
    return lin / ((la + lb) / 2.0) > std::abs(a - b);
}

bool KSV3_help_point::equal_first_derivatives_helper(KSV3_g3_globals* globals, const KSV3_vec_3d& da,
                                                     const KSV3_vec_3d& db, const KSV3_vec_3d& dda,
                                                     const KSV3_vec_3d& ddb, bool tight)
{
    const double la = length(da);
    const double lb = length(db);
    const double m = std::max(la, lb);
    if (m == 0.0)
        return true;
    const double lin = tight ? globals->linear_accuracy() : globals->resabs();
    const double limit =
        std::max(std::abs(m * float_floor), ((length(dda) + length(ddb)) / 2.0) * lin / ((la + lb) / 2.0));
    return limit > length(cross(da, db)) / (la * lb);
}

KSV3_help_point* KSV3_new_help_point(KSV3_g3_globals* globals, KSV3_geometry_type type, KSV3_geometry* geometry)
{
    switch (type) {
    case KSV3_GT_POINT:
    case KSV3_GT_LINE:
    case KSV3_GT_PLANE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
    case KSV3_GT_CIRCULAR_PATTERN: return new KSV3_help_vector(globals);
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE: return new KSV3_help_parameter(globals, geometry, 0.0);
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE: return new KSV3_sweep_help_point(globals, geometry);
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE: return new KSV3_spin_help_point(globals, geometry);
    case KSV3_GT_CIRCLE:
    case KSV3_GT_ELLIPSE: return new KSV3_parameter_vector_help(globals, geometry, 0.0);
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE: return new KSV3_uv_help(globals, geometry);
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE: return new KSV3_uv_vector_help(globals, geometry);
    default: return nullptr;
    }
}

KSV3_help_point* KSV3_new_help_point(KSV3_geometry* geometry, KSV3_alias_type alias)
{
    return KSV3_new_help_point(geometry->globals(), geometry->alias_type(alias), geometry);
}

KSV3_help_point* KSV3_new_help_point(const KSV3_help_point* source)
{
    if (source == nullptr)
        return nullptr;
    const KSV3_help_point* kind = nullptr;
    switch (source->identify()) {
    case KSV3_help_point::HELP_VECTOR: kind = source->help_vector(); break;
    case KSV3_help_point::HELP_PARAMETER: kind = source->help_parameter(); break;
    case KSV3_help_point::SWEEP_HELP_POINT: kind = source->sweep_help(); break;
    case KSV3_help_point::SPIN_HELP_POINT: kind = source->spin_help(); break;
    case KSV3_help_point::PARAMETER_VECTOR_HELP: kind = source->parameter_vector(); break;
    case KSV3_help_point::UV_HELP: kind = source->uv_help(); break;
    case KSV3_help_point::UV_VECTOR_HELP: kind = source->uv_vector_help(); break;
    case KSV3_help_point::HELP_ISO_PARAMETER: kind = source->help_iso_parameter(); break;
    }
    if (kind == nullptr)
        return nullptr;
    KSV3_help_point* copy = kind->clone();
    if (source->unmapped() && !copy->unmapped())
        copy->set_curve_length_refs(1);
    return copy;
}
