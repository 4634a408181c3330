#pragma once
// The plane's basic values: RXS_vec2, a point or free vector, and RXS_dir2, a
// unit direction, with the free functions on them (safe lengths,
// normalisation, angles, pseudo-angles). `%` is the dot product and `*`
// between two of them the cross product u.x*v.y - u.y*v.x. Angles are
// radians, counter-clockwise.

class RXS_resolution;
class RXS_dir2;

namespace Tarvo::ksv3::matrix::v1 {
class matrix;
}

enum RXS_Normalisation : int { RXS_NORMALISE = 0, RXS_NO_NORMALISE = 1 };

class RXS_vec2 {
public:
    double x = 0.0;
    double y = 0.0;

    RXS_vec2() = default;
    RXS_vec2(double x_, double y_) : x(x_), y(y_) {}
    explicit RXS_vec2(const double xy[2]) : x(xy[0]), y(xy[1]) {}

    void set_coord(double x_, double y_)
    {
        x = x_;
        y = y_;
    }
    void coord(double out[2]) const
    {
        out[0] = x;
        out[1] = y;
    }

    RXS_vec2 operator+(const RXS_vec2& w) const { return {x + w.x, y + w.y}; }
    RXS_vec2 operator-(const RXS_vec2& w) const { return {x - w.x, y - w.y}; }
    RXS_vec2 operator-() const { return {-x, -y}; }
    RXS_vec2 operator*(double k) const { return {x * k, y * k}; }
    RXS_vec2 operator/(double k) const { return {x / k, y / k}; }
    RXS_vec2& operator+=(const RXS_vec2& w)
    {
        x += w.x;
        y += w.y;
        return *this;
    }
    RXS_vec2& operator-=(const RXS_vec2& w)
    {
        x -= w.x;
        y -= w.y;
        return *this;
    }
    RXS_vec2& operator*=(double k)
    {
        x *= k;
        y *= k;
        return *this;
    }
    RXS_vec2& operator/=(double k)
    {
        x /= k;
        y /= k;
        return *this;
    }
    double operator%(const RXS_vec2& w) const { return x * w.x + y * w.y; }
    double operator*(const RXS_vec2& w) const { return x * w.y - y * w.x; }
    double operator%(const RXS_dir2& d) const;
    double operator*(const RXS_dir2& d) const;

    // Overflow-safe length.
    double length() const;
    double length_squared() const { return x * x + y * y; }
    double length_sqrd() const { return length_squared(); }
    double distance_to_vec(const RXS_vec2& w) const { return (*this - w).length(); }
    // 0 for the zero vector, else atan2(y, x).
    double argument() const;

    // Divides by the length when it exceeds 1e-20 and answers true; else
    // becomes (1, 0) and answers false.
    bool normalise();
    RXS_vec2 normalised() const;

    void rotate(double a);
    RXS_vec2 rotated(double a) const;
    void rotate_plus_pi_by_2() { *this = rotated_plus_pi_by_2(); }
    void rotate_minus_pi_by_2() { *this = rotated_minus_pi_by_2(); }
    RXS_vec2 rotated_plus_pi_by_2() const { return {-y, x}; }
    RXS_vec2 rotated_minus_pi_by_2() const { return {y, -x}; }
    RXS_vec2 operator!() const { return rotated_minus_pi_by_2(); }

    // Reflects in the line through the origin along d.
    void reflect_dir(const RXS_dir2& d);
    // Reflects the point in the line through p along d.
    void reflect_pos(const RXS_vec2& p, const RXS_dir2& d);
    // Scales the point by k about c.
    void scale(double k, const RXS_vec2& c);

    bool coincident(const RXS_vec2& w, const RXS_resolution& r, bool exact) const;
    bool zero_length(const RXS_resolution& r) const;
    bool unit_vector(const RXS_resolution& r) const;
};

inline RXS_vec2 operator*(double k, const RXS_vec2& v)
{
    return v * k;
}

class RXS_dir2 {
public:
    RXS_dir2() = default;
    // Normalises unless mode is RXS_NO_NORMALISE.
    explicit RXS_dir2(const RXS_vec2& v, RXS_Normalisation mode = RXS_NORMALISE);
    RXS_dir2(double x_, double y_, RXS_Normalisation mode = RXS_NORMALISE);
    // v over its length, or fallback when v is no longer than 1e-20.
    RXS_dir2(const RXS_vec2& v, const RXS_dir2& fallback);

    // Normalises only when mode is RXS_NORMALISE.
    void set_coord(double x_, double y_, RXS_Normalisation mode = RXS_NORMALISE);

    static RXS_dir2 xaxis() { return RXS_dir2(1.0, 0.0, RXS_NO_NORMALISE); }
    static RXS_dir2 yaxis() { return RXS_dir2(0.0, 1.0, RXS_NO_NORMALISE); }

