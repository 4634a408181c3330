#include "solid/graph/help_point_update.h"

#include "solid/geometry/geometry.h"
#include "solid/geometry/nr_data.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/croot.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/dimension_measure_scope.h"
#include "solid/graph/g_node.h"
#include "solid/graph/help_point.h"
#include "solid/foundation/node_list.h"
#include "solid/graph/v_node.h"
#include "solid/graph/v_node_list.h"

namespace {

KSV3_help_point scratch_point(const KSV3_geometry* g, KSV3_alias_type alias)
{
    return KSV3_help_point(g->globals(), const_cast<KSV3_geometry&>(*g), alias);
}

// The dimension points searched from the help points: those at target when
// correct and found, else the improved ones. False when neither end has a
// help point or both searches fail.
bool corrected_points(const KSV3_dimension_data& data, const KSV3_geometry* g1, const KSV3_geometry* g2,
                      const KSV3_croot& root, bool correct, double target, KSV3_help_point& p1,
                      KSV3_help_point& p2)
{
    if (!data.help_point_available(true) && !data.help_point_available(false))
        return false;
    const KSV3_alias_type a1 = data.alias_type_of(true);
    const KSV3_alias_type a2 = data.alias_type_of(false);
    KSV3_help_point s1 = scratch_point(g1, a1);
    KSV3_help_point s2 = scratch_point(g2, a2);
    const bool found = (correct && data.correct_dimension_points(g1, g2, root, target, s1, s2, a1, a2) != 0) ||
                       data.get_improved_dimension_points(g1, g2, root, s1, s2, a1, a2, nullptr) !=
                           KSV3_dimension_data::DP_NONE;
    if (!found)
        return false;
    const KSV3_dimension_measure_scope scope(data, g1, g2);
    p1.set_value(s1);
    p2.set_value(s2);
    return true;
}

// Circles, tori, cones and spin surfaces keep their help points in their
// own terms, which a set's transform does not move.
bool kept_in_own_terms(const KSV3_basic_g_node& node) noexcept
{
    return node.a_circle() || node.a_torus() || node.a_cone() || node.a_spin_surface();
}

// A dimension inside one set: each end's help point carried by the set's
// transform (see kept_in_own_terms) and stored back.
void update_in_set(KSV3_d_node& node, KSV3_dimension_data& data, const KSV3_g_node& set_geometry)
{
    const KSV3_geometry* set = set_geometry.geometry();
    for (const bool first : {true, false}) {
        KSV3_g_node* end = first ? node.gorig_a() : node.gorig_o();
        KSV3_geometry* g = end->geometry();
        if (g == nullptr || !data.help_point_available(first) || !g->help_vector())
            continue;
        KSV3_help_point point(g->globals(), *g, node.to_alias_type(end));
        data.enquire_help_point(first, point);
        KSV3_vec_3d v = point.vector();
        if (!kept_in_own_terms(*end) && set != nullptr)
            set->transform().apply(v);
        point.set_value(v);
        data.set_help_point(first, &point, false);
    }
}

} // namespace

void KSV3_update_help_points(KSV3_dimension_data& data, const KSV3_geometry* g1, const KSV3_geometry* g2,
                             const KSV3_croot& root, bool correct, double target)
{
    KSV3_help_point p1 = scratch_point(g1, data.alias_type_of(true));
    KSV3_help_point p2 = scratch_point(g2, data.alias_type_of(false));
    if (!corrected_points(data, g1, g2, root, correct, target, p1, p2)) {
        KSV3_nr_info nr{0, true};
        data.best_dimension_points(g1, g2, root, p1, p2, &nr, correct, target);
    }
    const KSV3_dimension_measure_scope scope(data, g1, g2);
    if (data.help_point_available(true))
        data.set_help_point(true, &p1, true);
    if (data.help_point_available(false))
        data.set_help_point(false, &p2, true);
}

void KSV3_update_help_points(KSV3_d_node& node)
{
    KSV3_dimension_data* data = node.dimension_data();
    if (data == nullptr || data->n_help_points() == 0 || node.a_copy_d_node())
        return;
    KSV3_g_node* a = node.gorig_a();
    KSV3_g_node* o = node.gorig_o();
    if (a == nullptr || o == nullptr || a->geometry() == nullptr || o->geometry() == nullptr)
        return;
    if (node.ignorable(true) && a->original_set() != nullptr && a->original_set() == o->original_set()) {
        update_in_set(node, *data, *a->original_set());
        return;
    }
    double value = 0.0;
    bool known = false;
    if (node.status() == KSV3_NS_RESOLVED && node.output_status() == KSV3_D_SOLVED) {
        const bool has_value = node.value(&value);
        known = node.constraint() || has_value;
        if (!has_value)
            value = 0.0;
    }
    KSV3_update_help_points(*data, a->geometry(), o->geometry(), data->circle_root(), known, value);
}

void KSV3_update_help_points(KSV3_v_node_list* list)
{
    if (list == nullptr)
        return;
    for (KSV3_node_iter it(list); it.cur() != nullptr; it.next())
        if (KSV3_d_node* d = static_cast<KSV3_v_node*>(it.cur())->dnode())
            KSV3_update_help_points(*d);
}
