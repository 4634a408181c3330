// The tangent direction and the help parameter of a dimension's end at its
// help point.

#include "solid/geometry/cir_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/help_point.h"
#include "solid/numerical/numeric_geometry.h"

#include <cmath>

namespace {

// v made unit; the invalid direction when it has no length.
KSV3_dir_3d unit(const KSV3_vec_3d& v)
{
    const double l = length(v);
    if (!(l > 0.0) || !std::isfinite(l))
        return {};
    const KSV3_vec_3d u = v * (1.0 / l);
    return KSV3_dir_3d(&u);
}

} // namespace

KSV3_dir_3d& KSV3_d_node::end_tangent_direction(KSV3_dir_3d& out, const KSV3_geometry& geometry,
                                                KSV3_geometry_type alias_type, std::int32_t end,
                                                const KSV3_dimension_data& data, const KSV3_vec_3d* position)
{
    const bool first = end == 0;
    switch (alias_type) {
    case KSV3_GT_LINE:
        out = geometry.direction();
        break;
    case KSV3_GT_CIRCLE: {
        const KSV3_vec_3d at = position != nullptr ? *position : data.help_vector(first);
        out = unit(cross(geometry.circle_axis().vec_3d(), at - geometry.circle_centre()));
        break;
    }
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE: {
        double t = 0.0;
        KSV3_vec_3d derivative;
        if (data.help_parameter(first, &t, nullptr, nullptr) &&
            geometry.parametric_derivatives(t, nullptr, &derivative, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, KSV3_DS_NO_DISCONTINUITY))
            out = unit(derivative);
        else
            out = KSV3_dir_3d();
        break;
    }
    default:
        out = KSV3_dir_3d();
        break;
    }
    return out;
}

void KSV3_d_node::help_parameter(const KSV3_g_node* g, double* parameter, const KSV3_numeric_geometry& numeric) const
{
    *parameter = 0.0;
    const KSV3_dimension_data* data = dimension_data();
    if (data == nullptr || g == nullptr || g->geometry() == nullptr || (g != gact() && g != goth()))
        return;
    KSV3_geometry& geometry = *g->geometry();
    if (geometry.n_parameters(to_alias_type(g)) == 1) {
        data->help_parameter(g == gact(), parameter, nullptr, nullptr);
        return;
    }
    KSV3_help_point point(geometry.globals(), geometry, to_alias_type(g));
    if (point.help() == nullptr)
        return;
    boundary_help_data(g, point);
    const KSV3_dir_3d& axis = numeric.first_direction();
    const KSV3_dir_3d& reference = numeric.second_direction();
    const KSV3_vec_3d y = cross(axis.vec_3d(), reference.vec_3d());
    const KSV3_cir_3d circle(geometry.globals(), KSV3_ray_3d(geometry.value(), axis), 1.0, reference,
                             KSV3_dir_3d(&y));
    *parameter = circle.parameter_point(geometry.globals(), point.vector());
}
