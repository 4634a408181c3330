// Which way a dimension node asks its ends to run, and whether the placed
// geometry does.

#include "solid/geometry/g3_graph_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/help_point.h"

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

namespace {

// A jiggled computation of the dimension, open while the check runs.
class jiggled_scope {
public:
    jiggled_scope(const KSV3_dimension_data* data, const KSV3_geometry* a, const KSV3_geometry* o) : m_data(data)
    {
        if (m_data != nullptr)
            m_data->setup_for_jiggled_dimensions_compute(a, o);
    }
    jiggled_scope(const jiggled_scope&) = delete;
    jiggled_scope& operator=(const jiggled_scope&) = delete;
    ~jiggled_scope()
    {
        if (m_data != nullptr)
            m_data->tidy_jiggled_dimensions_compute();
    }

private:
    const KSV3_dimension_data* m_data;
};

} // namespace

KSV3_accuracy KSV3_d_node::check_chiralities(const KSV3_g_node* A, const KSV3_g_node* B, int /*mode*/,
                                             double value) const
{
    if (!a_distance() || A == nullptr || B == nullptr || A->geometry() == nullptr || B->geometry() == nullptr)
        return 0;
    KSV3_geometry& ga = *A->geometry();
    KSV3_geometry& gb = *B->geometry();
    const KSV3_dimension_data* data = dimension_data();
    const jiggled_scope scope(data, &ga, &gb);
    KSV3_accuracy grade = 0;
    // Tangent directions are graded by the singularity tests, which need
    // help points handed in; this check places its own.
    if (A == gorig_a() && B == gorig_o() && !check_surface_orientation())
        grade = 2;
    if (data != nullptr && !half_space_holds(ga, gb, value))
        grade = 2;
    if (!parallel_alignment_holds(ga, gb))
        grade = 2;
    return grade;
}

bool KSV3_d_node::half_space_holds(KSV3_geometry& ga, KSV3_geometry& gb, double value) const
{
    const KSV3_dimension_data* data = dimension_data();
    const bool plane_a = data->applies_to(&ga, true) == KSV3_GT_PLANE;
    const bool plane_b = data->applies_to(&gb, false) == KSV3_GT_PLANE;
    if (!plane_a && !plane_b)
        return true;
    const std::int32_t h = half_space();
    if (h == 0)
        return true;
    KSV3_help_point pa(ga.globals(), ga, to_alias_type(bgact()));
    KSV3_help_point po(gb.globals(), gb, to_alias_type(bgoth()));
    if (pa.help() == nullptr || po.help() == nullptr)
        return true;
    data->best_dimension_points(&ga, &gb, data->circle_root(), pa, po, nullptr, false, 0.0);
    const KSV3_vec_3d a = pa.vector();
    const KSV3_vec_3d o = po.vector();
    double la = plane_a ? dot(o - a, ga.plane_normal().vec_3d()) : 0.0;
    double lo = plane_b ? dot(a - o, gb.plane_normal().vec_3d()) : 0.0;
    const double resabs = globals()->resabs();
    if (value < -resabs) {
        la = -la;
        lo = -lo;
    }
    switch (h) {
    case 1:
        return la > -resabs;
    case 2:
        return la < resabs;
    case 3:
        return lo > -resabs;
    case 4:
        return lo < resabs;
    default:
        return true;
    }
}

bool KSV3_d_node::parallel_alignment_holds(const KSV3_geometry& ga, const KSV3_geometry& gb) const
{
    if (!implies_parallel())
        return true;
    // An active end on a geometry with alignment nodes is aligned there.
    const auto aligned_elsewhere = [](const KSV3_h_node* end) {
        const KSV3_g_node* g = end != nullptr ? end->gnode() : nullptr;
        return g != nullptr && end->state() == KSV3_h_node::active && g->ag_list() != nullptr;
    };
    if (aligned_elsewhere(m_end) || aligned_elsewhere(end_o()))
        return true;
    const KSV3_alias_type alias_a = to_alias_type(bgact());
    const KSV3_alias_type alias_o = to_alias_type(bgoth());
    if (ga.direction_alignment_sign(alias_a) == 0 || gb.direction_alignment_sign(alias_o) == 0)
        return true;
    const double c = dot(ga.direction(alias_a).vec_3d(), gb.direction(alias_o).vec_3d());
    const bool turned = add_pi();
    bool holds = true;
    switch (alignment()) {
    case KSV3_ALIGNMENT_NOT_SPECIFIED:
        return true;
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
    return holds && c != 0;
}
