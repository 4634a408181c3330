#pragma once
// KSV3_transform_3d: a rigid motion, a rotation M followed by a translation
// t, mapping p to M p + t. Transforms carry geometry from where the host gave
// it to where the solver puts it and compose the moves of rigid sets; the
// identity and equality tests decide, within the resolutions, whether a body
// moved at all.

#include "numeric/vector.h"
#include "solid/geometry/rotation_3d.h"

class KSV3_pla_3d;

class KSV3_transform_3d {
public:
    // The identity.
    KSV3_transform_3d() noexcept : m_t(0) {}
    // Identity rotation, NaN translation.
    explicit KSV3_transform_3d(KSV3_uninitialise_type) noexcept {}

    const KSV3_rotation_3d& rot() const noexcept { return m_rot; }
    KSV3_rotation_3d& rot() noexcept { return m_rot; }

    void set_identity() noexcept;
    void set_identity_translation() noexcept { m_t = KSV3_vec_3d(0); }
    // M = -I, t = 0.
    void set_anti_aligning_identity() noexcept;
    void set_translation(const KSV3_vec_3d& v) noexcept { m_t = v; }
    // t such that p maps to q.
    void set_translation(const KSV3_vec_3d& p, const KSV3_vec_3d& q) noexcept { m_t = q - m_rot * p; }
    // M = I, t = v.
    void set_translation_only(const KSV3_vec_3d& v) noexcept;
    // t such that p stays where it is.
    void set_stationary_point(const KSV3_vec_3d& p) noexcept { set_translation(p, p); }
    // The rotation from one direction onto another about an axis through p.
    void set_rotation(KSV3_g3_globals* g, const KSV3_vec_3d& p, const KSV3_dir_3d& from, const KSV3_dir_3d& to,
                      const KSV3_dir_3d* hint = nullptr);
    // The rotation about the axis through p by the angle of (s, c).
    void set_rotation(const KSV3_resolutions* resolutions, const KSV3_vec_3d& p, const KSV3_dir_3d& axis, double s,
                      double c) noexcept;
    void set_transform(const KSV3_rotation_3d& r, const KSV3_vec_3d& v) noexcept;
    // M and t from the first three rows; the fourth row is ignored.
    void set_transform(const double rows[4][4]) noexcept;
    // Rows 1 to 3 hold M and t, row 4 is (0, 0, 0, 1).
    void get_transform(double rows[4][4]) const noexcept;
    // The reflection in the plane.
    void set_reflection_plane(const KSV3_pla_3d& plane) noexcept;
    // this = R_p * this, R_p turning from onto to about an axis through p.
    void then_rotate(KSV3_g3_globals* g, const KSV3_vec_3d& p, const KSV3_dir_3d& from, const KSV3_dir_3d& to,
                     const KSV3_dir_3d* hint = nullptr);
    // The same with R_p about the axis through p by the angle of (s, c).
    void then_rotate(KSV3_g3_globals* g, const KSV3_vec_3d& p, const KSV3_dir_3d& axis, double s, double c);
    void then_translate(const KSV3_vec_3d& v) noexcept { m_t += v; }

    const KSV3_vec_3d& translation() const noexcept { return m_t; }
    void get_translation(KSV3_vec_3d* t) const noexcept { *t = m_t; }
    // (R, -R t) with R the inverse rotation.
    KSV3_transform_3d inverse() const noexcept;

    // x = this * x.
    void apply(KSV3_transform_3d& x) const noexcept;
    // v = M v + t.
    void apply(KSV3_vec_3d& v) const noexcept { v = m_rot * v + m_t; }
    template <int N> void apply(Tarvo::ksv3::utility::v1::vector<KSV3_vec_3d, N>& points) const noexcept
    {
        for (KSV3_vec_3d& v : points)
            apply(v);
    }
    // The rotation only.
    void apply_rotation(KSV3_dir_3d& d) const noexcept { m_rot.apply(d); }

