#pragma once
// KSV3_rotation_3d: a 3 x 3 matrix M acting on column vectors (the image of
// v is M v). The matrices the solver builds are proper rotations, Householder
// reflections or the negated identity; nothing enforces orthonormality.
//
// Sense: a rotation built from an axis n and an angle turns vectors the
// right-handed way about -n (with n = z and a quarter turn, x goes to -y).
// Reading an axis and angle back (rotation_components) and turning one
// direction onto another use the same sense, so they are consistent.

#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/vec_3d_operations.h"

class KSV3_g3_globals;
class KSV3_resolutions;
class KSV3_residual;

// Marker asking a constructor to leave values unset (see each constructor).
enum KSV3_uninitialise_type { KSV3_UNINITIALISE };

// How rotation_components found its axis.
enum KSV3_axis_status : int {
    KSV3_AXIS_FROM_SKEW = 0,       // sine at least 0.001
    KSV3_AXIS_FROM_SMALL_SKEW = 1, // small sine, not near a half turn
    KSV3_AXIS_NEAR_HALF_TURN = 2,  // small sine, cosine negative: from the diagonal
    KSV3_AXIS_HALF_TURN = 3,       // sine zero to the floating-point limit
    KSV3_AXIS_IDENTITY = 4         // no turn: the z direction
};

class KSV3_rotation_3d {
public:
    // The identity.
    KSV3_rotation_3d() noexcept : m{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}} {}
    // The nine elements left unset.
    explicit KSV3_rotation_3d(KSV3_uninitialise_type) noexcept {}

    // Element (row, column).
    double operator()(int row, int column) const noexcept { return m[row][column]; }

    void set_identity_rotation() noexcept;
    // M = -I.
    void set_anti_aligning_identity_rotation() noexcept;
    // About axis by the angle whose sine and cosine are proportional to s
    // and c; the resolutions are not read.
    void set_rotation(const KSV3_resolutions* resolutions, const KSV3_dir_3d& axis, double s, double c) noexcept;
    // Turns from onto to; for opposite directions a half turn about the hint,
    // or about any direction orthogonal to from.
    void set_rotation(KSV3_g3_globals* g, const KSV3_dir_3d& from, const KSV3_dir_3d& to,
                      const KSV3_dir_3d* hint = nullptr);
    // Takes a1 to b1, a2 to b2 and a3 to b3.
    void set_rotation(KSV3_g3_globals* g, const KSV3_dir_3d& a1, const KSV3_dir_3d& b1, const KSV3_dir_3d& a2,
                      const KSV3_dir_3d& b2, const KSV3_dir_3d& a3, const KSV3_dir_3d& b3) noexcept;
    // Row by row from the first three entries of each row.
    void set_rotation(const double rows[3][4]) noexcept;
    void get_rotation(double rows[3][4]) const noexcept;
    // I - 2 n n^T: the reflection in the plane through the origin normal to n.
    void set_reflection_axis(const KSV3_dir_3d& n) noexcept;
    // A rotation midway between a and b.
    void set_average_rotation(KSV3_g3_globals* g, const KSV3_rotation_3d& a, const KSV3_rotation_3d& b);

    // The adjugate over |det M|: the transpose of a rotation, the negated
    // transpose of a reflection.
    KSV3_rotation_3d inverse_rotation() const noexcept;
    // |det M|.
    double determinant() const noexcept;

    // x = M x.
    void apply(KSV3_rotation_3d& x) const noexcept;
    void apply(KSV3_vec_3d& v) const noexcept;
    // d = normalised M d; d keeps its parallel class, loses its direction class.
    void apply(KSV3_dir_3d& d) const noexcept;

    // Off-diagonal elements within resnor (the floating-point limit when
    // strict) and a non-negative diagonal.
    bool am_i_identity_rotation(KSV3_g3_globals* g, bool strict, KSV3_current_accuracy accuracy,
                                KSV3_residual* residual) const;
    // A half turn (sine below resnor, cosine negative); the axis is written
    // in any case.
    bool am_i_a_flip_rotation(KSV3_g3_globals* g, KSV3_dir_3d* axis) const;
    // M d is not aligned with d.
    bool am_i_rotating(KSV3_g3_globals* g, const KSV3_dir_3d& d) const;
    // M^-1 b turns by a sine below tolerance with a positive cosine.
    bool equal(KSV3_g3_globals* g, const KSV3_rotation_3d& b, double tolerance) const;
    // Axis and angle (sine never negative); false when the sine is below
    // 0.001. The flag is not read; status may be null.
    bool rotation_components(KSV3_g3_globals* g, KSV3_dir_3d* axis, double* sine, double* cosine, bool flag,
                             int* status) const;
    // True when M is a reflection in a plane; writes the plane's normal.
    bool reflection_axis(KSV3_g3_globals* g, KSV3_dir_3d* normal) const;
    void euler_angles(double* first, double* second, double* third) const noexcept;

private:
    friend KSV3_rotation_3d operator*(const KSV3_rotation_3d& a, const KSV3_rotation_3d& b) noexcept;
    friend KSV3_vec_3d operator*(const KSV3_rotation_3d& r, const KSV3_vec_3d& v) noexcept;

    double m[3][3]; // row by row
};

// The matrix product a b.
KSV3_rotation_3d operator*(const KSV3_rotation_3d& a, const KSV3_rotation_3d& b) noexcept;
// M v.
KSV3_vec_3d operator*(const KSV3_rotation_3d& r, const KSV3_vec_3d& v) noexcept;
// Normalised M d, no classes.
KSV3_dir_3d operator*(const KSV3_rotation_3d& r, const KSV3_dir_3d& d) noexcept;
