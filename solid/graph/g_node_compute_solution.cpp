// Placing a geometry from its bonds: the bonds are loaded into a placement
// record and a measurement record, the root is chosen, the geometry is
// placed once per step of its neighbours' motion, and the result is graded
// by the weakest support, with numerical placement where the analytic one
// cannot serve.

#include "solid/foundation/user_settings.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/geo_data.h"
#include "solid/graph/h_node.h"
#include "solid/graph/motor.h"
#include "solid/graph/propagate_transforms.h"
#include "solid/index/geom_comp.h"
#include "solid/index/perpendicular_table.h"
#include "solid/solve/partition.h"

#include <algorithm>

namespace {

constexpr std::size_t analytic_counter = 2;

// The bond kinds of a planar-angle star.
constexpr dimension_type planar_angle_star_a = static_cast<dimension_type>(129);
constexpr dimension_type planar_angle_star_b = static_cast<dimension_type>(130);

} // namespace

std::int32_t KSV3_g_node::satisfied_bonds_for_local_solve()
{
    for (KSV3_active_h_node_iter it(h_list()); it.cur() != nullptr; it.next())
        if (it->d_node()->a_bounded_dimension())
            return -1;
    return check_active_bonds(false, nullptr, nullptr);
}

std::int32_t KSV3_g_node::compute_solution(KSV3_root& root, const KSV3_h_node_stack& bonds,
                                           const KSV3_r_node_stack& links, bool first_free, bool second_free,
                                           bool keep_root, const KSV3_i_solver_stage* stage, bool no_root_choice,
                                           KSV3_propagate_transform_mode /*mode*/, KSV3_propagate_transforms* record,
                                           bool first_attempt, bool* root_changed, bool use_motor_root)
{
    if (root_changed != nullptr)
        *root_changed = false;
    KSV3_partition* partition = this->partition();

    // A. Early answers and set-up.
    if (globals()->user_settings()->local_solve()) {
        const std::int32_t s = satisfied_bonds_for_local_solve();
        if (s == 2 || s == 3) {
            if (partition != nullptr)
                partition->count_in_solve_signature(analytic_counter);
            return s;
        }
    }
    KSV3_geo_data placement(globals(), m_geometry.get(), canonical_alias_type(), &root);
    KSV3_geo_data measurement(globals(), m_geometry.get(), canonical_alias_type(), nullptr);
    for (KSV3_geo_data* data : {&placement, &measurement}) {
        data->set_internal_freedom_free(first_free, 0);
        data->set_internal_freedom_free(second_free, 1);
    }
    const bool lnk_or_singular = globals()->solving_for_lnk() || s_index_is_singular();
    bool measure_root = first_attempt && (lnk_or_singular || fixed_type(false) == KSV3_FT_FREE_AFTER_DRAG);

    // B. Loading the bonds.
    KSV3_h_node_stack deferred;
    KSV3_motor* motor = nullptr;
    KSV3_compute_accuracy worst_support = 4;
    bool other_status_3 = false;
    if (!currently_regenerating()) {
        for (KSV3_h_node* bond : bonds) {
            KSV3_d_node& d = *bond->d_node();
            if (!lnk_or_singular && d.renormalised())
                measure_root = false;
            if (d.info())
                continue;
            if (d.type() == EQUAL_DIRECTION && d.n_constraints() == 0) {
                deferred.push(bond);
                continue;
            }
            if (d.type() == RESOLVING_DEPENDENCE)
                continue;
            KSV3_g_node* neighbour = bond->other() != nullptr ? bond->other()->gnode() : nullptr;
            other_status_3 = other_status_3 || (neighbour != nullptr && neighbour->status() == KSV3_NS_OVER_DEFINED);
            if (d.motor() != nullptr) {
                motor = d.motor();
                if (use_motor_root)
                    continue;
            }
            if (!placement.load(*bond))
                return -2;
            measurement.load(*bond);
            worst_support = d.worst_support(bond, worst_support);
            if (record != nullptr && neighbour != nullptr)
                record->add_moved_set(neighbour->transform_object());
        }
    }

    // C. Stepping.
    const std::int32_t steps = record != nullptr ? record->count_steps() : 1;

    // D. The passes.
    const KSV3_perpendicular_table perpendiculars;
    const bool rescue_allowed = n_internal_freedoms() > 0 && n_active_r() == 0;
    std::int32_t r = 0;
    for (std::int32_t k = 0;; ++k) {
        if (record != nullptr)
            record->move_sets_for_step(k, steps);
        if (!no_root_choice && root.number() >= 0) {
            const KSV3_root measured = KSV3_geom_root(perpendiculars, measurement);
            if (measured.number() != root.number() && !keep_root && measure_root) {
                root = measured;
                placement.set_root(measured);
                if (root_changed != nullptr)
                    *root_changed = true;
            }
        }
        if (use_motor_root && motor != nullptr)
            placement.set_root(motor->root());
        if (currently_regenerating())
            r = apply_shape_change(KSV3_regen_state{}, KSV3_undo_state{}) ? 2 : -9;
        else if (placement.root().number() == -3)
            r = compute_numerically(stage, bonds, links, false);
        else
            r = KSV3_geom_comp(perpendiculars, placement, KSV3_current_accuracy());
        const KSV3_placement_grade grade = grade_placement(r, worst_support, other_status_3, rescue_allowed);
        r = grade.numerical ? compute_numerically(stage, bonds, links, false) : grade.status;
        if (grade.analytic && partition != nullptr)
            partition->count_in_solve_signature(analytic_counter);
        if (r > 0 && k + 1 >= steps && !no_root_choice)
            r = recheck_redundant_bonds(r, stage, bonds, links);
        const bool stepping = record != nullptr && record->stepping();
        const KSV3_placement_pass_end end = placement_pass_end(k, steps, stepping, r);
        if (end == KSV3_placement_pass_end::next_pass)
            continue;
        if (k + 1 == steps && record != nullptr)
            record->restore_moved_sets();
        if (end == KSV3_placement_pass_end::finished)
            break;
        // One unstepped retry from the node's own transform.
        record->set_stepping(false);
        m_geometry->set_transform(record->own_transform());
    }

    // F. Deferred equal-direction bonds.
    for (KSV3_h_node* bond : deferred) {
        KSV3_d_node& d = *bond->d_node();
        KSV3_dimension_data* data = d.dimension_data();
        KSV3_g_node* a = d.gact();
        KSV3_g_node* o = d.goth();
        if (data == nullptr || a == nullptr || o == nullptr)
            continue;
        data->setup_for_jiggled_dimensions_compute(a->geometry(), o->geometry());
        data->tidy_jiggled_dimensions_compute();
    }
    return r;
}

