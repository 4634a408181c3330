// Whether a bond may move onto the representative of its class.

#include "solid/geometry/geometry_type.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/preprocess/preproc.h"

namespace {

// The arms of equal-relative-transform stars and the constraint itself.
bool an_ert_dimension(const KSV3_d_node& d)
{
    return d.an_equal_relative_transform() || d.equal_relative_transform_end() || d.equal_relative_transform_cen();
}

// The arms of pattern and array pattern stars.
bool a_pattern_dimension(const KSV3_d_node& d)
{
    return d.pattern_end() || d.pattern_cen() || d.array_pattern_end() || d.array_pattern_cen();
}

bool vetoed(const KSV3_d_node& d)
{
    return an_ert_dimension(d) || a_pattern_dimension(d);
}

} // namespace

bool KSV3_preproc::can_reassign_id(const KSV3_h_node* link, const KSV3_g_node*)
{
    return !vetoed(*link->d_node());
}

bool KSV3_preproc::can_reassign_sc(const KSV3_h_node* link, const KSV3_g_node* g)
{
    const KSV3_d_node& d = *link->d_node();
    const KSV3_g_node* other = link->other() != nullptr ? link->other()->gnode() : nullptr;
    if (other != nullptr && !other->a_star_node() && g->same_centre(*other))
        return false;
    if (vetoed(d))
        return false;
    const KSV3_basic_g_node* end = link->geometry_node();
    if (end != nullptr) {
        const std::int32_t type = end->type();
        const bool centred = type == KSV3_GT_CIRCLE || type == KSV3_GT_ELLIPSE || type == KSV3_GT_TORUS ||
                             type == KSV3_GT_CONE;
        if (centred && d.to_alias_type(end) != KSV3_ALIAS_CENTRE)
            return false;
    }
    if (d.a_spline_cp_coi())
        return false;
    return !d.replace_with_equal_radius() || g->radial();
}
