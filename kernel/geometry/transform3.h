#pragma once
// QV_transform3: a 4x4 transform stored row by row; a point p maps to the
// matrix times (p, 1), so the translation is the fourth column. Flags record
// that it is known to be the identity and that it reverses orientation.

#include "kernel/foundation/vec3.h"

class QV_resolution;

class QV_transform3 {
public:
    enum uninitialise_type { uninitialise };

    QV_transform3() { set_identity(); }
    // Sets nothing: for transforms about to be overwritten.
    explicit QV_transform3(uninitialise_type) {}

    void set_identity();
    // From 16 doubles row by row (the host's layout); the flags are derived.
    void set_transform(const double* values);
    void set_transform(const QV_transform3& other) { *this = other; }
    void output(double* values) const;

    const double* direct_access() const { return &m_matrix[0][0]; }
    const double (*values() const)[4] { return m_matrix; }
    bool am_i_logical_identity() const { return m_identity; }
    bool is_reflection() const { return m_reflection; }
    static bool is_identity(const QV_transform3* transform) { return !transform || transform->m_identity; }
    void write() const {}

    // Whether the upper 3x3 is orthonormal within the angular tolerance.
    bool is_rigid(double tolerance) const;
    // Whether the two move every point of a unit-size region by less than resabs apart.
    bool same_transform(const QV_transform3& other, const QV_resolution& resolution) const;

    // A rigid transform as its translation, unit rotation axis and the sine
    // and cosine of its rotation angle; a reflecting transform is first
    // combined with the reflection through the origin. Below the angular
    // resolution the axis of the identity is z.
    void components(QV_vec3& translation, QV_vec3& axis, double& sine, double& cosine,
                    const QV_resolution& resolution) const;

    void apply(QV_vec3& point) const;
    // other := this after other: the composition moves as other, then as this.
    void apply(QV_transform3& other) const;
    // Assumes a rigid transform, whose inverse rotation is the transpose.
    void apply_inverse(QV_vec3& point) const;
    // other := the inverse of this after other.
    void apply_inverse(QV_transform3& other) const;
    void apply_rotation(QV_vec3& direction) const;
    void apply_inverse_rotation(QV_vec3& direction) const;

private:
    void derive_flags();

    bool m_identity;
    bool m_reflection;
    double m_matrix[4][4];
};
