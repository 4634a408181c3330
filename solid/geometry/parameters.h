#pragma once
// Help-parameter sets: the help parameters of one dimension end while they
// are variables of a numerical solve. KSV3_0_parameters is an end with no
// help parameter, KSV3_1_parameter one curve parameter t and
// KSV3_2_parameters two surface parameters (u, v). Besides the values a set
// keeps, per parameter, a scale that turns a parameter change into a
// comparable length, and the side of a discontinuity from which evaluators
// take the parameter.
//
// A two-parameter set may have one parameter active (select_u, select_v);
// only parameter, set_parameter, set_side depend on it. Sets are plain
// values; clone hands the caller a heap copy to delete through the base.

#include "solid/geometry/discontinuity_side.h"

class KSV3_0_parameters;
class KSV3_1_parameter;
class KSV3_2_parameters;
class KSV3_help_point;

class KSV3_parameters {
public:
    KSV3_parameters() noexcept = default;
    KSV3_parameters(const KSV3_parameters&) noexcept = default;
    KSV3_parameters& operator=(const KSV3_parameters&) noexcept = default;
    virtual ~KSV3_parameters() = default;

    // A heap copy of the same kind, owned by the caller.
    virtual KSV3_parameters* clone() const = 0;
    // Takes the other's fields when it is a set of the same kind and not this one.
    virtual void copy_from(const KSV3_parameters& other) = 0;
    virtual double parameter() const = 0;
    virtual double u_parameter() const = 0;
    virtual double v_parameter() const = 0;
    virtual void get_scales(double* u_scale, double* v_scale) const = 0;
    virtual double scale() const = 0;
    virtual double u_scale() const = 0;
    virtual double v_scale() const = 0;
    // The stored scale, for the numerical rows to scale their unknown; null when there is none.
    virtual double* u_scale_ref() = 0;
    virtual double* v_scale_ref() = 0;
    virtual void set_parameter(double x) = 0;
    virtual void set_u_parameter(double x) = 0;
    virtual void set_v_parameter(double x) = 0;
    // Surface sets take the help point's surface parameters; others ignore it.
    virtual void set_from_help_point(const KSV3_help_point&) {}
    virtual void set_uv_parameters(double, double) {}
    virtual KSV3_discontinuity_side side() const = 0;
    virtual KSV3_discontinuity_side u_side() const = 0;
    virtual KSV3_discontinuity_side v_side() const = 0;
    virtual void set_side(KSV3_discontinuity_side s) = 0;
    virtual void set_u_side(KSV3_discontinuity_side s) = 0;
    virtual void set_v_side(KSV3_discontinuity_side s) = 0;
    virtual void select_u() = 0;
    virtual void select_v() = 0;
    virtual int n_parameters() const = 0;
    virtual KSV3_0_parameters* as_0_parameters() { return nullptr; }
    virtual KSV3_1_parameter* as_1_parameter() { return nullptr; }
    virtual KSV3_2_parameters* as_2_parameters() { return nullptr; }
};

// An end with no help parameter: every value 0, every side
// KSV3_DS_NO_DISCONTINUITY, every setter without effect.
class KSV3_0_parameters : public KSV3_parameters {
public:
    KSV3_parameters* clone() const override;
    void copy_from(const KSV3_parameters&) override {}
    double parameter() const override { return 0.0; }
    double u_parameter() const override { return 0.0; }
    double v_parameter() const override { return 0.0; }
    void get_scales(double*, double*) const override {}
    double scale() const override { return 0.0; }
    double u_scale() const override { return 0.0; }
    double v_scale() const override { return 0.0; }
    double* u_scale_ref() override { return nullptr; }
    double* v_scale_ref() override { return nullptr; }
    void set_parameter(double) override {}
    void set_u_parameter(double) override {}
    void set_v_parameter(double) override {}
    KSV3_discontinuity_side side() const override { return KSV3_DS_NO_DISCONTINUITY; }
    KSV3_discontinuity_side u_side() const override { return KSV3_DS_NO_DISCONTINUITY; }
    KSV3_discontinuity_side v_side() const override { return KSV3_DS_NO_DISCONTINUITY; }
    void set_side(KSV3_discontinuity_side) override {}
    void set_u_side(KSV3_discontinuity_side) override {}
    void set_v_side(KSV3_discontinuity_side) override {}
    void select_u() override {}
    void select_v() override {}
    int n_parameters() const override { return 0; }
    KSV3_0_parameters* as_0_parameters() override { return this; }
};

