// Effective fixing of a geometry node: the fixed geometry it is tied to
// through identities, fixed geometry it matches, the position it keeps once
// effectively fixed, and whether it may stand as fixed.

#include "solid/foundation/node_flags.h"
#include "solid/foundation/user_settings.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/set_in_instance_position.h"
#include "solid/geometry/transform_finders.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/si_node.h"
#include "solid/graph/udm_freedom.h"

#include <cstdlib>
#include <memory>

namespace {

constexpr std::uint32_t identity_attribute = 0x1;
// A correction moving an effectively fixed node back onto its position.
constexpr KSV3_transform_reason effective_fixing_reason = 1024;

bool fixed_for_search(const KSV3_g_node& node, bool not_dragged_only)
{
    return not_dragged_only ? node.fixed_not_dragged() : node.fixed();
}

// The first entry of fixed (up to a null) that test accepts.
template <class accept_type>
bool first_fixed(const KSV3_g_node_stack& fixed, KSV3_g_node*& out, accept_type accept)
{
    out = nullptr;
    for (KSV3_g_node* candidate : fixed) {
        if (candidate == nullptr)
            break;
        if (candidate->geometry() != nullptr && accept(*candidate->geometry(), *candidate)) {
            out = candidate;
            return true;
        }
    }
    return false;
}

} // namespace

KSV3_g_node* KSV3_g_node::fixed_set(bool not_dragged_only, const KSV3_g_node* excluded)
{
    const KSV3_auto_flag flag(globals());
    KSV3_g_node_stack visited;
    KSV3_g_node* found = search_fixed_set(not_dragged_only, excluded, nullptr, flag, visited);
    for (KSV3_g_node* node : visited)
        node->reset_flag(flag);
    return found;
}

KSV3_g_node* KSV3_g_node::search_fixed_set(bool not_dragged_only, const KSV3_g_node* excluded, const KSV3_h_node* from,
                                           const KSV3_flag& flag, KSV3_g_node_stack& visited)
{
    if (fixed_for_search(*this, not_dragged_only))
        return this;
    if (this->flag(flag))
        return nullptr;
    set_flag(flag);
    visited.push(this);
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        const KSV3_d_node* d = link->d_node();
        if (link == from || d == nullptr || (d->attributes() & identity_attribute) == 0 || d->minimum() ||
            !d->splitting_equivalence() || link->other() == nullptr)
            continue;
        KSV3_g_node* partner = link->other()->gnode();
        if (partner == nullptr || partner == excluded)
            continue;
        if (KSV3_g_node* found = partner->search_fixed_set(not_dragged_only, excluded, link->other(), flag, visited))
            return found;
    }
    return nullptr;
}

bool KSV3_g_node::parallel_to_fixed(const KSV3_g_node_stack& fixed, KSV3_g_node*& out) const
{
    return m_geometry != nullptr && first_fixed(fixed, out, [this](const KSV3_geometry& g, const KSV3_g_node&) {
               return m_geometry->parallel(g, KSV3_current_accuracy(), nullptr);
           });
}

bool KSV3_g_node::same_as_fixed(const KSV3_g_node_stack& fixed, KSV3_g_node*& out) const
{
    return m_geometry != nullptr && first_fixed(fixed, out, [this](const KSV3_geometry& g, const KSV3_g_node& node) {
               return a_circle() == node.a_circle() &&
                      m_geometry->alias_type(KSV3_ALIAS_CENTRE) == g.alias_type(KSV3_ALIAS_CENTRE) &&
                      m_geometry->coincident(KSV3_ALIAS_CENTRE, g, KSV3_ALIAS_CENTRE, KSV3_current_accuracy(), nullptr);
           });
}

bool KSV3_g_node::same_identical_as_fixed(const KSV3_g_node_stack& fixed, KSV3_g_node*& out) const
{
    return m_geometry != nullptr && first_fixed(fixed, out, [this](const KSV3_geometry& g, const KSV3_g_node& node) {
               return node.type() == type() && !node.a_spline_curve() &&
                      m_geometry->coincident(KSV3_ALIAS_WHOLE, g, KSV3_ALIAS_WHOLE, KSV3_current_accuracy(), nullptr);
           });
}

void KSV3_g_node::fix_by_vkt()
{
    if (KSV3_udm_freedom* freedom = udm_freedom())
        freedom->toggle_fix();
    else
        fix();
}

void KSV3_g_node::store_effectively_fixed_position()
{
    if (m_geometry == nullptr)
        return;
    const KSV3_set_in_instance_position in_place(m_geometry->globals(), false, true, true);
    auto copy = std::make_unique<KSV3_geometry>(m_geometry.get());
    copy->set_my_gnode(this);
    m_effectively_fixed_geometry = std::move(copy);
}

void KSV3_g_node::effective_fixed_residual(KSV3_residual& residual) const
{
    if (m_effectively_fixed_geometry != nullptr)
        m_geometry->coincident(KSV3_ALIAS_WHOLE, *m_effectively_fixed_geometry, KSV3_ALIAS_WHOLE,
                               KSV3_current_accuracy(), &residual);
}

