#include "solid/solve/solver.h"

#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/foundation/abort_controller.h"
#include "solid/foundation/experiment.h"
#include "solid/graph/basic_g_node.h"
#include "solid/resolve/resolve_case.h"
#include "solid/solve/local_solve_off.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver_factory.h"
#include "solid/solve/solver_stage.h"

namespace {

// The three timing scopes every public entry runs inside, closed on return
// in reverse order: the member on the partition's timer, the plain entry
// name, and the entry's journal tag.
class entry_frame {
public:
    entry_frame(KSV3_timer* timer, const char* member, const char* entry, const char* tag)
        : m_member(true, timer, member, 1), m_entry(entry), m_tag(true, timer, tag, 1)
    {
    }

private:
    KSV3_experiment m_member;
    KSV3_experiment m_entry;
    KSV3_experiment m_tag;
};

} // namespace

std::unique_ptr<KSV3_solver> KSV3_solver_factory::make_solver(KSV3_partition* partition) const
{
    return std::make_unique<KSV3_solver>(partition, partition->globals());
}

KSV3_solver::KSV3_solver(KSV3_partition* partition, KSV3_ksv3_globals* globals)
    : m_partition(partition), m_globals(globals), m_solver_stage(std::make_unique<KSV3_solver_stage>())
{
    KSV3_ksv3_partition_globals* level = m_globals->ksv3_partition_globals();
    level->set_solver_globals(this);
    level->set_unambiguous_decision_watermark(false);
    m_partition->set_solver_stage(m_solver_stage.get());
}

KSV3_solver::~KSV3_solver()
{
    m_globals->ksv3_partition_globals()->set_solver_globals(nullptr);
    m_partition->set_solver_stage(nullptr);
}

// --- solving modes

KSV3_solving_mode KSV3_solver::solving_mode_of(KSV3_drag_mode mode) noexcept
{
    switch (mode) {
    case KSV3_DRAG_MINIMUM_MOVE: return KSV3_SOLVING_MINIMUM_MOVE;
    case KSV3_DRAG_MAXIMUM_MOVE: return KSV3_SOLVING_MAXIMUM_MOVE;
    case KSV3_DRAG_RELAXATION: return KSV3_SOLVING_RELAXATION;
    default: return KSV3_SOLVING_NO_PROPAGATION;
    }
}

KSV3_evaluate_mode KSV3_solver::evaluate_mode(KSV3_solving_mode mode) noexcept
{
    switch (mode) {
    case KSV3_SOLVING_RELAXATION: return KSV3_EVALUATE_RELAXATION;
    case KSV3_SOLVING_NO_PROPAGATION: return KSV3_EVALUATE_NO_PROPAGATION;
    default: return KSV3_EVALUATE_STANDARD;
    }
}

bool KSV3_solver::rigid_positioning_mode_of(KSV3_solving_mode mode) noexcept
{
    return mode == KSV3_SOLVING_STANDARD || mode == KSV3_SOLVING_MAXIMUM_MOVE || mode == KSV3_SOLVING_RELAXATION;
}

KSV3_solving_mode KSV3_solver::solving_mode() const
{
    return static_cast<KSV3_solving_mode>(m_globals->ksv3_partition_globals()->solving_mode());
}

void KSV3_solver::set_solving_mode(KSV3_solving_mode mode)
{
    m_globals->ksv3_partition_globals()->set_solving_mode(mode);
}

void KSV3_solver::set_solving_mode(KSV3_evaluate_mode mode)
{
    switch (mode) {
    case KSV3_EVALUATE_STANDARD: set_solving_mode(KSV3_SOLVING_STANDARD); break;
    case KSV3_EVALUATE_RELAXATION: set_solving_mode(KSV3_SOLVING_RELAXATION); break;
    case KSV3_EVALUATE_NO_PROPAGATION: set_solving_mode(KSV3_SOLVING_NO_PROPAGATION); break;
    default: break;
    }
    m_partition->set_last_evaluate_mode(evaluate_mode());
}

