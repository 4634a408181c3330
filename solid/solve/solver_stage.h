#pragma once
// Stage notifiers of a solve. The solver announces each stage to its
// KSV3_solver_stage; the partition's KSV3_globals_solver_stage answers from
// whichever solver is running; a KSV3_timed_solver_stage records each
// announcement with the process time and hands the text to the host.

#include "solid/geometry/current_solver_stage.h"

#include <memory>
#include <string>

class KSV3_event_timer;
class KSV3_ksv3_globals;

// Remembers the stage last announced; no solve (0) after finished_solve.
class KSV3_solver_stage final : public KSV3_i_solver_stage {
public:
    stage current() const override { return m_stage; }
    void started_solve(const std::string&) override { m_stage = started; }
    void finished_solve() override { m_stage = none; }
    void now_in_preprocessing() override { m_stage = preprocessing; }
    void now_in_resolving() override { m_stage = resolving; }
    void now_in_compute() override { m_stage = compute; }
    void now_in_status_compute() override { m_stage = status_compute; }

private:
    stage m_stage = none;
};

// Records each announcement in the event timer, then passes it on; the
// finished solve hands the timer's text to report, which must be given.
class KSV3_timed_solver_stage final : public KSV3_i_solver_stage {
public:
    using report_function = void (*)(const char* text);

    KSV3_timed_solver_stage(std::unique_ptr<KSV3_i_solver_stage> stage, report_function report,
                            KSV3_event_timer* timer);

    stage current() const override { return m_stage->current(); }
    void started_solve(const std::string& name) override;
    void finished_solve() override;
    void now_in_preprocessing() override;
    void now_in_resolving() override;
    void now_in_compute() override;
    void now_in_status_compute() override;

    KSV3_i_solver_stage* wrapped() const noexcept { return m_stage.get(); }
    KSV3_event_timer* event_timer() const noexcept { return m_timer; }

private:
    void record(const char* name);

    std::unique_ptr<KSV3_i_solver_stage> m_stage;
    report_function m_report;
    KSV3_event_timer* m_timer; // not owned
};

// The stage of the solver registered in the globals; none when no solver runs.
class KSV3_globals_solver_stage final : public KSV3_i_current_solver_stage {
public:
    explicit KSV3_globals_solver_stage(const KSV3_ksv3_globals* globals) noexcept : m_globals(globals) {}
    stage current() const override;

private:
    const KSV3_ksv3_globals* m_globals; // not owned
};
