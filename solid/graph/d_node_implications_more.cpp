// What a dimension node implies beyond its own type: incidences, parallels,
// equal internal freedoms, planar subspaces, perpendiculars to an axis, and
// the node that implies it in turn.

#include "solid/foundation/flagged.h"
#include "solid/foundation/node_list.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/journal/call_back_enums.h"
#include "solid/graph/g_component.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/implication_list.h"
#include "solid/graph/star_node.h"
#include "solid/preprocess/class_relations.h"
#include "solid/preprocess/search.h"
#include "solid/resolve/parallel_tree.h"

#include <cmath>
#include <vector>

namespace {

// Components a bond applies to, compared as whole codes.
constexpr std::uint32_t line_code = 65;
constexpr std::uint32_t sphere_code = 34;
constexpr std::uint32_t circle_code = 195;
constexpr std::uint32_t cone_code = 329;

std::uint32_t applies_to(const KSV3_h_node* bond, bool current)
{
    if (bond == nullptr)
        return 0;
    return current ? bond->calculate_applies_to().bits() : bond->original_applies_to().bits();
}

bool circle_like(const KSV3_g_node* g)
{
    return g != nullptr && (g->a_circle() || g->a_torus() || g->a_cone() || g->a_spin_surface());
}

// A circle bonded on its axis tangent to a torus bonded on 195 is a meridian
// circle of the torus tube when its radius is the torus's minor radius, its
// axis lies in the torus's plane and its plane holds the torus's axis.
bool around_spine_case(const KSV3_d_node& d, const KSV3_g_node* a, std::uint32_t ca, const KSV3_g_node* o,
                       std::uint32_t co)
{
    if (d.type() != TANGENT || a == nullptr || o == nullptr)
        return false;
    const KSV3_g_node* circle = nullptr;
    const KSV3_g_node* torus = nullptr;
    if (a->a_circle() && ca == line_code && o->a_torus() && co == circle_code) {
        circle = a;
        torus = o;
    } else if (o->a_circle() && co == line_code && a->a_torus() && ca == circle_code) {
        circle = o;
        torus = a;
    } else {
        return false;
    }
    return circle->equal_internal_freedom(RADIUS, *torus, MINOR_RADIUS) &&
           KSV3_line_plane_classes_coincident(*circle, *torus) && KSV3_line_plane_classes_coincident(*torus, *circle);
}

// The active bonds of g, in list order.
template <class Visit> void for_active_bonds(const KSV3_g_node* g, Visit visit)
{
    if (g == nullptr)
        return;
    for (KSV3_node_iter it(g->h_list()); it.cur() != nullptr; it.next()) {
        auto* bond = static_cast<KSV3_h_node*>(it.cur());
        if (bond->state() != KSV3_h_node::active)
            break;
        visit(*bond);
    }
}

KSV3_g_node* far_node(const KSV3_h_node& bond)
{
    return bond.other() != nullptr ? bond.other()->gnode() : nullptr;
}

// The planes joined to g by concentric dimensions.
std::vector<KSV3_g_node*> concentric_planes(const KSV3_g_node* g)
{
    std::vector<KSV3_g_node*> planes;
    for_active_bonds(g, [&planes](const KSV3_h_node& bond) {
        KSV3_g_node* far = far_node(bond);
        if (far != nullptr && far->a_plane() && bond.d_node()->concentric())
            planes.push_back(far);
    });
    return planes;
}

// Walks same-centre bonds with an active partner until it meets one of targets.
class KSV3_plane_hunt : public KSV3_search_data {
public:
    explicit KSV3_plane_hunt(const std::vector<KSV3_g_node*>& targets) : m_targets(targets) {}
    bool accept_node(KSV3_basic_g_node& g) override
    {
        for (const KSV3_g_node* target : m_targets)
            if (static_cast<const KSV3_basic_g_node*>(target) == &g)
                m_found = true;
        return true;
    }
    bool accept_bond(const KSV3_h_node& bond) override
    {
        const KSV3_h_node* far = bond.other();
        return far != nullptr && far->state() == KSV3_h_node::active && bond.d_node()->same_centre();
    }
    bool stop_search() override { return m_found; }
    bool found() const noexcept { return m_found; }

private:
    const std::vector<KSV3_g_node*>& m_targets;
    bool m_found = false;
};

bool same_original_ends(const KSV3_d_node& x, const KSV3_d_node& y)
{
    return (x.bgorig_a() == y.bgorig_a() && x.bgorig_o() == y.bgorig_o()) ||
           (x.bgorig_a() == y.bgorig_o() && x.bgorig_o() == y.bgorig_a());
}

bool direction_class_known(const KSV3_g_node* g)
{
    return g != nullptr && g->geometry() != nullptr && g->geometry()->direction_class() > 0;
}

} // namespace

