// Computing a geometry node: the driver's entry, the root computation from
// the node's bonds, its internal dimensions, motors and numerical placement,
// and the small status queries around computing.

#include "solid/foundation/user_settings.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/hr_node.h"
#include "solid/graph/motor.h"
#include "solid/graph/propagate_transforms.h"
#include "solid/graph/r_node.h"
#include "solid/graph/si_node.h"
#include "solid/numerical/local_subdiagram.h"
#include "solid/solve/partition.h"

#include <cmath>
#include <numbers>

namespace {

// Solve-signature counters this file counts in.
constexpr std::size_t analytic_counter = 2;
constexpr std::size_t passive_member_counter = 3;
constexpr std::size_t numerical_counter = 5;

void count(const KSV3_g_node& node, std::size_t counter)
{
    if (KSV3_partition* partition = node.partition())
        partition->count_in_solve_signature(counter);
}

// How close a value node's geometry is to its value: 0 within 1% of the
// tolerance, 1 within it, 2 outside it or not measurable.
KSV3_accuracy value_node_grade(const KSV3_r_node& r, double linear, double angular)
{
    double measured = 0.0;
    if (!r.measure(&measured))
        return 2;
    const double tolerance = r.an_angle() ? angular : linear;
    const double off = std::fabs(measured - r.value());
    if (off <= 0.01 * tolerance)
        return 0;
    return off <= tolerance ? 1 : 2;
}

// An angle mapped into [-pi, pi].
double principal_angle(double a)
{
    return std::remainder(a, 2.0 * std::numbers::pi);
}

} // namespace

std::int32_t KSV3_g_node::compute(KSV3_compute_args& args)
{
    if (m_geometry != nullptr && m_geometry->impossible_user_geometry()) {
        for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
            auto* link = static_cast<KSV3_h_node*>(it.cur());
            if (link->state() == KSV3_h_node::passive)
                break;
            link->d_node()->set_status(KSV3_NS_NOT_CONSISTENT_OTHER);
        }
        return -1;
    }
    if (a_marker())
        return 1;
    if (root_number() == -2 || root_number() == -5)
        return 1;
    if (status() != KSV3_NS_RESOLVED) {
        restore_subgraphs();
        set_compute_accuracy(0);
        return 1;
    }
    const std::int32_t r = active_in_set() ? m_set->compute_in_set(*this, args.keep_root) : compute_root(args);
    set_compute_accuracy_from_computation(r);
    restore_subgraphs();
    if (r < 0)
        return r;
    restore_graph();
    return 1;
}

std::int32_t KSV3_g_node::compute_root(KSV3_compute_args& args)
{
    const KSV3_fixed_type f = fixed_type(false);
    if (f > KSV3_FT_SPLINE_FIXED && !currently_regenerating()) {
        if (f == KSV3_FT_EFFECTIVELY_FIXED && !a_relative_transform_node())
            count(*this, analytic_counter);
        return 2;
    }
    if (a_relative_transform_node())
        return 2;
    if (m_si_node != nullptr && m_si_node->state() == KSV3_si_node::passive) {
        count(*this, passive_member_counter);
        return 2;
    }
    std::int32_t r = compute_internal(true);
    if (r >= 1) {
        KSV3_h_node_stack bonds;
        for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
            auto* link = static_cast<KSV3_h_node*>(it.cur());
            const KSV3_d_node* d = link->d_node();
            if (d->type() != CLSTAR_END && !d->info())
                bonds.push(link);
        }
        const bool first_free = n_internal_freedoms() > 0 && n_internal_constraints(0) == 0;
        const bool second_free = n_internal_freedoms() > 1 && n_internal_constraints(1) == 0;
        r = compute_root_from_bonds(args, bonds, first_free, second_free);
        if (r < 0)
            return r;
    }
    args.unsatisfied.clear();
    args.unsatisfied.reserve(static_cast<std::size_t>(h_list()->count()));
    if (r >= 1 && !args.always_check_bonds)
        return r;
    const std::int32_t c = check_active_bonds(true, &args, nullptr);
    if (c < 0 || c == 3)
        return c;
    return r;
}

std::int32_t KSV3_g_node::n_internal_constraints(std::int32_t index) const
{
    if (hr_list() == nullptr || index >= n_internal_freedoms())
        return 0;
    const dimension_type type = internal_freedom_type(index);
    std::int32_t n = 0;
    for (KSV3_node_iter it(hr_list()); it.cur() != nullptr; it.next())
        if (static_cast<KSV3_hr_node*>(it.cur())->radius_node()->type() == type)
            ++n;
    return n;
}

