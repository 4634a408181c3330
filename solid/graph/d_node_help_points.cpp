#include "solid/graph/d_node.h"

#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/croot.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/droot.h"
#include "solid/graph/g_node.h"
#include "solid/graph/help_point.h"

void KSV3_d_node::set_circle_root()
{
    KSV3_dimension_data* data = dimension_data();
    const KSV3_g_node* a = gorig_a();
    const KSV3_g_node* o = gorig_o();
    if (data != nullptr && a != nullptr && o != nullptr)
        data->set_circle_root(a->geometry(), o->geometry());
}

void KSV3_d_node::virtual_help_point(const KSV3_basic_g_node* geometry, KSV3_vec_3d& out) const
{
    out = KSV3_vec_3d(0, 0, 0);
    const KSV3_dimension_data* data = dimension_data();
    KSV3_g_node* a = gorig_a();
    KSV3_g_node* o = gorig_o();
    if (data == nullptr || a == nullptr || o == nullptr || a->geometry() == nullptr || o->geometry() == nullptr)
        return;
    const bool on_a = geometry == a;
    if (!on_a && geometry != o)
        return;
    KSV3_geometry& ga = *a->geometry();
    KSV3_geometry& go = *o->geometry();
    KSV3_help_point pa(ga.globals(), ga, to_alias_type(a));
    KSV3_help_point po(go.globals(), go, to_alias_type(o));
    data->best_dimension_points(&ga, &go, data->circle_root(), pa, po, nullptr, false, 0.0);
    // A geometry that takes no help point keeps the zero vector.
    const KSV3_help_point& wanted = on_a ? pa : po;
    if (wanted.help() != nullptr && wanted.has_vector())
        out = wanted.vector();
}

KSV3_croot KSV3_d_node::circle_root() const
{
    const KSV3_dimension_data* data = dimension_data();
    return data != nullptr ? data->circle_root() : KSV3_croot();
}

namespace {

// The root make builds from the original ends where their geometry was
// given, moved by move to the current ends when they differ, seen from end o
// unless g is end a's current node (then its partner); an empty root without
// data or ends.
template <class Make, class Move>
KSV3_droot root_of_ends(const KSV3_d_node& d, const KSV3_g_node* g, Make make, Move move)
{
    const KSV3_dimension_data* data = d.dimension_data();
    const KSV3_g_node* orig_a = d.gorig_a();
    const KSV3_g_node* orig_o = d.gorig_o();
    const KSV3_g_node* a = d.gact();
    const KSV3_g_node* o = d.goth();
    if (data == nullptr || orig_a == nullptr || orig_o == nullptr || a == nullptr || o == nullptr)
        return KSV3_droot();
    KSV3_droot root;
    {
        const KSV3_temp_apply_transforms untransformed(d.globals(), KSV3_AT_STATUS_0);
        root = make(*data, orig_a->geometry(), orig_o->geometry());
    }
    if (a != orig_a || o != orig_o)
        root = move(root, *data, orig_a->geometry(), orig_o->geometry(), a->geometry(), o->geometry());
    return g == a ? root.partner() : root;
}

} // namespace

KSV3_droot KSV3_d_node::dimension_root(const KSV3_g_node* g) const
{
    return root_of_ends(
        *this, g,
        [this](const KSV3_dimension_data& data, auto* ga, auto* go) {
            return KSV3_droot::make_droot(data, ga, go, m_type == TANGENT);
        },
        [](const KSV3_droot& root, const KSV3_dimension_data& data, auto* from_a, auto* from_o, auto* to_a,
           auto* to_o) { return root.move(from_a, from_o, to_a, to_o, data, nullptr, nullptr); });
}

KSV3_droot KSV3_d_node::dimension_plane_root(const KSV3_g_node* g) const
{
    return root_of_ends(
        *this, g,
        [this](const KSV3_dimension_data& data, auto* ga, auto* go) {
            return KSV3_droot::make_plane_droot(data, ga, go, m_type != TANGENT);
        },
        [this](const KSV3_droot& root, const KSV3_dimension_data&, auto* from_a, auto* from_o, auto* to_a,
               auto* to_o) {
            return root.move_plane(dimensioned_to(true), dimensioned_to(false), from_a, from_o, to_a, to_o);
        });
}

void KSV3_d_node::boundary_help_data(const KSV3_g_node* g, KSV3_help_point& point) const
{
    const KSV3_dimension_data* data = dimension_data();
    KSV3_g_node* a = gact();
    KSV3_g_node* o = goth();
    if (data == nullptr || a == nullptr || o == nullptr || a->geometry() == nullptr || o->geometry() == nullptr ||
        (g != a && g != o))
        return;
    KSV3_geometry& ga = *a->geometry();
    KSV3_geometry& go = *o->geometry();
    KSV3_help_point pa(ga.globals(), ga, to_alias_type(a));
    KSV3_help_point po(go.globals(), go, to_alias_type(o));
    if (pa.help() == nullptr || po.help() == nullptr)
        return;
    data->best_dimension_points(&ga, &go, data->circle_root(), pa, po, nullptr, false, 0.0);
    const KSV3_help_point& own = g == a ? pa : po;
    if (point.help() == nullptr)
        point.set_help(own.help()->clone());
    else
        point.set_value(own);
}
