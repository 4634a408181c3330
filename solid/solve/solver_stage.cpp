#include "solid/solve/solver_stage.h"

#include "solid/solve/event_timer.h"
#include "solid/solve/event_timer_record.h"

KSV3_timed_solver_stage::KSV3_timed_solver_stage(std::unique_ptr<KSV3_i_solver_stage> stage, KSV3_event_timer& timer)
    : m_stage(std::move(stage)), m_timer(timer)
{
}

void KSV3_timed_solver_stage::record(const char* operation)
{
    m_timer.push(std::make_unique<KSV3_event_timer_record>(std::string("KSV3_i_solver_stage::") + operation));
}

void KSV3_timed_solver_stage::started_solve(const std::string& name)
{
    record("started_solve");
    m_stage->started_solve(name);
}

void KSV3_timed_solver_stage::finished_solve()
{
    record("finished_solve");
    m_stage->finished_solve();
}

void KSV3_timed_solver_stage::now_in_preprocessing()
{
    record("now_in_preprocessing");
    m_stage->now_in_preprocessing();
}

void KSV3_timed_solver_stage::now_in_resolving()
{
    record("now_in_resolving");
    m_stage->now_in_resolving();
}

void KSV3_timed_solver_stage::now_in_compute()
{
    record("now_in_compute");
    m_stage->now_in_compute();
}

void KSV3_timed_solver_stage::now_in_status_compute()
{
    record("now_in_status_compute");
    m_stage->now_in_status_compute();
}