std::int32_t KSV3_g_node::compute_root_from_bonds(KSV3_compute_args& args, const KSV3_h_node_stack& bonds,
                                                  bool first_free, bool second_free)
{
    KSV3_r_node_stack links;
    if (hr_list() != nullptr)
        for (KSV3_node_iter it(hr_list()); it.cur() != nullptr; it.next())
            links.push(static_cast<KSV3_hr_node*>(it.cur())->radius_node());
    KSV3_motor* motor = nullptr;
    for (KSV3_h_node* bond : bonds)
        if (bond->d_node()->motor() != nullptr)
            motor = bond->d_node()->motor();
    KSV3_propagate_transforms record(*this);
    bool root_changed = false;
    const auto attempt = [&](bool first_attempt) {
        root_changed = false;
        if (motor != nullptr)
            return compute_motor(args, *motor, bonds, links, first_free, second_free, false, &record, first_attempt,
                                 &root_changed);
        return compute_solution(args, bonds, links, first_free, second_free, false, &record, first_attempt,
                                &root_changed, false);
    };
    std::int32_t r = attempt(true);
    if (r < 0 && root_changed)
        r = attempt(false);
    return r;
}

std::int32_t KSV3_g_node::compute_solution(KSV3_compute_args& args, const KSV3_h_node_stack& bonds,
                                           const KSV3_r_node_stack& links, bool first_free, bool second_free,
                                           bool no_root_choice, KSV3_propagate_transforms* record, bool first_attempt,
                                           bool* root_changed, bool use_motor_root)
{
    if (!args.compute_sub_graph)
        for (const KSV3_h_node* bond : bonds)
            if (bond->d_node()->inequality_d_node() != nullptr)
                return compute_solution_with_inequalities(args, bonds, links, first_free, second_free,
                                                          no_root_choice, record, first_attempt, root_changed,
                                                          use_motor_root);
    return compute_solution(m_root, bonds, links, first_free, second_free, args.keep_root, args.stage,
                            no_root_choice, args.propagate_mode, record, first_attempt, root_changed, use_motor_root);
}

std::int32_t KSV3_g_node::compute_solution_with_inequalities(KSV3_compute_args& args, const KSV3_h_node_stack& bonds,
                                                             const KSV3_r_node_stack& links, bool first_free,
                                                             bool second_free, bool no_root_choice,
                                                             KSV3_propagate_transforms* record, bool first_attempt,
                                                             bool* root_changed, bool use_motor_root)
{
    // The analytic attempt; the growable-subdiagram fallback comes with
    // growable subdiagrams.
    return compute_solution(m_root, bonds, links, first_free, second_free, args.keep_root, args.stage,
                            no_root_choice, args.propagate_mode, record, first_attempt, root_changed, use_motor_root);
}

std::int32_t KSV3_g_node::compute_internal(bool /*unused*/)
{
    if (internal_dof() == 0 || n_active_r() == 0 || status() != KSV3_NS_RESOLVED)
        return 2;
    const double linear = globals()->resabs();
    if (globals()->user_settings()->local_solve()) {
        KSV3_accuracy worst = 0;
        for (KSV3_node_iter it(hr_list()); it.cur() != nullptr && worst <= 1; it.next())
            worst = std::max(worst,
                             value_node_grade(*static_cast<KSV3_hr_node*>(it.cur())->radius_node(), linear,
                                              globals()->resnor()));
        if (worst == 0)
            return 2;
        if (worst == 1)
            return 3;
    }
    std::int32_t r = 2;
    for (KSV3_node_iter it(hr_list()); it.cur() != nullptr; it.next()) {
        const KSV3_r_node& value_node = *static_cast<KSV3_hr_node*>(it.cur())->radius_node();
        const double value = value_node.value();
        if (!std::isfinite(value)) {
            r = -6;
            continue;
        }
        switch (value_node.type()) {
        case RADIUS:
        case MAJOR_RADIUS:
        case MINOR_RADIUS:
            set_internal_freedom_value(value_node.type() == MINOR_RADIUS, value);
            if (value <= linear)
                r = -6;
            break;
        case HALF_ANGLE:
        case PATTERN_VALUE_FREEDOM:
            set_internal_freedom_value(false, value);
            break;
        default:
            break;
        }
    }
    return r;
}

