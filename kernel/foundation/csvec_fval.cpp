#include "kernel/foundation/csvec_fval.h"

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/transmit.h"
#include "kernel/geometry/curve.h"
#include "kernel/geometry/half_range.h"
#include "kernel/geometry/surface.h"
#include "kernel/geometry/uvisopar.h"
#include "kernel/proximity/cvec_svec_pair.h"
#include "kernel/topology/sarc.h"

namespace {

// A bounded parameter may stray this many resnor of its range's length
// beyond either end before the sample is rejected.
constexpr double range_allowance = 10.0;
constexpr int periodic_kind = 2;
constexpr int bounded_kind = 0;

void delete_records(QV_record_stack& records)
{
    TPX_transmit* record = nullptr;
    while (records.pop(&record))
        TPX_delete(record);
}

} // namespace

QV_csvec_fval::QV_csvec_fval(const QV_cvec& point, const QV_svec& surface_point, std::int32_t order, TPX_sarc* arc)
    : QV_cvec_fval(point, order), m_svec(surface_point), m_svec_valid(true), m_sarc(arc)
{
    m_svec.prepare_uv();
    describe_curve(surface_point.surface());
}

QV_csvec_fval::QV_csvec_fval(const QV_cvec& point, QV_surface* surface, std::int32_t order, TPX_sarc* arc)
    : QV_cvec_fval(point, order), m_svec(surface, point.pvec()), m_sarc(arc)
{
    describe_curve(surface);
}

QV_csvec_fval::QV_csvec_fval(const QV_csvec_fval& other)
    : QV_cvec_fval(other), m_svec(other.m_svec), m_svec_valid(other.m_svec_valid), m_on_surface(other.m_on_surface),
      m_isopar(other.m_isopar), m_sarc(other.m_sarc)
{
}

QV_csvec_fval& QV_csvec_fval::operator=(const QV_csvec_fval& other)
{
    if (this == &other)
        return *this;
    QV_cvec_fval::operator=(other);
    m_svec = other.m_svec;
    m_svec_valid = other.m_svec_valid;
    m_on_surface = other.m_on_surface;
    m_isopar = other.m_isopar;
    m_sarc = other.m_sarc;
    take_handed_over_records();
    return *this;
}

QV_csvec_fval::~QV_csvec_fval()
{
    take_handed_over_records();
    delete_records(m_records);
}

void QV_csvec_fval::describe_curve(QV_surface* surface)
{
    m_isopar = QV_isopar();
    if (m_sarc) {
        m_on_surface = true;
        m_sarc->isopar_data(&m_isopar);
        return;
    }
    const QV_curve* curve = cvec().curve();
    m_on_surface = curve && curve->am_i_a(QV_SURFCURVE) && curve->surface() == surface;
    if (curve && curve->am_i_a(QV_UVISOPAR))
        m_isopar = static_cast<const QV_uvisopar*>(curve)->line();
}

void QV_csvec_fval::take_handed_over_records()
{
    if (!m_handed_over)
        return;
    TPX_transmit* record = nullptr;
    while (m_handed_over->pop(&record))
        m_records.push(record);
    TPX_delete(m_handed_over);
    m_handed_over = nullptr;
}

void QV_csvec_fval::hand_over_records(QV_record_stack* records)
{
    take_handed_over_records();
    m_handed_over = records;
}

bool QV_csvec_fval::ensure_svec(const QV_svec* seed, QV_record_stack* records, bool force, bool* projected)
{
    if (m_svec_valid)
        return true;
    *projected = false;
    QV_surface* surface = m_svec.surface();
    if (m_sarc) {
        if (!m_sarc->svec_from_cvec(cvec(), &m_svec))
            return false;
    } else if (m_on_surface) {
        m_svec.set(surface, cvec().pvec());
    } else if (!surface || !surface->projected_vec(cvec().pvec(), &m_svec, seed, records, force, projected)) {
        return false;
    }
    m_svec_valid = m_svec.prepare_uv();
    return m_svec_valid;
}

bool QV_csvec_fval::evaluate(std::int32_t n, double* value, double* derivative)
{
    if (!m_svec_valid)
        return false;
    QV_cvec point = cvec();
    QV_cvec_svec_pair pair(point, m_svec);
    if (!pair.prepare_derivatives(n))
        return false;
    double gradient[2] = {0.0, 0.0};
    if (!evaluate_on_surface(n, value, gradient))
        return false;
    if (n >= 1)
        *derivative = pair.du_dt() * gradient[0] + pair.dv_dt() * gradient[1];
    return true;
}