std::int32_t KSV3_g_node::recheck_redundant_bonds(std::int32_t r, const KSV3_i_solver_stage* stage,
                                                  const KSV3_h_node_stack& bonds, const KSV3_r_node_stack& links)
{
    const KSV3_partition* partition = this->partition();
    if (h_list()->count() == 0 || (partition != nullptr && partition->incremental()))
        return r;
    KSV3_h_node_stack with_redundant = bonds;
    for (KSV3_node_iter it(h_list()); it.cur() != nullptr; it.next()) {
        auto* link = static_cast<KSV3_h_node*>(it.cur());
        if (link->state() == KSV3_h_node::passive)
            break;
        const KSV3_d_node& d = *link->d_node();
        const KSV3_g_node* neighbour = link->other() != nullptr ? link->other()->gnode() : nullptr;
        if (neighbour == nullptr || !neighbour->resolved() || d.dependent() != nullptr)
            return r;
        if (link->state() == KSV3_h_node::redundant && !d.implied_away() && d.type() != RESOLVING_DEPENDENCE &&
            d.type() != planar_angle_star_a && d.type() != planar_angle_star_b)
            with_redundant.push(link);
    }
    if (check_active_bonds(false, nullptr, nullptr) != -2)
        return r;
    const std::int32_t rescued = compute_numerically(stage, with_redundant, links, true);
    return rescued == -1 ? 1 : rescued;
}