void KSV3_solver::set_solving_mode(KSV3_move_eval_mode mode)
{
    switch (mode) {
    case KSV3_MOVE_EVAL_STANDARD: set_solving_mode(KSV3_SOLVING_STANDARD); break;
    case KSV3_MOVE_EVAL_RELAXATION: set_solving_mode(KSV3_SOLVING_RELAXATION); break;
    case KSV3_MOVE_EVAL_MINIMUM_MOVE: set_solving_mode(KSV3_SOLVING_MINIMUM_MOVE); break;
    default: break;
    }
    m_partition->set_last_evaluate_mode(evaluate_mode());
}

void KSV3_solver::set_solving_mode(KSV3_drag_mode mode)
{
    set_solving_mode(solving_mode_of(mode));
    m_partition->set_last_evaluate_mode(evaluate_mode());
}

// --- frame

void KSV3_solver::started_solve(const std::string& name)
{
    m_solver_stage->started_solve(name);
}

void KSV3_solver::finished_solve()
{
    m_partition->update_abort_statistics();
    m_solver_stage->finished_solve();
}

KSV3_i_current_solver_stage::stage KSV3_solver::stage() const
{
    return m_solver_stage->current();
}

void KSV3_solver::set_status(void (KSV3_partition::*mark)())
{
    (m_partition->*mark)();
    m_is_initialised = false;
}

bool KSV3_solver::aborted() const
{
    return m_partition->abort_requested();
}

void KSV3_solver::early_exit_cleanup()
{
    set_status(&KSV3_partition::mark_half_cocked);
}

void KSV3_solver::number_nodes(int count, KSV3_basic_g_node** nodes)
{
    for (int i = 0; i < count; ++i)
        if (nodes[i] != nullptr)
            nodes[i]->set_array_index(i);
}

// --- depths

void KSV3_solver::remove_depth(const KSV3_depth_stack& columns, std::int32_t row)
{
    if (m_depth_manager.remove_depth(columns, row))
        m_depth_changed = true;
}

void KSV3_solver::remove_depth(std::int32_t column, std::int32_t row)
{
    if (column > 0 && m_depth_manager.remove_depth(column, row))
        m_depth_changed = true;
}

void KSV3_solver::remove_depth(const KSV3_basic_g_node& node)
{
    remove_depth(node.depth_from_root(), node.graph_num());
}

void KSV3_solver::add_depth(const KSV3_basic_g_node& node)
{
    if (node.depth_from_root() > 0)
        m_depth_manager.add_depth(node.depth_from_root(), node.graph_num());
}

// --- entries

void KSV3_solver::evaluate(KSV3_evaluate_mode mode, int count, KSV3_basic_g_node** nodes)
{
    const entry_frame frame(m_globals->timer(), "KSV3_solver::evaluate", "evaluate", "KSV3 EVALUATE");
    started_solve("KSV3 Evaluate");
    if (aborted()) {
        early_exit_cleanup();
    } else {
        m_partition->mark_ever_evaluated();
        m_doing_soft_references = count > 0;
        set_solving_mode(mode);
        initialise(false);
        number_nodes(count, nodes);
        resolve();
        if (aborted())
            early_exit_cleanup();
        else
            compute(true, nullptr, 0, nullptr, true);
        m_doing_soft_references = false;
    }
    finished_solve();
}

