#pragma once
// A position with optional curve or surface parameters; a parameter that is
// not set holds -999.0.

#include "kernel/foundation/vec3.h"

class QV_cvec;
class QV_svec;

class QV_vec_and_parameters {
public:
    static constexpr double unset_parameter = -999.0;

    QV_vec_and_parameters() = default;
    explicit QV_vec_and_parameters(const QV_vec3& position) : m_position(position) {}
    QV_vec_and_parameters(const QV_vec3& position, double u) : m_u_set(true), m_u(u), m_position(position) {}

    bool u() const { return m_u_set; }
    bool v() const { return m_v_set; }
    // Writes the parameter only when it is set.
    bool u(double* out) const
    {
        if (m_u_set)
            *out = m_u;
        return m_u_set;
    }
    bool v(double* out) const
    {
        if (m_v_set)
            *out = m_v;
        return m_v_set;
    }
    double get_u() const { return m_u; }
    double get_v() const { return m_v; }
    void set_u(double u) { m_u = u, m_u_set = true; }
    void set_v(double v) { m_v = v, m_v_set = true; }
    void swap_u_and_v();
    // Position from the vector, no parameters.
    void set_from(const QV_vec3& position);
    // Position from the curve point; u only when its parameter is set.
    void set_from(const QV_cvec& point);
    // Position from the surface point; u and v when it has them.
    void set_from(const QV_svec& point);
    // With u: the curve point at u on its curve; else at the position,
    // parameterised by the curve.
    void output_into(QV_cvec& point) const;
    // With u and v: the surface point at (u, v); else at the position with
    // its parameters prepared.
    void output_into(QV_svec& point) const;
    QV_vec3& p() { return m_position; }
    const QV_vec3& p() const { return m_position; }

private:
    bool m_u_set = false;
    double m_u = unset_parameter;
    bool m_v_set = false;
    double m_v = unset_parameter;
    QV_vec3 m_position;
};
