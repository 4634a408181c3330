#include "solid/foundation/timed_abort_phase.h"

#include "solid/foundation/event_timer_records.h"
#include "solid/solve/event_timer.h"

#include <string>

namespace {

void record(KSV3_event_timer& timer, const char* interface_name, const char* operation)
{
    timer.push(std::make_unique<KSV3_event_timer_record>(std::string(interface_name) + "::" + operation));
}

// Moves ownership to the given interface when the phase implements it.
template <class Interface> std::unique_ptr<Interface> take_as(std::unique_ptr<KSV3_i_abort_phase>& phase)
{
    auto* kind = dynamic_cast<Interface*>(phase.get());
    if (!kind)
        return nullptr;
    phase.release();
    return std::unique_ptr<Interface>(kind);
}

template <class Interface>
std::unique_ptr<KSV3_i_abort_phase> wrap_matrix_phase(KSV3_event_timer& timer,
                                                      std::unique_ptr<KSV3_i_abort_phase>& phase, const char* name)
{
    auto kind = take_as<Interface>(phase);
    if (!kind)
        return nullptr;
    return std::make_unique<KSV3_timed_matrix_phase<Interface>>(timer, std::move(kind), name);
}

template <class Timed, class Interface>
std::unique_ptr<KSV3_i_abort_phase> wrap_phase(KSV3_event_timer& timer, std::unique_ptr<KSV3_i_abort_phase>& phase)
{
    auto kind = take_as<Interface>(phase);
    if (!kind)
        return nullptr;
    return std::make_unique<Timed>(timer, std::move(kind));
}

} // namespace

std::unique_ptr<KSV3_i_abort_phase> KSV3_wrap_timed_abort_phase(KSV3_event_timer& timer, KSV3_abort_phase_type type,
                                                                std::unique_ptr<KSV3_i_abort_phase> phase)
{
    std::unique_ptr<KSV3_i_abort_phase> timed;
    switch (type) {
    case KSV3_MATRIX_RANK_PHASE:
        timed = wrap_matrix_phase<KSV3_i_matrix_rank_abort_phase>(timer, phase, "KSV3_i_matrix_rank_abort_phase");
        break;
    case KSV3_EXPECT_MATRIX_RANKS_PHASE:
        timed = wrap_phase<KSV3_timed_expect_matrix_ranks_abort_phase, KSV3_i_expect_matrix_ranks_abort_phase>(timer,
                                                                                                               phase);
        break;
    case KSV3_GENERAL_LINEAR_PHASE:
        timed = wrap_matrix_phase<KSV3_i_general_linear_abort_phase>(timer, phase, "KSV3_i_general_linear_abort_phase");
        break;
    case KSV3_DEGENERATE_LINEAR_PHASE:
        timed = wrap_matrix_phase<KSV3_i_degenerate_linear_abort_phase>(timer, phase,
                                                                        "KSV3_i_degenerate_linear_abort_phase");
        break;
    case KSV3_LAST_CHANCE_PHASE:
        timed = wrap_phase<KSV3_timed_last_chance_abort_phase, KSV3_i_last_chance_abort_phase>(timer, phase);
        break;
    case KSV3_SUBDIAGRAM_SOLVER_PHASE:
        timed =
            wrap_phase<KSV3_timed_subdiagram_solver_abort_phase, KSV3_i_subdiagram_solver_abort_phase>(timer, phase);
        break;
    case KSV3_SIMPLEX_PHASE:
        timed = wrap_matrix_phase<KSV3_i_simplex_abort_phase>(timer, phase, "KSV3_i_simplex_abort_phase");
        break;
    }
    if (timed)
        return timed;
    return std::make_unique<KSV3_null_abort_phase>();
}

template <class Interface>
KSV3_timed_matrix_phase<Interface>::KSV3_timed_matrix_phase(KSV3_event_timer& timer, std::unique_ptr<Interface> phase,
                                                            const char* interface_name)
    : timer_(timer), phase_(std::move(phase)), interface_name_(interface_name)
{
}

template <class Interface> void KSV3_timed_matrix_phase<Interface>::enter()
{
    timer_.push(std::make_unique<KSV3_event_timer_record_with_matrix_rows>(std::string(interface_name_) + "::enter",
                                                                           phase_->matrix().n_row()));
    phase_->enter();
}

template <class Interface> void KSV3_timed_matrix_phase<Interface>::exit()
{
    record(timer_, interface_name_, "exit");
    phase_->exit();
}

template class KSV3_timed_matrix_phase<KSV3_i_matrix_rank_abort_phase>;
template class KSV3_timed_matrix_phase<KSV3_i_general_linear_abort_phase>;
template class KSV3_timed_matrix_phase<KSV3_i_degenerate_linear_abort_phase>;
template class KSV3_timed_matrix_phase<KSV3_i_simplex_abort_phase>;

KSV3_timed_expect_matrix_ranks_abort_phase::KSV3_timed_expect_matrix_ranks_abort_phase(
    KSV3_event_timer& timer, std::unique_ptr<KSV3_i_expect_matrix_ranks_abort_phase> phase)
    : timer_(timer), phase_(std::move(phase))
{
}

void KSV3_timed_expect_matrix_ranks_abort_phase::enter()
{
    timer_.push(std::make_unique<KSV3_event_timer_record_with_matrix_rows>(
        "KSV3_i_expect_matrix_ranks_abort_phase::enter", phase_->matrix().n_row()));
    phase_->enter();
}

void KSV3_timed_expect_matrix_ranks_abort_phase::exit()
{
    record(timer_, "KSV3_i_expect_matrix_ranks_abort_phase", "exit");
    phase_->exit();
}

void KSV3_timed_expect_matrix_ranks_abort_phase::expect_n(int n)
{
    timer_.push(
        std::make_unique<KSV3_event_timer_record_with_int>("KSV3_i_expect_matrix_ranks_abort_phase::expect_n", n));
    phase_->expect_n(n);
}

KSV3_timed_last_chance_abort_phase::KSV3_timed_last_chance_abort_phase(
    KSV3_event_timer& timer, std::unique_ptr<KSV3_i_last_chance_abort_phase> phase)
    : timer_(timer), phase_(std::move(phase))
{
}

void KSV3_timed_last_chance_abort_phase::enter()
{
    timer_.push(std::make_unique<KSV3_event_timer_record_for_last_chance_phase>("KSV3_i_last_chance_abort_phase::enter",
                                                                                phase_->pass(), phase_->size()));
    phase_->enter();
}

void KSV3_timed_last_chance_abort_phase::exit()
{
    record(timer_, "KSV3_i_last_chance_abort_phase", "exit");
    phase_->exit();
}

KSV3_timed_subdiagram_solver_abort_phase::KSV3_timed_subdiagram_solver_abort_phase(
    KSV3_event_timer& timer, std::unique_ptr<KSV3_i_subdiagram_solver_abort_phase> phase)
    : timer_(timer), phase_(std::move(phase))
{
}

void KSV3_timed_subdiagram_solver_abort_phase::enter()
{
    timer_.push(std::make_unique<KSV3_event_timer_record_with_int>("KSV3_i_subdiagram_solver_abort_phase::enter",
                                                                   phase_->abortable() ? 1 : 0));
    phase_->enter();
}

void KSV3_timed_subdiagram_solver_abort_phase::exit()
{
    record(timer_, "KSV3_i_subdiagram_solver_abort_phase", "exit");
    phase_->exit();
}
