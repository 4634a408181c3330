#pragma once
// Which stage a solve has reached, for the parts of the solver that behave
// differently while a solve is in a given phase.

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