KSV3_solve_type KSV3_solver::re_evaluate(bool jiggle, KSV3_evaluate_mode mode, int count, KSV3_basic_g_node** nodes)
{
    const entry_frame frame(m_globals->timer(), "KSV3_solver::re_evaluate", "re_evaluate", "KSV3 RE_EVALUATE");
    if (aborted()) {
        early_exit_cleanup();
        finished_solve();
        return KSV3_FULL;
    }
    started_solve("KSV3 Re-Evaluate");
    m_partition->mark_ever_evaluated();
    if (m_partition->move_and_eval_type())
        set_status(&KSV3_partition::mark_raw);
    // Soft references are not yet kept between solves, so a request naming
    // any counts as changed and re-initialises.
    const bool same_start = m_partition->last_evaluate_mode() == mode && !m_partition->half_cocked() && count <= 0;
    set_solving_mode(mode);
    if (!same_start)
        initialise(false);
    m_doing_soft_references = count > 0;
    m_globals->set_apply_transforms(KSV3_AT_STATUS_1);
    const bool prepared = prepare(true);
    if (prepared) {
        if (m_partition->full_evaluate())
            resolve_geometries(0);
        set_status(&KSV3_partition::mark_resolved);
    }
    if (!aborted())
        compute(jiggle, nullptr, count, nodes, false);
    if (aborted())
        early_exit_cleanup();
    m_doing_soft_references = false;
    finished_solve();
    return prepared && !m_partition->full_evaluate() ? KSV3_INCREMENTAL : KSV3_FULL;
}

KSV3_solve_type KSV3_solver::next_re_evaluate_type(int count, KSV3_basic_g_node**, KSV3_evaluate_mode mode)
{
    // Soft references are not kept between solves: a request naming any is
    // never equivalent to the last one.
    if (count > 0)
        return KSV3_FULL;
    const bool settled = m_partition->computed() || m_partition->undone() || m_partition->at_previous();
    return settled && m_partition->last_evaluate_mode() == mode ? KSV3_INCREMENTAL : KSV3_FULL;
}

KSV3_m_and_e_outcome KSV3_solver::move_and_evaluate(int count, KSV3_basic_g_node** nodes, KSV3_move_eval_mode mode,
                                                    KSV3_m_and_e_outcome* outcomes)
{
    const entry_frame frame(m_globals->timer(), "KSV3_solver::move_and_evaluate", "move_and_evaluate",
                            "KSV3 MOVE_AND_EVALUATE");
    started_solve("KSV3 Move and Evaluate");
    const KSV3_m_and_e_outcome outcome =
        count < 0 ? KSV3_M_AND_E_FAILED : move_and_evaluate_common(count, nodes, mode, outcomes);
    finished_solve();
    return outcome;
}

KSV3_m_and_e_outcome KSV3_solver::move_and_evaluate_common(int count, KSV3_basic_g_node** nodes,
                                                           KSV3_move_eval_mode mode, KSV3_m_and_e_outcome* outcomes)
{
    const auto answer_all = [&](KSV3_m_and_e_outcome outcome) {
        if (outcomes != nullptr)
            for (int i = 0; i < count; ++i)
                outcomes[i] = outcome;
        return outcome;
    };
    m_partition->mark_ever_evaluated();
    m_partition->set_evaluation_type(KSV3_EVAL_MOVE_AND_EVALUATE);
    m_partition->set_was_undone(m_partition->undone());
    m_partition->reset_flags_and_ints();
    set_solving_mode(mode);
    if (m_partition->unknown_list()->empty()) {
        set_status(&KSV3_partition::mark_computed);
        return answer_all(KSV3_M_AND_E_SOLVED_EXACTLY);
    }
    m_globals->set_apply_transforms(KSV3_AT_STATUS_1);
    initialise_graph();
    m_globals->set_apply_transforms(KSV3_AT_STATUS_3);
    if (mode != KSV3_MOVE_EVAL_MINIMUM_MOVE)
        number_nodes(count, nodes);
    pre_process(true, true, true);
    if (aborted()) {
        early_exit_cleanup();
        return answer_all(KSV3_M_AND_E_FAILED);
    }
    resolve_geometries(0);
    set_status(&KSV3_partition::mark_resolved);
    m_doing_soft_references = true;
    const bool computed_well = compute(true, nullptr, 0, nullptr, true);
    m_doing_soft_references = false;
    if (!computed_well)
        return answer_all(KSV3_M_AND_E_FAILED);
    // A moved node reached its target exactly when the solve placed it; the
    // comparison of the placed geometry with the move lands with computation.
    bool all_exact = true;
    for (int i = 0; i < count; ++i) {
        const bool exact = nodes[i] != nullptr && nodes[i]->computed();
        all_exact = all_exact && exact;
        if (outcomes != nullptr)
            outcomes[i] = exact ? KSV3_M_AND_E_SOLVED_EXACTLY : KSV3_M_AND_E_SOLVED;
    }
    return all_exact ? KSV3_M_AND_E_SOLVED_EXACTLY : KSV3_M_AND_E_SOLVED;
}

