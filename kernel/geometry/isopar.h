#pragma once
// How a curve lies along a surface's parameter lines: at a constant u, at a
// constant v (each with the constant), or neither.

struct QV_isopar {
    enum kind_type : int { constant_u = 0, constant_v = 1, none = 2 };
    int kind = none;
    double value = 0.0;
};
