#pragma once
// QV_csvec_fval: a sample of a function measured on a surface along a
// curve. Beside the curve point it carries the matching surface point; the
// function is given in the surface parameters (evaluate_on_surface) and its
// derivative along the curve follows by the chain rule. Projections may
// leave auxiliary records behind, which the sample owns and deletes.

#include "kernel/foundation/fval.h"
#include "kernel/foundation/typed_stack.h"
#include "kernel/geometry/isopar.h"
#include "kernel/geometry/svec.h"

class QV_surface;
class TPX_sarc;
class TPX_transmit;

using QV_record_stack = QV_typed_stack<TPX_transmit>;

class QV_csvec_fval : public QV_cvec_fval {
public:
    // With a known surface point, valid and prepared for (u, v).
    QV_csvec_fval(const QV_cvec& point, const QV_svec& surface_point, std::int32_t order, TPX_sarc* arc);
    // On the surface; the surface point is found when first needed.
    QV_csvec_fval(const QV_cvec& point, QV_surface* surface, std::int32_t order, TPX_sarc* arc);
    // Copies everything but the records, which start empty.
    QV_csvec_fval(const QV_csvec_fval& other);
    // The same fields; the target's handed-over records move onto its own.
    QV_csvec_fval& operator=(const QV_csvec_fval& other);
    ~QV_csvec_fval() override;

    // f and, for n >= 1, f' = du/dt df/du + dv/dt df/dv.
    bool evaluate(std::int32_t n, double* value, double* derivative) override;
    // Makes both surface points valid, pulls this one's periodic
    // parameters within half a period of the other's, then t.
    bool prepare_pair(QV_fval* other) override;
    QV_fval* fval_at_cvec(const QV_cvec& point, QV_fval* reuse) override;
    QV_fval* fval_at_cvec_near(const QV_cvec& point, const QV_fval* reference, QV_fval* reuse) override;
    // No normal, or within resabs of a boundary collapsed to a point.
    bool singular() override;
    // Off the surface, outside a bounded parameter range (widened by 10 resnor
    // of its length).
    bool rejected(std::int32_t hint) const override;

    // Finds the surface point when not yet valid: from the arc, from the
    // position when the curve lies on the surface, else by projection.
    virtual bool ensure_svec(const QV_svec* seed, QV_record_stack* records, bool force, bool* projected);
    virtual QV_fval* fval_from_cvec_svec(const QV_cvec& point, const QV_svec& surface_point, QV_fval* reuse) = 0;
    // f and its partial derivatives along u and v at the surface point.
    virtual bool evaluate_on_surface(std::int32_t n, double* value, double* gradient) = 0;

    // The period of the first or second surface parameter when it is periodic.
    bool u_period(double* period) const;
    bool v_period(double* period) const;
    QV_resolution* resolution() const { return m_svec.get_res(); }
    // Keeps the records of the given stack (which the sample then owns)
    // with its own; the old handed-over stack goes.
    void hand_over_records(QV_record_stack* records);

    QV_svec& svec() { return m_svec; }
    const QV_svec& svec() const { return m_svec; }
    bool svec_valid() const { return m_svec_valid; }
    bool on_surface() const { return m_on_surface; }
    const QV_isopar& isopar() const { return m_isopar; }
    TPX_sarc* sarc() const { return m_sarc; }
    std::int32_t record_count() const { return m_records.size(); }

private:
    void describe_curve(QV_surface* surface);
    // The surface point relaxed from this sample's pair to the point.
    bool relaxed_svec(const QV_cvec& point, QV_svec* out) const;
    void take_handed_over_records();

    QV_svec m_svec;
    bool m_svec_valid = false;
    bool m_on_surface = false;
    QV_isopar m_isopar;
    TPX_sarc* m_sarc;
    QV_record_stack* m_handed_over = nullptr; // owned with its records
    QV_record_stack m_records;                // owned records
};