std::int32_t KSV3_g_node::compute_motor(KSV3_compute_args& args, KSV3_motor& motor, const KSV3_h_node_stack& bonds,
                                        const KSV3_r_node_stack& links, bool first_free, bool second_free,
                                        bool no_root_choice, KSV3_propagate_transforms* record, bool first_attempt,
                                        bool* root_changed)
{
    KSV3_d_node& constraint = *motor.d_node();
    const KSV3_transform_3d start = m_geometry->transform();
    const auto solve = [&](bool use_motor_root) {
        return compute_solution(args, bonds, links, first_free, second_free, no_root_choice, record, first_attempt,
                                root_changed, use_motor_root);
    };
    // A failed placement, or the check of the bonds of a successful one.
    const auto placed_and_checked = [&](std::int32_t placed) {
        return placed < 0 ? placed : check_active_bonds(false, nullptr, nullptr);
    };

    constraint.unset_suppress_checking();
    const std::int32_t a = solve(false);
    if (motor.exact()) {
        constraint.set_suppress_checking();
        return a;
    }
    if (a >= 0) {
        const std::int32_t c = check_active_bonds(false, nullptr, nullptr);
        if (c >= 0 && constraint.check_computation(nullptr, nullptr, 1, 0) != 2) {
            constraint.set_suppress_checking();
            return c;
        }
    }
    double b = motor.target();
    m_geometry->set_transform(start);
    constraint.set_suppress_checking();
    std::int32_t last = placed_and_checked(solve(true));
    if (last < 0)
        return last;
    double g = 0.0;
    if (!constraint.measured_value(&g))
        return last;
    if (motor.an_angle()) {
        constexpr double two_pi = 2.0 * std::numbers::pi;
        g = principal_angle(g);
        b = principal_angle(b);
        if (motor.offset() > 0.0 && b < g)
            b += two_pi;
        else if (motor.offset() < 0.0 && b > g)
            b -= two_pi;
    }
    constraint.unset_suppress_checking();
    const double resolution = globals()->resabs();
    bool last_failed = false;
    while (std::fabs(g - b) > resolution) {
        const double m = 0.5 * (b + g);
        motor.set_value(m);
        m_geometry->set_transform(start);
        last = placed_and_checked(solve(false));
        last_failed = last < 0;
        if (last_failed)
            b = m;
        else
            g = m;
    }
    if (last_failed) {
        motor.set_value(g);
        m_geometry->set_transform(start);
        last = solve(false);
    }
    constraint.set_suppress_checking();
    return last;
}

std::int32_t KSV3_g_node::compute_numerically(const KSV3_i_solver_stage* /*stage*/, const KSV3_h_node_stack& bonds,
                                              const KSV3_r_node_stack& links, bool /*flag*/)
{
    KSV3_local_subdiagram subdiagram(*this, 2, bonds, links);
    const std::int32_t status = subdiagram.compute();
    if (status == 1 || status == 2)
        return -1;
    count(*this, numerical_counter);
    return status == 4 ? 3 : 2;
}

std::int32_t KSV3_g_node::check_active_bonds(bool strict, KSV3_compute_args* args, const KSV3_flag* visited)
{
    if (has_wild_transform())
        return -1;
    bool satisfied_met = false;
    bool inactive_met = false;
    bool active_unsatisfied_met = false;
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        auto* link = static_cast<KSV3_h_node*>(it.cur());
        if (link->state() == KSV3_h_node::passive)
            break;
        KSV3_d_node* d = link->d_node();
        if (d->ignore() || d->type() == DEPENDENCE || d->status() == KSV3_NS_NOT_RESOLVABLE)
            continue;
        KSV3_g_node* partner = link->other() != nullptr ? link->other()->gnode() : nullptr;
        if (partner != nullptr && d->an_angle() &&
            (partner->status() == KSV3_NS_UNSOLVABLE_A || partner->status() == KSV3_NS_UNSOLVABLE_B))
            continue;
        if (visited != nullptr && partner != nullptr && d->flag(*visited) && partner->flag(*visited) &&
            !partner->computed())
            continue;
        const bool impossible = partner != nullptr && partner->geometry() != nullptr &&
                                partner->geometry()->impossible_user_geometry();
        if (!impossible) {
            const KSV3_accuracy grade = d->check_computation(nullptr, nullptr, strict ? 1 : 3, 0);
            if (grade == 1) {
                d->mark_activated();
                satisfied_met = true;
            }
            if (grade != 2)
                continue;
        }
        if (d->not_active()) {
            if (args != nullptr)
                args->unsatisfied.push_back(d);
            inactive_met = true;
        } else {
            active_unsatisfied_met = true;
        }
    }
    if (inactive_met)
        return -2;
    if (!active_unsatisfied_met)
        return satisfied_met ? 3 : 2;
    return -1;
}

bool KSV3_g_node::effectively_computed() const
{
    if (computed() || not_moving())
        return true;
    const KSV3_partition* p = partition();
    if (p == nullptr || !(p->resolved() || p->computed()))
        return false;
    const KSV3_node_status s = status();
    return s == KSV3_NS_OVER_DEFINED || s == KSV3_NS_NOT_RESOLVABLE || s == KSV3_NS_UNSOLVABLE_B ||
           s == KSV3_NS_UNRESOLVED;
}

bool KSV3_g_node::algebraic_compute() const
{
    return !a_marker() && root_number() != -2 && root_number() != -5;
}

bool KSV3_g_node::resolved_in_set() const
{
    return m_si_node != nullptr && m_si_node->state() == KSV3_si_node::resolved;
}

bool KSV3_g_node::moved_by_compute() const
{
    if (m_geometry == nullptr)
        return false;
    KSV3_geometry unmoved(m_geometry.get());
    unmoved.set_transform(KSV3_transform_3d());
    return m_geometry->underdefined_components(unmoved, globals()->resabs(), globals()->resnor()) != 0;
}

std::int32_t KSV3_g_node::solutions_differ(KSV3_at_status a, KSV3_at_status b) const
{
    return solutions_differ_res(a, b, globals()->resabs(), globals()->resnor());
}
