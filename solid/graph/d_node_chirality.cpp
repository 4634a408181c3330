// Which way a dimension node asks its ends to run, and whether the placed
// geometry does.

#include "solid/geometry/g3_graph_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"

#include <cmath>

KSV3_alignment KSV3_d_node::alignment() const
{
    if (!alignable())
        return KSV3_ALIGNMENT_NOT_SPECIFIED;
    const KSV3_g3_graph_globals* graph = globals()->g3_graph_globals();
    const bool infinite_cones = graph != nullptr && graph->infinite_cones();
    if (!infinite_cones && identity() && !system(true) && dimensioned_to(true) == KSV3_GT_CONE) {
        const KSV3_g_node* a = gact();
        const KSV3_g_node* o = goth();
        if (o == nullptr || o->geometry() == nullptr)
            return KSV3_ALIGNMENT_NOT_SPECIFIED;
        const double ha = a->geometry()->cone_half_angle();
        const double ho = o->geometry()->cone_half_angle();
        const double resnor = globals()->resnor();
        if (std::fabs(ha) <= resnor || std::fabs(ho) <= resnor)
            return KSV3_ALIGNMENT_NOT_SPECIFIED;
        return ha * ho < 0 ? KSV3_ALIGNMENT_ANTI_ALIGN : KSV3_ALIGNMENT_ALIGN;
    }
    const KSV3_dimension_data* data = dimension_data();
    return data != nullptr ? data->alignment() : KSV3_ALIGNMENT_NOT_SPECIFIED;
}

KSV3_accuracy KSV3_d_node::check_chiralities(const KSV3_g_node* A, const KSV3_g_node* B, int /*mode*/,
                                             double /*value*/) const
{
    if (!a_distance())
        return 0;
    // Surface orientations, half spaces and tangent directions are read at
    // help points, which the dimension data does not keep yet; the direction
    // alignment of an implied parallel needs none.
    if (!implies_parallel() || A == nullptr || B == nullptr || A->geometry() == nullptr || B->geometry() == nullptr)
        return 0;
    const KSV3_geometry& ga = *A->geometry();
    const KSV3_geometry& gb = *B->geometry();
    const KSV3_alias_type alias_a = to_alias_type(bgact());
    const KSV3_alias_type alias_o = to_alias_type(bgoth());
    if (ga.direction_alignment_sign(alias_a) == 0 || gb.direction_alignment_sign(alias_o) == 0)
        return 0;
    const double c = dot(ga.direction(alias_a).vec_3d(), gb.direction(alias_o).vec_3d());
    const bool turned = add_pi();
    bool holds = true;
    switch (alignment()) {
    case KSV3_ALIGNMENT_NOT_SPECIFIED:
        return 0;
    case KSV3_ALIGNMENT_ALIGN:
        holds = turned ? c <= 0 : c >= 0;
        break;
    case KSV3_ALIGNMENT_ANTI_ALIGN:
        holds = turned ? c >= 0 : c <= 0;
        break;
    default:
        holds = false;
        break;
    }
    return holds && c != 0 ? 0 : 2;
}