// One curve parameter t; the u queries answer t, the v queries nothing.
class KSV3_1_parameter : public KSV3_parameters {
public:
    // Scale 1.
    KSV3_1_parameter(double t, KSV3_discontinuity_side side) noexcept : m_t(t), m_side(side) {}

    KSV3_parameters* clone() const override;
    void copy_from(const KSV3_parameters& other) override;
    double parameter() const override { return m_t; }
    double u_parameter() const override { return m_t; }
    double v_parameter() const override { return 0.0; }
    void get_scales(double*, double*) const override {}
    double scale() const override { return m_scale; }
    double u_scale() const override { return m_scale; }
    double v_scale() const override { return 0.0; }
    double* u_scale_ref() override { return &m_scale; }
    double* v_scale_ref() override { return nullptr; }
    void set_parameter(double x) override { m_t = x; }
    void set_u_parameter(double x) override { m_t = x; }
    void set_v_parameter(double) override {}
    KSV3_discontinuity_side side() const override { return static_cast<KSV3_discontinuity_side>(m_side); }
    KSV3_discontinuity_side u_side() const override { return side(); }
    KSV3_discontinuity_side v_side() const override { return KSV3_DS_NO_DISCONTINUITY; }
    void set_side(KSV3_discontinuity_side s) override { m_side = s; }
    void set_u_side(KSV3_discontinuity_side s) override { m_side = s; }
    void set_v_side(KSV3_discontinuity_side) override {}
    void select_u() override {}
    void select_v() override {}
    int n_parameters() const override { return 1; }
    KSV3_1_parameter* as_1_parameter() override { return this; }

private:
    double m_t;
    double m_scale = 1.0;
    int m_side; // a KSV3_discontinuity_side
};

// Two surface parameters (u, v); scale and side answer u's whatever is active.
class KSV3_2_parameters : public KSV3_parameters {
public:
    // Both scales 1, nothing active.
    KSV3_2_parameters(double u, double v, KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side) noexcept
        : m_u(u), m_v(v), m_u_side(u_side), m_v_side(v_side)
    {
    }

    KSV3_parameters* clone() const override;
    void copy_from(const KSV3_parameters& other) override;
    double parameter() const override;
    double u_parameter() const override { return m_u; }
    double v_parameter() const override { return m_v; }
    void get_scales(double* u_scale, double* v_scale) const override;
    double scale() const override { return m_u_scale; }
    double u_scale() const override { return m_u_scale; }
    double v_scale() const override { return m_v_scale; }
    double* u_scale_ref() override { return &m_u_scale; }
    double* v_scale_ref() override { return &m_v_scale; }
    void set_parameter(double x) override;
    void set_u_parameter(double x) override { m_u = x; }
    void set_v_parameter(double x) override { m_v = x; }
    void set_from_help_point(const KSV3_help_point& help) override;
    void set_uv_parameters(double u, double v) override;
    KSV3_discontinuity_side side() const override { return u_side(); }
    KSV3_discontinuity_side u_side() const override { return static_cast<KSV3_discontinuity_side>(m_u_side); }
    KSV3_discontinuity_side v_side() const override { return static_cast<KSV3_discontinuity_side>(m_v_side); }
    void set_side(KSV3_discontinuity_side s) override;
    void set_u_side(KSV3_discontinuity_side s) override { m_u_side = s; }
    void set_v_side(KSV3_discontinuity_side s) override { m_v_side = s; }
    void select_u() override { m_active = 1; }
    void select_v() override { m_active = 2; }
    int n_parameters() const override { return 2; }
    KSV3_2_parameters* as_2_parameters() override { return this; }

private:
    double m_u;
    double m_v;
    double m_u_scale = 1.0;
    double m_v_scale = 1.0;
    int m_u_side;     // a KSV3_discontinuity_side
    int m_v_side;     // a KSV3_discontinuity_side
    int m_active = 0; // 0 none, 1 u, 2 v
};
