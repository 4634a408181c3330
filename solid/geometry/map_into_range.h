#pragma once
// Periodic ranges and a clamped arc cosine, for angles and periodic
// parameters: the foundation's angle helpers serve the geometry values.

#include "solid/foundation/angle_helpers.h"
