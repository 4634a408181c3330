// The compute passes: the local-solve and normal passes, the jiggled pass
// that tells well-defined from under-defined geometry, the jiggled-dimension pass
// and the within-bounds pass. After each one the partition goes back to the
// transform copy of the normal solve and regenerates the geometry driven by
// dependences from it.

#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/foundation/abort_controller.h"
#include "solid/foundation/ksv_partition_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/node_list_compute_rules.h"
#include "solid/graph/v_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/cached_spline_data.h"
#include "solid/solve/dimension_jiggler.h"
#include "solid/solve/local_solve_off.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"

namespace {

// Clears the globals' spline regeneration flag while dependents regenerate.
class regeneration_guard {
public:
    explicit regeneration_guard(KSV3_ksv3_partition_globals& globals) noexcept
        : m_globals(globals), m_saved(globals.spline_regeneration())
    {
        m_globals.set_spline_regeneration(false);
    }
    regeneration_guard(const regeneration_guard&) = delete;
    regeneration_guard& operator=(const regeneration_guard&) = delete;
    ~regeneration_guard() { m_globals.set_spline_regeneration(m_saved); }

private:
    KSV3_ksv3_partition_globals& m_globals;
    bool m_saved;
};

} // namespace

bool KSV3_solver::compute_passes(bool jiggle, std::int32_t* result)
{
    const KSV3_user_settings& settings = *m_globals->user_settings();
    setup_bounded_ds_for_compute(0);
    m_partition->set_do_jiggled_compute(jiggle ||
                                        (settings.calc_statuses_on_full_re_evaluate() && m_partition->full_evaluate()));
    *result = 0;
    KSV3_at_status back = KSV3_AT_STATUS_1;
    bool local_pass = false;
    if (settings.local_solve()) {
        begin_pass(KSV3_AT_STATUS_2, false);
        compute_pre_processed(false);
        *result = compute_resolved(false, nullptr);
        check_solving_biases();
        cache_splines_data(KSV3_cached_spline_data{2});
        back = KSV3_AT_STATUS_2;
        local_pass = true;
    }
    if (jiggle || !settings.local_solve()) {
        const KSV3_local_solve_off local_solve(*m_globals);
        begin_pass(KSV3_AT_STATUS_1, false);
        compute_pre_processed(false);
        const std::int32_t normal = compute_resolved(false, nullptr);
        if (!local_pass)
            *result = normal;
        check_solving_biases();
        cache_splines_data(KSV3_cached_spline_data{2});
    }
    if (m_partition->do_jiggled_compute()) {
        const KSV3_local_solve_off local_solve(*m_globals);
        setup_bounded_ds_for_compute(1);
        begin_pass(KSV3_AT_STATUS_3, false);
        compute_pre_processed(true);
        compute_resolved(true, nullptr);
        cache_splines_data(KSV3_cached_spline_data{3});
        end_pass(back);
        update_not_consistent();
        jiggle = true;
    }
    if (settings.compute_rigid_to_fixed() && jiggle) {
        begin_pass(KSV3_AT_STATUS_4, true);
        if (!m_partition->jiggled_dimensions_compute_completed()) {
            KSV3_g3_partition_globals& g3 = *m_globals->g3_partition_globals();
            g3.set_rigid_to_fixed_jiggling(true);
            KSV3_rigid_to_fixed_dimension_jiggler jiggler(m_globals, true);
            jiggle_dimensions(&jiggler);
            compute_pre_processed(true);
            compute_resolved(true, nullptr);
            cache_splines_data(KSV3_cached_spline_data{4});
            unjiggle_dimensions();
            g3.set_rigid_to_fixed_jiggling(false);
            m_partition->mark_jiggled_dimensions_compute_completed();
        }
        end_pass(back);
    }
    if (settings.calc_within_bounds_status() && has_non_rigid_bounded_dims()) {
        setup_bounded_ds_for_compute(2);
        begin_pass(KSV3_AT_STATUS_4, true);
        compute_pre_processed(true);
        compute_resolved(true, nullptr);
        cache_splines_data(KSV3_cached_spline_data{4});
        end_pass(back);
        jiggle = true;
    }
    m_globals->g3_partition_globals()->set_bounded_dimensions_frozen(false);
    return jiggle;
}

void KSV3_solver::begin_pass(KSV3_at_status status, bool jiggle_pass)
{
    m_globals->set_last_apply_transforms(m_globals->apply_transforms());
    m_globals->set_apply_transforms(status);
    reset_for_computation(jiggle_pass);
}

void KSV3_solver::end_pass(KSV3_at_status back)
{
    m_globals->set_apply_transforms(back);
    m_partition->restore_splines_to_normal_solve();
    const regeneration_guard guard(*m_globals->ksv3_partition_globals());
    m_partition->regenerate_dependents(1, 0);
}

void KSV3_solver::reset_for_computation(bool jiggle_pass)
{
    m_globals->set_needs_transform(true);
    KSV3_i_idimsys_abort_controller* controller = m_partition->abort_controller();
    if (jiggle_pass) {
        if (controller != nullptr)
            controller->reset_for_jiggled_computation();
    } else {
        m_partition->reset_solve_signature_for_computation();
        if (controller != nullptr)
            controller->reset_for_computation();
    }
    m_partition->unmark_transform_classes_calculated();
    m_globals->set_tt_type(0);
    reset_all_splines();
    for (KSV3_node_iter it(m_partition->resolved_list()); it.cur() != nullptr; it.next())
        static_cast<KSV3_basic_g_node*>(it.cur())->reset_status();
    for (KSV3_v_node_list* list : {m_partition->dimension_list(), m_partition->pruned_dimension_list(),
                                   m_partition->equation_list(), m_partition->radius_list()})
        for (KSV3_node_iter it(list); it.cur() != nullptr; it.next())
            static_cast<KSV3_v_node*>(it.cur())->reset_for_compute();
    const KSV3_ksv_partition_globals* level = m_globals->ksv_partition_globals();
    if (level != nullptr && level->snapping_mode())
        m_partition->impose_snapping_pre_solve_position();
}

void KSV3_solver::setup_bounded_ds_for_compute(std::int32_t mode)
{
    const KSV3_user_settings& settings = *m_globals->user_settings();
    bool frozen = false;
    if (mode == 2)
        frozen = true;
    else if (mode == 1 && has_non_rigid_bounded_dims()) {
        KSV3_store_solved_value(m_partition->dimension_list());
        frozen = !settings.calc_within_bounds_status() && settings.freeze_bounded_d_on_jiggle();
    }
    m_globals->g3_partition_globals()->set_bounded_dimensions_frozen(frozen);
}

bool KSV3_solver::has_non_rigid_bounded_dims()
{
    bool rigid = false;
    bool non_rigid = false;
    for (KSV3_node_iter it(m_partition->dimension_list()); it.cur() != nullptr; ++it) {
        auto* node = static_cast<KSV3_v_node*>(it.cur());
        if (node->dnode() == nullptr || !(node->a_bounded_dimension() || node->inequality_d_node() != nullptr))
            continue;
        (node->rigid() ? rigid : non_rigid) = true;
    }
    return !rigid && non_rigid;
}
