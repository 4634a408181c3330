#pragma once
// KSV3_help_vector: the help-point kind that is a position only, the kind of
// a help point on an analytic geometry. Least form: it keeps the position
// and answers no parameters; the curve and surface kinds come with the
// dimension data.

#include "solid/graph/help_point.h"

class KSV3_help_vector : public KSV3_help_point {
public:
    explicit KSV3_help_vector(KSV3_g3_globals* globals) noexcept : KSV3_help_point(globals) {}
    KSV3_help_vector(const KSV3_help_vector& other) : KSV3_help_point(other), m_vector(other.m_vector) {}

    KSV3_help_point* clone() const override { return new KSV3_help_vector(*this); }
    KSV3_geometry* parametric() const override { return nullptr; }
    KSV3_vec_3d vector() const override { return m_vector; }
    double parameter() const override { return 0.0; }
    double parameter_tol(bool) const override { return 0.0; }
    void uv_parameters(double* u, double* v) const override;
    bool has_parameter() const override { return false; }
    bool has_uv_parameters() const override { return false; }
    bool has_vector() const override { return true; }
    bool defined_by_parameter() const override { return false; }
    // A position kind takes positions only; parameters are ignored.
    void set_value(double) override {}
    void set_value(const KSV3_vec_3d& position) override { m_vector = position; }
    void set_value(const KSV3_help_point& other) override { m_vector = other.vector(); }
    void set_uv_values(double, double) override {}
    bool equal(const KSV3_help_point& other, bool tight, KSV3_which_params which) const override;
    bool equal_parameter(const KSV3_help_point&, bool, KSV3_which_params) const override { return false; }
    type identify() const override { return HELP_VECTOR; }
    void find_parameters_of_vector(const KSV3_vec_3d& position) override { m_vector = position; }
    KSV3_help_vector* help_vector() const override { return const_cast<KSV3_help_vector*>(this); }
    KSV3_help_parameter* help_parameter() const override { return nullptr; }
    KSV3_sweep_help_point* sweep_help() const override { return nullptr; }
    KSV3_spin_help_point* spin_help() const override { return nullptr; }
    KSV3_parameter_vector_help* parameter_vector() const override { return nullptr; }
    KSV3_uv_help* uv_help() const override { return nullptr; }
    KSV3_uv_vector_help* uv_vector_help() const override { return nullptr; }
    KSV3_help_iso_parameter* help_iso_parameter() const override { return nullptr; }

private:
    KSV3_vec_3d m_vector{0.0, 0.0, 0.0};
};

// A handle holding a position help point at p.
void KSV3_set_help_vector(KSV3_help_point& handle, const KSV3_vec_3d& p);