bool KSV3_solver::vkt_evaluate(KSV3_evaluate_mode mode)
{
    started_solve("VKT Evaluate");
    set_solving_mode(mode);
    initialise(false);
    resolve();
    if (aborted())
        early_exit_cleanup();
    else
        compute(true, nullptr, 0, nullptr, true);
    finished_solve();
    return !m_globals->ksv3_partition_globals()->vkt_abort_numerics();
}

bool KSV3_solver::vkt_resolve()
{
    initialise(false);
    resolve();
    return true;
}

void KSV3_solver::undo_evaluation(KSV3_undo_mode mode)
{
    if (m_partition->raw() || !m_partition->ever_evaluated() || m_partition->half_cocked())
        return;
    m_globals->set_needs_transform(true);
    m_globals->set_apply_transforms(KSV3_AT_STATUS_1);
    const bool undone = m_partition->undone() || m_partition->drag_undone();
    KSV3_undo_state undo = 0;
    if (mode == KSV3_UNDO_TO_INITIAL) {
        undo = undone ? 3 : 1;
        m_partition->toggle_with_start();
    } else if (mode == KSV3_UNDO_TO_PREVIOUS && !undone) {
        undo = 2;
        m_partition->toggle_with_inter();
    }
    m_globals->set_last_solution_transform(m_globals->apply_transforms());
    m_partition->regenerate_dependents(3, undo);
}

bool KSV3_solver::initialised(bool flag) const
{
    return m_is_initialised && m_partition->initialised() && !flag;
}

// --- stages

void KSV3_solver::initialise(bool flag)
{
    const KSV3_experiment scope(true, m_globals->timer(), "KSV3_solver::initialise", 3);
    if (initialised(flag))
        return;
    m_partition->initialise(flag);
    m_globals->ksv3_partition_globals()->set_vkt_abort_numerics(false);
    m_graph_split_allowed = true;
    if (m_partition->abort_controller() != nullptr)
        m_partition->abort_controller()->reset();
    m_depth_manager.reset();
    m_biased_split_done = false;
    m_partition->initialise(flag);
    m_is_initialised = true;
}

void KSV3_solver::initialise_graph()
{
    const KSV3_experiment scope(true, m_globals->timer(), "KSV3_solver::initialise_graph", 2);
    m_globals->set_linear_accuracy_from_resolutions();
    m_partition->reset_solve_signature();
    m_globals->ksv3_partition_globals()->set_unambiguous_decision_watermark(false);
    m_partition->initialise_graph();
    initialise_accuracies();
}

