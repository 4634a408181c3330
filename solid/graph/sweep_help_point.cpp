// The help-point kinds that keep a point beside their parameter: the sweep
// help point and the parameter vector help of circles and ellipses.

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/help_parameter.h"

void KSV3_sweep_help_point::set_profile(double x, const KSV3_vec_3d& point)
{
    store_parameter(map_parameter(x));
    KSV3_geometry* surface = parametric();
    if (surface == nullptr)
        return;
    KSV3_vec_3d on_profile;
    surface->sweep_evaluator(parameter(), &on_profile, nullptr, nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY, true,
                             true);
    const KSV3_vec_3d along = surface->sweep_direction().vec_3d();
    store_vector(on_profile + along * dot(point - on_profile, along));
}

void KSV3_sweep_help_point::set_value(double x)
{
    set_profile(x, stored_vector());
}

void KSV3_sweep_help_point::set_value(const KSV3_help_point& other)
{
    set_profile(other.parameter(), other.vector());
}

bool KSV3_sweep_help_point::equal(const KSV3_help_point& other, bool tight, KSV3_which_params which) const
{
    KSV3_geometry* surface = parametric();
    if (!KSV3_same_parametric(surface, other.parametric()))
        return false;
    const bool compare_parameters = which == KSV3_WHICH_ALL || which == KSV3_WHICH_FIRST || which == KSV3_WHICH_BOTH;
    const bool compare_points = which == KSV3_WHICH_SECOND || which == KSV3_WHICH_BOTH;
    if (!compare_parameters && !compare_points)
        return true;
    if (compare_parameters) {
        const double ta = parameter();
        const double tb = other.parameter();
        KSV3_vec_3d da, db, dda, ddb;
        surface->sweep_evaluator(ta, nullptr, &da, &dda, nullptr, KSV3_DS_NO_DISCONTINUITY, true, true);
        surface->sweep_evaluator(tb, nullptr, &db, &ddb, nullptr, KSV3_DS_NO_DISCONTINUITY, true, true);
        KSV3_g3_globals* g = globals();
        if (!equal_parameters_helper(g, ta, tb, da, db, tight))
            return false;
        if (length(da) != 0.0 && length(db) != 0.0
            && !(equal_first_derivatives_helper(g, da, db, dda, ddb, tight) && dot(da, db) > 0.0))
            return false;
        if (!compare_points)
            return true;
    }
    return length(other.vector() - stored_vector()) < linear_tolerance(tight);
}

void KSV3_parameter_vector_help::uv_parameters(double* u, double* v) const
{
    *u = 0.0;
    *v = parameter();
}

void KSV3_parameter_vector_help::set_value(double x)
{
    store_parameter(map_parameter(x));
    store_vector(KSV3_help_parameter::vector());
}

void KSV3_parameter_vector_help::set_value(const KSV3_vec_3d& position)
{
    store_vector(position);
    KSV3_help_parameter::find_parameters_of_vector(position);
}

void KSV3_parameter_vector_help::set_value(const KSV3_help_point& other)
{
    store_parameter(map_parameter(other.parameter()));
    store_vector(other.vector());
}
