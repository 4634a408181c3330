// Whether a dimension node joins geometry that is fixed or lies in one
// rigid set, now and as the ends were first given.

#include "solid/geometry/dir_3d.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/hx_node.h"
#include "solid/journal/call_back_enums.h"

namespace {

bool p_fixed(const KSV3_g_node* node)
{
    return node->fixed_type(false) == KSV3_FT_P_FIXED;
}

// Host-fixed on its own account, whatever set it is in.
bool fixed_independent_of_set(const KSV3_g_node* node)
{
    return node->fixed_type(true) == KSV3_FT_HOST_FIXED;
}

// How a distance is directed and, when along geometry, the node it runs
// along; any other dimension is not directed.
KSV3_directed_type direction_of(const KSV3_d_node& d, KSV3_g_node** along)
{
    *along = nullptr;
    if (d.type() != DISTANCE || d.dimension_data() == nullptr)
        return KSV3_NOT_DIRECTED;
    KSV3_dir_3d direction;
    return d.directed_distance(&direction, along);
}

} // namespace

KSV3_set_g_node* KSV3_d_node::still_inside_set() const
{
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    if (a == nullptr || o == nullptr || !a->still_in_set() || !o->still_in_set())
        return nullptr;
    const KSV3_g_node* third = nullptr;
    if (m_third != nullptr) {
        KSV3_basic_g_node* node = m_third->geometry_node();
        third = node != nullptr ? node->gnode() : nullptr;
        if (node != nullptr && third == nullptr)
            return nullptr;
    }
    KSV3_set_g_node* set = a->set();
    // A directed distance is inside a set only with its direction geometry.
    KSV3_g_node* along = nullptr;
    switch (direction_of(*this, &along)) {
    case KSV3_FIXED_DIRECTION:
        return nullptr;
    case KSV3_PARALLEL_TO_GEOM:
        if (along == nullptr || !along->still_in_set())
            return nullptr;
        return o->set() == set && along->set() == set ? set : nullptr;
    default:
        break;
    }
    if (o->set() != set || (third != nullptr && (!third->still_in_set() || third->set() != set)))
        return nullptr;
    return set;
}

bool KSV3_d_node::still_between_rigid(bool undragged) const
{
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    if (o == nullptr || a == nullptr || p_fixed(a) || p_fixed(o))
        return false;
    return between_fixed(undragged) || still_inside_set() != nullptr;
}

KSV3_set_g_node* KSV3_d_node::inside_set(bool original) const
{
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    if (a == nullptr || o == nullptr)
        return nullptr;
    const KSV3_g_node* third = nullptr;
    if (m_third != nullptr) {
        KSV3_basic_g_node* node = m_third->geometry_node();
        third = node != nullptr ? node->gnode() : nullptr;
        if (third == nullptr)
            return nullptr;
    }
    // The dimension data names no directed-distance direction and no node
    // holds equal sizes yet, so only the ends decide.
    const auto set_of = [original](const KSV3_g_node* node) { return original ? node->original_set() : node->set(); };
    KSV3_set_g_node* set = set_of(a);
    if (set_of(o) != set || (third != nullptr && set_of(third) != set))
        return nullptr;
    return set;
}

bool KSV3_d_node::between_rigid() const
{
    return between_fixed() || inside_set(false) != nullptr;
}

KSV3_set_g_node* KSV3_d_node::was_inside_set() const
{
    if (goth() == nullptr || renormalised())
        return nullptr;
    const KSV3_g_node* a = gorig_a();
    const KSV3_g_node* o = gorig_o();
    if (a == nullptr || o == nullptr || a->parallel_bond() == this || o->parallel_bond() == this)
        return nullptr;
    KSV3_set_g_node* set = a->set();
    if (set == nullptr || o->set() != set)
        return nullptr;
    KSV3_g_node* along = nullptr;
    switch (direction_of(*this, &along)) {
    case KSV3_FIXED_DIRECTION:
        return nullptr;
    case KSV3_PARALLEL_TO_GEOM:
        return along != nullptr && along->set() == set ? set : nullptr;
    default:
        break;
    }
    return set;
}

bool KSV3_d_node::was_between_rigid(bool original_sets) const
{
    if (gact() == nullptr || goth() == nullptr)
        return false;
    const KSV3_g_node* a = gorig_a();
    const KSV3_g_node* o = gorig_o();
    if (a == nullptr || o == nullptr || p_fixed(a) || p_fixed(o))
        return false;
    const bool one_first_set = a->original_set() != nullptr && a->original_set() == o->original_set();
    if (!original_sets)
        return (a->fixed_not_dragged() && o->fixed_not_dragged()) || one_first_set;
    // Each end fixed on its own, or by the set it was first given to.
    auto fixed_alone = [](const KSV3_g_node* node) {
        const KSV3_set_g_node* set = node->original_set();
        return fixed_independent_of_set(node) || (set != nullptr && set->fixed_type(true) == KSV3_FT_HOST_FIXED);
    };
    return one_first_set || (fixed_alone(a) && fixed_alone(o));
}

bool KSV3_d_node::was_between_fixed() const
{
    if (goth() == nullptr)
        return false;
    if (m_third != nullptr && m_third->geometry_node() != nullptr &&
        m_third->geometry_node()->fixed_type(false) < KSV3_FT_SPLINE_FIXED)
        return false;
    const KSV3_g_node* a = gorig_a();
    const KSV3_g_node* o = gorig_o();
    return a != nullptr && o != nullptr && !p_fixed(a) && !p_fixed(o) && fixed_independent_of_set(a) &&
           fixed_independent_of_set(o);
}

bool KSV3_d_node::superset_was_between_rigid() const
{
    const KSV3_g_node* a = gorig_a();
    const KSV3_g_node* o = gorig_o();
    if (a == nullptr || o == nullptr || p_fixed(a) || p_fixed(o))
        return false;
    return (a->fixed_not_dragged() && o->fixed_not_dragged()) || (a->set() != nullptr && a->set() == o->set());
}

bool KSV3_d_node::unresolvable_renormalised_bond() const
{
    return renormalised() && still_inside_set() != nullptr;
}

bool KSV3_d_node::should_be_split() const
{
    if (still_inside_set() != nullptr)
        return false;
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    if (angle_axis() == nullptr || a == nullptr || o == nullptr || !a->still_in_set() || !o->still_in_set())
        return true;
    return a->set() != o->set();
}
