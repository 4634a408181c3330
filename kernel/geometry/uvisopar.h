#pragma once
// QV_uvisopar: an isoparametric line of a surface: one surface parameter
// held, the other running as the curve's parameter.

#include "kernel/geometry/isopar.h"
#include "kernel/geometry/track.h"

class QV_uvisopar final : public QV_track {
public:
    // The surface is borrowed; the line says which parameter is held and
    // its value (a line of neither kind runs along u).
    QV_uvisopar(QV_surface* surface, const QV_isopar& line);

    QV_geometry_type identify() const override { return QV_UVISOPAR; }
    QV_surface* surface() const override { return m_surface; }
    const QV_isopar& line() const { return m_line; }

    // The surface point at the running parameter t and, with order 1, the
    // surface's partial derivative along the running parameter; the
    // surface gives no second derivatives.
    bool evaluate(double t, int order, QV_vec3* out) const override;
    // The running parameter of the surface point nearest the position.
    bool parameterise_cvec(QV_cvec& point) const override;

private:
    bool u_runs() const { return m_line.kind != QV_isopar::constant_u; }

    QV_surface* m_surface;
    QV_isopar m_line;
};
