#pragma once
// Roots and indices shared by the placement cases.

#include "solid/foundation/root.h"

// One bit that carries no choice: {0, 1, 0, 1, 0, 0, 0}.
inline KSV3_root KSV3_single_root() noexcept
{
    KSV3_root r;
    r.set_data(0, 1, 0, 1, 0, 0, 0);
    return r;
}

// A configuration without analytic branches: {-3, 0, 0, 1, 0, 0, 0}.
inline KSV3_root KSV3_not_analytic_root() noexcept
{
    KSV3_root r;
    r.set_data(-3, 1, 0, 0, 0, 0, 0);
    return r;
}

// The index of a configuration that can always be computed.
inline constexpr double KSV3_always_computable_index = 2.0;
