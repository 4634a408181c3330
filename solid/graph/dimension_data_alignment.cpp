// Which of the host's alignments apply to a dimension, read from the node
// that owns its data.

#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"

#include "solid/api/ksv3_globals.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/g3_graph_globals.h"

namespace {

KSV3_geometry_type end_type(const KSV3_g_node* end)
{
    return end != nullptr ? static_cast<KSV3_geometry_type>(end->type()) : static_cast<KSV3_geometry_type>(-1);
}

bool both_ends(const KSV3_d_node& owner, KSV3_geometry_type type)
{
    return end_type(owner.gact()) == type && end_type(owner.goth()) == type;
}

} // namespace

bool KSV3_dimension_data::has_align() const
{
    if (m_owner == nullptr || m_external == nullptr)
        return false;
    // Cones count as infinite under the graph's switch, and then align like any other geometry.
    const KSV3_g3_graph_globals* graph = m_globals != nullptr ? m_globals->g3_graph_globals() : nullptr;
    if (graph == nullptr || !graph->infinite_cones()) {
        if (m_owner->type() == COINCIDENT && both_ends(*m_owner, KSV3_GT_CONE))
            return false;
        if (end_type(m_owner->gact()) == KSV3_GT_CONE && KSV3_effective_type(m_owner->type()) == SYMMETRY)
            return false;
    }
    return m_owner->alignable();
}

bool KSV3_dimension_data::has_major_axes_align() const
{
    return m_owner != nullptr && m_owner->type() == COINCIDENT && both_ends(*m_owner, KSV3_GT_ELLIPSE);
}

KSV3_alignment KSV3_dimension_data::major_axes_alignment() const
{
    if (m_external != nullptr && m_frustum != nullptr)
        return m_frustum->dimension_align_ellipse_major_axes(m_external);
    return KSV3_ALIGNMENT_NOT_SPECIFIED;
}

bool KSV3_dimension_data::has_orientation() const
{
    return m_internal != nullptr && m_internal->has_surface_orientation();
}

bool KSV3_dimension_data::calc_aligned() const
{
    if (m_owner == nullptr)
        return alignment() == KSV3_ALIGNMENT_ALIGN;
    const KSV3_alignment wanted = m_owner->alignment();
    if (wanted != KSV3_ALIGNMENT_NOT_SPECIFIED)
        return wanted == KSV3_ALIGNMENT_ALIGN;
    // Free: the ends' directions as they stand now.
    const KSV3_g3_partition_globals* pg = partition_globals();
    return m_owner->measured_alignment() > (pg != nullptr ? pg->linear_accuracy() : 0.0);
}
