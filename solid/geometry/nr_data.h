#pragma once
// The Newton-Raphson data classes of the geometric searches. A search is
// written as a small object that evaluates its residuals and derivatives at
// given parameters, knows each parameter's range, periodicity and
// discontinuity side, and judges convergence; the solvers of
// newton_raphson.h know nothing of geometry and reach everything through
// these virtual operations. One base per shape of system: one equation in
// one unknown, one in two, two in two, three in three and four in four.
//
// A periodic parameter with natural range [lo, hi] is searched within
// [2 lo - hi, 2 hi - lo] (one period beyond each end) and marked unbounded;
// a bounded one within [lo, hi].

#include "numeric/matrix.h"
#include "solid/foundation/ksv_globals.h"
#include "solid/geometry/discontinuity_side.h"

#include <memory>

// The outcome of one solve, owned by the caller.
struct KSV3_nr_info {
    int status = 0;                 // how the solve ended (see newton_raphson.h)
    bool report_bound_stop = false; // the caller wants stops at a bound reported
};

// One parameter of a search: its range, whether the range is closed, and
// which side of a discontinuity its evaluations take.
struct KSV3_nr_parameter {
    bool bounded = true;
    double upper = 1e10;
    double lower = -1e10;
    int side = KSV3_DS_UPPER;

    // A tenth of the range when bounded, a thirtieth when periodic (a tenth
    // of the period under the periodic convention).
    double max_step() const noexcept { return (upper - lower) / (bounded ? 10.0 : 30.0); }
    // After a step d: the upper side for a step up, the lower side for a step
    // down, unchanged for a step within rounding of the range.
    void update_side(double d) noexcept;
    // The search range of a parameter whose natural range is [lo, hi].
    void set_range(double lo, double hi, bool periodic) noexcept;
};

class KSV3_nr_data_base : public KSV3_G3_GLOBALS_ACCESSOR {
public:
    KSV3_nr_data_base(KSV3_g3_globals* g, KSV3_nr_info* info) noexcept : KSV3_G3_GLOBALS_ACCESSOR(g), m_info(info) {}
    virtual ~KSV3_nr_data_base() = default;
    virtual void save_side() {}
    virtual void restore_side() {}

    KSV3_nr_info* info() const noexcept { return m_info; }
    // Records the status when the caller asked for a report.
    void set_status(int status) const noexcept
    {
        if (m_info)
            m_info->status = status;
    }
    int status() const noexcept { return m_info ? m_info->status : 0; }
    // The report flag is set and the solve stopped at a bound (4, 5 or 6).
    bool stopped_at_bound() const noexcept;

private:
    KSV3_nr_info* m_info; // not owned, may be null
};

// Lets a series of searches share one data object.
class KSV3_nr_data_manager {
public:
    KSV3_nr_data_base* data() const noexcept { return m_data.get(); }
    // Takes ownership.
    void set_data(KSV3_nr_data_base* data) noexcept { m_data.reset(data); }

private:
    std::unique_ptr<KSV3_nr_data_base> m_data;
};

// One equation f(x) in one unknown.
class KSV3_nr1_data : public KSV3_nr_data_base {
public:
    using KSV3_nr_data_base::KSV3_nr_data_base;

    // Keeps one side at a time.
    void save_side() override;
    void restore_side() override;
    virtual bool evaluate(double* f, double* df, double x);
    virtual bool converged(double f) const;
    virtual bool converged_at(double x) const;
    virtual bool acceptable_at(double x) const;
    virtual bool acceptable(double f) const;
    // Below 1 when the step from x by dx crosses a discontinuity: the fraction of
    // the step up to it.
    virtual double step_factor(double x, double dx) const;
    virtual bool discontinuity_at(double x) const;
    // f' is below the floating-point limit, or the Newton step would be
    // longer than the whole range.
    virtual bool derivative_too_small(double f, double df) const;

