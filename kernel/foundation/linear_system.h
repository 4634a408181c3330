#pragma once
// The Newton step of a relaxer: J dx = -r for one or two variables. The
// relaxer points the system at its J (row-major), r and dx before each run.

class QV_resolution;

class QV_linear_system {
public:
    virtual ~QV_linear_system() = default;
    // False when the system is singular.
    virtual bool solve(const QV_resolution* resolution) = 0;

    const double* matrix = nullptr;
    const double* rhs = nullptr;
    double* solution = nullptr;
};

class QV_linear_system_1x1 final : public QV_linear_system {
public:
    bool solve(const QV_resolution* resolution) override;
};

class QV_linear_system_2x2 final : public QV_linear_system {
public:
    bool solve(const QV_resolution* resolution) override;
};
