// The helix's closed forms: position and derivatives along its parameter,
// and the parameter of a point on it.

#include "kernel/foundation/resolution.h"
#include "kernel/geometry/cvec.h"
#include "kernel/geometry/track.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double turn = 2.0 * std::numbers::pi;

} // namespace

QV_helix::frame QV_helix::helix_frame() const
{
    const QV_vec3& d = m_axis.direction;
    const QV_vec3 foot = m_axis.point + ((m_reference - m_axis.point) % d) * d;
    const QV_vec3 out = m_reference - foot;
    frame f{foot, out.length(), QV_unit_vector(out), QV_vec3()};
    f.tangential = QV_unit_vector(static_cast<double>(m_hand > 0 ? 1 : -1) * (d * f.radial));
    return f;
}

bool QV_helix::evaluate(double t, int order, QV_vec3* out) const
{
    const frame f = helix_frame();
    const QV_vec3& d = m_axis.direction;
    const double rho = f.radius + m_taper * t / turn, l = m_taper / turn, c = std::cos(t), s = std::sin(t);
    out[0] = f.foot + rho * (c * f.radial + s * f.tangential) + (m_pitch * t / turn) * d;
    if (order >= 1)
        out[1] = (l * c - rho * s) * f.radial + (l * s + rho * c) * f.tangential + (m_pitch / turn) * d;
    if (order >= 2)
        out[2] = -(2 * l * s + rho * c) * f.radial + (2 * l * c - rho * s) * f.tangential;
    return true;
}

bool QV_helix::parameterise_cvec(QV_cvec& point) const
{
    if (point.t_is_set())
        return true;
    const frame f = helix_frame();
    const QV_vec3 offset = point.pvec() - f.foot;
    const QV_vec3& d = m_axis.direction;
    double t = 0.0;
    if (std::fabs(m_pitch) < get_res()->resabs()) {
        // A flat spiral: the radius grows by the taper each turn.
        if (m_taper == 0.0)
            return false;
        t = ((offset * d).length() - f.radius) * turn / m_taper;
    } else {
        t = (offset % d) * turn / m_pitch;
    }
    point.t(t);
    return true;
}
