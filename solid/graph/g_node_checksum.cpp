// What geometry nodes, parameter nodes and variables add to a checksum.

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/checksum_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/help_point.h"
#include "solid/graph/p_node.h"
#include "solid/graph/variable_g_node.h"

#include <cmath>

namespace {

const KSV3_vec_3d origin(0, 0, 0);

// The point of the geometry (under alias) nearest the origin.
KSV3_vec_3d nearest(const KSV3_geometry& g, KSV3_alias_type alias)
{
    return g.projected_point(origin, alias);
}

void add_direction(KSV3_checksum_data& sum, const KSV3_dir_3d& d)
{
    sum.add_direction(d.vec_3d());
}

// A turn adds its axis and angle; the translation adds to the positions.
void add_transform(KSV3_checksum_data& sum, const KSV3_transform_3d& t, KSV3_g3_globals* globals)
{
    if (!t.rot().am_i_identity_rotation(globals, false, KSV3_current_accuracy(), nullptr)) {
        KSV3_dir_3d axis;
        double sine = 0.0;
        double cosine = 1.0;
        t.rot().rotation_components(globals, &axis, &sine, &cosine, false, nullptr);
        add_direction(sum, axis);
        sum.add_angle(std::atan2(sine, cosine));
    }
    sum.add_position(t.translation());
}

} // namespace

void KSV3_g_node::add_to_checksum(KSV3_checksum_data* checksum) const
{
    checksum->count_node();
    const KSV3_geometry* g = geometry();
    if (g == nullptr)
        return;
    KSV3_checksum_data& sum = *checksum;
    switch (g->type()) {
    case KSV3_GT_POINT:
        sum.add_position(g->point_value());
        break;
    case KSV3_GT_LINE:
        sum.add_position(nearest(*g, KSV3_ALIAS_WHOLE));
        add_direction(sum, g->line_direction());
        break;
    case KSV3_GT_CIRCLE:
        sum.add_position(g->circle_centre());
        add_direction(sum, g->circle_axis());
        sum.add_length(g->circle_radius());
        break;
    case KSV3_GT_ELLIPSE:
        sum.add_position(g->ellipse_centre());
        add_direction(sum, g->ellipse_axis());
        add_direction(sum, g->major_axis_dir());
        sum.add_length(g->ellipse_major_radius());
        sum.add_length(g->ellipse_minor_radius());
        break;
    case KSV3_GT_PLANE:
        sum.add_position(nearest(*g, KSV3_ALIAS_WHOLE));
        add_direction(sum, g->plane_normal());
        break;
    case KSV3_GT_CYLINDER:
        sum.add_position(nearest(*g, KSV3_ALIAS_CENTRE));
        add_direction(sum, g->cylinder_axis_dir());
        sum.add_length(g->cylinder_radius());
        break;
    case KSV3_GT_SPHERE:
        sum.add_position(g->sphere_centre());
        sum.add_length(g->sphere_radius());
        break;
    case KSV3_GT_TORUS:
        sum.add_position(g->torus_centre());
        add_direction(sum, g->torus_axis_dir());
        sum.add_length(g->torus_major_radius());
        sum.add_length(g->torus_minor_radius());
        break;
    case KSV3_GT_CONE: {
        add_direction(sum, g->cone_axis_dir());
        const double half_angle = g->cone_half_angle();
        sum.add_angle(half_angle);
        // A cone too narrow to have a reliable apex counts by its axis.
        sum.add_position(std::fabs(half_angle) > globals()->resnor() ? g->cone_apex()
                                                                      : nearest(*g, KSV3_ALIAS_CENTRE));
        break;
    }
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
    case KSV3_GT_SET:
        add_transform(sum, g->transform(), g->globals());
        break;
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        add_direction(sum, g->sweep_direction());
        sum.add_position(g->sweep_special_point(false));
        sum.add_position(g->sweep_special_point(true));
        break;
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        add_direction(sum, g->spin_direction());
        sum.add_position(g->spin_centre());
        break;
    case KSV3_GT_RELATIVE_TRANSFORM:
        add_transform(sum, g->relative_transform(), g->globals());
        break;
    case KSV3_GT_LINEAR_PATTERN:
        add_direction(sum, g->pattern_direction());
        sum.add_length(g->pattern_value());
        break;
    case KSV3_GT_CIRCULAR_PATTERN:
        sum.add_position(nearest(*g, KSV3_ALIAS_CENTRE));
        add_direction(sum, g->pattern_direction());
        sum.add_angle(g->pattern_value());
        break;
    default:
        // Types 11, 19 and those above 22 count only.
        break;
    }
}

void KSV3_p_node::add_to_checksum(KSV3_checksum_data* checksum) const
{
    checksum->count_node();
    const KSV3_d_node* d = d_node();
    KSV3_g_node* g = geometry_node();
    const KSV3_dimension_data* data = d != nullptr ? d->dimension_data() : nullptr;
    const bool first = d != nullptr && m_h_node == d->end_a();
    if (data == nullptr || g == nullptr || g->geometry() == nullptr || !data->help_point_available(first))
        return;
    KSV3_help_point point(g->geometry()->globals(), *g->geometry(), d->to_alias_type(g));
    data->enquire_help_point(first, point);
    if (n_freedoms() > 1) {
        double u = 0.0;
        double v = 0.0;
        point.uv_parameters(&u, &v);
        checksum->add_parameter(u);
        checksum->add_parameter(v);
    } else {
        checksum->add_parameter(point.parameter());
    }
}

void KSV3_variable_g_node::add_to_checksum(KSV3_checksum_data* checksum) const
{
    checksum->count_node();
    checksum->add_variable(enquire_value());
}
