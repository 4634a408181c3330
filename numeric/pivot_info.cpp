#include "numeric/pivot_info.h"

#include <cmath>

namespace Tarvo::ksv3::matrix::v1 {

namespace {

// Ten machine epsilons: pivots or scores closer than this count as equal.
constexpr double equal_tolerance = 2.220446049250313e-15;
// One less ten machine epsilons: a pivot above this counts as at least one.
constexpr double unit_pivot = 0.9999999999999978;

} // namespace

bool pivot_info::better_than(const pivot_info& other) const
{
    if (row < 0)
        return false;
    if (std::fabs(other.pivot - pivot) < equal_tolerance) {
        if (std::fabs(other.score - score) < equal_tolerance)
            return order < other.order;
        return score > other.score;
    }
    return pivot > other.pivot;
}

bool faster_pivot_info::better_than(const pivot_info& other) const
{
    if (row < 0)
        return false;
    if (std::fabs(pivot) > unit_pivot && std::fabs(other.pivot) > unit_pivot) {
        if (std::fabs(other.score - score) > equal_tolerance)
            return score > other.score;
        if (std::fabs(other.pivot - pivot) > equal_tolerance)
            return pivot > other.pivot;
        return order < other.order;
    }
    return pivot_info::better_than(other);
}

} // namespace Tarvo::ksv3::matrix::v1
