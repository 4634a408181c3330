// The torus value built with the resolution that decides its type.

#include "kernel/foundation/analytic_values.h"
#include "kernel/foundation/resolution.h"

QV_tor3::QV_tor3(const QV_vec3& centre, const QV_vec3& axis, double major, double minor, bool flag,
                 const QV_resolution& resolution)
    : m_centre(centre), m_axis(axis), m_major(major), m_minor(minor)
{
    const double resabs = resolution.resabs();
    if (major > resabs + minor)
        m_type = ring;
    else if (major < minor - resabs)
        m_type = flag ? apple : lemon;
    else
        m_type = horn;
}
