// Whether two tangencies of curved surfaces to planes ask for surface
// orientations that fit how their planes face each other.

#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/journal/call_back_enums.h"

namespace {

struct plane_and_curved {
    const KSV3_g_node* plane = nullptr;
    const KSV3_g_node* curved = nullptr;
};

// The plane and the cylinder, sphere or torus among d's original ends.
plane_and_curved split_ends(const KSV3_d_node& d)
{
    plane_and_curved ends;
    for (const KSV3_g_node* g : {d.gorig_a(), d.gorig_o()}) {
        if (g == nullptr || g->geometry() == nullptr)
            continue;
        if (g->a_plane())
            ends.plane = g;
        else if (g->a_cylinder() || g->a_sphere() || g->a_torus())
            ends.curved = g;
    }
    return ends;
}

} // namespace

std::int32_t KSV3_d_node::consistent_alignment_and_orientation(const KSV3_d_node& other) const
{
    constexpr std::int32_t inconsistent = 0;
    constexpr std::int32_t consistent = 1;
    constexpr std::int32_t not_applicable = 2;
    if (m_type != TANGENT || other.type() != TANGENT)
        return not_applicable;
    const plane_and_curved mine = split_ends(*this);
    const plane_and_curved theirs = split_ends(other);
    if (mine.plane == nullptr || mine.curved == nullptr || theirs.plane == nullptr || theirs.curved == nullptr ||
        mine.curved->type() != theirs.curved->type())
        return not_applicable;
    bool differ = false;
    switch (mine.plane->parallel_aligned(*theirs.plane, KSV3_ALIAS_SELF, KSV3_ALIAS_SELF)) {
    case KSV3_PA_NOT_PARALLEL:
        return not_applicable;
    case KSV3_PA_ALIGNED:
        differ = true;
        break;
    case KSV3_PA_ANTI_ALIGNED:
        differ = false;
        break;
    default: {
        const KSV3_geometry& p = *mine.plane->geometry();
        const KSV3_geometry& q = *theirs.plane->geometry();
        if (!p.coincident(KSV3_ALIAS_WHOLE, q, KSV3_ALIAS_WHOLE, KSV3_current_accuracy(), nullptr) ||
            !mine.curved->geometry()->coincident(KSV3_ALIAS_WHOLE, *theirs.curved->geometry(), KSV3_ALIAS_WHOLE,
                                                 KSV3_current_accuracy(), nullptr))
            return not_applicable;
        differ = dot(p.plane_normal().vec_3d(), q.plane_normal().vec_3d()) > 0.0;
        break;
    }
    }
    const KSV3_surface_orientation o = preferred_surface_orientation();
    const KSV3_surface_orientation t = other.preferred_surface_orientation();
    if (o == KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED)
        return not_applicable;
    const bool holds = differ ? (o == KSV3_SURFACE_ORIENTATION_ALIGN && t == KSV3_SURFACE_ORIENTATION_ANTI_ALIGN) ||
                                    (o == KSV3_SURFACE_ORIENTATION_ANTI_ALIGN && t == KSV3_SURFACE_ORIENTATION_ALIGN)
                              : o == t;
    return holds ? consistent : inconsistent;
}
