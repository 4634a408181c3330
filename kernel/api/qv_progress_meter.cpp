#include "kernel/api/qv_progress_meter.h"

#include "kernel/foundation/core_blocks.h"

QV_progress_meter::~QV_progress_meter()
{
    TPX_free_counted(weights);
}

int QV_progress_meter::slot_of(int kind)
{
    switch (kind) {
    case 1:
    case 2:
    case 7:
    case 9:
        return 1;
    case 0:
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
        return 0;
    default:
        return -1;
    }
}

void QV_progress_meter::reset()
{
    TPX_free_counted(weights);
    weights = nullptr;
    run_count = 0;
    progress = 0.0;
}

void QV_progress_meter::set_weight(int kind, int count, int numerator, int denominator)
{
    if (count == 0 || denominator == 0)
        return;
    run_count = count;
    if (!weights) {
        weights = static_cast<double*>(TPX_allocate_counted(2, sizeof(double)));
        if (!weights)
            return;
        weights[0] = weights[1] = 0.0;
    }
    const int slot = slot_of(kind);
    if (slot >= 0)
        weights[slot] = static_cast<double>(numerator) / static_cast<double>(denominator);
}

bool QV_progress_meter::step(int kind)
{
    TPX_lock_guard guard(&lock);
    const int slot = slot_of(kind);
    if (weights && slot >= 0)
        progress += weights[slot];
    return false;
}
