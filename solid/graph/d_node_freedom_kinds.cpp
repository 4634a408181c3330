// What a dimension node removes (angular or positional freedoms), the
// bonds it shares its ends with, and the tests that read its ends' kinds.

#include "solid/foundation/node_list.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_component.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/help_point.h"

#include <cmath>

namespace {

// Both ends of d apply to exactly the component bits given.
bool both_apply_to(const KSV3_d_node& d, std::uint32_t bits)
{
    const KSV3_h_node* o = d.end_o();
    return o != nullptr && d.end_a()->calculate_applies_to().bits() == bits &&
           o->calculate_applies_to().bits() == bits;
}

// A resolving dependence acting on directions only.
bool directions_only(const KSV3_d_node& d)
{
    return d.type() == RESOLVING_DEPENDENCE && both_apply_to(d, KSV3_GC_DIRECTION);
}

bool either_end_has_parameter_node(const KSV3_d_node& d)
{
    const KSV3_h_node* o = d.end_o();
    return d.end_a()->p_node() != nullptr || (o != nullptr && o->p_node() != nullptr);
}

// Another dimension of type between the two current ends of d, among the
// bonds of end a (its active ones only unless all_bonds).
KSV3_d_node* same_ends_as_well(const KSV3_d_node& d, dimension_type type, bool all_bonds)
{
    KSV3_g_node* a = d.gact();
    const KSV3_g_node* o = d.goth();
    if (a == nullptr || !a->directed())
        return nullptr;
    for (KSV3_node_iter it(a->h_list()); it.cur() != nullptr; it.next()) {
        const auto* link = static_cast<const KSV3_h_node*>(it.cur());
        if (!all_bonds && link->state() != KSV3_h_node::active)
            break;
        KSV3_d_node* other = link->d_node();
        if (other == nullptr || other == &d || other->type() != type)
            continue;
        if ((other->gact() == a && other->goth() == o) || (other->gact() == o && other->goth() == a))
            return other;
    }
    return nullptr;
}

bool fixed_not_dragged(const KSV3_g_node* g)
{
    return g != nullptr && g->fixed_not_dragged();
}

// The distance from point to the line of geometry.
double off_line(const KSV3_geometry& line, const KSV3_vec_3d& point)
{
    return length(cross(point - line.line_base_point(), line.line_direction().vec_3d()));
}

} // namespace

bool KSV3_d_node::includes_angular() const
{
    if (m_type == DEPENDENCE)
        return true;
    if (m_type == RESOLVING_DEPENDENCE) {
        const KSV3_h_node* o = end_o();
        return o != nullptr && (end_a()->calculate_applies_to().bits() & 1u) != 0 &&
               (o->calculate_applies_to().bits() & 1u) != 0;
    }
    if (m_type == EQUAL_DIRECTION && m_counts.n_constraints() <= 0)
        return either_end_has_parameter_node(*this);
    return n_angular_constraints() > 0;
}

bool KSV3_d_node::includes_positional() const
{
    if (m_type == DEPENDENCE)
        return true;
    if (directions_only(*this))
        return false;
    return n_positional_constraints() > 0;
}

bool KSV3_d_node::purely_angular() const
{
    if (m_type == DEPENDENCE)
        return false;
    if (m_type == RESOLVING_DEPENDENCE)
        return directions_only(*this);
    return n_angular_constraints() == m_counts.n_constraints();
}

bool KSV3_d_node::purely_positional() const
{
    if (m_type == DEPENDENCE || directions_only(*this))
        return false;
    return n_positional_constraints() == m_counts.n_constraints();
}

std::int32_t KSV3_d_node::n_centre_constraints(const KSV3_g_node* g) const
{
    if (g == nullptr || g->geometry() == nullptr)
        return 0;
    return g->geometry()->alias_type(KSV3_ALIAS_CENTRE) == dimensioned_to(g) ? n_positional_constraints() : 0;
}

std::int32_t KSV3_d_node::n_planar_constraints(const KSV3_g_node* g) const
{
    return n_positional_constraints() > 0 && dimensioned_to(g) == KSV3_GT_PLANE ? 1 : 0;
}

bool KSV3_d_node::planar_coincident() const
{
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    return coincident() && a != nullptr && o != nullptr && !a->a_plane() && !o->a_plane() &&
           both_apply_to(*this, KSV3_GC_DIRECTION | KSV3_GC_PLANE);
}

