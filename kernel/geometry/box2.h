#pragma once
// QV_box2: a 2D box in view coordinates (u, v). A non-rectangular box belongs
// to a spherical view: u is an angle in [0, 2pi) and a u minimum above the u
// maximum means the range runs through 2pi; v lies in [0, pi].

class QV_box2 {
public:
    // Unset.
    explicit QV_box2(bool rectangular = true) : m_rectangular(rectangular) { unset_box(); }
    // The bounds as given, valid.
    QV_box2(double u_min, double v_min, double u_max, double v_max, bool rectangular);
    QV_box2(const QV_box2&) = default;
    QV_box2& operator=(const QV_box2&) = default;
    QV_box2& operator=(QV_box2&&) = default;

    bool is_valid() const { return m_valid; }
    bool is_rectangular() const { return m_rectangular; }
    // Changes the kind; callers unset the box after.
    void set_rectangular(bool on) { m_rectangular = on; }
    double u_min() const { return m_u_min; }
    double u_max() const { return m_u_max; }
    double v_min() const { return m_v_min; }
    double v_max() const { return m_v_max; }

    // Rectangular: u and v ranges (+DBL_MAX, -DBL_MAX); else (2pi, 0) and (pi, 0).
    void unset_box();
    // The point box; a non-rectangular box reduces u to [0, 2pi) and clamps v to [0, pi].
    void set_box(double u, double v);
    void set_box(double u_min, double u_max, double v_min, double v_max);
    void set_box(const QV_box2& box) { *this = box; }
    // Takes a point in; a non-rectangular box takes the shorter wrap and stops
    // growing in u once its range reaches 2pi - resnor.
    void extend_box(double u, double v, double resnor);
    void extend_box(double amount);
    void extend_box(const QV_box2& box, double resnor);
    // Non-rectangular: u 0 to 2pi, v -1 to 4; rectangular: +/-finfinity.
    void set_infinite(double finfinity);
    bool contains_box(const QV_box2& box, double resolution) const;
    bool intersect_point(double u, double v, double resolution) const;

    void set_all_u();
    bool is_all_u(double tol) const;
    // Strict overlap of the ranges; spherical boxes through intersect_spherical_box.
    bool intersect_box(const QV_box2& b) const;
    // Overlaps by more than tol; a spherical box ignores tol.
    bool overlaps_box(const QV_box2& b, double tol) const;
    bool intersect_spherical_box(const QV_box2& b) const;
    // Rectangular: the diagonal; otherwise the fallback unchanged.
    double diagonal_length(double fallback) const;

private:
    void set_valid() { m_valid = true; }
    bool overlap() const { return m_u_min > m_u_max; }
    double positioned_umax() const;

    double m_u_min;
    double m_u_max;
    double m_v_min;
    double m_v_max;
    bool m_rectangular;
    bool m_valid;
};
