#pragma once
// A cone of directions in the plane: an axis direction and a half angle; a
// half angle of exactly pi is the full cone.

#include <numbers>

class QV_resolution;

class QV_direction_con2 {
public:
    QV_direction_con2(double x = 1.0, double y = 0.0, double half_angle = std::numbers::pi) { set(x, y, half_angle); }

    void set(double x, double y, double half_angle) { m_x = x, m_y = y, m_half_angle = half_angle; }
    void set_full() { set(1.0, 0.0, std::numbers::pi); }
    bool is_full() const { return m_half_angle == std::numbers::pi; }

    // Whether the two cones, seen from distance d, come within resabs of
    // each other.
    bool clash(const QV_direction_con2& c, const QV_resolution& resolution, double d) const;
    // As clash, with directions taken without sign.
    bool clash_double(const QV_direction_con2& c, const QV_resolution& resolution, double d) const;
    // Whether direction (x, y), seen from distance d, lies within the cone.
    bool clash(double x, double y, const QV_resolution& resolution, double d) const;

    double x() const { return m_x; }
    double y() const { return m_y; }
    double half_angle() const { return m_half_angle; }

private:
    bool clash_at(double cross, double dot, const QV_direction_con2& c, const QV_resolution& resolution,
                  double d) const;

    double m_x;
    double m_y;
    double m_half_angle;
};
