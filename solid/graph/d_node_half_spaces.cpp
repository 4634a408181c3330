// Which side of a surface end the other end lies on, and which way the
// surfaces of a dimension face: as the dimension asks, as measured now, and
// the checks of one against the other.

#include "solid/freedom/residual.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/dimension_kinds.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/help_point.h"
#include "solid/journal/call_back_enums.h"

#include <utility>

namespace {

const KSV3_geometry* geometry_of(const KSV3_g_node* node)
{
    return node != nullptr ? node->geometry() : nullptr;
}

bool surface_end(const KSV3_g_node* node)
{
    const KSV3_geometry* g = geometry_of(node);
    return g != nullptr && KSV3_surface_kind(static_cast<KSV3_geometry_type>(g->type()));
}

// A plane that replaced its original with the opposite normal.
bool reversed_plane(const KSV3_g_node* now, const KSV3_g_node* original)
{
    return now != nullptr && original != nullptr && now->a_plane() &&
           now->opposite_direction_signs(KSV3_ALIAS_SELF, *original, KSV3_ALIAS_SELF);
}

KSV3_half_space opposite(KSV3_half_space h)
{
    if (h == KSV3_HALF_SPACE_POSITIVE)
        return KSV3_HALF_SPACE_NEGATIVE;
    return h == KSV3_HALF_SPACE_NEGATIVE ? KSV3_HALF_SPACE_POSITIVE : h;
}

// The orientation the dimension asks its surfaces for; none where it carries
// none or its data keeps none (no first-order data keeps one of its own yet).
KSV3_surface_orientation wanted_orientation(const KSV3_d_node& d)
{
    if (!d.carries_surface_orientation())
        return KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
    const KSV3_dimension_data* data = d.dimension_data();
    return data != nullptr ? data->cached_surface_orientation() : KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
}

} // namespace

std::int32_t KSV3_d_node::half_space() const
{
    const KSV3_dimension_data* data = dimension_data();
    const KSV3_g_node* orig_a = gorig_a();
    const KSV3_g_node* orig_o = gorig_o();
    if (!a_distance() || data == nullptr || geometry_of(orig_a) == nullptr || geometry_of(orig_o) == nullptr)
        return 0;
    std::int32_t h = data->half_space(orig_a->geometry(), orig_o->geometry());
    if (reversed_plane(gact(), orig_a) && (h == 1 || h == 2))
        h = 3 - h;
    if (reversed_plane(goth(), orig_o) && (h == 3 || h == 4))
        h = 7 - h;
    return h;
}

KSV3_half_space KSV3_d_node::raw_half_space(const KSV3_g_node* node) const
{
    const KSV3_dimension_data* data = dimension_data();
    if (data == nullptr || node == nullptr || node->geometry() == nullptr)
        return KSV3_HALF_SPACE_NOT_SPECIFIED;
    const bool first = node == gact() || node == gorig_a();
    const std::int32_t h = data->cached_raw_half_space(node->geometry(), first);
    return static_cast<KSV3_half_space>(h);
}

KSV3_half_space KSV3_d_node::help_point_half_space(const KSV3_g_node* end, const KSV3_help_point& pa,
                                                   const KSV3_help_point& po) const
{
    const KSV3_dimension_data* data = dimension_data();
    const bool first = end != nullptr && (end == gact() || end == gorig_a());
    const bool second = end != nullptr && (end == goth() || end == gorig_o());
    if (data == nullptr || (!first && !second) || end->geometry() == nullptr)
        return KSV3_HALF_SPACE_NOT_SPECIFIED;
    const KSV3_geometry* g = end->geometry();
    if (!KSV3_surface_kind(data->applies_to(g, first)))
        return KSV3_HALF_SPACE_NOT_SPECIFIED;
    const KSV3_alias_type alias = data->alias_type_of(first);
    const KSV3_help_point& own = first ? pa : po;
    const KSV3_help_point& theirs = first ? po : pa;
    if (own.help() == nullptr || theirs.help() == nullptr || !own.has_vector() || !theirs.has_vector())
        return KSV3_HALF_SPACE_NOT_SPECIFIED;
    KSV3_vec_3d normal(0, 0, 0);
    const auto type = static_cast<KSV3_geometry_type>(g->type());
    if ((type == KSV3_GT_TORUS || type == KSV3_GT_CONE || type == KSV3_GT_SPIN_SURFACE) && alias == KSV3_ALIAS_PLANE) {
        normal = g->direction().vec_3d();
    } else {
        KSV3_dir_3d n;
        if (!g->surface_normal(const_cast<KSV3_help_point*>(&own), &n, alias, nullptr))
            return KSV3_HALF_SPACE_NOT_SPECIFIED;
        normal = n.vec_3d();
    }
    const double s = dot(theirs.vector() - own.vector(), normal);
    const double resabs = globals()->resabs();
    if (s > resabs)
        return KSV3_HALF_SPACE_POSITIVE;
    return s < -resabs ? KSV3_HALF_SPACE_NEGATIVE : KSV3_HALF_SPACE_NOT_SPECIFIED;
}

