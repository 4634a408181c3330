#pragma once
// The world's progress meter: the weight of one step of each kind of work,
// set by a computation before its run, and the progress made so far. Tasks
// step it from several threads, under its own lock.

#include "kernel/foundation/mutex.h"

class QV_progress_meter {
public:
    QV_progress_meter() = default;
    ~QV_progress_meter();
    QV_progress_meter(const QV_progress_meter&) = delete;
    QV_progress_meter& operator=(const QV_progress_meter&) = delete;

    // Forgets the weights and the progress.
    void reset();
    // The weight of one step of this kind: numerator / denominator.
    void set_weight(int kind, int count, int numerator, int denominator);
    // Adds the kind's weight to the progress; answers false.
    bool step(int kind);

    int run_count = 0;
    double progress = 0.0;
    double* weights = nullptr; // two slots, null while reset
    TPX_mutex lock;

private:
    // The weight slot of a kind of work, or -1 for a kind without weight.
    static int slot_of(int kind);
};