KSV3_d_node* KSV3_d_node::parallel_as_well(bool all_bonds) const
{
    return same_ends_as_well(*this, PARALLEL, all_bonds);
}

KSV3_d_node* KSV3_d_node::perpendicular_as_well(bool all_bonds) const
{
    return same_ends_as_well(*this, PERPENDICULAR, all_bonds);
}

bool KSV3_d_node::offset_centre() const
{
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    return m_type == DIRECTED_DISTANCE && a != nullptr && o != nullptr && a->same_centre_type(*o);
}

bool KSV3_d_node::possible_occ_bond() const
{
    double value = 0.0;
    return fixed_value(&value);
}

KSV3_basic_g_node* KSV3_d_node::original_application_bg_a() const noexcept
{
    return m_end != nullptr ? m_end->original_application_basic_gnode() : nullptr;
}

KSV3_basic_g_node* KSV3_d_node::original_application_bg_o() const noexcept
{
    const KSV3_h_node* o = end_o();
    return o != nullptr ? o->original_application_basic_gnode() : nullptr;
}

bool KSV3_d_node::other_ends_fixed(std::int32_t which) const
{
    if ((which == 1 || which == 3) && !fixed_not_dragged(goth()))
        return false;
    if ((which == 2 || which == 3) && !fixed_not_dragged(gact()))
        return false;
    if (which == 3)
        return true;
    const KSV3_g_node* third = third_gnode();
    if (third != nullptr && !third->fixed_not_dragged())
        return false;
    if (m_type == DISTANCE && dimension_data() != nullptr) {
        KSV3_g_node* direction_node = nullptr;
        if (directed_distance(nullptr, &direction_node) == KSV3_PARALLEL_TO_GEOM)
            return fixed_not_dragged(direction_node);
    }
    return true;
}

bool KSV3_d_node::translation_invariant(const KSV3_vec_3d& v) const
{
    if (m_type == DEPENDENCE)
        return false;
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    const bool a_directed = a != nullptr && a->directed();
    const bool o_directed = o != nullptr && o->directed();
    if (!a_directed && !o_directed)
        return false;
    if (purely_angular())
        return true;
    if (!includes_positional())
        return false;
    const double accuracy = globals()->linear_accuracy();
    auto with_geometry = [](const KSV3_g_node* g, bool (KSV3_basic_g_node::*kind)() const noexcept) {
        return g != nullptr && g->geometry() != nullptr && (g->*kind)();
    };
    for (const KSV3_g_node* g : {a, o}) {
        if (with_geometry(g, &KSV3_basic_g_node::a_plane))
            return std::fabs(dot(g->geometry()->plane_normal().vec_3d(), v)) < accuracy;
    }
    for (const KSV3_g_node* g : {a, o}) {
        if (with_geometry(g, &KSV3_basic_g_node::a_line_or_cylinder))
            return length(cross(v, g->geometry()->line_direction().vec_3d())) < accuracy;
    }
    return false;
}

bool KSV3_d_node::sweep_sweep_spline_special_constraint(const KSV3_g_node* a, const KSV3_g_node* o, double value,
                                                         double* out, KSV3_residual* residual) const
{
    if (a == nullptr || o == nullptr || !a->a_sweep_or_sweep_spline_surface() ||
        !o->a_sweep_or_sweep_spline_surface() || a->geometry() == nullptr || o->geometry() == nullptr)
        return false;
    const bool together =
        a->geometry()->coincident(KSV3_ALIAS_WHOLE, *o->geometry(), KSV3_ALIAS_WHOLE, KSV3_current_accuracy(), residual);
    *out = together ? 0.0 : value;
    return true;
}

bool KSV3_d_node::help_point_onto_line(KSV3_help_point& ha, KSV3_help_point& ho) const
{
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    if (a == nullptr || o == nullptr || a->geometry() == nullptr || o->geometry() == nullptr)
        return false;
    const double resabs = globals()->resabs();
    if (a->a_line() && o->a_spline_curve()) {
        const KSV3_vec_3d point = ho.vector();
        if (off_line(*a->geometry(), point) > resabs)
            return false;
        ha.set_value(point);
        return true;
    }
    if (a->a_spline_curve() && o->a_line()) {
        const KSV3_vec_3d point = ha.vector();
        if (off_line(*o->geometry(), point) > resabs)
            return false;
        ho.set_value(point);
        return true;
    }
    return false;
}
