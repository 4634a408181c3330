#include "kernel/foundation/linear_system.h"

#include <cmath>

namespace {

// Below this a pivot or determinant is taken as zero.
constexpr double singular = 1e-20;

} // namespace

bool QV_linear_system_1x1::solve(const QV_resolution*)
{
    if (std::fabs(matrix[0]) < singular)
        return false;
    solution[0] = -rhs[0] / matrix[0];
    return true;
}

bool QV_linear_system_2x2::solve(const QV_resolution*)
{
    const double det = matrix[0] * matrix[3] - matrix[1] * matrix[2];
    if (std::fabs(det) < singular)
        return false;
    solution[0] = (matrix[1] * rhs[1] - matrix[3] * rhs[0]) / det;
    solution[1] = (matrix[2] * rhs[0] - matrix[0] * rhs[1]) / det;
    return true;
}
