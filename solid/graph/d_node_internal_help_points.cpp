// Internal help points of a dimension node: the positions an internal
// help-point dimension is measured between, written back to the dimension
// data in each end geometry's own frame; and the update of help points to
// the solved geometry.

#include "solid/geometry/geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/dimension_measure_scope.h"
#include "solid/graph/g_node.h"
#include "solid/graph/help_point.h"
#include "solid/graph/help_point_update.h"
#include "solid/graph/internal_help_point_need.h"
#include "solid/graph/internal_dimension.h"
#include "solid/journal/call_back_enums.h"

bool KSV3_needs_internal_help_point(const KSV3_dimension_data& data, bool first)
{
    const KSV3_internal_dimension* internal = data.internal();
    bool allowed = true;
    if (internal == nullptr || !internal->internal_help_point_allowed(first, &allowed) || !allowed)
        return false;
    return data.application_dimension_point(first) == KSV3_DIM_TO_INTERNAL_HELP_POINT;
}

bool KSV3_d_node::find_internal_help_point_vecs(bool a_internal, bool o_internal, KSV3_vec_3d* pa, KSV3_vec_3d* po,
                                                const KSV3_help_point* ha, const KSV3_help_point* ho) const
{
    const KSV3_dimension_data* data = dimension_data();
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    if (data == nullptr || a == nullptr || o == nullptr || a->geometry() == nullptr || o->geometry() == nullptr)
        return true;
    KSV3_geometry& g1 = *a->geometry();
    KSV3_geometry& g2 = *o->geometry();
    // One internal end: the other end's help point, and its projection.
    for (const bool internal_a : {true, false}) {
        const bool internal_here = internal_a ? a_internal && !o_internal : o_internal && !a_internal;
        const bool far_first = !internal_a;
        if (!internal_here || !data->help_point_available(far_first))
            continue;
        KSV3_geometry& far = internal_a ? g2 : g1;
        KSV3_geometry& near = internal_a ? g1 : g2;
        const KSV3_dimension_measure_scope scope(*data, &g1, &g2);
        KSV3_help_point point(far.globals(), far, to_alias_type(internal_a ? o : a));
        const KSV3_help_point* given = internal_a ? ho : ha;
        if (given != nullptr)
            point.set_value(*given);
        else
            data->enquire_help_point(far_first, point);
        const KSV3_vec_3d far_position = point.vector();
        const KSV3_vec_3d near_position = near.projected_point(far_position, KSV3_ALIAS_WHOLE);
        *(internal_a ? po : pa) = far_position;
        *(internal_a ? pa : po) = near_position;
        return true;
    }
    g1.near_point(pa, po, g2, data->alias_type_of(true), data->alias_type_of(false));
    return true;
}

void KSV3_d_node::set_internal_help_points()
{
    KSV3_dimension_data* data = dimension_data();
    if (data == nullptr)
        return;
    const bool a_internal = KSV3_needs_internal_help_point(*data, true);
    const bool o_internal = KSV3_needs_internal_help_point(*data, false);
    if (!a_internal && !o_internal)
        return;
    KSV3_vec_3d positions[2] = {KSV3_vec_3d(0, 0, 0), KSV3_vec_3d(0, 0, 0)};
    find_internal_help_point_vecs(a_internal, o_internal, &positions[0], &positions[1], nullptr, nullptr);
    for (const bool first : {true, false}) {
        if (!(first ? a_internal : o_internal))
            continue;
        KSV3_vec_3d position = positions[first ? 0 : 1];
        const KSV3_g_node* end = first ? gact() : goth();
        if (end != nullptr && end->geometry() != nullptr)
            end->geometry()->transform().inverse().apply(position);
        // Setting the end's help vector is how the data takes an internal
        // help point's position.
        data->set_help_vector(first, position);
    }
}

void KSV3_d_node::update_help_points()
{
    KSV3_update_help_points(*this);
}
