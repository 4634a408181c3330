#pragma once
// Spans of a function's parameter range, each bounded by two samples, in which
// zeros and extremes are bracketed and found. Neighbouring spans share the
// sample between them: each span owns its start sample, and the list's last span
// also owns its end sample, so a whole list is released by erasing from the
// head. The searches evaluate the function only where a
// cubic Hermite model of the end samples says something may be found.

#include "flat/utility/rxs_list.h"
#include "flat/utility/rxs_root_finder.h"

class RXS_fspan;
class RXS_fval;
class RXS_resolution;

// The spans of one search, as a circular list.
class RXS_fspan_list : public RXS_list {
public:
    RXS_fspan* head() const;
    RXS_fspan* tail() const;
};

class RXS_fspan_list_iter {
public:
    explicit RXS_fspan_list_iter(const RXS_fspan_list* list) : m_iter(list) {}
    RXS_fspan_list_iter& first()
    {
        m_iter.first();
        return *this;
    }
    RXS_fspan_list_iter& next()
    {
        m_iter.next();
        return *this;
    }
    RXS_fspan_list_iter& operator++() { return next(); }
    RXS_fspan* cur() const;
    RXS_fspan* operator->() const { return cur(); }
    operator RXS_fspan*() const { return cur(); }

private:
    RXS_list_iter m_iter;
};

class RXS_fspan : public RXS_listnode {
public:
    // Linked just before `before`, or at the front of list as its new head; active.
    RXS_fspan(RXS_fval* start, RXS_fval* end, RXS_fspan_list* list, RXS_fspan* before, const RXS_resolution* r);

    // Deletes the start sample (and the end sample of the list's last span), then the span.
    void erase() override;

    RXS_fval* start_fval() const { return m_start; }
    RXS_fval* end_fval() const { return m_end; }
    void set_start_fval(RXS_fval* f) { m_start = f; }
    void set_end_fval(RXS_fval* f) { m_end = f; }
    bool is_active() const { return m_active; }
    void set_active(bool b) { m_active = b; }
    void reset() { m_active = true; }
    RXS_fspan* next() const { return static_cast<RXS_fspan*>(RXS_listnode::next()); }
    RXS_fspan* prev() const { return static_cast<RXS_fspan*>(RXS_listnode::prev()); }
    RXS_fspan_list* owner() const { return static_cast<RXS_fspan_list*>(RXS_listnode::owner()); }

    // A new active span (f, end) right after this one; this span now ends at f.
    void split_at_fval(RXS_fval* f);
    // Takes in the next span; false for the list's last span.
    bool unite_next();
    bool march(RXS_fspan_list* list, double* out);
    bool refine_segmentation(RXS_fspan_list* list, double x, int* count);

    // Stationary points of the Hermite model inside the span: their values and parameters.
    int approx_extremes(double* values, double* params);
    // 1 with a sample at a zero of the derivative when the end slopes differ in sign.
    int exact_extremes(RXS_fval** out);
    // An interior sample of the sign opposite to the ends, or null; samples out are the caller's.
    bool find_opposite(RXS_fval** out);
    // The zero of the function (or of its derivative) in the span; a sign change without
    // a zero comes back as a sample carrying a discontinuity record.
    bool find_root(RXS_fval** out, bool of_derivative);
    // A sample just inside the span near its start.
    bool find_safe(RXS_fval** out);

protected:
    ~RXS_fspan() override = default;

private:
    RXS_fval* m_start;
    RXS_fval* m_end;
    bool m_active = true;
    const RXS_resolution* m_resolution; // not owned
};

// Allocates a span as the constructor links it; null when allocation fails.
RXS_fspan* RXS_get_fspan(RXS_fval* start, RXS_fval* end, RXS_fspan_list* list, const RXS_resolution* r,
                         RXS_fspan* before);

// The function of a span as an equation for the root finder, through a cached sample.
class RXS_fval_equation : public RXS_equation1d {
public:
    RXS_fval_equation(RXS_fspan* span, int level) : m_span(span), m_level(level) {}
    RXS_fval_equation(const RXS_fval_equation&) = delete;
    RXS_fval_equation& operator=(const RXS_fval_equation&) = delete;

    bool can_evaluate(int order) const override { return m_level >= order; }
    bool evaluate(double x, int order, double* values, int* status) override;
    int status_at(double x) override;
    int start_status() override;
    int end_status() override;
    ~RXS_fval_equation() override;

protected:
    // The cached sample moved to x.
    RXS_fval* sample_at(double x);
    int level() const { return m_level; }

private:
    RXS_fspan* m_span;
    RXS_fval* m_cached = nullptr; // owned
    int m_level;                  // 0 values known at the ends, 1 derivatives too
};

// The derivative of a span's function as an equation: never asked for its own derivative.
class RXS_fval_derivative_equation : public RXS_fval_equation {
public:
    using RXS_fval_equation::RXS_fval_equation;
    bool can_evaluate(int order) const override { return level() >= order + 1; }
    bool evaluate(double x, int order, double* values, int* status) override;
};

// The cubic with given values and slopes at t0 and t1.
class RXS_hermite_cubic {
public:
    void fit(double t0, double f0, double d0, double t1, double f1, double d1);
    // p(x); into out, p(x) and for n ≥ 1 p'(x), for n ≥ 2 p''(x).
    double value_at(double x, int n, double* out) const;
    // Zeros of p' strictly inside (t0, t1), ascending; answers how many.
    int stationary_points(double t0, double t1, double tol, double* out) const;

private:
    double m_t0 = 0, m_t1 = 0, m_a0 = 0, m_a1 = 0, m_a2 = 0, m_a3 = 0;
};
