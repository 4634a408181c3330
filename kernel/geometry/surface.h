#pragma once
// QV_surface: the base of the kernel's surfaces, with the defaults of the
// surface interface: a surface that cannot answer a question answers false.

#include "kernel/foundation/geometry_base.h"

class TPX_face;
struct QV_vec3;
struct TPX_AG;

// What a surface tells of one of its parameters.
struct QV_parameter_property {
    int kind = 1; // 2 periodic, 1 otherwise
    double lower = 0.0;
    double upper = 0.0;
    double period = 0.0; // 0 for a parameter that is not periodic
};

class QV_surface : public QV_geometry {
public:
    // Bits of the collapsed-boundary flags: the boundary is one point.
    static constexpr int collapsed_u_start = 1;
    static constexpr int collapsed_u_end = 2;
    static constexpr int collapsed_v_start = 4;
    static constexpr int collapsed_v_end = 8;

    QV_surface(TPX_AG* ag, QV_world* world) : QV_geometry(world), m_ag(ag) {}

    QV_geometry_type identify() const override { return QV_SURFACE; }
    TPX_face* face() const { return m_face; }
    void set_face(TPX_face* face) { m_face = face; }
    TPX_AG* application_geometry() const { return m_ag; }

    // The position at (u, v) and, with order 1, its partial derivatives:
    // out[0] position, out[1] along u, out[2] along v.
    virtual bool evaluate(double u, double v, int order, QV_vec3* out) const;
    // The parameters of the surface point nearest the position.
    virtual bool parameters_of_point(const QV_vec3& position, double& u, double& v) const;
    virtual bool parameter_property(QV_parameter_property& u, QV_parameter_property& v, int& collapsed) const;

private:
    TPX_AG* m_ag;               // the host's geometry of the face
    TPX_face* m_face = nullptr; // the face the surface represents
};
