#pragma once
// KSV3_null_help: the help point with no help value, the base of the kinds.
// It answers no parameters, no vector and no views; each kind overrides
// what it holds and says which kind it is.

#include "solid/graph/help_point.h"

class KSV3_null_help : public KSV3_help_point {
public:
    explicit KSV3_null_help(KSV3_g3_globals* globals) noexcept : KSV3_help_point(globals) {}
    KSV3_null_help(const KSV3_null_help& other) : KSV3_help_point(other) {}

    ~KSV3_null_help() override = default;
    KSV3_help_point* clone() const override { return nullptr; }
    KSV3_geometry* parametric() const override { return nullptr; }
    // No position: NaN coordinates.
    KSV3_vec_3d vector() const override { return KSV3_vec_3d(); }
    double parameter() const override { return 0.0; }
    double parameter_tol(bool tight) const override;
    void uv_parameters(double*, double*) const override {}
    bool has_parameter() const override { return false; }
    bool has_uv_parameters() const override { return false; }
    bool has_vector() const override { return false; }
    bool defined_by_parameter() const override { return false; }
    void set_value(double) override {}
    void set_value(const KSV3_vec_3d&) override {}
    using KSV3_help_point::set_value;
    void set_uv_values(double, double) override {}
    bool equal(const KSV3_help_point&, bool, KSV3_which_params) const override { return false; }
    bool equal_parameter(const KSV3_help_point&, bool, KSV3_which_params) const override { return false; }
    type identify() const override = 0;
    void find_parameters_of_vector(const KSV3_vec_3d&) override {}
    KSV3_help_vector* help_vector() const override { return nullptr; }
    KSV3_help_parameter* help_parameter() const override { return nullptr; }
    KSV3_sweep_help_point* sweep_help() const override { return nullptr; }
    KSV3_spin_help_point* spin_help() const override { return nullptr; }
    KSV3_parameter_vector_help* parameter_vector() const override { return nullptr; }
    KSV3_uv_help* uv_help() const override { return nullptr; }
    KSV3_uv_vector_help* uv_vector_help() const override { return nullptr; }
    KSV3_help_iso_parameter* help_iso_parameter() const override { return nullptr; }
};
