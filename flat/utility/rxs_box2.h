#pragma once
// Axis-aligned extents: RXS_box2 in the plane, RXS_interval on a line, and
// RXS_ray_box2, a ray classified once so that it is tested against many
// boxes with at most two dot products each. Tolerances come from the
// resolution passed to each call; e below is half the linear resolution.

#include "flat/utility/rxs_vec2.h"

class RXS_cir2;
class RXS_ray2;
class RXS_resolution;

class RXS_box2 {
public:
    // Bounds of the unset box (inverted, so the first add needs no special
    // case) and of the infinite box.
    static constexpr double unset_bound = 1e6;

    // The unset box.
    RXS_box2() = default;
    // The box spanned by p and q.
    RXS_box2(const RXS_vec2& p, const RXS_vec2& q);
    // Corners (x1, y1), (x2, y2) as given, moved by -e along x and +e along y.
    RXS_box2(double x1, double y1, double x2, double y2, const RXS_resolution& r);

    void set_box(double x1, double y1, double x2, double y2, const RXS_resolution& r);
    // A box of zero size at (x - e, y + e).
    void set_box(double x, double y, const RXS_resolution& r);
    void set_infinite();
    void reset() { *this = RXS_box2(); }
    void unset_box() { reset(); }

    void add(const RXS_vec2& p);
    void extend_box(const RXS_box2& b);
    // Includes the square of half side e about p.
    void extend_box(const RXS_vec2& p, const RXS_resolution& r);
    void extend_box(double x, double y, const RXS_resolution& r);
    // Includes the square of half side radius + e about the circle's centre.
    void extend_box(const RXS_cir2& c, const RXS_resolution& r);
    // Moves every side out by e, or by d.
    void extend_box(const RXS_resolution& r);
    void extend_box(double d);

    RXS_box2& operator+=(const RXS_box2& b);
    // Scales a set box about its centre.
    RXS_box2& operator*=(double f);
    void translate(const RXS_vec2& v);
    // Pads the shorter side to make the box square.
    void square_box();
    // The intersection when a and b overlap or touch; else the unset box.
    bool set_intersect_box(const RXS_box2& a, const RXS_box2& b);

    bool valid() const { return m_valid; }
    double xmin() const { return m_xmin; }
    double xmax() const { return m_xmax; }
    double ymin() const { return m_ymin; }
    double ymax() const { return m_ymax; }
    double width() const { return m_xmax - m_xmin; }
    double height() const { return m_ymax - m_ymin; }
    double max_side() const;
    double min_side() const;
    double diagonal_length() const;
    RXS_vec2 centre() const { return {(m_xmin + m_xmax) / 2, (m_ymin + m_ymax) / 2}; }
    RXS_vec2 bottom_left() const { return {m_xmin, m_ymin}; }
    RXS_vec2 bottom_right() const { return {m_xmax, m_ymin}; }
    RXS_vec2 top_left() const { return {m_xmin, m_ymax}; }
    RXS_vec2 top_right() const { return {m_xmax, m_ymax}; }

    // Within resabs of the closed box.
    bool contains(const RXS_vec2& p, const RXS_resolution& r) const;
    bool contains_exact(const RXS_vec2& p) const;
    // b lies inside with a margin above resabs on every side.
    bool contains_box(const RXS_box2& b, const RXS_resolution& r) const;
    // b sticks out by less than resabs on every side.
    bool almost_contains_box(const RXS_box2& b, const RXS_resolution& r) const;
    // The open boxes overlap.
    bool intersect_box(const RXS_box2& b) const;
    // The point lies strictly inside.
    bool intersect_point(double x, double y) const;
    bool intersect_vec(const RXS_vec2& p) const { return intersect_point(p.x, p.y); }

private:
    // Includes the square of half side radius + e about centre.
    void extend_square(const RXS_vec2& centre, double radius, const RXS_resolution& r);
    // Smallest margin by which b lies inside this box, over the four sides.
    double inner_margin(const RXS_box2& b) const;

    double m_xmin = unset_bound;
    double m_xmax = -unset_bound;
    double m_ymin = unset_bound;
    double m_ymax = -unset_bound;
    bool m_valid = false;
};

// Union of the valid ones; the unset box when neither is.
RXS_box2 operator+(const RXS_box2& a, const RXS_box2& b);

enum RXS_BOX_TEST : int { RXS_BOX_APART = 0, RXS_BOX_OVERLAP = 1, RXS_BOX_TOUCH = 2 };

class RXS_interval {
public:
    RXS_interval() = default;
    RXS_interval(double a, double b) : m_min(a), m_max(b), m_valid(true) {}

    void set(double a, double b) { *this = RXS_interval(a, b); }
    void set(const RXS_interval& i) { *this = i; }
    void set_infinite() { set(-RXS_box2::unset_bound, RXS_box2::unset_bound); }
    void extend(double d);
    void extend(const RXS_interval& i);

    double get_min() const { return m_min; }
    double get_max() const { return m_max; }
    double length() const { return m_max - m_min; }
    bool valid() const { return m_valid; }
    // Whether this interval starts beyond, at or before the end of other.
    RXS_BOX_TEST touching_box_test(const RXS_interval& other, const RXS_resolution& r) const;

private:
    double m_min = -RXS_box2::unset_bound;
    double m_max = RXS_box2::unset_bound;
    bool m_valid = false;
};

class RXS_ray_box2 {
public:
    // Direction class of a ray that was never set.
    static constexpr int unset_class = 999;

    RXS_ray_box2() = default;
    RXS_ray_box2(const RXS_ray2& ray, const RXS_resolution& r);

    // Classifies the direction with resnor and prepares the line X . n = h.
    void set(const RXS_ray2& ray, const RXS_resolution& r);

    int direction_class() const { return m_class; }
    const RXS_vec2& origin() const { return m_origin; }
    const RXS_dir2& direction() const { return m_direction; }

    // Whether the ray's whole line passes through the open box.
    bool intersect_box(const RXS_box2* b) const;
    // -1 when the box lies behind the origin, 1 when ahead, 0 when the origin
    // lies within the box's extent along the ray's motion.
    int intersect_sign(const RXS_box2* b) const;

private:
    void set_data(const RXS_vec2& origin, const RXS_dir2& direction, const RXS_resolution& r);
    // Whether h lies strictly between n . low and n . high.
    bool between(const RXS_vec2& low, const RXS_vec2& high) const;

    RXS_vec2 m_origin;
    RXS_dir2 m_direction;
    int m_class = unset_class;
    RXS_dir2 m_normal;
    double m_h = 0.0;
};
