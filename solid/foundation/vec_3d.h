#pragma once
// KSV3_vec_3d: the three-component vector with which the solver computes.
// A default vector is not a number in every component, so a vector used
// before it is set shows up in every result.

class KSV3_geometry;

class KSV3_vec_3d {
public:
    // Quiet NaN in all three components.
    KSV3_vec_3d() noexcept;
    KSV3_vec_3d(double x, double y, double z) noexcept : x(x), y(y), z(z) {}
    // Every component takes the integer's value.
    explicit KSV3_vec_3d(const int& value) noexcept : x(value), y(value), z(value) {}
    // The solver geometry's current position, alone or moved by offset.
    explicit KSV3_vec_3d(const KSV3_geometry* geometry);
    KSV3_vec_3d(const KSV3_geometry* geometry, const KSV3_vec_3d& offset);
    KSV3_vec_3d(const KSV3_vec_3d&) noexcept = default;
    KSV3_vec_3d(KSV3_vec_3d&&) noexcept = default;
    KSV3_vec_3d& operator=(const KSV3_vec_3d& other) noexcept;
    KSV3_vec_3d& operator=(KSV3_vec_3d&& other) noexcept { return *this = other; }

    double x;
    double y;
    double z;
};