namespace {

// The radius-like freedom the stored copy and the geometry compare: the
// radius, major radius, half angle or pattern value; the second is the
// minor radius of an ellipse or torus.
double first_internal(const KSV3_geometry& g)
{
    switch (g.type()) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
        return g.radius();
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_TORUS:
        return g.major_radius();
    case KSV3_GT_CONE:
        return g.cone_half_angle();
    default:
        return g.pattern_value();
    }
}

bool has_minor(std::int32_t type) noexcept
{
    return type == KSV3_GT_ELLIPSE || type == KSV3_GT_TORUS;
}

bool has_internal(std::int32_t type) noexcept
{
    switch (type) {
    case KSV3_GT_CIRCLE:
    case KSV3_GT_ELLIPSE:
    case KSV3_GT_CYLINDER:
    case KSV3_GT_SPHERE:
    case KSV3_GT_TORUS:
    case KSV3_GT_CONE:
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN:
        return true;
    default:
        return false;
    }
}

} // namespace

void KSV3_g_node::compute_effectively_fixed()
{
    const KSV3_geometry* stored = m_effectively_fixed_geometry.get();
    if (stored == nullptr)
        return;
    if (globals()->user_settings()->local_solve() &&
        m_geometry->coincident(KSV3_ALIAS_WHOLE, *stored, KSV3_ALIAS_WHOLE, KSV3_current_accuracy(), nullptr))
        return;
    if (type() == KSV3_GT_RELATIVE_TRANSFORM) {
        m_geometry->concatenate_transform(stored->relative_transform() * m_geometry->relative_transform().inverse(),
                                          KSV3_REASON_CONCATENATED);
        return;
    }
    if (has_internal(type())) {
        const double minor = has_minor(type()) ? stored->minor_radius() - m_geometry->minor_radius() : 0.0;
        compute_effectively_fixed_internal_freedom(first_internal(*stored) - first_internal(*m_geometry), minor);
    }
    KSV3_transform_3d correction;
    const KSV3_geometry_pair pair{m_geometry.get(), stored, KSV3_ALIAS_WHOLE};
    if (!KSV3_find_geometry_transform(&correction, pair, nullptr, nullptr))
        return;
    m_geometry->concatenate_transform(correction, effective_fixing_reason);
}

void KSV3_g_node::compute_effectively_fixed_internal_freedom(double offset, double minor)
{
    // No node carries split children yet, so only this geometry is offset.
    m_geometry->concatenate_offset(offset, 0);
    if (has_minor(type()))
        m_geometry->concatenate_offset(minor, 1);
}

bool KSV3_g_node::rigid() const
{
    return m_node_data->rigid();
}

bool KSV3_g_node::effectively_rigid() const
{
    return m_node_data->effectively_rigid();
}

bool KSV3_g_node::rigid_to_fixed() const
{
    if (status() != KSV3_NS_WELL_DEFINED)
        return false;
    for (const KSV3_at_status copy : {KSV3_AT_STATUS_1, KSV3_AT_STATUS_3, KSV3_AT_STATUS_4})
        if (compute_accuracy(copy) <= 1)
            return false;
    double linear = 0.0;
    double angular = 0.0;
    solved_status_tolerances(linear, angular);
    return solutions_differ_res(KSV3_AT_STATUS_4, KSV3_AT_STATUS_1, linear, angular) == 0;
}

bool KSV3_g_node::passive_in_set() const noexcept
{
    return m_si_node != nullptr && m_si_node->state() == KSV3_si_node::passive;
}

bool KSV3_g_node::effectively_passive_in_set() const
{
    const KSV3_set_g_node* own_set = set();
    if (own_set == nullptr)
        return false;
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        if (link->state() == KSV3_h_node::passive)
            break;
        const KSV3_d_node* d = link->d_node();
        if (d == nullptr || d->was_inside_set() != own_set || d->a_variable())
            return false;
    }
    return true;
}

namespace {

// Kinds resolution never splits: circles, tori, cones, spins, spin
// splines and stars.
bool unsplittable_kind(std::int32_t type) noexcept
{
    return type == KSV3_GT_CIRCLE || type == KSV3_GT_TORUS || type == KSV3_GT_CONE || type == KSV3_GT_SPIN_SURFACE ||
           type == KSV3_GT_SPIN_SPLINE_SURFACE || type == 29;
}

// Kinds kept whole: spline curves, sets, relative transforms, patterns and
// array patterns.
bool whole_kind(std::int32_t type) noexcept
{
    return type == KSV3_GT_SPLINE_CURVE || type == KSV3_GT_SET || type == 19 || type == KSV3_GT_RELATIVE_TRANSFORM ||
           type == KSV3_GT_LINEAR_PATTERN || type == KSV3_GT_CIRCULAR_PATTERN || type == 31;
}

} // namespace

bool KSV3_g_node::splittable() const
{
    // No node has an internal node for splitting or a drag node yet. A
    // dependee is kept whole unless it stands for a spline control point.
    if (unsplittable_kind(type()) || currently_regenerating() || whole_kind(type()))
        return false;
    if (is_dependee() && !an_equivalent_spline_control_point())
        return false;
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        const KSV3_d_node* d = static_cast<const KSV3_h_node*>(it.cur())->d_node();
        if (d != nullptr && d->type() == RIGIDITY)
            return false;
    }
    return true;
}