bool KSV3_d_node::incidence() const
{
    return coincident() || concentric() || m_type == COINCIDENT_AROUND_SPINE || m_type == COINCIDENT_WITH_SPINE ||
           implied_coincident_around_spine(true);
}

bool KSV3_d_node::implied_coincident_around_spine(bool current) const
{
    if (m_end == nullptr)
        return false;
    if (current)
        return around_spine_case(*this, gact(), applies_to(m_end, true), goth(), applies_to(end_o(), true));
    return around_spine_case(*this, gorig_a(), applies_to(m_end, false), gorig_o(), applies_to(end_o(), false));
}

bool KSV3_d_node::implied_parallel() const
{
    if (implies_parallel())
        return true;
    if (effective_type() != DISTANCE || m_type == INTERSECT || m_type == COPLANAR)
        return false;
    if (m_end == nullptr || applies_to(m_end, true) != line_code || applies_to(end_o(), true) != line_code)
        return false;
    double value = 0.0;
    if (fixed_value(&value) && std::fabs(value) < globals()->resabs())
        return false;
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    if (a == nullptr || o == nullptr || a->geometry() == nullptr || o->geometry() == nullptr ||
        a->geometry()->line_class() <= 0 || o->geometry()->line_class() <= 0)
        return false;
    return KSV3_line_classes_coplanar(*a, *o) || KSV3_line_classes_symmetric(*a, *o);
}

bool KSV3_d_node::implied_self_symmetric(const KSV3_g_node* node) const
{
    const KSV3_g_node* q = nullptr;
    if (node != nullptr && node == gact())
        q = goth();
    else if (node != nullptr && node == goth())
        q = gact();
    if (q == nullptr || !q->a_plane())
        return false;
    if (m_type == COINCIDENT)
        return true;
    switch (static_cast<std::int32_t>(to_alias_type(node))) {
    case KSV3_ALIAS_CENTRE:
    case KSV3_ALIAS_WHOLE:
        return implied_parallel();
    case KSV3_ALIAS_MAJOR_AXIS:
        return implies_perpendicular();
    default:
        return false;
    }
}

bool KSV3_d_node::in_parallel_with_equivalent_circle_circle_coi() const
{
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    if (m_type == COINCIDENT && circle_like(a))
        return false;
    if (!circle_like(a) || !circle_like(o))
        return false;
    bool joined = false;
    for_active_bonds(a, [&](const KSV3_h_node& bond) {
        const KSV3_d_node* d = bond.d_node();
        if (d != this && d->coincident() && far_node(bond) == o)
            joined = true;
    });
    return joined;
}

