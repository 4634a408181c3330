#pragma once
// RXS_trans2: a plane transform p' = k R p + t with R = [[c, s], [-s, c]]
// (a positive rotation angle turns points clockwise), plus two offsets that
// travel with it and move size parameters (radii, offset distances). Host
// matrices are row-major 3 x 3: rows (c, s, tx), (-s, c, ty), (0, 0, 1).
// The transform points to its owner's resolution and does not own it.

#include "flat/utility/rxs_vec2.h"

class RXS_resolution;

class RXS_trans2 {
public:
    using matrix = double[3][3];

    explicit RXS_trans2(const RXS_resolution* r);
    // Rotation and translation from m (tolerance 1e-16); offsets and scale
    // from the pointers, 0, 0 and 1 where null.
    RXS_trans2(const RXS_resolution* r, const matrix& m, const double* o1, const double* o2, const double* k);

    // Copies the seven numbers; keeps this transform's resolution.
    void set_transform(const RXS_trans2* T);
    // As the matrix constructor, keeping the resolution.
    void set_transform2(const matrix& m, const double* o1, const double* o2, const double* k);
    // Reads m; a null pointer leaves its field unchanged. A read-only matrix
    // is read with tolerance 1e-10, a writable one with 1e-16.
    void set_transform(const matrix& m, const double* o1, const double* o2, const double* k);
    void set_transform(matrix& m, const double* o1, const double* o2, const double* k);

    void set_identity();
    void set_translation(const RXS_vec2& v);
    void set_rotation(double theta);
    // Rotation about centre with unnormalised sine a and cosine b.
    void set_rotation(const RXS_vec2& centre, double a, double b);
    void reset_offsets()
    {
        m_offset_1 = 0.0;
        m_offset_2 = 0.0;
    }
    void reset_rotation()
    {
        m_c = 1.0;
        m_s = 0.0;
    }
    void reset_scale() { m_k = 1.0; }
    void reset_translation()
    {
        m_tx = 0.0;
        m_ty = 0.0;
    }
    void set_offset_1(double d) { m_offset_1 = d; }
    void set_offset_2(double d) { m_offset_2 = d; }
    void set_scale(double k) { m_k = k; }
    void add_to_offset_1(double d) { m_offset_1 += d; }
    void add_to_offset_2(double d) { m_offset_2 += d; }
    void add_to_scale(double d) { m_k += d; }
    void add_to_translation(const RXS_vec2& v)
    {
        m_tx += v.x;
        m_ty += v.y;
    }
    void then_translate(const RXS_vec2& v) { add_to_translation(v); }
    void add_to_rotation(double a);

    double offset_1() const { return m_offset_1; }
    double offset_2() const { return m_offset_2; }
    double my_scale() const { return m_k; }
    double my_cosang() const { return m_c; }
    double my_sinang() const { return m_s; }
    double rotation() const;
    RXS_vec2 translation() const { return {m_tx, m_ty}; }
    // The displacement of the point v.
    RXS_vec2 translation(const RXS_vec2& v) const;
    const RXS_resolution* resolution() const { return m_resolution; }

    // Writes the host form through every non-null pointer; answers bit 0 for
    // a non-identity motion, bits 1, 2, 3 for offset 1, offset 2 and scale.
    int output(matrix* m, double* o1, double* o2, double* k) const;

    bool am_i_identity(bool exact) const;
    bool am_i_offset_and_scale_only(bool exact) const { return am_i_identity(exact); }
    bool am_i_offset_identity(bool exact) const;
    bool am_i_translation_only(bool exact, RXS_vec2* t_out) const;
    bool am_i_unit_scale(bool exact) const;
    bool am_i_zero_scale(bool exact) const;
    bool am_i_zero_offset_1(bool exact) const;
    bool am_i_zero_offset_2(bool exact) const;

    void apply(RXS_vec2* p) const;
    // T becomes this after T.
    void apply(RXS_trans2* T) const;
    void apply_rotation(RXS_vec2* v) const;
    void apply_rotation(RXS_dir2* d) const;
    void apply_translation(RXS_vec2* v) const { *v += translation(); }
    void apply_translation(RXS_trans2* T) const { T->add_to_translation(translation()); }
    void apply_scale(double* p) const { *p *= m_k; }
    void apply_scale(RXS_vec2* v) const { *v *= m_k; }
    void apply_offset_1(double* p) const { *p += m_offset_1; }
    void apply_offset_2(double* p) const { *p += m_offset_2; }

    // Operations composed after this transform.
    void then_rotate(const RXS_vec2& centre, double a, double b);
    void then_rotate(double theta);
    void then_scale(double k);
    void then_scale(const RXS_vec2& centre, double k);
    void then_offset_1(double d);
    void then_offset_2(double d);

    // The inverse of P (which may be this); false when P's scale is zero.
    bool set_inverse(const RXS_trans2* P);
    void set_average(const RXS_trans2& A, const RXS_trans2& B);

private:
    void read_matrix(const matrix& m, double tolerance);
    RXS_vec2 rotated(const RXS_vec2& v) const { return {m_c * v.x + m_s * v.y, -m_s * v.x + m_c * v.y}; }
    // k R v + t, skipping k when it is 1 to machine resolution.
    RXS_vec2 mapped(const RXS_vec2& v) const;
    bool near_identity(double linear, double angular) const;
    bool unit_scale_within(double tolerance) const;

    double m_offset_1 = 0.0;
    double m_offset_2 = 0.0;
    double m_k = 1.0;
    double m_c = 1.0;
    double m_s = 0.0;
    double m_tx = 0.0;
    double m_ty = 0.0;
    const RXS_resolution* m_resolution;
};