bool KSV3_solver::prepare(bool flag)
{
    const KSV3_local_solve_off local_solve(*m_globals);
    m_globals->set_apply_transforms(KSV3_AT_STATUS_1);
    m_partition->set_evaluation_type(KSV3_EVAL_PREPARING);
    m_partition->set_was_undone(m_partition->undone());
    // Incremental path: each node added since the last solve is placed on
    // its own; one that cannot be sends the solve down the full path.
    if (m_partition->computed() || m_partition->undone() || m_partition->at_previous()) {
        m_partition->set_evaluation_type(KSV3_EVAL_PARTIAL);
        bool failed = false;
        while (KSV3_node* head = m_partition->unknown_list()->head()) {
            KSV3_resolve_case single;
            single.complete_single_resolve(static_cast<KSV3_basic_g_node*>(head));
            std::int32_t added = 0;
            if (!KSV3_resolve_by_case(single, m_partition->resolved_list(), m_partition->unknown_list(),
                                      m_partition->dimension_list(), &added)) {
                failed = true;
                break;
            }
            m_partition->add_freedoms(added);
        }
        if (!failed) {
            if (m_partition->was_undone())
                m_partition->toggle_statuses(KSV3_UNDO_TO_INITIAL);
            set_status(&KSV3_partition::mark_resolved);
            return true;
        }
    }
    m_partition->set_evaluation_type(KSV3_EVAL_FULL);
    initialise(false);
    if (m_partition->unknown_list()->empty()) {
        set_status(&KSV3_partition::mark_computed);
        return false;
    }
    initialise_graph();
    set_status(&KSV3_partition::mark_prepared);
    if (flag) {
        pre_process(true, true, true);
        if (aborted()) {
            early_exit_cleanup();
            return false;
        }
    }
    return true;
}

bool KSV3_solver::do_prepare()
{
    started_solve("KSV3 Preprocess");
    const bool ready = prepare(true);
    finished_solve();
    return ready;
}

void KSV3_solver::pre_process(bool, bool, bool sub_sets)
{
    m_make_sub_sets = sub_sets;
    m_solver_stage->now_in_preprocessing();
    set_status(&KSV3_partition::mark_prepared);
    // The preprocessing pipeline is not built yet; in its least form it
    // finds nothing to merge, prune or split, and its constraint-balance
    // stage counts the waiting geometry's freedoms.
    m_partition->set_in_preprocessing(true);
    m_partition->recount_constraint_balance();
    m_partition->set_in_preprocessing(false);
    set_status(&KSV3_partition::mark_pre_processed);
    m_make_sub_sets = true;
}

void KSV3_solver::resolve()
{
    if (!prepare(true))
        return;
    if (m_partition->full_evaluate())
        resolve_geometries(0);
    set_status(&KSV3_partition::mark_resolved);
}

bool KSV3_solver::compute(bool jiggle, bool* satisfied, int count, KSV3_basic_g_node** nodes,
                          bool soft_references_processed)
{
    if (!soft_references_processed)
        number_nodes(count, nodes);
    m_solver_stage->now_in_compute();
    if (aborted()) {
        early_exit_cleanup();
        if (satisfied != nullptr)
            *satisfied = false;
        return false;
    }
    if (!m_partition->partial_or_re_evaluation())
        for (KSV3_node_iter it(m_partition->unresolved_list()); it.cur() != nullptr; it.next())
            static_cast<KSV3_basic_g_node*>(it.cur())->process_unresolved();
    copy_normal_status_to_jiggled();
    std::int32_t result = 0;
    jiggle = compute_passes(jiggle, &result);
    compute_statuses();
    set_statuses(jiggle && !m_globals->solving_for_lnk());
    set_status(m_partition->dragging() ? &KSV3_partition::mark_drag_computed : &KSV3_partition::mark_computed);
    tidy_up(jiggle, satisfied);
    return result == 0;
}

void KSV3_solver::compute_statuses()
{
    m_solver_stage->now_in_status_compute();
    // Fixed geometry never moves and is reported fixed. Other geometry that
    // resolution did not sort (an incremental solve) is unresolved.
    for (KSV3_node_iter it(m_partition->unknown_list()); it.cur() != nullptr; it.next()) {
        auto* node = static_cast<KSV3_basic_g_node*>(it.cur());
        if (node->fixed_not_dragged()) {
            node->set_output_status(KSV3_G_FIXED);
            continue;
        }
        node->process_unresolved();
        node->set_output_status(node->ksv_status());
    }
}
