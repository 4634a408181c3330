#pragma once
// The defining values of the analytic primitives: plain copyable values.

#include "kernel/foundation/vec3.h"

class QV_resolution;

struct QV_ray3 {
    QV_ray3() = default;
    QV_ray3(const QV_vec3& point_, const QV_vec3& direction_) : point(point_), direction(direction_) {}
    QV_vec3 point;
    QV_vec3 direction;
};

// A plane, laid out like a ray: a point and the unit normal.
struct QV_pla3 {
    QV_pla3() = default;
    QV_pla3(const QV_vec3& point_, const QV_vec3& normal_) : point(point_), normal(normal_) {}
    QV_vec3 point;
    QV_vec3 normal;
};

// A circle: centre, unit normal of its plane, radius.
struct QV_cir3 {
    QV_cir3() = default;
    QV_cir3(const QV_vec3& centre, const QV_vec3& axis, double radius_)
        : m_centre(centre), m_axis(axis), radius(radius_)
    {
    }
    QV_vec3 centre() const { return m_centre; }
    QV_vec3 axis() const { return m_axis; }

    QV_vec3 m_centre;
    QV_vec3 m_axis;
    double radius = 0.0;
};

// A cylinder: its axis ray (a point and the unit direction) and radius.
struct QV_cyl3 {
    QV_cyl3() = default;
    QV_cyl3(const QV_vec3& point, const QV_vec3& direction, double radius_) : m_axis(point, direction), radius(radius_)
    {
    }
    QV_ray3& axis() { return m_axis; }
    const QV_ray3& axis() const { return m_axis; }

    QV_ray3 m_axis;
    double radius = 0.0;
};

// A cone: the centre and radius of a reference circle on the unit axis, and
// the sine and cosine of the half angle; the apex is derived.
struct QV_con3 {
    QV_con3() = default;
    QV_con3(const QV_vec3& point, double radius, const QV_vec3& axis, double sine_, double cosine_)
        : m_point(point), m_axis(axis), m_radius(radius), sine(sine_), cosine(cosine_)
    {
    }
    QV_vec3& point() { return m_point; }
    const QV_vec3& point() const { return m_point; }
    QV_vec3& axis() { return m_axis; }
    const QV_vec3& axis() const { return m_axis; }
    double radius() const { return m_radius; }
    // point - radius (cosine / sine) axis; a cone of sine 0 has no apex.
    QV_vec3 apex() const { return m_point - (m_radius * (cosine / sine)) * m_axis; }

    QV_vec3 m_point;
    QV_vec3 m_axis;
    double m_radius = 0.0;
    double sine = 0.0;
    double cosine = 0.0;
};

struct QV_sph3 {
    QV_sph3() = default;
    QV_sph3(const QV_vec3& centre_, double radius_) : centre(centre_), radius(radius_) {}
    QV_vec3 centre;
    double radius = 0.0;
};

// A torus: the spine circle (centre, axis, major radius) and the minor radius.
class QV_tor3 {
public:
    // 0: a ring; 1 and 2: self-intersecting (major < minor), the outer or
    // inner sheet; 3: the boundary case between them.
    enum torus_type : int { ring = 0, apple = 1, lemon = 2, horn = 3 };

    QV_tor3() = default;
    // The type from the radii within resabs; flag chooses the sheet of a
    // self-intersecting torus (false the inner, true the outer).
    QV_tor3(const QV_vec3& centre, const QV_vec3& axis, double major, double minor, bool flag,
            const QV_resolution& resolution);

    QV_vec3& centre() { return m_centre; }
    const QV_vec3& centre() const { return m_centre; }
    QV_vec3& axis() { return m_axis; }
    const QV_vec3& axis() const { return m_axis; }
    double major_radius() const { return m_major; }
    double minor_radius() const { return m_minor; }
    torus_type type() const { return m_type; }

private:
    QV_vec3 m_centre;
    QV_vec3 m_axis;
    double m_major = 0.0;
    double m_minor = 0.0;
    torus_type m_type = ring;
};

// An ellipse: centre, unit normal of its plane, unit major and minor
// directions, the two radii and the scale from the curve's parameter to the
// angle (fifteen doubles).
struct QV_ell3 {
    QV_ell3() = default;
    QV_ell3(const QV_vec3& centre_, const QV_vec3& axis_, const QV_vec3& major_direction_,
            const QV_vec3& minor_direction_, double major_, double minor_)
        : centre(centre_), axis(axis_), major_direction(major_direction_), minor_direction(minor_direction_),
          major_radius(major_), minor_radius(minor_)
    {
    }
    QV_vec3 centre;
    QV_vec3 axis;
    QV_vec3 major_direction;
    QV_vec3 minor_direction;
    double major_radius = 0.0;
    double minor_radius = 0.0;
    double param_scale = 1.0;
};
