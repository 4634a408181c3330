// The orientation a dimension asks of the surfaces it joins, read with the
// ends as they now stand, and the third end as a geometry node.

#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/hx_node.h"
#include "solid/graph/h_node.h"
#include "solid/journal/call_back_enums.h"

KSV3_g_node* KSV3_d_node::third_gnode() const
{
    KSV3_basic_g_node* third = third_node();
    return third != nullptr ? third->gnode() : nullptr;
}

KSV3_surface_orientation KSV3_d_node::surface_orientation(bool raw) const
{
    const KSV3_dimension_data* data = dimension_data();
    KSV3_surface_orientation s = KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
    if (data != nullptr && carries_surface_orientation())
        s = data->cached_surface_orientation();
    if (!raw) {
        // A plane that replaced its original with the opposite normal turns
        // the asked orientation round.
        const auto flips = [](const KSV3_g_node* now, const KSV3_h_node* end) {
            const KSV3_basic_g_node* first = end != nullptr ? end->original_geometry_node() : nullptr;
            const KSV3_g_node* original = first != nullptr ? const_cast<KSV3_basic_g_node*>(first)->gnode() : nullptr;
            return now != nullptr && original != nullptr && now->a_plane() &&
                   now->opposite_direction_signs(KSV3_ALIAS_SELF, *original, KSV3_ALIAS_SELF);
        };
        for (const bool flip : {flips(gact(), end_a()), flips(goth(), end_o())}) {
            if (!flip)
                continue;
            if (s == KSV3_SURFACE_ORIENTATION_ALIGN)
                s = KSV3_SURFACE_ORIENTATION_ANTI_ALIGN;
            else if (s == KSV3_SURFACE_ORIENTATION_ANTI_ALIGN)
                s = KSV3_SURFACE_ORIENTATION_ALIGN;
        }
    }
    // No user-defined constraint kind exists to give an orientation of its own.
    return s;
}
