#pragma once
// QV_cvec: a point on a curve: the curve, the position, the parameter t
// (-999.0 while not set, beside a flag) and the derivatives evaluated on demand.

#include "kernel/foundation/transmit.h"
#include "kernel/foundation/vec3.h"

class QV_curve;
class QV_resolution;

class QV_cvec : public TPX_transmit {
public:
    static constexpr double unset_parameter = -999.0;

    QV_cvec() = default;
    explicit QV_cvec(QV_curve* curve) : m_curve(curve) {}
    QV_cvec(QV_curve* curve, const QV_vec3& position) : m_curve(curve), m_position(position) {}
    // The point at t, evaluated to order; on failure position 0, t unset.
    QV_cvec(QV_curve* curve, double t, int order) { set(curve, t, order); }

    QV_world* get_world() const override;
    QV_resolution* get_res() const;

    QV_curve* curve() const { return m_curve; }
    void curve(QV_curve* curve) { m_curve = curve; }
    const QV_vec3& pvec() const { return m_position; }
    // Replaces the position only; t and its flag stay.
    void pvec(const QV_vec3& position) { m_position = position; }
    double t() const { return m_t; }
    void t(double value)
    {
        m_t = value;
        m_t_set = true;
    }
    bool t_is_set() const { return m_t_set; }
    bool prepared() const { return m_prepared; }
    virtual bool is_tolerant() const { return false; }

    // Stores curve and t and has the curve evaluate the point there.
    bool set(QV_curve* curve, double t, int order);
    // The n-th derivative in t (n = 1, 2), evaluated on demand; zero when
    // the curve cannot give it.
    QV_vec3 deriv(int n);
    // The chordal error to another point on the same curve: how far the
    // curve's middle lies from the chord's middle.
    double compute_cerror(const QV_cvec& other);
    // Finds the point's parameter again after the curve changed its parameterisation.
    bool reparameterise();
    // The squared distance of the positions is below resabs squared.
    bool coincident(const QV_cvec& other) const;

private:
    QV_curve* m_curve = nullptr;
    QV_vec3 m_position;
    double m_t = unset_parameter;
    bool m_t_set = false;
    bool m_prepared = false;    // the position was evaluated at t
    int m_derivative_order = 0; // derivatives held in m_derivs
    QV_vec3 m_derivs[2];
};
