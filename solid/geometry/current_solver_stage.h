#pragma once
// Which stage a solve has reached, for the parts of the solver that behave
// differently while a solve is in a given phase, and the interface through
// which the solve driver announces each phase.

#include <string>

class KSV3_i_current_solver_stage {
public:
    enum stage {
        none = 0,    // no solve running
        started = 1, // solve started
        preprocessing = 2,
        resolving = 3,
        compute = 4,
        status_compute = 5
    };

    virtual ~KSV3_i_current_solver_stage() {}
    virtual stage current() const = 0;

protected:
    KSV3_i_current_solver_stage() = default;
    KSV3_i_current_solver_stage(const KSV3_i_current_solver_stage&) = default;
    KSV3_i_current_solver_stage& operator=(const KSV3_i_current_solver_stage&) { return *this; }
};

class KSV3_i_solver_stage : public KSV3_i_current_solver_stage {
public:
    virtual void started_solve(const std::string& name) = 0;
    virtual void finished_solve() = 0;
    virtual void now_in_preprocessing() = 0;
    virtual void now_in_resolving() = 0;
    virtual void now_in_compute() = 0;
    virtual void now_in_status_compute() = 0;

protected:
    KSV3_i_solver_stage() = default;
    KSV3_i_solver_stage(const KSV3_i_solver_stage&) = default;
    KSV3_i_solver_stage& operator=(const KSV3_i_solver_stage&) { return *this; }
};
