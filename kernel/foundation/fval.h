#pragma once
// One-dimensional functions along curves. QV_fval is one sample of a scalar
// function of a curve parameter t: t, f(t) and, when asked, f'(t). The sample
// makes further samples of the same function, so that span lists and root
// finders can bracket, bisect and solve without knowing what is measured.
// QV_cvec_fval is a sample taken at a curve point.

#include "kernel/geometry/cvec.h"

#include <cstdint>

class QV_fspan;
class QV_fspan_list;
class QV_world;

class QV_fval {
public:
    virtual QV_world* world() const = 0;
    virtual ~QV_fval() = default;
    // A copy in target, or in a new sample when target is null.
    virtual QV_fval* copy(QV_fval* target) const = 0;
    // A new sample of the same function at t (reuse, when given, is refilled).
    virtual QV_fval* fval_at(double t, QV_fval* reuse) = 0;
    // The same, seeded by a neighbouring sample; null when none can be made.
    virtual QV_fval* fval_at_near(double t, const QV_fval* reference, QV_fval* reuse) = 0;
    // f and, for n >= 1, f' at t; false when the function cannot be evaluated.
    virtual bool evaluate(std::int32_t n, double* value, double* derivative) = 0;
    virtual bool initial_spans(QV_fval* other, QV_fspan_list& list, double* tolerance) = 0;
    virtual bool classify_spans(QV_fval* other, QV_fspan_list& list, double tolerance, std::int32_t* state) = 0;
    // Makes this sample consistent with the other end of its span.
    virtual bool prepare_pair(QV_fval* other) = 0;
    // min(world resabs, 1e-6).
    virtual double value_tolerance(double x) const;
    virtual double second_tolerance(double x) const { return value_tolerance(x); }
    // The world resolution's convergence factor.
    virtual double convergence_tolerance(std::int32_t order) const;
    // |0.025 f| (or |0.025 f'| for a derivative root) within the value tolerance.
    virtual bool acceptable_root(const QV_fval* lower, const QV_fval* upper, bool on_derivative) const;
    virtual bool may_hold_root(const QV_fval*, double) const { return true; }
    virtual bool span_resolved(const QV_fval*) const { return true; }
    virtual void refine_span(QV_fval*, QV_fspan*) {}
    // True: no split points.
    virtual bool split_points(double*, double*, const QV_fval*) const { return true; }
    virtual bool retry_possible(const QV_fval*) const { return false; }
    virtual bool singular() { return false; }
    // True when the sample must not be reported as a root.
    virtual bool rejected(std::int32_t) const { return false; }
    virtual void reset();

    // Evaluates to n derivatives unless already held.
    bool ensure(std::int32_t n);
    // Tries n, n - 1, ... down to 0; callers read count() afterwards.
    void ensure_down(std::int32_t n);
    // +1 above the value tolerance, -1 below its negative, else 0.
    int sign(double x) const;
    int second_sign(double x) const;
    bool is_zero(double x) const;

    double t() const { return m_t; }
    // -1 not evaluated, 0 value only, 1 value and first derivative.
    std::int32_t count() const { return m_count; }
    double f() const { return m_f; }
    double df() const { return m_df; }

protected:
    QV_fval() = default;
    QV_fval(const QV_fval&) = default;
    QV_fval& operator=(const QV_fval&) = default;
    void set_t(double t) { m_t = t; }

private:
    double m_t = 0.0;
    std::int32_t m_count = -1;
    double m_f = 0.0;
    double m_df = 0.0;
};

class QV_cvec_fval : public QV_fval {
public:
    // Copies the curve point; when its parameter is unknown, asks the curve
    // for it and leaves t = 0 when that fails.
    QV_cvec_fval(const QV_cvec& point, std::int32_t order);

    QV_world* world() const override { return m_point.get_world(); }
    QV_fval* fval_at(double t, QV_fval* reuse) override;
    QV_fval* fval_at_near(double t, const QV_fval* reference, QV_fval* reuse) override;
    // One span per march step of the curve between the two curve points.
    bool initial_spans(QV_fval* other, QV_fspan_list& list, double* tolerance) override;
    // Marks the spans that may hold roots; state 0 when none may.
    bool classify_spans(QV_fval* other, QV_fspan_list& list, double tolerance, std::int32_t* state) override;
    // On a periodic curve, moves t by whole periods to within half a period
    // of the other sample's t. Always true.
    bool prepare_pair(QV_fval* other) override;

    // The sample of this function at a curve point.
    virtual QV_fval* fval_from_cvec(const QV_cvec& point, QV_fval* reuse) = 0;
    virtual QV_fval* fval_at_cvec(const QV_cvec& point, QV_fval* reuse) { return fval_from_cvec(point, reuse); }
    virtual QV_fval* fval_at_cvec_near(const QV_cvec& point, const QV_fval*, QV_fval* reuse)
    {
        return fval_from_cvec(point, reuse);
    }

    const QV_cvec& cvec() const { return m_point; }
    std::int32_t order() const { return m_order; }

private:
    QV_cvec m_point;
    std::int32_t m_order; // passed to every curve point made for this function
};
