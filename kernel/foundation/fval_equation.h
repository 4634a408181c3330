#pragma once
// Equation adaptors that let the one-dimensional solvers solve f(t) = 0, or
// f'(t) = 0, between the two samples of a span. The cached sample is made
// once and refilled for every evaluation.

#include "kernel/hidden_line/one_d_equation.h"

class QV_fspan;
class QV_fval;

class QV_fval_equation : public QV_1d_equation {
public:
    // order 0: values only; 1: values and derivatives.
    QV_fval_equation(QV_fspan& span, int order) : m_span(span), m_order(order) {}
    ~QV_fval_equation() override;
    QV_fval_equation(const QV_fval_equation&) = delete;
    QV_fval_equation& operator=(const QV_fval_equation&) = delete;

    bool can_evaluate(int n) const override { return m_order >= n; }
    bool evaluate(double t, int n, double* out) override;

protected:
    // The cached sample at t, evaluated to n derivatives; null when none.
    QV_fval* sample_at(double t, int n);
    int order() const { return m_order; }

private:
    QV_fspan& m_span;
    QV_fval* m_cached = nullptr; // owned
    int m_order;
};

class QV_fval_derivative_equation : public QV_fval_equation {
public:
    using QV_fval_equation::QV_fval_equation;

    bool can_evaluate(int n) const override { return order() >= n + 1; }
    // Only n = 0: out[0] = f'.
    bool evaluate(double t, int n, double* out) override;
};