    // The rotation test and, when it passes, the translation test.
    bool am_i_identity(KSV3_g3_globals* g, bool strict, KSV3_current_accuracy accuracy, KSV3_residual* residual) const;
    // |t| below resabs (the partition's linear accuracy when strict).
    bool am_i_identity_translation(KSV3_g3_globals* g, bool strict, KSV3_current_accuracy accuracy,
                                   KSV3_residual* residual) const;
    // The rotation test; on a pass t is written when asked for.
    bool am_i_translation_only(KSV3_g3_globals* g, KSV3_vec_3d* translation, bool strict,
                               KSV3_current_accuracy accuracy, KSV3_residual* residual) const;
    // other * inverse(this) is the identity.
    bool am_i_identical(KSV3_g3_globals* g, const KSV3_transform_3d& other, bool strict) const;
    bool am_i_identical(KSV3_g3_globals* g, const KSV3_transform_3d* other, bool strict) const
    {
        return am_i_identical(g, *other, strict);
    }
    // Rotations equal within the angular tolerance, translations within the
    // linear one.
    bool equal(KSV3_g3_globals* g, const KSV3_transform_3d& other, double linear, double angular) const;
    bool equal(KSV3_g3_globals* g, const KSV3_transform_3d* other, double linear, double angular) const
    {
        return equal(g, *other, linear, angular);
    }
    // The screw: a point on the axis, the axis, the angle and the slide along
    // the axis; false (with the whole translation) when there is no axis point.
    bool decompose_transform(KSV3_g3_globals* g, KSV3_vec_3d* point, KSV3_dir_3d* axis, double* angle,
                             KSV3_vec_3d* translation) const;
    // A point the transform leaves where it is; false when none.
    bool invariant_position(KSV3_g3_globals* g, KSV3_vec_3d* point) const;
    // True when the transform is a reflection in a plane; writes the plane.
    bool reflection_plane(KSV3_g3_globals* g, KSV3_pla_3d* plane) const;
    // Midway rotation and mean translation of a and b.
    void set_average(KSV3_g3_globals* g, const KSV3_transform_3d& a, const KSV3_transform_3d& b);
    void set_average_translation(const KSV3_transform_3d& a, const KSV3_transform_3d& b) noexcept;

private:
    KSV3_rotation_3d m_rot; // M
    KSV3_vec_3d m_t;        // t
};

// The composition applying b first: (a * b)(p) = a(b(p)).
KSV3_transform_3d operator*(const KSV3_transform_3d& a, const KSV3_transform_3d& b) noexcept;

// Writes the transform as the top three rows [M | t] of its 4x4 matrix.
void KSV3_transform_matrix_rows(const KSV3_transform_3d& transform, double (*rows)[4]) noexcept;

// Maps p1 to p2 and d1 to d2 (the hint serves opposite directions).
void KSV3_find_transform(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_vec_3d& p1, const KSV3_dir_3d& d1,
                         const KSV3_vec_3d& p2, const KSV3_dir_3d& d2, const KSV3_dir_3d* hint = nullptr);
// Maps the frame (a1, a2, a3) at p1 onto (b1, b2, b3) at p2.
void KSV3_find_transform(KSV3_g3_globals* g, KSV3_transform_3d* transform, const KSV3_vec_3d& p1, const KSV3_dir_3d& a1,
                         const KSV3_dir_3d& a2, const KSV3_dir_3d& a3, const KSV3_vec_3d& p2, const KSV3_dir_3d& b1,
                         const KSV3_dir_3d& b2, const KSV3_dir_3d& b3);
// The translation from p1 to p2.
void KSV3_find_transform(KSV3_transform_3d* transform, const KSV3_vec_3d& p1, const KSV3_vec_3d& p2) noexcept;

// A transform that carries the globals it is compared with.
class KSV3_transform_3d_with_globals {
public:
    // The identity.
    explicit KSV3_transform_3d_with_globals(KSV3_g3_globals* g) noexcept : m_globals(g) {}
    // NaN translation.
    KSV3_transform_3d_with_globals(KSV3_g3_globals* g, KSV3_uninitialise_type marker) noexcept
        : m_globals(g), m_transform(marker)
    {
    }

    const KSV3_transform_3d& transform() const noexcept { return m_transform; }
    KSV3_transform_3d& transform() noexcept { return m_transform; }
    // Identical by the strict test.
    bool operator==(const KSV3_transform_3d_with_globals& other) const;

private:
    KSV3_g3_globals* m_globals; // not owned
    KSV3_transform_3d m_transform;
};
