// The members of QV_box3 that the calculations use: setting, extending,
// shrinking and measuring boxes.

#include "kernel/foundation/box3.h"

#include <algorithm>
#include <cfloat>

void QV_box3::unset_box()
{
    valid = false;
    min = QV_vec3(DBL_MAX, DBL_MAX, DBL_MAX);
    max = QV_vec3(-DBL_MAX, -DBL_MAX, -DBL_MAX);
}

void QV_box3::set_box(const QV_vec3& point)
{
    min = max = point;
    set_valid();
}

void QV_box3::set_infinite(double r)
{
    min = QV_vec3(-r, -r, -r);
    max = QV_vec3(r, r, r);
    set_valid();
}

void QV_box3::extend_box(const QV_box3& box)
{
    min = QV_vec3(std::min(min.x, box.min.x), std::min(min.y, box.min.y), std::min(min.z, box.min.z));
    max = QV_vec3(std::max(max.x, box.max.x), std::max(max.y, box.max.y), std::max(max.z, box.max.z));
    set_valid();
}

void QV_box3::extend_box(const QV_vec3& point)
{
    extend_box(QV_box3(point, point));
}

void QV_box3::extend_box(double margin)
{
    min -= QV_vec3(margin, margin, margin);
    max += QV_vec3(margin, margin, margin);
    set_valid();
}

void QV_box3::shrink_box(double a, double b)
{
    double* lows[3] = {&min.x, &min.y, &min.z};
    double* highs[3] = {&max.x, &max.y, &max.z};
    for (int i = 0; i < 3; ++i) {
        if (*highs[i] - *lows[i] > 2.0 * (a + b)) {
            *lows[i] += a;
            *highs[i] -= a;
        }
    }
    set_valid();
}

double QV_box3::max_side() const
{
    return std::max({max.x - min.x, max.y - min.y, max.z - min.z});
}

double QV_box3::min_side(int* axis) const
{
    const double sides[3] = {max.x - min.x, max.y - min.y, max.z - min.z};
    int smallest = 0;
    for (int i = 1; i < 3; ++i)
        if (sides[i] < sides[smallest])
            smallest = i;
    if (axis)
        *axis = smallest + 1;
    return sides[smallest];
}

QV_box3 operator+(const QV_box3& a, const QV_box3& b)
{
    if (!a.valid)
        return b;
    QV_box3 sum = a;
    if (b.valid)
        sum.extend_box(b);
    return sum;
}