bool QV_csvec_fval::prepare_pair(QV_fval* other_fval)
{
    auto* other = static_cast<QV_csvec_fval*>(other_fval);
    bool this_projected = false, other_projected = false;
    if (ensure_svec(nullptr, &m_records, false, &this_projected)) {
        if (!other->ensure_svec(&m_svec, &other->m_records, false, &other_projected) &&
            !other->ensure_svec(&m_svec, &other->m_records, true, &other_projected))
            return false;
    } else if (other->ensure_svec(nullptr, &other->m_records, false, &other_projected)) {
        if (!ensure_svec(&other->m_svec, &m_records, true, &this_projected))
            return false;
    } else {
        if (!this_projected || !other_projected)
            return false;
        return ensure_svec(nullptr, &m_records, true, &this_projected) &&
               other->ensure_svec(nullptr, &other->m_records, true, &other_projected);
    }
    double u = m_svec.u(), v = m_svec.v(), period = 0.0;
    if (u_period(&period))
        QV_pull_into_half_range(u, other->m_svec.u(), period);
    if (v_period(&period))
        QV_pull_into_half_range(v, other->m_svec.v(), period);
    if (u != m_svec.u() || v != m_svec.v()) {
        m_svec.set(m_svec.surface(), u, v);
        m_svec_valid = m_svec.prepare_uv();
    }
    QV_cvec_fval::prepare_pair(other);
    return m_svec_valid;
}

bool QV_csvec_fval::relaxed_svec(const QV_cvec& point, QV_svec* out) const
{
    QV_cvec from = cvec();
    *out = m_svec;
    QV_cvec_svec_pair pair(from, *out);
    const bool isoparametric = m_on_surface && m_isopar.kind != QV_isopar::none;
    return pair.relax(point, isoparametric ? &m_isopar : nullptr);
}

QV_fval* QV_csvec_fval::fval_at_cvec(const QV_cvec& point, QV_fval* reuse)
{
    QV_svec found;
    const bool mapped = m_sarc ? m_sarc->svec_from_cvec(point, &found)
                               : (point.curve() && point.curve()->svec_from_cvec(point, m_svec.surface(), &found));
    if (mapped && found.valid())
        return fval_from_cvec_svec(point, found, reuse);
    if (m_svec_valid && relaxed_svec(point, &found))
        return fval_from_cvec_svec(point, found, reuse);
    return fval_from_cvec(point, reuse);
}

QV_fval* QV_csvec_fval::fval_at_cvec_near(const QV_cvec& point, const QV_fval* reference, QV_fval* reuse)
{
    QV_svec found;
    if (m_sarc && m_sarc->svec_from_cvec(point, &found) && found.valid())
        return fval_from_cvec_svec(point, found, reuse);
    if (m_svec_valid && relaxed_svec(point, &found))
        return fval_from_cvec_svec(point, found, reuse);
    const auto* near = static_cast<const QV_csvec_fval*>(reference);
    if (near && near->m_svec_valid && near->relaxed_svec(point, &found))
        return fval_from_cvec_svec(point, found, reuse);
    return fval_from_cvec(point, reuse);
}

bool QV_csvec_fval::singular()
{
    bool projected = false;
    if (!m_svec_valid && !(m_sarc && ensure_svec(nullptr, &m_records, false, &projected)))
        return false;
    QV_vec3 normal;
    if (!m_svec.n(normal))
        return true;
    QV_parameter_property pu, pv;
    int collapsed = 0;
    QV_surface* surface = m_svec.surface();
    if (!surface->parameter_property(pu, pv, collapsed) || collapsed == 0)
        return false;
    // Each collapsed boundary is one point: its position at the point's other parameter.
    const struct {
        int bit;
        double u, v;
    } boundaries[] = {{QV_surface::collapsed_u_start, pu.lower, m_svec.v()},
                      {QV_surface::collapsed_u_end, pu.upper, m_svec.v()},
                      {QV_surface::collapsed_v_start, m_svec.u(), pv.lower},
                      {QV_surface::collapsed_v_end, m_svec.u(), pv.upper}};
    const double resabs_sq = resolution()->resabs_squared();
    for (const auto& b : boundaries) {
        QV_vec3 at[3];
        if ((collapsed & b.bit) && surface->evaluate(b.u, b.v, 0, at) && (at[0] - m_svec.p()).sq() < resabs_sq)
            return true;
    }
    return false;
}

bool QV_csvec_fval::rejected(std::int32_t) const
{
    if (!m_svec_valid || !m_svec.uv_are_set() || m_on_surface)
        return false;
    QV_parameter_property pu, pv;
    int collapsed = 0;
    if (!m_svec.surface()->parameter_property(pu, pv, collapsed))
        return false;
    const double resnor = resolution()->resnor();
    auto outside = [&](const QV_parameter_property& p, double x) {
        if (p.kind != bounded_kind)
            return false;
        const double margin = range_allowance * resnor * (p.upper - p.lower);
        return x < p.lower - margin || x > p.upper + margin;
    };
    return outside(pu, m_svec.u()) || outside(pv, m_svec.v());
}

bool QV_csvec_fval::u_period(double* period) const
{
    QV_parameter_property pu, pv;
    int collapsed = 0;
    if (!m_svec.surface() || !m_svec.surface()->parameter_property(pu, pv, collapsed) || pu.kind != periodic_kind)
        return false;
    *period = pu.period;
    return true;
}

bool QV_csvec_fval::v_period(double* period) const
{
    QV_parameter_property pu, pv;
    int collapsed = 0;
    if (!m_svec.surface() || !m_svec.surface()->parameter_property(pu, pv, collapsed) || pv.kind != periodic_kind)
        return false;
    *period = pv.period;
    return true;
}
