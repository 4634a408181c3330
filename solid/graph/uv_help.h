#pragma once
// The help-point kinds that hold two surface parameters: KSV3_uv_help on a
// parametric or spline surface, KSV3_spin_help_point on a spin surface
// (whose profile parameter u is also its curve parameter) and
// KSV3_uv_vector_help on a torus or cone (v an angle about the axis from
// the surface's x axis).

#include "solid/foundation/null_help.h"

class KSV3_uv_help : public virtual KSV3_null_help {
public:
    KSV3_uv_help(KSV3_g3_globals* globals, KSV3_geometry* surface) noexcept
        : KSV3_null_help(globals), m_surface(surface)
    {
    }
    KSV3_uv_help(const KSV3_uv_help& other) noexcept
        : KSV3_null_help(other), m_u(other.m_u), m_v(other.m_v), m_surface(other.m_surface)
    {
    }

    KSV3_help_point* clone() const override { return new KSV3_uv_help(*this); }
    KSV3_geometry* parametric() const override { return m_surface; }
    // The surface's position at (u, v).
    KSV3_vec_3d vector() const override;
    void uv_parameters(double* u, double* v) const override;
    bool has_uv_parameters() const override { return true; }
    bool defined_by_parameter() const override { return true; }
    void set_uv_values(double u, double v) override;
    void set_value(const KSV3_help_point& other) override;
    using KSV3_null_help::set_value;
    // Searches the surface from the present (u, v) and keeps what it finds.
    void find_parameters_of_vector(const KSV3_vec_3d& position) override;
    // Same surface, the chosen parameters, the points and, when both
    // parameters are compared, the normals agree.
    bool equal(const KSV3_help_point& other, bool tight, KSV3_which_params which) const override;
    bool equal_parameter(const KSV3_help_point& other, bool tight, KSV3_which_params which) const override
    {
        return KSV3_uv_help::equal(other, tight, which);
    }
    type identify() const override { return UV_HELP; }
    KSV3_uv_help* uv_help() const override { return const_cast<KSV3_uv_help*>(this); }

protected:
    double u() const noexcept { return m_u; }
    double v() const noexcept { return m_v; }

private:
    double m_u = 0.0;
    double m_v = 0.0;
    KSV3_geometry* m_surface; // not owned
};

class KSV3_spin_help_point : public KSV3_uv_help {
public:
    KSV3_spin_help_point(KSV3_g3_globals* globals, KSV3_geometry* surface) noexcept
        : KSV3_null_help(globals), KSV3_uv_help(globals, surface)
    {
    }
    KSV3_spin_help_point(const KSV3_spin_help_point& other) noexcept : KSV3_null_help(other), KSV3_uv_help(other) {}

    KSV3_help_point* clone() const override { return new KSV3_spin_help_point(*this); }
    // u, the profile parameter.
    double parameter() const override { return u(); }
    bool has_vector() const override { return true; }
    bool has_parameter() const override { return true; }
    // u becomes x; v is kept.
    void set_value(double x) override { set_uv_values(x, v()); }
    using KSV3_uv_help::set_value;
    void find_parameters_of_vector(const KSV3_vec_3d&) override {}
    type identify() const override { return SPIN_HELP_POINT; }
    KSV3_spin_help_point* spin_help() const override { return const_cast<KSV3_spin_help_point*>(this); }
};

class KSV3_uv_vector_help : public KSV3_uv_help {
public:
    KSV3_uv_vector_help(KSV3_g3_globals* globals, KSV3_geometry* surface) noexcept
        : KSV3_null_help(globals), KSV3_uv_help(globals, surface)
    {
    }
    KSV3_uv_vector_help(const KSV3_uv_vector_help& other) noexcept : KSV3_null_help(other), KSV3_uv_help(other) {}

    KSV3_help_point* clone() const override { return new KSV3_uv_vector_help(*this); }
    bool has_vector() const override { return true; }
    // u from the search started at the present u; v when the search succeeds.
    void set_value(const KSV3_vec_3d& position) override;
    // u the other's; v the other's angle carried into this surface's frame.
    void set_value(const KSV3_help_point& other) override;
    using KSV3_uv_help::set_value;
    // Both uv vector helps; the points, and the chosen parameters, agree,
    // the other's angle measured in this surface's frame.
    bool equal(const KSV3_help_point& other, bool tight, KSV3_which_params which) const override;
    bool equal_parameter(const KSV3_help_point& other, bool tight, KSV3_which_params which) const override
    {
        return KSV3_uv_vector_help::equal(other, tight, which);
    }
    type identify() const override { return UV_VECTOR_HELP; }
    KSV3_uv_vector_help* uv_vector_help() const override { return const_cast<KSV3_uv_vector_help*>(this); }
};
