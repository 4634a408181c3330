#pragma once
// QV_rolling_ball_surface: the blend a ball of fixed radius sweeps while its
// centre runs along a spine curve. Here it is the tube about the spine: u
// runs with the spine's parameter, v is the angle about the spine's tangent
// from a reference direction fixed at the spine's start.

#include "kernel/foundation/vec3.h"
#include "kernel/geometry/freeform_surface.h"

class QV_curve;

class QV_rolling_ball_surface final : public QV_gensurface {
public:
    // The spine belongs to the spine edge; the surface only reads it.
    QV_rolling_ball_surface(TPX_AG* ag, QV_curve* spine, double radius, bool flag);

    QV_geometry_type identify() const override { return QV_ROLLING_BALL_SURFACE; }
    const QV_curve* spine() const { return m_spine; }
    double radius() const { return m_radius; }
    bool flag() const { return m_flag; }

    // Fixes the reference direction from the spine's start tangent; false
    // when the radius is not above the resolution or the spine has no
    // tangent at its start.
    bool parameterise();
    // Done once the face is accepted: the surface is known to be a rolling
    // ball from now on.
    void prepare() { set_rolling_ball(); }

    // The position only (order 0); false before parameterise succeeded or
    // where the spine's tangent vanishes or runs along the reference.
    bool evaluate(double u, double v, int order, QV_vec3* out) const override;

private:
    QV_curve* m_spine; // not owned
    double m_radius;
    bool m_flag;
    bool m_parameterised = false;
    QV_vec3 m_reference;
};
