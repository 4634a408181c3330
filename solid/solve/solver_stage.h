#pragma once
// The solver stages the solve driver announces its phases to: a plain record
// of the last phase announced, and a timed one that records an event per
// announcement before passing it on to the stage it wraps.

#include "solid/geometry/current_solver_stage.h"

#include <memory>

class KSV3_event_timer;

class KSV3_solver_stage final : public KSV3_i_solver_stage {
public:
    KSV3_solver_stage() = default;

    // The stage of the last announcement; none before the first.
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

class KSV3_timed_solver_stage final : public KSV3_i_solver_stage {
public:
    // Owns the wrapped stage; the timer is the partition's.
    KSV3_timed_solver_stage(std::unique_ptr<KSV3_i_solver_stage> stage, KSV3_event_timer& timer);

    stage current() const override { return m_stage->current(); }
    void started_solve(const std::string& name) override;
    void finished_solve() override;
    void now_in_preprocessing() override;
    void now_in_resolving() override;
    void now_in_compute() override;
    void now_in_status_compute() override;

private:
    void record(const char* operation);

    std::unique_ptr<KSV3_i_solver_stage> m_stage;
    KSV3_event_timer& m_timer;
};
