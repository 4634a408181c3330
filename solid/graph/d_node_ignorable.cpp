// Whether a dimension node can be left out of the solve, and whether the
// host's geometry could be made to satisfy it.

#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_graph_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/hx_node.h"
#include "solid/journal/call_back_enums.h"

namespace {

bool host_fixed(const KSV3_basic_g_node* node)
{
    return node != nullptr && node->fixed_type(false) == KSV3_FT_HOST_FIXED;
}

bool preference_fixed(const KSV3_basic_g_node* node)
{
    return node != nullptr && node->preference_fixed();
}

} // namespace

bool KSV3_d_node::between_fixed() const
{
    if (type() == DISTANCE && dimension_data() != nullptr) {
        KSV3_dir_3d direction;
        KSV3_g_node* along = nullptr;
        if (directed_distance(&direction, &along) == KSV3_PARALLEL_TO_GEOM)
            return between_fixed(true) && along != nullptr && along->fixed_not_dragged();
    }
    return between_fixed(true);
}

bool KSV3_d_node::from_between_fixed() const
{
    const KSV3_h_node* o = end_o();
    const KSV3_basic_g_node* a_first = end_a() != nullptr ? end_a()->original_geometry_node() : nullptr;
    const KSV3_basic_g_node* o_first = o != nullptr ? o->original_geometry_node() : nullptr;
    return a_first != nullptr && o_first != nullptr && a_first->fixed_not_dragged() && o_first->fixed_not_dragged();
}

bool KSV3_d_node::planar_angle_with_axis() const
{
    return an_angle() && component_of_planar_angle() && angle_axis() != nullptr;
}

bool KSV3_d_node::ignorable(bool original) const
{
    if (a_variable() || user_info())
        return false;
    if (inside_set(original) != nullptr)
        return true;
    const KSV3_basic_g_node* a = bgact();
    const KSV3_basic_g_node* o = bgoth();
    if (!host_fixed(a) || preference_fixed(gact()) || preference_fixed(a))
        return false;
    if (!host_fixed(o) || preference_fixed(goth()))
        return false;
    KSV3_basic_g_node* third = m_third != nullptr ? m_third->geometry_node() : nullptr;
    if (third == nullptr)
        return true;
    const KSV3_ksv3_graph_globals* graph = globals()->ksv3_graph_globals();
    const bool imply_perpendiculars = graph != nullptr && graph->imply_planar_angle_perpendiculars();
    if (angle_axis() != nullptr && !imply_perpendiculars && !planar_angle_with_axis())
        return true;
    if (!host_fixed(third))
        return false;
    const KSV3_g_node* third_geometry = third->gnode();
    return third_geometry == nullptr || !third_geometry->preference_fixed();
}

bool KSV3_d_node::exciting() const
{
    if (type() == RESOLVING_DEPENDENCE || type() == DEPENDENCE || minimum())
        return false;
    return KSV3_v_node::exciting();
}

bool KSV3_d_node::can_be_made_satisfied() const
{
    if ((type() != DISTANCE && type() != ANGLE) || rigid() || a_variable())
        return false;
    KSV3_g3_globals* g = globals();
    const KSV3_temp_apply_transforms transforms(g, KSV3_AT_STATUS_5);
    if (type() == ANGLE)
        return true;
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    const bool geometry = a != nullptr && o != nullptr && a->geometry() != nullptr && o->geometry() != nullptr;
    if (implies_parallel() && (!geometry || !a->geometry()->parallel(*o->geometry(), g->resabs(), g->resnor())))
        return false;
    if (implies_perpendicular() &&
        (!geometry || !a->geometry()->perpendicular(*o->geometry(), g->resabs(), g->resnor())))
        return false;
    return true;
}

bool KSV3_d_node::rigid() const
{
    if (constraint())
        return true;
    if (type() == DEPENDENCE)
        return false;
    const KSV3_dimension_data* data = dimension_data();
    if ((!ignore() || globals()->user_settings()->solve_between_rigid_statuses()) && data != nullptr)
        return data->dimension_rigid() == KSV3_DIMENSION_RIGID;
    return true;
}
