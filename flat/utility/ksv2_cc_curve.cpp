#include "flat/utility/ksv2_cc_curve.h"

#include "flat/utility/ksv2_qc_bezier.h"
#include "flat/utility/rxs_resolution.h"
#include "flat/utility/rxs_trans2.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int max_foot_steps = 40;

RXS_vec2* copy_points(const RXS_vec2* points, int n)
{
    if (!points)
        return nullptr;
    RXS_vec2* copy = new RXS_vec2[n];
    std::copy(points, points + n, copy);
    return copy;
}

} // namespace

KSV2_cc_curve::KSV2_cc_curve(const KSV2_cc_curve& other)
    : m_machine_accuracy(other.m_machine_accuracy), m_resabs(other.m_resabs), m_resnor(other.m_resnor),
      m_bezier(other.m_bezier), m_circular(other.m_circular), m_rho(other.m_rho), m_n(other.m_n),
      m_points(copy_points(other.m_points, other.m_n))
{
}

KSV2_cc_curve& KSV2_cc_curve::operator=(const KSV2_cc_curve& other)
{
    if (&other == this)
        return *this;
    RXS_vec2* points = copy_points(other.m_points, other.m_n); // before anything changes
    delete[] m_points;
    m_points = points;
    m_machine_accuracy = other.m_machine_accuracy;
    m_resabs = other.m_resabs;
    m_resnor = other.m_resnor;
    m_bezier = other.m_bezier;
    m_circular = other.m_circular;
    m_rho = other.m_rho;
    m_n = other.m_n;
    return *this;
}

void KSV2_cc_curve::clear()
{
    delete[] m_points;
    m_points = nullptr;
}

void KSV2_cc_curve::set_accuracies(double machine_accuracy, double resabs, double resnor)
{
    m_machine_accuracy = machine_accuracy;
    m_resabs = resabs;
    m_resnor = resnor;
}

void KSV2_cc_curve::set_n_control_points(int n)
{
    RXS_vec2* points = new RXS_vec2[n]; // value-initialised to (0, 0)
    delete[] m_points;
    m_points = points;
    m_n = n;
}

void KSV2_cc_curve::update_control_point_positions(const RXS_vec2* points)
{
    std::copy(points, points + m_n, m_points);
}

bool KSV2_cc_curve::create_bezier(double rho, int n, const RXS_vec2* points)
{
    if (n != 3)
        return false;
    set_n_control_points(3);
    std::copy(points, points + 3, m_points);
    m_rho = rho;
    m_bezier = true;
    m_circular = false;
    return true;
}

void KSV2_cc_curve::evaluate(double t, RXS_vec2* point, RXS_vec2* first, RXS_vec2* second, RXS_vec2* third) const
{
    KSV2_qc_bezier(m_points, m_rho, this).evaluate(t, point, first, second, third);
}

RXS_vec2 KSV2_cc_curve::start() const
{
    RXS_vec2 p;
    evaluate(0.0, &p, nullptr, nullptr, nullptr);
    return p;
}

RXS_vec2 KSV2_cc_curve::end() const
{
    RXS_vec2 p;
    evaluate(1.0, &p, nullptr, nullptr, nullptr);
    return p;
}

bool KSV2_cc_curve::direction(RXS_dir2* dir) const
{
    return KSV2_qc_bezier(m_points, m_rho, this).direction(dir);
}

unsigned KSV2_cc_curve::conic_information(const RXS_dir2& dir, RXS_vec2* near_vertex, RXS_vec2* near_focus,
                                          double* eccentricity) const
{
    return KSV2_qc_bezier(m_points, m_rho, this).conic_information(dir, near_vertex, near_focus, eccentricity);
}

// Newton-like march along the curve from t0 towards the foot of p, stopping at the ends.
void KSV2_cc_curve::foot_from(const RXS_vec2& p, double t0, RXS_vec2* foot, double* t) const
{
    double u = t0;
    RXS_vec2 q;
    for (int step = 0; step < max_foot_steps; ++step) {
        RXS_vec2 dq;
        evaluate(u, &q, &dq, nullptr, nullptr);
        const RXS_vec2 offset = p - q;
        const double distance = offset.length();
        const double speed = dq.length();
        if (distance < m_resabs || speed < m_resabs)
            break;
        const double cosine = RXS_normalise(offset) % RXS_normalise(dq);
        if (std::abs(cosine) < m_resnor)
            break; // the offset is perpendicular to the tangent
        const double delta = cosine * distance / speed;
        if (delta >= 0.0 && std::abs(u - 1.0) < m_resnor) {
            u = 1.0;
            evaluate(u, &q, nullptr, nullptr, nullptr);
            break;
        }
        if (delta < 0.0 && std::abs(u) < m_resnor) {
            u = 0.0;
            evaluate(u, &q, nullptr, nullptr, nullptr);
            break;
        }
        u = std::clamp(u + delta, 0.0, 1.0);
    }
    *foot = q;
    *t = u;
}

void KSV2_cc_curve::parameter(const RXS_vec2& p, double* t) const
{
    RXS_vec2 q0, q1;
    double t0, t1;
    foot_from(p, 0.0, &q0, &t0);
    foot_from(p, 1.0, &q1, &t1);
    const double a = (p - q0).length();
    double b = (p - q1).length();
    if ((q0 - q1).length() >= m_resabs)
        b += m_resabs; // distinct feet at equal distance: the one found from the start wins
    *t = a < b ? t0 : t1;
}

void KSV2_cc_curve::scale(double s)
{
    const RXS_resolution resolution(m_resabs, m_resnor);
    RXS_trans2 T(&resolution);
    T.set_scale(s);
    for (int i = 0; i < m_n; ++i)
        T.apply(&m_points[i]);
}

void KSV2_cc_curve::transform(const double (&m)[3][3])
{
    const RXS_resolution resolution(m_resabs, m_resnor);
    const RXS_trans2 T(&resolution, m, nullptr, nullptr, nullptr);
    for (int i = 0; i < m_n; ++i)
        T.apply(&m_points[i]);
}
