#pragma once
// The help-point kinds that hold a curve parameter: KSV3_help_parameter on a
// parametric or spline curve, KSV3_help_iso_parameter on an iso-parameter
// curve of a surface, KSV3_sweep_help_point (a point of a sweep surface with
// its profile parameter) and KSV3_parameter_vector_help (a point of a circle
// or ellipse with its angle). A stored parameter is mapped into the curve's
// range, except on a periodic curve while the help point is unmapped.

#include "solid/graph/help_vector.h"

class KSV3_iso_par_3d;

class KSV3_help_parameter : public virtual KSV3_null_help {
public:
    // Parameter t on curve, which it does not own.
    KSV3_help_parameter(KSV3_g3_globals* globals, KSV3_geometry* curve, double t) noexcept
        : KSV3_null_help(globals), m_t(t), m_curve(curve)
    {
    }
    KSV3_help_parameter(const KSV3_help_parameter& other) noexcept
        : KSV3_null_help(other), m_t(other.m_t), m_curve(other.m_curve)
    {
    }

    // A copy starts unlocked and without curve-length references.
    KSV3_help_point* clone() const override;
    KSV3_geometry* parametric() const override { return m_curve; }
    // The curve's position at t.
    KSV3_vec_3d vector() const override;
    double parameter() const override { return m_t; }
    // The linear tolerance over the derivative length at t, at least the
    // floating-point floor.
    double parameter_tol(bool tight) const override;
    bool has_parameter() const override { return true; }
    bool defined_by_parameter() const override { return true; }
    void set_value(double x) override { m_t = map_parameter(x); }
    void set_value(const KSV3_help_point& other) override { m_t = map_parameter(other.parameter()); }
    using KSV3_null_help::set_value;
    // With an unmapped help point, the representative nearest the old t.
    void find_parameters_of_vector(const KSV3_vec_3d& position) override;
    // Both on the same curve, parameters within the smaller tolerance;
    // which is not read.
    bool equal(const KSV3_help_point& other, bool tight, KSV3_which_params which) const override;
    bool equal_parameter(const KSV3_help_point& other, bool tight, KSV3_which_params which) const override
    {
        return KSV3_help_parameter::equal(other, tight, which);
    }
    type identify() const override { return HELP_PARAMETER; }
    KSV3_help_parameter* help_parameter() const override { return const_cast<KSV3_help_parameter*>(this); }

protected:
    // x under the mapping rule.
    double map_parameter(double x) const;
    // x wrapped into the curve's range when periodic, clamped when bounded.
    double map_into_curve_range(double x) const;
    void store_parameter(double t) noexcept { m_t = t; }

private:
    double m_t;
    KSV3_geometry* m_curve; // not owned
};

// A parameter of an iso-parameter curve value of a surface.
class KSV3_help_iso_parameter : public KSV3_help_parameter {
public:
    KSV3_help_iso_parameter(KSV3_g3_globals* globals, const KSV3_iso_par_3d* iso, double t) noexcept
        : KSV3_null_help(globals), KSV3_help_parameter(globals, nullptr, t), m_iso(iso)
    {
    }
    KSV3_help_iso_parameter(const KSV3_help_iso_parameter& other)
        : KSV3_null_help(other), KSV3_help_parameter(other), m_iso(other.m_iso)
    {
    }

    KSV3_help_point* clone() const override { return new KSV3_help_iso_parameter(*this); }
    // The iso curve's position at t.
    KSV3_vec_3d vector() const override;
    // The surface parameters of the point: (t, fixed) along u, else (fixed, t).
    void uv_parameters(double* u, double* v) const override;
    // Always mapped, by the iso curve's own range.
    void set_value(double x) override;
    void set_value(const KSV3_help_point& other) override { set_value(other.parameter()); }
    void set_value(const KSV3_vec_3d&) override {}
    // The curve is the iso curve value: nothing to search on.
    void find_parameters_of_vector(const KSV3_vec_3d&) override {}
    bool equal(const KSV3_help_point&, bool, KSV3_which_params) const override { return false; }
    bool equal_parameter(const KSV3_help_point&, bool, KSV3_which_params) const override { return false; }
    type identify() const override { return HELP_ISO_PARAMETER; }
    KSV3_help_iso_parameter* help_iso_parameter() const override
    {
        return const_cast<KSV3_help_iso_parameter*>(this);
    }

private:
    const KSV3_iso_par_3d* m_iso; // not owned
};

