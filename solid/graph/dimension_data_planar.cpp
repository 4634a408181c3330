// Planar half spaces: the side of a plane on which the host puts each end
// of a dimension between two geometries lying in that plane, and the circle
// root those sides name.

#include "solid/api/ksv3_globals.h"
#include "solid/geometry/application_frustum.h"
#include "solid/geometry/chosen_frustum.h"
#include "solid/geometry/g3_graph_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/dimension_data.h"

namespace {

bool specified(const KSV3_dim_end* end) noexcept
{
    return end != nullptr && end->planar_reference != nullptr && end->half_space != KSV3_HALF_SPACE_NOT_SPECIFIED &&
           end->planar_valid;
}

} // namespace

void KSV3_dimension_data::cache_planar_half_spaces(const KSV3_geometry* plane)
{
    KSV3_dim_end* ends[2] = {m_ends[0].get(), m_ends[1].get()};
    if (ends[0] == nullptr || ends[1] == nullptr || plane == nullptr)
        return;
    const KSV3_g3_graph_globals* graph_globals = m_globals != nullptr ? m_globals->g3_graph_globals() : nullptr;
    const KSV3_base_frustum* application = graph_globals != nullptr ? graph_globals->application_frustum() : nullptr;
    for (int i = 0; i < 2; ++i) {
        KSV3_dim_end& end = *ends[i];
        const KSV3_geometry* other = ends[1 - i]->geometry;
        if (end.geometry == nullptr || other == nullptr)
            continue;
        // The geometry's own frustum answers unless it is the default one.
        KSV3_base_frustum* own = end.geometry->frustum();
        KSV3_base_frustum* host = own != nullptr ? chosen_frustum(application, own, frustum()) : frustum();
        if (host == nullptr)
            continue;
        end.half_space = frustum_dimension_planar_half_space(m_external, end.geometry->external(), other->external(),
                                                             plane->external(), host);
        end.planar_reference = plane;
        end.planar_valid = true;
    }
}

void KSV3_dimension_data::mark_valid_planar_half_spaces(bool valid) noexcept
{
    for (const auto& end : m_ends)
        if (end != nullptr)
            end->planar_valid = valid;
}

bool KSV3_dimension_data::planar_half_space_case() const noexcept
{
    for (const auto& end : m_ends)
        if (end != nullptr && end->planar_reference != nullptr)
            return true;
    return false;
}

bool KSV3_dimension_data::specified_planar_half_space_case() const noexcept
{
    return specified(end(true)) || specified(end(false));
}

KSV3_alignment KSV3_dimension_data::planar_half_space_implied_alignment() const noexcept
{
    const KSV3_dim_end* first = end(true);
    const KSV3_dim_end* second = end(false);
    if (!specified_planar_half_space_case() || first == nullptr || second == nullptr)
        return KSV3_ALIGNMENT_NOT_SPECIFIED;
    return first->half_space == second->half_space ? KSV3_ALIGNMENT_ANTI_ALIGN : KSV3_ALIGNMENT_ALIGN;
}

std::int32_t KSV3_dimension_data::circle_root_sign(bool first) const
{
    const KSV3_dim_end* record = end(first);
    if (record == nullptr)
        return 0;
    const bool aligned = record->geometry != nullptr && record->planar_reference != nullptr &&
                         record->geometry->aligned(*record->planar_reference);
    const bool positive = record->half_space == KSV3_HALF_SPACE_POSITIVE;
    // End 2 measures from the other side, so its sign is the opposite.
    const bool plus = first ? aligned != positive : aligned == positive;
    return plus ? 1 : -1;
}

KSV3_dir_3d KSV3_dimension_data::planar_positive_direction(bool first, const KSV3_geometry* geometry) const
{
    const KSV3_dim_end* record = end(first);
    KSV3_dir_3d normal = common_normal(geometry->globals(), record->geometry->direction(), geometry->direction());
    const bool flip_reference = record->planar_reference == nullptr ||
                                !record->planar_reference->logically_aligned(*geometry, KSV3_ALIAS_SELF, KSV3_ALIAS_SELF);
    const bool flip_side = record->half_space == KSV3_HALF_SPACE_NEGATIVE;
    return flip_reference != flip_side ? -normal : normal;
}

void KSV3_dimension_data::set_circle_root_from_planar_half_space()
{
    if (!specified_planar_half_space_case())
        return;
    const auto code = [](std::int32_t sign) { return sign == 1 ? 1 : 2; };
    m_croot.set_croot(10 + 3 * code(circle_root_sign(false)) + code(circle_root_sign(true)));
    m_croot.set_singular(false);
}

std::int32_t KSV3_dimension_data::numerical_planar_distance_root(const KSV3_geometry* g1,
                                                                 const KSV3_geometry* g2) const
{
    const bool from_first = end(true) != nullptr;
    const KSV3_dim_end* record = from_first ? end(true) : end(false);
    if (record == nullptr)
        return 1;
    // End 2 counts its side the other way round.
    const KSV3_half_space wanted = from_first ? KSV3_HALF_SPACE_POSITIVE : KSV3_HALF_SPACE_NEGATIVE;
    bool second = record->half_space == wanted;
    if (g1 != nullptr && record->geometry != nullptr && g1->aligned(*record->geometry))
        second = !second;
    if (g2 == nullptr || record->planar_reference == nullptr || !g2->aligned(*record->planar_reference))
        second = !second;
    return second ? 2 : 1;
}
