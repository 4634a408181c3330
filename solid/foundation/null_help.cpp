#include "solid/foundation/null_help.h"

namespace {
// Ten machine epsilons: a kind without a parameter compares parameters exactly.
constexpr double exact_parameter = 2.220446049250313e-15;
} // namespace

double KSV3_null_help::parameter_tol(bool) const
{
    return exact_parameter;
}
