#include "kernel/foundation/resolution.h"

#include "kernel/foundation/vec2.h"
#include "kernel/foundation/vec3.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The smallest meaningful relative difference of doubles in model units.
constexpr double smallest_relative_delta = 1e-15;

// Silhouette resolutions set explicitly are clamped: a coarser one would
// miss silhouettes of gently curved faces.
constexpr double silres_ceiling = 0.01;

double clamped_silres(double x)
{
    return std::min(silres_ceiling, x);
}

} // namespace

// finfinity is 100 model sizes, but never less than about 1e6.
void QV_resolution::set_infinity()
{
    const double q = 100.0 * m_resabs / m_resnor;
    m_finfinity = q - 1e6 < -m_resabs ? 1e6 : q;
}

void QV_resolution::reset_to(double linear, double angle)
{
    m_resabs_squared = linear * linear;
    m_global_resabs = m_resabs = linear;
    m_global_silres = m_silres = angle;
    m_resnor = angle; // finfinity needs a resnor; resnor() below sets it properly
    set_infinity();
    resnor(angle);
    m_smallest_delta = smallest_relative_delta;
    m_linear_accuracy = smallest_relative_delta;
    m_old_resabs = m_resabs;
    m_old_resnor = m_resnor;
    m_silres = m_old_silres = clamped_silres(angle);
    m_local_mode = false;
}

void QV_resolution::set_resabs_only(double x)
{
    m_resabs = x;
    m_resabs_squared = x * x;
    set_infinity();
}

void QV_resolution::global_resabs(double x)
{
    m_global_resabs = x;
    set_resabs_only(x);
}

void QV_resolution::resabs(double x)
{
    set_resabs_only(x);
}

void QV_resolution::resnor(double a)
{
    m_resnor = a;
    m_silres = a;
    m_resnor_squared = a * a;
    m_cos_resnor = std::cos(a);
    m_sin_resnor = std::sin(a);
    m_tan_resnor = std::tan(a);
    set_infinity();
}

void QV_resolution::global_surface_normal_res(double x)
{
    m_global_silres = m_silres = clamped_silres(x);
}

void QV_resolution::surface_normal_res(double x)
{
    m_silres = clamped_silres(x);
}

void QV_resolution::update(double x)
{
    m_old_resabs = m_resabs;
    m_old_resnor = m_resnor;
    m_old_silres = m_silres;
    resabs(x);
    resnor(x * m_old_resnor / m_old_resabs);
    m_silres = clamped_silres(x * m_old_silres / m_old_resabs);
}

void QV_resolution::reset()
{
    resabs(m_old_resabs);
    resnor(m_old_resnor);
    m_silres = clamped_silres(m_old_silres);
}

void QV_resolution::print_all_members() const
{
    std::printf("RESOLUTION MEMBERS:\n");
    std::printf("global resabs:\t\t\t%e\n", m_global_resabs);
    std::printf("resabs:\t\t\t\t%e\n", m_resabs);
    std::printf("resnor:\t\t\t\t%e\n", m_resnor);
    std::printf("finfinity:\t\t\t\t%e\n", m_finfinity);
    std::printf("global silres:\t\t\t%e\n", m_global_silres);
    std::printf("silres:\t\t\t\t%e\n", m_silres);
    std::printf("resabs squared:\t\t%e\n", m_resabs_squared);
    std::printf("resnor squared:\t\t%e\n", m_resnor_squared);
    std::printf("cos resnor:\t\t\t%e\n", m_cos_resnor);
    std::printf("sin resnor:\t\t\t%e\n", m_sin_resnor);
    std::printf("tan resnor:\t\t\t%e\n", m_tan_resnor);
    std::printf("smallest_delta:\t\t%e\n", m_smallest_delta);
    std::printf("linear accuracy:\t\t%e\n", m_linear_accuracy);
    std::printf("old resabs:\t\t\t%e\n", m_old_resabs);
    std::printf("old resnor:\t\t\t%e\n", m_old_resnor);
    std::printf("old silres:\t\t\t%e\n", m_old_silres);
    std::printf("local mode:\t\t\t%d\n", m_local_mode ? 1 : 0);
}

double QV_resolution::resabs_confactor() const
{
    return std::min(1e-7, 0.1 * m_global_resabs);
}

double QV_resolution::min_resabs() const
{
    return std::min(m_resabs, 1e-6);
}

bool QV_resolution::zero_length(const QV_vec3& v) const
{
    return v.sq() < m_resabs_squared;
}

bool QV_resolution::not_zero_length(double x) const
{
    return std::fabs(x) > m_resabs;
}

bool QV_resolution::not_zero_angle(double a) const
{
    return std::fabs(a) > m_resnor;
}

bool QV_resolution::coincident(const QV_vec3& p, const QV_vec3& q) const
{
    return (p - q).sq() < m_resabs_squared;
}

bool QV_resolution::parallel(const QV_vec3& u, const QV_vec3& v) const
{
    return (u * v).sq() < m_resnor_squared;
}

bool QV_resolution::roughly_parallel(const QV_vec3& u, const QV_vec3& v) const
{
    return (u * v).sq() < 100.0 * m_resnor_squared;
}

bool QV_resolution::perpendicular(const QV_vec3& u, const QV_vec3& v) const
{
    return std::fabs(u % v) < m_resnor;
}

bool QV_resolution::roughly_perpendicular(const QV_vec3& u, const QV_vec3& v) const
{
    return std::fabs(u % v) < 10.0 * m_resnor;
}

bool QV_resolution::not_perpendicular(const QV_vec3& u, const QV_vec3& v) const
{
    return std::fabs(u % v) > m_resnor;
}

bool QV_resolution::unit_vector(const QV_vec3& v) const
{
    return std::fabs(v.length() - 1.0) < m_resabs;
}

bool QV_resolution::unit_vector(const QV_vec2& v) const
{
    return std::fabs(std::hypot(v.x, v.y) - 1.0) < m_resabs;
}
