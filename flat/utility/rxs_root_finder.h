#pragma once
// Zeros of a function of one variable bracketed by a sign change: Brent's
// derivative-free method, or a safeguarded Newton iteration when the function
// gives its first derivative. Both watch their own progress and give up when the
// function values stop shrinking. The result separates a true zero from a sign
// change without one (a jump or a pole).

#include <array>

// A function of one variable whose points may carry a status: 0 for an ordinary
// point, 1 to 3 for points the function marks as boundary points.
class RXS_equation1d {
public:
    // Whether derivatives up to `order` are available.
    virtual bool can_evaluate(int order) const = 0;
    // f(x) into values[0] and, for order 1, f'(x) into values[1]; the point's status
    // into *status when given. False when the function cannot be evaluated at x.
    virtual bool evaluate(double x, int order, double* values, int* status) = 0;
    virtual int status_at(double x) = 0;
    // Statuses of the start and the end value of the function's span.
    virtual int start_status() = 0;
    virtual int end_status() = 0;
    virtual ~RXS_equation1d() = default;
};

// One bracket and what is already known at its ends.
struct RXS_root_problem {
    RXS_root_problem(RXS_equation1d* equation, double x0, double x1, double tolerance, double f0, double f1)
        : x0(x0), x1(x1), tolerance(tolerance), f0(f0), f1(f1), known(1), equation(equation)
    {
    }
    RXS_root_problem(RXS_equation1d* equation, double x0, double x1, double tolerance, double f0, double f1, double d0,
                     double d1)
        : x0(x0), x1(x1), tolerance(tolerance), f0(f0), f1(f1), d0(d0), d1(d1), known(2), equation(equation)
    {
    }

    double x0, x1;            // the bracket ends
    double tolerance;         // required accuracy in x
    double f0, f1;            // values at x0 and x1
    double d0 = 0, d1 = 0;    // derivatives at x0 and x1
    int known;                // 0 nothing, 1 values, 2 values and derivatives
    RXS_equation1d* equation; // not owned
};

// Gives up an iteration whose last values stopped shrinking: after a warm-up
// it compares the magnitudes of the two latest values with the two before.
class RXS_convergence_monitor {
public:
    void push(double v);
    bool gave_up() const { return m_count >= start_count && m_stalled; }
    int count() const { return m_count; }

    static constexpr int start_count = 40; // values before any judgement
    static constexpr int limit = 80;       // hard bound on the values of one run

private:
    static constexpr int ring_size = 4;
    static constexpr double ratio = 0.9;

    int m_count = 0;
    std::array<double, ring_size> m_ring{};
    bool m_stalled = false;
};

// Result codes of the root finders.
enum RXS_root_result : int {
    RXS_ROOT_GAVE_UP = 0,     // progress stalled, or both bracket ends marked
    RXS_ROOT_FOUND = 1,       // a zero within the tolerance
    RXS_ROOT_FAILED = 2,      // no sign change, or an evaluation failed
    RXS_ROOT_SIGN_CHANGE = 3, // the bracket shrank to the tolerance but |f| is not small
};

// Newton when the equation gives first derivatives, otherwise Brent.
int RXS_find_root(RXS_root_problem& problem, double& x);
int RXS_find_root_brent(RXS_root_problem& problem, double& x);
int RXS_find_root_newton(RXS_root_problem& problem, double& x);
// Newton's start: lo is the end with the smaller value, x the zero of the quadratic
// matching both end slopes and the value at lo when it lies inside, else the middle.
void RXS_root_start_guess(RXS_root_problem& problem, double& lo, double& hi, double& x, bool& swapped);
