#pragma once
// The analytic surfaces of faces: the plane and the cylinder.

#include "kernel/foundation/vec3.h"
#include "kernel/geometry/surface.h"

// point + u x + v y, with y = normal x x.
class QV_plane final : public QV_surface {
public:
    QV_plane(TPX_AG* ag, QV_world* world, const QV_vec3& point, const QV_vec3& normal, const QV_vec3& x_direction);

    QV_geometry_type identify() const override { return QV_PLANE; }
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
    bool evaluate(double u, double v, int order, QV_vec3* out) const override;
    bool parameters_of_point(const QV_vec3& position, double& u, double& v) const override;
    bool parameter_property(QV_parameter_property& u, QV_parameter_property& v, int& collapsed) const override;

private:
    QV_vec3 m_point, m_axis, m_x, m_y;
    double m_radius;
};
