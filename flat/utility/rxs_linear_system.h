#pragma once
// Closed-form solvers of 1×1 and 2×2 linear systems on caller-owned arrays. Each
// solves A·x = −b: the Newton correction for a function value b with Jacobian A.

class RXS_linear_system {
public:
    RXS_linear_system() = default;
    RXS_linear_system(const RXS_linear_system&) = default;
    RXS_linear_system& operator=(const RXS_linear_system&) = default;
    virtual ~RXS_linear_system() = default;

    // False when the system is singular (|determinant| below 10^-20); x is then left alone.
    virtual bool solve() = 0;

    // A row-major, b the right-hand side, x the solution; none is owned.
    void set(double* a, double* b, double* x)
    {
        m_a = a;
        m_b = b;
        m_x = x;
    }
    const double* a() const { return m_a; }
    const double* b() const { return m_b; }
    const double* x() const { return m_x; }

protected:
    double* m_a = nullptr;
    double* m_b = nullptr;
    double* m_x = nullptr;
};

class RXS_linear_system_1x1 : public RXS_linear_system {
public:
    bool solve() override;
};

class RXS_linear_system_2x2 : public RXS_linear_system {
public:
    bool solve() override;
};
