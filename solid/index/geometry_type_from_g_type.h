#pragma once
// The solver's geometry type of a host geometry type.

#include "solid/geometry/geometry_type.h"
#include "solid/journal/interface_enums.h"

// Host types without a solver type (values above 21) give KSV3_GT_NONE.
KSV3_geometry_type KSV3_geometry_type_from_g_type(KSV3_g_type type) noexcept;
