#include "kernel/geometry/curve.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/cvec.h"

bool QV_curve::evaluate(double, int, QV_vec3*) const
{
    return false;
}

bool QV_curve::parameterise_cvec(QV_cvec&) const
{
    return false;
}

bool QV_curve::periodic(double*) const
{
    return false;
}

bool QV_curve::is_planar(bool&, QV_vec3&, QV_vec3&) const
{
    return false;
}

bool QV_curve::march_default(const QV_cvec&, const QV_cvec&, int&, QV_cvec*&, double&, bool&) const
{
    return false;
}

double QV_curve::start_t() const
{
    return -get_res()->infinity();
}

double QV_curve::end_t() const
{
    return get_res()->infinity();
}

double QV_curve::Rparameter(const QV_cvec* first, const QV_cvec* second) const
{
    const double from = first ? first->t() : start_t();
    const double to = second ? second->t() : end_t();
    double distance = to - from;
    double period = 0.0;
    if (distance < 0.0 && periodic(&period))
        distance += period;
    return distance;
}

double QV_curve::tolerance(const QV_cvec&) const
{
    return get_res()->resabs();
}

void QV_free_march_points(QV_cvec* points, int count)
{
    if (!points)
        return;
    for (int i = 0; i < count; ++i)
        points[i].~QV_cvec();
    TPX_free_counted(points);
}