    KSV3_nr_parameter parameter; // x

private:
    int m_saved_side = KSV3_DS_UPPER;
    bool m_side_saved = false;
};

// One equation f(x1, x2) in two unknowns.
class KSV3_nr1x2_data : public KSV3_nr_data_base {
public:
    using KSV3_nr_data_base::KSV3_nr_data_base;

    virtual bool evaluate(double* f, double* df1, double* df2, double x1, double x2);
    virtual bool converged(double f) const;
    virtual bool acceptable(double f) const;
    virtual double min_step_1() const;
    virtual double min_step_2() const;
    virtual double max_step_1() const;
    virtual double max_step_2() const;
    virtual double step_factor(double x1, double x2, double dx1, double dx2) const;

    KSV3_nr_parameter parameter[2]; // x1, x2
};

// Two equations f1, f2 in two unknowns.
class KSV3_nr2_data : public KSV3_nr_data_base {
public:
    using KSV3_nr_data_base::KSV3_nr_data_base;

    // The Jacobian [[a, b], [c, d]] is written as df1/dx1, df1/dx2, df2/dx1,
    // df2/dx2.
    virtual bool evaluate(double* f1, double* f2, double* a, double* b, double* c, double* d, double x1, double x2);
    virtual bool converged(double f1, double f2) const;
    virtual bool converged_at(double x1, double x2) const;
    virtual bool acceptable_at(double x1, double x2) const;
    virtual bool acceptable(double f1, double f2) const;
    virtual double min_step_1() const;
    virtual double min_step_2() const;
    virtual double max_step_1() const;
    virtual double max_step_2() const;
    virtual double step_factor(double x1, double x2, double dx1, double dx2) const;
    // Two successive clamped steps end the solve.
    virtual bool stop_on_repeated_clamp() const;

    // Scales the step to the maximum steps, then clamps each component to its
    // range; clamped is set when a component was clamped.
    void limit_step(double* d1, double* d2, double x1, double x2, bool* clamped) const;
    void update_sides(double d1, double d2) noexcept;

    KSV3_nr_parameter parameter[2]; // x1, x2
};

// Three equations in three unknowns; r and x have three elements, J is 3 x 3
// with element (i, j) = dr_i / dx_j.
class KSV3_nr3_data : public KSV3_nr_data_base {
public:
    using vector = Tarvo::ksv3::utility::v1::vector<double, 16>;
    using matrix = Tarvo::ksv3::matrix::v1::matrix;
    using KSV3_nr_data_base::KSV3_nr_data_base;

    virtual bool evaluate(vector& r, matrix& jacobian, const vector& x);
    virtual bool converged(const vector& r) const;
    virtual bool acceptable(const vector& r) const;
    virtual double min_step_1() const;
    virtual double min_step_2() const;
    virtual double min_step_3() const;
    virtual double step_factor(const vector& x, const vector& step) const;

    KSV3_nr_parameter parameter[3];
};

// Four equations in four unknowns, as the three-unknown data.
class KSV3_nr4_data : public KSV3_nr_data_base {
public:
    using vector = Tarvo::ksv3::utility::v1::vector<double, 16>;
    using matrix = Tarvo::ksv3::matrix::v1::matrix;
    using KSV3_nr_data_base::KSV3_nr_data_base;

    virtual bool evaluate(vector& r, matrix& jacobian, const vector& x);
    virtual bool converged(const vector& r) const;
    virtual bool acceptable(const vector& r) const;
    virtual double min_step_1() const;
    virtual double min_step_2() const;
    virtual double min_step_3() const;
    virtual double min_step_4() const;
    virtual double max_step_1() const;
    virtual double max_step_2() const;
    virtual double max_step_3() const;
    virtual double max_step_4() const;
    virtual double step_factor(const vector& x, const vector& step) const;

    void update_sides(const vector& step) noexcept;

    KSV3_nr_parameter parameter[4];
};
