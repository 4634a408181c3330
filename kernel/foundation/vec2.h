#pragma once
// QV_vec2: a 2D vector in view coordinates.

struct QV_vec2 {
    QV_vec2() = default;
    QV_vec2(double x_, double y_) : x(x_), y(y_) {}
    double x = 0.0;
    double y = 0.0;
};

// A 2D line in view coordinates: a point and a direction.
struct QV_ray2 {
    QV_vec2 point;
    QV_vec2 direction;
};
