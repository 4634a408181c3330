#pragma once
// The analytic surfaces of faces: plane, cylinder, sphere, cone and torus,
// with their answers to the shape questions.

#include "kernel/foundation/analytic_values.h"
#include "kernel/foundation/vec3.h"
#include "kernel/geometry/surface.h"

// point + u x + v y, with y = normal x x.
class QV_plane final : public QV_surface {
public:
    QV_plane(TPX_AG* ag, QV_world* world, const QV_vec3& point, const QV_vec3& normal, const QV_vec3& x_direction);

    QV_geometry_type identify() const override { return QV_PLANE; }
    bool is_analytic() const override { return true; }
    bool is_G2() const override { return true; }
    bool is_quadric() const override { return true; }
    bool is_ruled() const override { return true; }
    bool is_spun() const override { return false; }
    QV_answer is_singular() const override { return QV_NO; }
    int apices(QV_vec3*) const override { return 0; }
    int apices(QV_svec*) const override { return 0; }
    bool point_on_apex(const QV_vec3&) const { return false; }
    bool evaluate(double u, double v, int order, QV_vec3* out) const override;
    bool parameters_of_point(const QV_vec3& position, double& u, double& v) const override;
    bool parameter_property(QV_parameter_property& u, QV_parameter_property& v, int& collapsed) const override;

private:
    QV_vec3 m_point, m_normal, m_x, m_y;
};

// point + v axis + radius (cos u x + sin u y): u periodic on [0, 2pi).
class QV_cylinder final : public QV_surface {
public:
    QV_cylinder(TPX_AG* ag, QV_world* world, const QV_vec3& point, const QV_vec3& axis, double radius,
                const QV_vec3& x_direction);

    QV_geometry_type identify() const override { return QV_CYLINDER; }
    bool is_analytic() const override { return true; }
    bool is_G2() const override { return true; }
    bool is_quadric() const override { return true; }
    bool is_ruled() const override { return true; }
    bool is_pipelike() const override { return true; }
    QV_answer is_singular() const override { return QV_NO; }
    int apices(QV_vec3*) const override { return 0; }
    int apices(QV_svec*) const override { return 0; }
    bool point_on_apex(const QV_vec3&) const { return false; }
    bool is_pipe(double* radius) const override
    {
        *radius = m_radius;
        return true;
    }
    bool evaluate(double u, double v, int order, QV_vec3* out) const override;
    bool parameters_of_point(const QV_vec3& position, double& u, double& v) const override;
    bool parameter_property(QV_parameter_property& u, QV_parameter_property& v, int& collapsed) const override;

private:
    QV_vec3 m_point, m_axis, m_x, m_y;
    double m_radius;
};

class QV_sphere final : public QV_surface {
public:
    QV_sphere(TPX_AG* ag, QV_world* world, const QV_vec3& centre, double radius, const QV_vec3& axis,
              const QV_vec3& x_direction);

    QV_geometry_type identify() const override { return QV_SPHERE; }
    bool is_analytic() const override { return true; }
    bool is_G2() const override { return true; }
    bool is_quadric() const override { return true; }
    bool is_ruled() const override { return false; }
    bool is_swept(QV_vec3*, bool*) const override { return false; }
    QV_answer is_singular() const override { return QV_NO; }
    int apices(QV_vec3*) const override { return 0; }
    int apices(QV_svec*) const override { return 0; }
    bool point_on_apex(const QV_vec3&) const { return false; }
    bool is_in_silhouette() const { return false; }

private:
    QV_sph3 m_sphere;
    QV_vec3 m_axis, m_x;
};

class QV_cone final : public QV_surface {
public:
    QV_cone(TPX_AG* ag, QV_world* world, const QV_vec3& point, double radius, const QV_vec3& axis, double sine,
            double cosine, const QV_vec3& x_direction);

    QV_geometry_type identify() const override { return QV_CONE; }
    bool is_analytic() const override { return true; }
    bool is_G2() const override { return true; }
    bool is_quadric() const override { return true; }
    bool is_ruled() const override { return true; }
    bool is_swept(QV_vec3*, bool*) const override { return false; }
    QV_answer is_singular() const override { return QV_YES; }
    // Writes the apex; one.
    int apices(QV_vec3* points) const override;
    using QV_surface::apices;
    // Strictly within resabs of the apex.
    bool point_on_apex(const QV_vec3& point) const;
    QV_con3 local_con() const { return m_cone; }
    // The value placed by the geometry's transform.
    QV_con3 con() const;
    QV_vec3 apex() const { return con().apex(); }

private:
    QV_con3 m_cone;
    QV_vec3 m_x;
};

class QV_torus final : public QV_surface {
public:
    QV_torus(TPX_AG* ag, QV_world* world, const QV_vec3& centre, const QV_vec3& axis, double major, double minor,
             const QV_vec3& x_direction, bool flag);

    QV_geometry_type identify() const override { return QV_TORUS; }
    bool is_analytic() const override { return true; }
    bool is_G2() const override { return true; }
    bool is_quadric() const override { return false; }
    bool is_ruled() const override { return false; }
    bool is_pipelike() const override { return false; }
    bool is_swept(QV_vec3*, bool*) const override { return false; }
    // A ring torus has no singular point.
    QV_answer is_singular() const override { return m_torus.type() == QV_tor3::ring ? QV_NO : QV_YES; }
    int apices(QV_vec3* points) const override { return singularities(points); }
    using QV_surface::apices;
    int singularities(QV_vec3* points) const;
    bool is_pipe(double* radius) const override
    {
        *radius = m_torus.minor_radius();
        return true;
    }
    QV_tor3 local_tor() const { return m_torus; }
    QV_tor3 tor() const;
    QV_vec3 local_ref_dir() const { return m_x; }
    QV_tor3::torus_type torus_type() const { return tor().type(); }

private:
    QV_tor3 m_torus;
    QV_vec3 m_x;
};
