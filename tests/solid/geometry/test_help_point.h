#pragma once
// A help point kind that only keeps the position it is given, so that the
// near- and turning-point answers of values can be read back.

#include "solid/graph/help_point.h"

namespace test_support {

class position_help : public KSV3_help_point {
public:
    position_help() : KSV3_help_point(nullptr) {}
    KSV3_vec_3d vector() const override { return position; }
    void set_value(const KSV3_vec_3d& p) override { position = p; }
    using KSV3_help_point::set_value;

    KSV3_vec_3d position;
};

// A help point kind that keeps a curve parameter, surface parameters and a
// position side by side, for searches that read one and write another.
class parameter_help : public position_help {
public:
    double parameter() const override { return t; }
    void uv_parameters(double* pu, double* pv) const override
    {
        *pu = u;
        *pv = v;
    }
    void set_value(double x) override { t = x; }
    void set_uv_values(double pu, double pv) override
    {
        u = pu;
        v = pv;
    }
    // Takes the other's position.
    void set_value(const KSV3_help_point& other) override { position = other.vector(); }
    bool has_uv_parameters() const override { return on_surface; }
    KSV3_help_point* clone() const override { return new parameter_help(*this); }
    using position_help::set_value;

    double t = 0.0;
    double u = 0.0;
    double v = 0.0;
    bool on_surface = false; // whether u and v are the parameters it holds
};

} // namespace test_support
