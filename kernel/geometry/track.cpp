#include "kernel/geometry/track.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/cvec.h"
#include "kernel/geometry/res_calculation.h"
#include "kernel/geometry/transform3.h"

#include <algorithm>
#include <cmath>
#include <numbers>

QV_track::~QV_track()
{
    TPX_free_counted(m_steps);
}

double QV_track::Rparameter(const QV_cvec* first, const QV_cvec* second) const
{
    return QV_curve::Rparameter(first, second) * param_scale();
}

void QV_track::set_bounds(double t0, double t1)
{
    m_t0 = t0;
    m_t1 = t1;
}

bool QV_track::set_march_steps(const double* t, int count, double chordal_error)
{
    auto* steps = static_cast<double*>(TPX_allocate_counted(count, sizeof(double)));
    if (!steps)
        return false;
    std::copy(t, t + count, steps);
    TPX_free_counted(m_steps);
    m_steps = steps;
    m_step_count = count;
    m_chordal_error = chordal_error;
    return true;
}

QV_ellipse::QV_ellipse(QV_world* world, const QV_vec3& centre, const QV_vec3& axis, const QV_vec3& major_direction,
                       const double& major_radius, const double& minor_radius)
    : QV_track(world)
{
    const QV_vec3 normal = QV_unit_vector(axis);
    const QV_vec3 major = QV_unit_vector(major_direction - normal * (major_direction % normal));
    m_ellipse = QV_ell3(centre, normal, major, normal * major, major_radius, minor_radius);
    set_bounds(0.0, 2.0 * std::numbers::pi);
}

QV_ell3 QV_ellipse::ell() const
{
    QV_ell3 placed = m_ellipse;
    if (const QV_transform3* transform = my_transform()) {
        transform->apply(placed.centre);
        transform->apply_rotation(placed.axis);
        transform->apply_rotation(placed.major_direction);
        transform->apply_rotation(placed.minor_direction);
    }
    return placed;
}

bool QV_ellipse::evaluate(double t, int order, QV_vec3* out) const
{
    const QV_ell3& e = m_ellipse;
    const double angle = t * e.param_scale;
    const QV_vec3 a = e.major_radius * e.major_direction, b = e.minor_radius * e.minor_direction;
    const double c = std::cos(angle), s = std::sin(angle), k = e.param_scale;
    out[0] = e.centre + c * a + s * b;
    if (order >= 1)
        out[1] = k * (-s * a + c * b);
    if (order >= 2)
        out[2] = -k * k * (c * a + s * b);
    return true;
}

bool QV_ellipse::parameterise_cvec(QV_cvec& point) const
{
    double t = 0.0;
    if (!QV_res_calculation(get_res()).coincident_point(m_ellipse, point.pvec(), &t))
        return false;
    point.t(t);
    return true;
}

bool QV_ellipse::periodic(double* period) const
{
    *period = 2.0 * std::numbers::pi / m_ellipse.param_scale;
    return true;
}

QV_helix::QV_helix(QV_world* world, const QV_vec3& axis_point, const QV_vec3& axis_direction,
                   const QV_vec3& reference_point, int hand, double pitch, double taper)
    : QV_track(world), m_axis(axis_point, QV_unit_vector(axis_direction)), m_reference(reference_point), m_hand(hand),
      m_pitch(pitch), m_taper(taper)
{
}