// A point of a sweep surface and the parameter of its profile.
class KSV3_sweep_help_point : public KSV3_help_vector, public KSV3_help_parameter {
public:
    KSV3_sweep_help_point(KSV3_g3_globals* globals, KSV3_geometry* surface) noexcept
        : KSV3_null_help(globals), KSV3_help_vector(globals), KSV3_help_parameter(globals, surface, 0.0)
    {
    }
    KSV3_sweep_help_point(const KSV3_sweep_help_point& other)
        : KSV3_null_help(other), KSV3_help_vector(other), KSV3_help_parameter(other)
    {
    }

    KSV3_help_point* clone() const override { return new KSV3_sweep_help_point(*this); }
    KSV3_vec_3d vector() const override { return stored_vector(); }
    bool has_vector() const override { return true; }
    bool defined_by_parameter() const override { return false; }
    // The profile parameter, and the stored point projected onto the line
    // through the profile's point along the sweep direction.
    void set_value(double x) override;
    // The same with the other's parameter, projecting the other's point.
    void set_value(const KSV3_help_point& other) override;
    void set_value(const KSV3_vec_3d& position) override { store_vector(position); }
    void find_parameters_of_vector(const KSV3_vec_3d& position) override { store_vector(position); }
    // By which: the profile parameters and their derivatives (0, 1, 3), the
    // stored points (2, 3); any other value answers true.
    bool equal(const KSV3_help_point& other, bool tight, KSV3_which_params which) const override;
    bool equal_parameter(const KSV3_help_point& other, bool tight, KSV3_which_params which) const override
    {
        return KSV3_help_parameter::equal(other, tight, which);
    }
    type identify() const override { return SWEEP_HELP_POINT; }
    KSV3_help_vector* help_vector() const override { return KSV3_help_vector::help_vector(); }
    KSV3_help_parameter* help_parameter() const override { return KSV3_help_parameter::help_parameter(); }
    KSV3_sweep_help_point* sweep_help() const override { return const_cast<KSV3_sweep_help_point*>(this); }

private:
    void set_profile(double x, const KSV3_vec_3d& point);
};

// A point of a circle or ellipse and its angle.
class KSV3_parameter_vector_help : public KSV3_help_vector, public KSV3_help_parameter {
public:
    KSV3_parameter_vector_help(KSV3_g3_globals* globals, KSV3_geometry* curve, double t) noexcept
        : KSV3_null_help(globals), KSV3_help_vector(globals), KSV3_help_parameter(globals, curve, t)
    {
    }
    KSV3_parameter_vector_help(const KSV3_parameter_vector_help& other)
        : KSV3_null_help(other), KSV3_help_vector(other), KSV3_help_parameter(other)
    {
    }

    KSV3_help_point* clone() const override { return new KSV3_parameter_vector_help(*this); }
    KSV3_vec_3d vector() const override { return stored_vector(); }
    // u 0 and v the angle.
    void uv_parameters(double* u, double* v) const override;
    bool has_vector() const override { return true; }
    // The angle, and the point becomes the curve's point there.
    void set_value(double x) override;
    // The point, and the angle found from it.
    void set_value(const KSV3_vec_3d& position) override;
    void set_value(const KSV3_help_point& other) override;
    void find_parameters_of_vector(const KSV3_vec_3d& position) override
    {
        KSV3_help_parameter::find_parameters_of_vector(position);
    }
    bool equal(const KSV3_help_point& other, bool tight, KSV3_which_params which) const override
    {
        return KSV3_help_vector::equal(other, tight, which);
    }
    bool equal_parameter(const KSV3_help_point& other, bool tight, KSV3_which_params which) const override
    {
        return KSV3_help_parameter::equal(other, tight, which);
    }
    type identify() const override { return PARAMETER_VECTOR_HELP; }
    KSV3_help_vector* help_vector() const override { return KSV3_help_vector::help_vector(); }
    KSV3_help_parameter* help_parameter() const override { return KSV3_help_parameter::help_parameter(); }
    KSV3_parameter_vector_help* parameter_vector() const override
    {
        return const_cast<KSV3_parameter_vector_help*>(this);
    }
};

// Whether two geometries stand for the same curve or surface; a private
// copy stands for the geometry it copies.
bool KSV3_same_parametric(const KSV3_geometry* a, const KSV3_geometry* b);
