#pragma once
// QV_svec: a point on a surface: the surface, its parameters (u, v), the
// position and the partial derivatives prepared on demand.

#include "kernel/foundation/vec3.h"

class QV_resolution;
class QV_surface;

class QV_svec {
public:
    QV_svec() = default;
    // The surface point for a position; its parameters are found by prepare_uv.
    QV_svec(QV_surface* surface, const QV_vec3& position) { set(surface, position); }

    void set(QV_surface* surface, const QV_vec3& position);
    void set(QV_surface* surface, double u, double v);
    QV_surface* surface() const { return m_surface; }
    void surface(QV_surface* surface) { m_surface = surface; }
    bool uv_are_set() const { return m_uv_set; }
    bool valid() const { return m_valid; }

    // Finds (u, v) from the position when not yet set.
    bool prepare_uv();
    // Prepares the parameters, the position and derivatives up to order.
    bool prepare_derivs(int order);
    const QV_vec3& p() const { return m_position; }
    // The partial derivatives along u and v, held after prepare_derivs(1).
    const QV_vec3& su() const { return m_su; }
    const QV_vec3& sv() const { return m_sv; }
    double u() const { return m_u; }
    double v() const { return m_v; }
    QV_resolution* get_res() const;
    // The position lies within resabs of the point.
    bool coincident(const QV_vec3& position) const;
    // The unit normal; false at a degenerate point.
    bool n(QV_vec3& normal);

private:
    QV_surface* m_surface = nullptr;
    QV_vec3 m_position;
    double m_u = 0.0;
    double m_v = 0.0;
    bool m_uv_set = false;
    bool m_valid = false; // the position was evaluated at (u, v)
    int m_order = -1;     // derivatives held; -1 for none
    QV_vec3 m_su;
    QV_vec3 m_sv;
};