bool KSV3_d_node::implied_equal_internal_freedom(dimension_type* t_a, dimension_type* t_o)
{
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    if (m_end == nullptr || a == nullptr || o == nullptr || a->geometry() == nullptr || o->geometry() == nullptr)
        return false;
    const std::uint32_t ca = applies_to(m_end, true);
    const std::uint32_t co = applies_to(end_o(), true);

    // A circle on a sphere whose centre lies in the circle's plane has the
    // sphere's radius.
    if (coincident() && ((ca == circle_code && co == sphere_code) || (ca == sphere_code && co == circle_code))) {
        const KSV3_g_node* circle = ca == circle_code ? a : o;
        const KSV3_g_node* sphere = ca == circle_code ? o : a;
        if (!circle->geometry()->coplanar(KSV3_ALIAS_PLANE, *sphere->geometry(), KSV3_ALIAS_CENTRE))
            return false;
        *t_a = *t_o = RADIUS;
        make_redundant_without_ladder(0);
        return true;
    }

    // Two cones of one direction class touching or at a distance share
    // their half angle.
    if ((m_type == TANGENT || m_type == DISTANCE) && ca == cone_code && co == cone_code) {
        const KSV3_g_node* oa = gorig_a();
        const KSV3_g_node* oo = gorig_o();
        if (oa != nullptr && oo != nullptr && direction_class_known(oa) &&
            oa->geometry()->direction_class() == (oo->geometry() != nullptr ? oo->geometry()->direction_class() : -1)) {
            if (oa->equal_half_angle(*oo))
                return false;
            *t_a = *t_o = HALF_ANGLE;
            return true;
        }
    }

    // A sphere touching a torus and on a circle that lies around the torus's
    // spine has the torus's minor radius.
    if (m_type == TANGENT && ((a->a_torus() && o->a_sphere()) || (a->a_sphere() && o->a_torus()))) {
        const KSV3_g_node* torus = a->a_torus() ? a : o;
        const KSV3_g_node* sphere = a->a_torus() ? o : a;
        KSV3_flagged<KSV3_basic_g_node> around_spine(globals());
        for_active_bonds(torus, [&around_spine](const KSV3_h_node& bond) {
            KSV3_g_node* far = far_node(bond);
            const KSV3_d_node* d = bond.d_node();
            if (far != nullptr && far->a_circle() && d->type() == TANGENT && d->implied_coincident_around_spine(true))
                around_spine.add(far);
        });
        bool on_circle = false;
        for_active_bonds(sphere, [&](const KSV3_h_node& bond) {
            const KSV3_g_node* far = far_node(bond);
            if (!on_circle && bond.d_node()->type() == COINCIDENT && far != nullptr && around_spine.contains(far))
                on_circle = true;
        });
        if (!on_circle)
            return false;
        *t_a = a == torus ? MINOR_RADIUS : RADIUS;
        *t_o = o == torus ? MINOR_RADIUS : RADIUS;
        make_redundant_without_ladder(0);
        return true;
    }
    return false;
}

KSV3_g_node* KSV3_d_node::planar_subspace() const
{
    const std::vector<KSV3_g_node*> from_a = concentric_planes(gact());
    const std::vector<KSV3_g_node*> from_o = concentric_planes(goth());
    if (from_a.empty() || from_o.empty())
        return nullptr;
    for (KSV3_g_node* plane : from_a) {
        KSV3_active_search search(globals());
        KSV3_plane_hunt hunt(from_o);
        search.search(plane, hunt);
        if (hunt.found())
            return plane;
    }
    return nullptr;
}

bool KSV3_d_node::perpendicular_to_axis() const
{
    const KSV3_g_node* axis = angle_axis();
    const KSV3_g_node* ends[2] = {gact(), goth()};
    if (axis == nullptr || axis->geometry() == nullptr || ends[0] == nullptr || ends[1] == nullptr)
        return false;
    bool settled[2] = {false, false};
    if (KSV3_counts_fixed(axis->fixed_type(false))) {
        for (int i = 0; i < 2; ++i) {
            if (!KSV3_counts_fixed(ends[i]->fixed_type(false)))
                continue;
            if (ends[i]->geometry() == nullptr ||
                !ends[i]->geometry()->perpendicular(*axis->geometry(), KSV3_current_accuracy()))
                return false;
            settled[i] = true;
        }
    }
    const bool classes_known = direction_class_known(axis) && direction_class_known(ends[0]) &&
                               direction_class_known(ends[1]);
    for (int i = 0; i < 2; ++i) {
        if (settled[i])
            continue;
        const bool related = classes_known ? KSV3_direction_classes_related(*ends[i], *axis)
                                           : ends[i]->constrained_perpendicular(*axis) != nullptr;
        if (!related)
            return false;
    }
    return true;
}

