#pragma once
// Small-derivative recovery in one parameter. When a Newton step finds the
// derivative of its residual too small to use (a flat stretch or a turning
// point of the residual), this walks along one parameter from the current
// value, towards the lower and the upper end of its range, in steps of a
// hundredth of the natural range, until the derivative is usable again, and
// reports where that happens and on which side of a parametric
// discontinuity. One algorithm serves the one-unknown data and the
// two-equation data with one parameter held, through an adapter.

#include "solid/foundation/zq_stl_stack.h"

#include <memory>

class KSV3_nr1_data;
class KSV3_nr2_data;

class KSV3_nr1_residual;
class KSV3_nr2_residual;
class KSV3_nr1_derivative;
class KSV3_nr2_derivative;

// Residual values of one evaluation.
class KSV3_nr_residual {
public:
    virtual ~KSV3_nr_residual() = default;
    virtual KSV3_nr1_residual* as_nr1() { return nullptr; }
    virtual KSV3_nr2_residual* as_nr2() { return nullptr; }
};
class KSV3_nr1_residual : public KSV3_nr_residual {
public:
    KSV3_nr1_residual* as_nr1() override { return this; }
    double f = 0.0;
};
class KSV3_nr2_residual : public KSV3_nr_residual {
public:
    KSV3_nr2_residual* as_nr2() override { return this; }
    double f1 = 0.0;
    double f2 = 0.0;
};

// Derivative values of one evaluation.
class KSV3_nr_derivative {
public:
    virtual ~KSV3_nr_derivative() = default;
    virtual KSV3_nr1_derivative* as_nr1() { return nullptr; }
    virtual KSV3_nr2_derivative* as_nr2() { return nullptr; }
};
class KSV3_nr1_derivative : public KSV3_nr_derivative {
public:
    KSV3_nr1_derivative* as_nr1() override { return this; }
    double df = 0.0;
};
class KSV3_nr2_derivative : public KSV3_nr_derivative {
public:
    KSV3_nr2_derivative* as_nr2() override { return this; }
    double df1_dx1 = 0.0;
    double df1_dx2 = 0.0;
    double df2_dx1 = 0.0;
    double df2_dx2 = 0.0;
};

// The data seen as a function of one free parameter t.
class KSV3_nr_data_base_adapter {
public:
    virtual ~KSV3_nr_data_base_adapter() = default;
    virtual void free_first() {}
    virtual void free_second() {}
    virtual bool evaluate(KSV3_nr_residual* residual, KSV3_nr_derivative* derivative, double t) = 0;
    virtual int side() const = 0;
    virtual void set_side(int side) = 0;
    virtual void update_side(double dt) = 0;
    virtual void save_side() = 0;
    virtual void restore_side() = 0;
    virtual double lower() const = 0;
    virtual double upper() const = 0;
    virtual bool bounded() const = 0;
    virtual void limit_step(double* dt, double t) const = 0;
    virtual bool derivative_too_small(KSV3_nr_residual* residual, KSV3_nr_derivative* derivative) const = 0;
    virtual bool derivative_small(KSV3_nr_derivative* derivative) const = 0;
    // Whether the Newton step from the residual with the derivative points
    // towards upper (true) or lower (false).
    virtual bool step_points_towards(bool towards_upper, KSV3_nr_residual* residual,
                                     KSV3_nr_derivative* derivative) const = 0;
    virtual bool converged(KSV3_nr_residual* residual) const = 0;
    virtual double step_factor(double t, double dt) const = 0;
};

// The one-unknown data unchanged.
class KSV3_nr1_data_adapter : public KSV3_nr_data_base_adapter {
public:
    explicit KSV3_nr1_data_adapter(KSV3_nr1_data* data) noexcept : m_data(data) {}
    bool evaluate(KSV3_nr_residual* residual, KSV3_nr_derivative* derivative, double t) override;
    int side() const override;
    void set_side(int side) override;
    void update_side(double dt) override;
    void save_side() override;
    void restore_side() override;
    double lower() const override;
    double upper() const override;
    bool bounded() const override;
    void limit_step(double* dt, double t) const override;
    bool derivative_too_small(KSV3_nr_residual* residual, KSV3_nr_derivative* derivative) const override;
    bool derivative_small(KSV3_nr_derivative* derivative) const override;
    bool step_points_towards(bool towards_upper, KSV3_nr_residual* residual,
                             KSV3_nr_derivative* derivative) const override;
    bool converged(KSV3_nr_residual* residual) const override;
    double step_factor(double t, double dt) const override;

private:
    KSV3_nr1_data* m_data; // not owned
};

