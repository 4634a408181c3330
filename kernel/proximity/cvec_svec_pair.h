#pragma once
// QV_cvec_svec_pair: a curve point on a surface with its surface point. It
// gives the rate at which the surface parameters move along the curve, and
// moves the surface point along with the curve point.

class QV_cvec;
class QV_svec;
struct QV_isopar;

class QV_cvec_svec_pair {
public:
    QV_cvec_svec_pair(QV_cvec& curve_point, QV_svec& surface_point) : m_cvec(curve_point), m_svec(surface_point) {}

    // Prepares the surface point to order n; for n >= 1, du/dt and dv/dt
    // from the curve's tangent projected on the tangent plane. False when
    // the surface point cannot be prepared.
    bool prepare_derivatives(int n);
    double du_dt() const { return m_du; }
    double dv_dt() const { return m_dv; }
    // Moves the surface point to the new curve point's position: along the
    // parameter line when a description is given, else by projection.
    bool relax(const QV_cvec& new_point, const QV_isopar* isopar);

private:
    QV_cvec& m_cvec;
    QV_svec& m_svec;
    double m_du = 0.0;
    double m_dv = 0.0;
};