KSV3_midpt_star* KSV3_d_node::midpoint_star() const
{
    return m_star != nullptr ? m_star->midpt_star() : nullptr;
}

KSV3_d_node* KSV3_d_node::directly_implying_bond()
{
    const KSV3_implication_list* list = implied_by_list(KSV3_IMPLICATION_IMPLIES);
    if (list->count() != 1)
        return nullptr;
    KSV3_v_node* named = static_cast<const KSV3_implication_node*>(list->head())->node();
    KSV3_d_node* candidate = named != nullptr ? named->dnode() : nullptr;
    if (candidate == nullptr)
        return nullptr;
    if (candidate->directed_distance(nullptr, nullptr) != KSV3_NOT_DIRECTED)
        return candidate;
    if (!same_original_ends(*this, *candidate) && !candidate->alias_type_dnode())
        return nullptr;
    bool implies = false;
    switch (m_type) {
    case DISTANCE:
        implies = candidate->inequality_d_node() == nullptr;
        break;
    case PARALLEL:
        implies = candidate->implies_parallel();
        break;
    case PERPENDICULAR:
        implies = candidate->implies_perpendicular();
        break;
    case COINCIDENT:
        implies = planar_coincident() ? candidate->identity() || candidate->same_centre()
                                      : candidate->coincident_or_concentric();
        break;
    case CONCENTRIC:
        implies = candidate->coincident_or_concentric();
        break;
    case EQUAL_RADIUS:
    case EQUAL_HALF_ANGLES:
        implies = candidate->implies_equal_internal_freedom();
        break;
    case SYMMETRIC:
    case SYMMETRY:
    case AXIS_SYMMETRY:
        implies = candidate->type() == SYMMETRIC;
        break;
    default:
        break;
    }
    return implies ? candidate : nullptr;
}

KSV3_v_node* KSV3_d_node::implied_by_single_external()
{
    KSV3_d_node* implying = directly_implying_bond();
    const KSV3_dimension_data* data = implying != nullptr ? implying->dimension_data() : nullptr;
    return data != nullptr && data->external() != nullptr ? implying : nullptr;
}

KSV3_d_node* KSV3_d_node::original_directed_distance()
{
    KSV3_v_node* implying = implied_by_single_external();
    KSV3_d_node* d = implying != nullptr ? implying->dnode() : nullptr;
    if (d == nullptr || d->type() != DISTANCE || d->dimension_data() == nullptr)
        return nullptr;
    return d->directed_distance(nullptr, nullptr) != KSV3_NOT_DIRECTED ? d : nullptr;
}

KSV3_basic_g_node* KSV3_d_node::implied_perpendicular_search(KSV3_h_node_stack& bonds, KSV3_basic_g_node* node) const
{
    KSV3_g_node* root = node != nullptr ? node->gnode() : nullptr;
    if (root == nullptr)
        return nullptr;
    KSV3_active_search search(globals());
    KSV3_parallel_tree tree(root, nullptr, &bonds, false, true);
    search.search(root, tree);
    search.clear();
    KSV3_g_node* found = tree.fixed_node();
    if (found == nullptr || found->owner() == nullptr)
        return found;
    for (KSV3_node_iter it(found->owner()); it.cur() != nullptr; it.next()) {
        KSV3_g_node* other = static_cast<KSV3_basic_g_node*>(it.cur())->gnode();
        if (other == nullptr || other == found || !other->fixed_not_dragged() || !other->parallel(*found))
            continue;
        KSV3_parallel_tree more(other, nullptr, &bonds, false, true);
        search.search(other, more);
        search.clear();
    }
    return found;
}