// The two-equation data with one parameter free and the other held.
class KSV3_nr2_data_single_parameter_adapter : public KSV3_nr_data_base_adapter {
public:
    KSV3_nr2_data_single_parameter_adapter(KSV3_nr2_data* data, double x0, double y0) noexcept
        : m_data(data), m_x0(x0), m_y0(y0)
    {
    }
    void free_first() override { m_free = 1; }
    void free_second() override { m_free = 2; }
    bool evaluate(KSV3_nr_residual* residual, KSV3_nr_derivative* derivative, double t) override;
    int side() const override;
    void set_side(int side) override;
    void update_side(double dt) override;
    void save_side() override;
    void restore_side() override;
    double lower() const override;
    double upper() const override;
    bool bounded() const override;
    void limit_step(double* dt, double t) const override;
    bool derivative_too_small(KSV3_nr_residual* residual, KSV3_nr_derivative* derivative) const override;
    bool derivative_small(KSV3_nr_derivative* derivative) const override;
    bool step_points_towards(bool towards_upper, KSV3_nr_residual* residual,
                             KSV3_nr_derivative* derivative) const override;
    bool converged(KSV3_nr_residual* residual) const override;
    double step_factor(double t, double dt) const override;

private:
    // The derivatives of both residuals with respect to the free parameter.
    void free_derivatives(KSV3_nr_derivative* derivative, double* p1, double* p2) const;
    // The Newton step that exactly one residual gives; false when none.
    bool single_step(KSV3_nr_residual* residual, KSV3_nr_derivative* derivative, double* step) const;

    KSV3_nr2_data* m_data; // not owned
    double m_x0;           // the first parameter when held
    double m_y0;           // the second parameter when held
    int m_free = 0;        // 0 none, 1 first, 2 second
};

// The recovery. Holders made during a solve are kept until the object goes.
class KSV3_nr_base_small_derivs_in_single_parameter {
public:
    explicit KSV3_nr_base_small_derivs_in_single_parameter(KSV3_nr_data_base_adapter* adapter) noexcept
        : m_adapter(adapter)
    {
    }
    KSV3_nr_base_small_derivs_in_single_parameter(const KSV3_nr_base_small_derivs_in_single_parameter&) = delete;
    KSV3_nr_base_small_derivs_in_single_parameter&
    operator=(const KSV3_nr_base_small_derivs_in_single_parameter&) = delete;
    virtual ~KSV3_nr_base_small_derivs_in_single_parameter();

    KSV3_nr_data_base_adapter* adapter() const noexcept { return m_adapter.get(); }
    // From t0 towards upper (or lower), the first parameter at which the
    // derivative is usable and the Newton step from the start residual points
    // onwards; writes it and the side to use there.
    bool march(double t0, bool towards_upper, double* t, int* side);
    // The one-unknown entry: marches both ways and picks a start.
    bool recover(double t0, double* t, int* side);

protected:
    virtual KSV3_nr_derivative* new_derivative() = 0;
    virtual KSV3_nr_residual* new_residual() = 0;
    // b is larger than a.
    virtual bool larger_residual(KSV3_nr_residual* a, KSV3_nr_residual* b) const = 0;
    // The derivative is small while the residual has moved from the start.
    virtual bool moved_while_flat(KSV3_nr_derivative* derivative, KSV3_nr_residual* now,
                                  KSV3_nr_residual* start) const = 0;
    // (d0 - d1) / h.
    virtual KSV3_nr_derivative* difference_quotient(KSV3_nr_derivative* d0, KSV3_nr_derivative* d1, double h) = 0;

    KSV3_nr_residual* keep(KSV3_nr_residual* residual);
    KSV3_nr_derivative* keep(KSV3_nr_derivative* derivative);

private:
    bool march_from(double t0, bool towards_upper, double* t, int* side);

    std::unique_ptr<KSV3_nr_data_base_adapter> m_adapter;
    Tarvo::ksv3::zq_stl::stack<KSV3_nr_residual*, 4> m_residuals;     // owned
    Tarvo::ksv3::zq_stl::stack<KSV3_nr_derivative*, 4> m_derivatives; // owned
};

class KSV3_nr1_small_derivs_in_single_parameter : public KSV3_nr_base_small_derivs_in_single_parameter {
public:
    explicit KSV3_nr1_small_derivs_in_single_parameter(KSV3_nr1_data* data);

protected:
    KSV3_nr_derivative* new_derivative() override;
    KSV3_nr_residual* new_residual() override;
    bool larger_residual(KSV3_nr_residual* a, KSV3_nr_residual* b) const override;
    bool moved_while_flat(KSV3_nr_derivative* derivative, KSV3_nr_residual* now,
                          KSV3_nr_residual* start) const override;
    KSV3_nr_derivative* difference_quotient(KSV3_nr_derivative* d0, KSV3_nr_derivative* d1, double h) override;
};

class KSV3_nr2_small_derivs_in_single_parameter : public KSV3_nr_base_small_derivs_in_single_parameter {
public:
    // Held at (x0, y0) until a parameter is freed.
    KSV3_nr2_small_derivs_in_single_parameter(KSV3_nr2_data* data, double x0, double y0);

protected:
    KSV3_nr_derivative* new_derivative() override;
    KSV3_nr_residual* new_residual() override;
    bool larger_residual(KSV3_nr_residual* a, KSV3_nr_residual* b) const override;
    bool moved_while_flat(KSV3_nr_derivative* derivative, KSV3_nr_residual* now,
                          KSV3_nr_residual* start) const override;
    KSV3_nr_derivative* difference_quotient(KSV3_nr_derivative* d0, KSV3_nr_derivative* d1, double h) override;
};