    double x() const { return m_x; }
    double y() const { return m_y; }
    void coord(double& x_, double& y_) const
    {
        x_ = m_x;
        y_ = m_y;
    }
    void coord(double out[2]) const
    {
        out[0] = m_x;
        out[1] = m_y;
    }
    RXS_vec2 as_vec2() const { return {m_x, m_y}; }

    RXS_vec2 operator*(double k) const { return {m_x * k, m_y * k}; }
    RXS_vec2 operator/(double k) const { return {m_x / k, m_y / k}; }
    RXS_dir2 operator-() const { return RXS_dir2(-m_x, -m_y, RXS_NO_NORMALISE); }
    double operator%(const RXS_dir2& e) const { return m_x * e.m_x + m_y * e.m_y; }
    double operator*(const RXS_dir2& e) const { return m_x * e.m_y - m_y * e.m_x; }
    double operator%(const RXS_vec2& v) const { return m_x * v.x + m_y * v.y; }
    double operator*(const RXS_vec2& v) const { return m_x * v.y - m_y * v.x; }

    double argument() const;
    double angle(const RXS_dir2& w) const;
    double angle(const RXS_vec2& w) const;

    void rotate(double a);
    // Rotates with the sine and cosine given.
    void rotate(double s, double c);
    RXS_dir2 rotated(double a) const;
    void rotate_plus_pi_by_2() { *this = rotated_plus_pi_by_2(); }
    void rotate_minus_pi_by_2() { *this = rotated_minus_pi_by_2(); }
    RXS_dir2 rotated_plus_pi_by_2() const { return RXS_dir2(-m_y, m_x, RXS_NO_NORMALISE); }
    RXS_dir2 rotated_minus_pi_by_2() const { return RXS_dir2(m_y, -m_x, RXS_NO_NORMALISE); }
    RXS_dir2 operator!() const { return rotated_minus_pi_by_2(); }

    // Reflects in the line along v.
    void reflect(const RXS_vec2& v);

    bool coincident(const RXS_dir2& e, const RXS_resolution& r, bool exact) const;
    // Parallel in either sense.
    bool is_parallel(const RXS_dir2& e, const RXS_resolution& r, bool exact) const;
    bool is_opposite(const RXS_dir2& e, const RXS_resolution& r) const;
    bool is_normal(const RXS_dir2& e, const RXS_resolution& r) const;
    bool is_in_same_direction(const RXS_dir2& e) const { return *this % e > 0.0; }

private:
    void normalise_in_place();

    double m_x = 1.0;
    double m_y = 0.0;
};

inline RXS_vec2 operator*(double k, const RXS_dir2& d)
{
    return d * k;
}

inline double RXS_vec2::operator%(const RXS_dir2& d) const
{
    return x * d.x() + y * d.y();
}

inline double RXS_vec2::operator*(const RXS_dir2& d) const
{
    return x * d.y() - y * d.x();
}

// sqrt(a^2 + b^2) without overflow of the squares.
double RXS_root_of_sum_squares(double a, double b);
// Answers the length L of v and sets *d to v / L, or (1, 0) when L <= 1e-20.
double RXS_normalise(const RXS_vec2& v, RXS_dir2* d);
RXS_vec2 RXS_normalise(const RXS_vec2& v);
// The signed angle from u to v, in (-pi, pi].
double RXS_angle_between(const RXS_vec2& u, const RXS_vec2& v);
// The angle equivalent to a (modulo 2 pi) nearest to ref; a comes back as it
// is when already within pi + tol of ref.
double RXS_closest_equivalent_angle(const double& a, const double& ref, const double& tol);
double RXS_closest_equivalent_angle(const RXS_vec2& u, const RXS_vec2& v, const double& ref);

// out = the leading 2 x 2 block of M times v (M's size is not checked).
void RXS_mat2_times_vec2(RXS_vec2& out, const Tarvo::ksv3::matrix::v1::matrix& M, const RXS_vec2& v);

// Pseudo-angles: the direction of a non-zero vector mapped monotonically onto
// [0, 8), two units per quadrant, without trigonometric functions.
double RXS_pseudo_angle_atan2(double x, double y);
double RXS_pseudo_angle_of_vec2(const RXS_vec2& v);
double RXS_pseudo_angle_of_dir2(const RXS_dir2& d);
// An unnormalised direction (c, s) whose pseudo-angle is p.
void RXS_pseudo_angle_tan(double& c, double& s, double p);
// The cosine and sine of pseudo-angle p.
void RXS_pseudo_angle_cos_sin(double& c, double& s, double p);
// Brings p into [ref - 4, ref + 4) by whole turns of 8.
void RXS_pseudo_angle_pull_into_range(double ref, double& p);
