// The steps a dimension node takes in the numerical stages of a solve, the
// preparation of a directed distance, the re-measured root of an axis
// distance, and the nearest point used to align a tangent.

#include "solid/api/i_solver_globals.h"
#include "solid/api/ksv3_globals.h"
#include "solid/foundation/geo_3d.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/geometry_value_views.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/help_point.h"
#include "solid/graph/motor.h"
#include "solid/graph/node_status.h"
#include "solid/journal/call_back_enums.h"
#include "solid/numerical/subdiagram.h"
#include "solid/solve/partition.h"

#include <memory>

namespace {

// Lines, circles, cylinders, ellipses, tori, cones, spin surfaces and
// circular patterns carry an axis.
bool carries_axis(const KSV3_g_node& node) noexcept
{
    return node.a_line() || node.a_circle() || node.a_cylinder() || node.an_ellipse() || node.a_torus() ||
           node.a_cone() || node.a_spin_surface() || node.a_spin_spline_surface() || node.a_circular_pattern();
}

} // namespace

void KSV3_d_node::numerical_resolve()
{
    set_status(KSV3_NS_RESOLVED);
    if (!a_variable())
        free_subgraph();
    KSV3_i_solver_globals* solver = globals() != nullptr ? globals()->solver_globals() : nullptr;
    const KSV3_g_node* a = gact();
    if (!effective_depth().empty() && solver != nullptr && a != nullptr)
        solver->remove_depth(effective_depth(), a->graph_num());
}

void KSV3_d_node::numerical_passify_all_active(KSV3_subdiagram* subdiagram)
{
    for (KSV3_h_node* bond : {end_a(), end_o()}) {
        const KSV3_g_node* end = bond != nullptr ? bond->gnode() : nullptr;
        if (subdiagram != nullptr && end != nullptr && subdiagram->covers(*end))
            bond->passify();
    }
    if (KSV3_dimension_data* data = dimension_data(); data != nullptr)
        data->use_dynamic_undo();
    if (motor() != nullptr)
        motor()->value().use_dynamic_undo();
}

void KSV3_d_node::initialise_help_points()
{
    KSV3_dimension_data* data = dimension_data();
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    if (data == nullptr || a == nullptr || o == nullptr || a->geometry() == nullptr || o->geometry() == nullptr)
        return;
    data->relax_help_parameters(a->geometry(), o->geometry(), true, nullptr, nullptr);
    if (ignore())
        data->use_dynamic_undo();
}

void KSV3_d_node::reset_for_resolve()
{
    initialise_help_points();
    unset_info();
}

void KSV3_d_node::recalculate_ll_root()
{
    KSV3_dimension_data* data = dimension_data();
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    if (data == nullptr || a == nullptr || o == nullptr || a->geometry() == nullptr || o->geometry() == nullptr)
        return;
    if (!carries_axis(*a) || !carries_axis(*o) || effective_type() != DISTANCE || a->same_direction_class(*o))
        return;
    const KSV3_partition* owner = partition();
    data->recalculate_droot(owner != nullptr ? owner->perpendicular_table() : nullptr, a, o, alignment(),
                           surface_orientation(false), raw_half_space(a), raw_half_space(o), true);
}

bool KSV3_d_node::process_directed_distance(KSV3_d_node_stack* made, bool /*find_existing*/)
{
    if (dimension_data() == nullptr || type() != DISTANCE)
        return false;
    KSV3_dir_3d direction;
    KSV3_g_node* along = nullptr;
    if (directed_distance(&direction, &along) != KSV3_PARALLEL_TO_GEOM || along == nullptr)
        return false;
    construct_directed_distance(nullptr, along, made);
    return true;
}

bool KSV3_d_node::tangent_alignment_near_point(KSV3_g3_globals* globals, const KSV3_geometry& geometry,
                                               KSV3_vec_3d* out, const KSV3_vec_3d& vector,
                                               const KSV3_geometry& other, KSV3_help_point* help)
{
    const KSV3_geometry_type kind = other.alias_type(KSV3_ALIAS_WHOLE);
    const bool curve = kind == KSV3_GT_ELLIPSE || kind == KSV3_GT_PARAMETRIC_CURVE || kind == KSV3_GT_SPLINE_CURVE;
    if (!curve) {
        KSV3_vec_3d near_other = vector;
        *out = vector;
        return geometry.near_point(out, &near_other, other);
    }
    if (help == nullptr || help->help() == nullptr)
        return false;
    // A help point known by its position gets the parameter of that position.
    if (help->has_vector() && !help->defined_by_parameter())
        help->find_parameters_of_vector(help->vector());
    KSV3_vec_3d derivative;
    if (!help->has_parameter() ||
        !other.parametric_derivatives(help->parameter(), nullptr, &derivative, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, KSV3_DS_NO_DISCONTINUITY))
        return false;
    const std::unique_ptr<KSV3_geo_3d> value = KSV3_new_geo_3d(geometry, KSV3_ALIAS_WHOLE);
    if (!value)
        return false;
    *out = value->projected_vec(globals, derivative);
    return true;
}