KSV3_half_space KSV3_d_node::measure_half_space_of_end(const KSV3_g_node* end, bool use_value, double trial_value) const
{
    const KSV3_dimension_data* data = dimension_data();
    KSV3_g_node* a = gorig_a();
    KSV3_g_node* o = gorig_o();
    if (data == nullptr || geometry_of(a) == nullptr || geometry_of(o) == nullptr)
        return KSV3_HALF_SPACE_NOT_SPECIFIED;
    KSV3_geometry& ga = *a->geometry();
    KSV3_geometry& go = *o->geometry();
    KSV3_help_point pa(ga.globals(), ga, data->alias_type_of(true));
    KSV3_help_point po(go.globals(), go, data->alias_type_of(false));
    if (pa.help() == nullptr || po.help() == nullptr)
        return KSV3_HALF_SPACE_NOT_SPECIFIED;
    data->best_dimension_points(&ga, &go, data->circle_root(), pa, po, nullptr, use_value, trial_value);
    return help_point_half_space(end, pa, po);
}

KSV3_half_space KSV3_d_node::measured_half_space(bool end_a) const
{
    double v = 0.0;
    const bool known = value(&v);
    return measure_half_space_of_end(end_a ? gorig_a() : gorig_o(), known, v);
}

bool KSV3_d_node::satisfied_half_space(const KSV3_help_point& pa, const KSV3_help_point& po, bool value_is_zero) const
{
    if (m_type != DISTANCE || value_is_zero)
        return true;
    for (const KSV3_g_node* end : {gorig_a(), gorig_o()}) {
        if (!surface_end(end))
            continue;
        const KSV3_half_space stored = raw_half_space(end);
        if (stored == KSV3_HALF_SPACE_NOT_SPECIFIED)
            continue;
        if (help_point_half_space(end, pa, po) == opposite(stored))
            return false;
    }
    return true;
}

bool KSV3_d_node::satisfied_surface_orientation(const KSV3_help_point& pa, const KSV3_help_point& po) const
{
    const KSV3_surface_orientation wanted = wanted_orientation(*this);
    if (wanted == KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED)
        return true;
    const KSV3_dimension_data* data = dimension_data();
    const KSV3_geometry* ga = geometry_of(gorig_a());
    const KSV3_geometry* go = geometry_of(gorig_o());
    if (ga == nullptr || go == nullptr || pa.help() == nullptr || po.help() == nullptr)
        return false;
    KSV3_dir_3d na;
    KSV3_dir_3d no;
    if (!ga->surface_normal(const_cast<KSV3_help_point*>(&pa), &na, data->alias_type_of(true), nullptr) ||
        !go->surface_normal(const_cast<KSV3_help_point*>(&po), &no, data->alias_type_of(false), nullptr))
        return false;
    const double x = dot(na.vec_3d(), no.vec_3d());
    const double resnor = globals()->resnor();
    if (x > resnor)
        return wanted == KSV3_SURFACE_ORIENTATION_ALIGN;
    if (x < -resnor)
        return wanted == KSV3_SURFACE_ORIENTATION_ANTI_ALIGN;
    return false;
}

KSV3_surface_orientation KSV3_d_node::measure_surface_orientation(const KSV3_g_node* a, const KSV3_g_node* o,
                                                                  bool use_value) const
{
    const KSV3_dimension_data* data = dimension_data();
    if (data == nullptr || geometry_of(a) == nullptr || geometry_of(o) == nullptr)
        return KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
    double v = 0.0;
    const bool known = use_value && value(&v);
    return data->measure_surface_orientation(a->geometry(), o->geometry(), known, v);
}

KSV3_surface_orientation KSV3_d_node::preferred_surface_orientation() const
{
    const KSV3_dimension_data* data = dimension_data();
    if (data == nullptr || !carries_surface_orientation())
        return KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
    return data->preferred_surface_orientation();
}

bool KSV3_d_node::check_surface_orientation() const
{
    const KSV3_surface_orientation wanted = wanted_orientation(*this);
    if (wanted == KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED)
        return true;
    return measure_surface_orientation(gorig_a(), gorig_o(), true) == wanted;
}

bool KSV3_d_node::check_half_space(bool accept_wrong_side, bool use_value, double trial_value) const
{
    if (!a_distance())
        return true;
    const KSV3_g_node* ends[2] = {gorig_a(), gorig_o()};
    KSV3_half_space stored[2] = {KSV3_HALF_SPACE_NOT_SPECIFIED, KSV3_HALF_SPACE_NOT_SPECIFIED};
    for (int i = 0; i < 2; ++i) {
        if (!surface_end(ends[i]))
            continue;
        stored[i] = raw_half_space(ends[i]);
        if (stored[i] == KSV3_HALF_SPACE_NOT_SPECIFIED)
            continue;
        if (stored[i] != KSV3_HALF_SPACE_POSITIVE && stored[i] != KSV3_HALF_SPACE_NEGATIVE)
            return false;
        const KSV3_half_space measured = measure_half_space_of_end(ends[i], use_value, trial_value);
        if (measured == opposite(stored[i]) && !accept_wrong_side)
            return false;
    }
    if (!surface_end(ends[0]) || !surface_end(ends[1]) || stored[0] == KSV3_HALF_SPACE_NOT_SPECIFIED ||
        stored[1] == KSV3_HALF_SPACE_NOT_SPECIFIED)
        return true;
    // Both ends on the same side of each other face opposite ways.
    const KSV3_surface_orientation required =
        stored[0] == stored[1] ? KSV3_SURFACE_ORIENTATION_ANTI_ALIGN : KSV3_SURFACE_ORIENTATION_ALIGN;
    const KSV3_surface_orientation measured = measure_surface_orientation(ends[0], ends[1], use_value);
    return measured == KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED || measured == required;
}
