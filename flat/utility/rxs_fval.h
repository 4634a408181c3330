#pragma once
// One sample of a real function f(t) of a curve parameter: the parameter, the
// value and optionally the first derivative, computed lazily and cached, and
// where f jumps, a record of its one-sided limits. The concrete functions derive
// from RXS_fval and supply the evaluation and the two tolerances that drive every
// decision: the value tolerance (sign, zero) and the parameter tolerance.

class RXS_fspan_list;
class RXS_fval;
class RXS_resolution;

// One-sided limits of a sample's function, taken as samples at t ∓ 10^-6.
class RXS_fval_discontinuity {
public:
    explicit RXS_fval_discontinuity(RXS_fval* parent) : m_parent(parent) {}
    RXS_fval_discontinuity(const RXS_fval_discontinuity&) = default;
    RXS_fval_discontinuity& operator=(const RXS_fval_discontinuity&) = default;
    virtual ~RXS_fval_discontinuity() = default;

    double t() const;
    int nderiv() const;
    int nleftderiv() const { return m_nleft; }
    int nrightderiv() const { return m_nright; }
    RXS_fval* parent() const { return m_parent; }

    // Brings both sides to order n, or the highest order below it that both reach.
    void try_prepare_derivs(int n);
    bool l_value(double* v);
    bool r_value(double* v);
    bool l_deriv(double* d);
    bool r_deriv(double* d);

    // The fixed parameter offset of the one-sided samples.
    static constexpr double side_offset = 1e-6;

protected:
    // Evaluates each side that lacks order nl (left) or nr (right); true when all tried succeeded.
    bool prepare_derivs(int nl, int nr);

private:
    friend class RXS_fval;
    // Evaluates one side at order n into its cache.
    bool prepare_side(double offset, int n, int& count, double& value, double& deriv);

    int m_nleft = -1; // −1 nothing, 0 value, 1 value and derivative
    int m_nright = -1;
    double m_lvalue = 0.0;
    double m_rvalue = 0.0;
    double m_lderiv = 0.0;
    double m_rderiv = 0.0;
    RXS_fval* m_parent;
};

class RXS_fval {
public:
    using clash_type = int;  // 0: nothing of interest in the span
    using bounds_type = int; // 0 inside; other values are the derived function's boundary kinds

    RXS_fval(double t, const RXS_resolution* r) : m_t(t), m_resolution(r) {}
    RXS_fval(const RXS_fval& other);
    RXS_fval& operator=(const RXS_fval& other);
    virtual ~RXS_fval() { delete m_discontinuity; }

    // Stores t; derived functions call it and normally re-evaluate.
    virtual void set_t(double t) = 0;
    // Copies this sample into target, or into a new object when target is null.
    virtual RXS_fval* clone_into(RXS_fval* target) = 0;
    // A sample of the same function at t, built into target or a new object.
    virtual RXS_fval* new_at(double t, RXS_fval* target) = 0;
    // As new_at, for t between this sample and end.
    virtual RXS_fval* new_between(double t, RXS_fval* end, RXS_fval* target) = 0;
    // f(t) and, for n = 1, f'(t); false when f cannot be evaluated here.
    virtual bool evaluate(int n, double* value, double* deriv) = 0;
    // Fills list with the initial spans from this sample to end.
    virtual bool march_to(RXS_fval* end, RXS_fspan_list* list, double* out) = 0;
    // Keeps the spans that may clash; see the default body.
    virtual bool refine_segmentation(RXS_fspan_list* list, double x, int* count) = 0;
    // For a periodic function, moves t to the representative nearest other's.
    virtual bool align_to(RXS_fval* other) = 0;
    virtual double value_tolerance() = 0;
    virtual double parameter_tolerance() = 0;
    virtual clash_type check_clash(RXS_fval* end, double x);
    virtual bool out_of_bounds() const { return false; }
    virtual bounds_type bounds() { return 0; }
    virtual bool is_equal(RXS_fval* other);
    virtual void reset();

    double t() const { return m_t; }
    double value() const { return m_value; }
    double deriv() const { return m_deriv; }
    int nderiv() const { return m_nderiv; }
    RXS_fval_discontinuity* discontinuity() const { return m_discontinuity; }
    bool discontinuous() const { return m_discontinuity != nullptr; }
    const RXS_resolution* resolution() const { return m_resolution; }

    // Caches value (and derivative for n ≥ 1) unless already cached; false on failure.
    bool prepare_derivs(int n);
    // Caches the highest order from n down that evaluates.
    void try_prepare_derivs(int n);
    int sign(double x);
    bool is_zero(double x) { return sign(x) == 0; }
    // Records the one-sided limits at this sample.
    void add_discontinuity();

private:
    void store(int n, double value, double deriv);
    void copy_discontinuity(const RXS_fval& other);

    double m_t;
    RXS_fval_discontinuity* m_discontinuity = nullptr; // owned
    int m_nderiv = -1;                                 // −1 nothing, 0 value, 1 value and derivative
    double m_value = 0.0;
    double m_deriv = 0.0;
    const RXS_resolution* m_resolution; // not owned
};

// Where a function crossed a level, between a low and a high value.
class RXS_crosser_fval {
public:
    RXS_crosser_fval(double parameter, double low_value, double high_value)
        : m_parameter(parameter), m_low_value(low_value), m_high_value(high_value)
    {
    }
    double get_parameter() const { return m_parameter; }
    double get_low_value() const { return m_low_value; }
    double get_high_value() const { return m_high_value; }

private:
    double m_parameter;
    double m_low_value;
    double m_high_value;
};
