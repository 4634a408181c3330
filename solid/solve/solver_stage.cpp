#include "solid/solve/solver_stage.h"

#include "solid/api/i_solver_globals.h"
#include "solid/api/ksv3_globals.h"
#include "solid/api/ksv3_partition_globals.h"
#include "solid/solve/event_timer.h"
#include "solid/solve/event_timer_record.h"

KSV3_timed_solver_stage::KSV3_timed_solver_stage(std::unique_ptr<KSV3_i_solver_stage> stage, report_function report,
                                                 KSV3_event_timer* timer)
    : m_stage(std::move(stage)), m_report(report), m_timer(timer)
{
}

void KSV3_timed_solver_stage::record(const char* name)
{
    m_timer->push(std::make_unique<KSV3_event_timer_record>(name));
}

void KSV3_timed_solver_stage::started_solve(const std::string& name)
{
    m_timer->clear();
    record("Started Event Timing");
    record(name.c_str());
    m_stage->started_solve(name);
}

void KSV3_timed_solver_stage::finished_solve()
{
    record("Finished Event Timing");
    m_stage->finished_solve();
    m_report(m_timer->text().c_str());
}

void KSV3_timed_solver_stage::now_in_preprocessing()
{
    record("Entering Preprocessing");
    m_stage->now_in_preprocessing();
}

void KSV3_timed_solver_stage::now_in_resolving()
{
    record("Entering Resolving");
    m_stage->now_in_resolving();
}

void KSV3_timed_solver_stage::now_in_compute()
{
    record("Entering Compute");
    m_stage->now_in_compute();
}

void KSV3_timed_solver_stage::now_in_status_compute()
{
    record("Entering Status Compute");
    m_stage->now_in_status_compute();
}

KSV3_i_current_solver_stage::stage KSV3_globals_solver_stage::current() const
{
    const KSV3_ksv3_partition_globals* partition = m_globals->ksv3_partition_globals();
    const KSV3_i_solver_globals* solver = partition != nullptr ? partition->solver_globals() : nullptr;
    return solver != nullptr ? solver->stage() : none;
}
