#pragma once
// Records of a geometry node's transforms: a transform saved around a trial
// solve, and the move the host asked for.

#include "solid/geometry/transform_3d.h"

class KSV3_partition;

// The partition the transform was saved in, the transform and up to two
// internal-freedom values (NaN where the geometry has fewer).
struct KSV3_saved_transform {
    KSV3_partition* partition;
    KSV3_transform_3d transform;
    double internal[2];
};

// A move requested by the host: a transform and increments to the first and
// second internal freedoms.
struct KSV3_move_transform {
    KSV3_transform_3d transform;
    double increment[2] = {0.0, 0.0};
};
