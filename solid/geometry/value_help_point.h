#pragma once
// KSV3_value_help_point: a help point on a geometry value itself (the value's
// own end, not a derived one), for searches that hand a pair of starts to
// one another: a curve parameter, surface parameters or a position, as the
// last search wrote it. Its position and curve parameter are read from the
// value.

#include "solid/graph/help_point.h"

class KSV3_geo_3d;

class KSV3_value_help_point : public KSV3_help_point {
public:
    // On value (not owned), at no parameters yet: the position is the origin.
    KSV3_value_help_point(KSV3_g3_globals* g, const KSV3_geo_3d& value) noexcept : KSV3_help_point(g), m_value(&value)
    {
    }
    KSV3_value_help_point(const KSV3_value_help_point&) = default;

    KSV3_help_point* clone() const override { return new KSV3_value_help_point(*this); }
    // The position written, or the value evaluated at its parameters.
    KSV3_vec_3d vector() const override;
    // The parameter written; for a position on a circle, its circle parameter.
    double parameter() const override;
    void uv_parameters(double* u, double* v) const override;
    bool has_parameter() const override { return m_kind == kind::parameter; }
    bool has_uv_parameters() const override { return m_kind == kind::uv; }
    bool has_vector() const override { return m_kind == kind::position; }
    bool defined_by_parameter() const override { return m_kind != kind::position; }
    void set_value(double parameter) override;
    void set_value(const KSV3_vec_3d& position) override;
    // Takes the other's position.
    void set_value(const KSV3_help_point& other) override { set_value(other.vector()); }
    void set_uv_values(double u, double v) override;
    type identify() const override { return m_kind == kind::position ? HELP_VECTOR : UV_VECTOR_HELP; }

private:
    enum class kind { position, parameter, uv };

    const KSV3_geo_3d* m_value; // not owned
    kind m_kind = kind::position;
    KSV3_vec_3d m_position{0.0, 0.0, 0.0};
    double m_t = 0.0;
    double m_u = 0.0;
    double m_v = 0.0;
};
