#include "kernel/foundation/numeric_constants.h"

#include <cmath>

const double QV_machine_epsilon = std::nextafter(1.0, 2.0) - 1.0;
const double QV_golden_ratio = (std::sqrt(5.0) + 1.0) * 0.5;
