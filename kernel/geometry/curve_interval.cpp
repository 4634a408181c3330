// The parameter interval of a curve between two of its points.

#include "kernel/foundation/interval.h"
#include "kernel/geometry/curve.h"
#include "kernel/geometry/cvec.h"

bool QV_curve::parameter_interval(QV_cvec* start, QV_cvec* end, QV_interval* interval) const
{
    if (!start->t_is_set() && !parameterise_positioned_cvec(*start))
        return false;
    if (!end->t_is_set() && !parameterise_positioned_cvec(*end))
        return false;
    double t0 = start->t(), t1 = end->t();
    double period = 0.0;
    // A closed curve runs once round from the start, so a point at or
    // before the start lies a period further on.
    if (periodic(&period) && period > 0.0) {
        while (t1 > t0 + period)
            t1 -= period;
        while (t1 <= t0)
            t1 += period;
        end->t(t1);
    }
    interval->set(t0, t1);
    return true;
}
