#pragma once
// KSV3_help_vector: the help-point kind that is a position only, the kind of
// a help point on a point, line, plane, cylinder, sphere or circular pattern.

#include "solid/foundation/null_help.h"

class KSV3_help_vector : public virtual KSV3_null_help {
public:
    explicit KSV3_help_vector(KSV3_g3_globals* globals) noexcept : KSV3_null_help(globals) {}
    KSV3_help_vector(const KSV3_help_vector& other) : KSV3_null_help(other), m_vector(other.m_vector) {}

    KSV3_help_point* clone() const override { return new KSV3_help_vector(*this); }
    KSV3_vec_3d vector() const override { return m_vector; }
    bool has_vector() const override { return true; }
    void set_value(const KSV3_vec_3d& position) override { m_vector = position; }
    void set_value(const KSV3_help_point& other) override { m_vector = other.vector(); }
    using KSV3_null_help::set_value;
    // Within the linear tolerance of the other's position; which is not read.
    bool equal(const KSV3_help_point& other, bool tight, KSV3_which_params which) const override;
    type identify() const override { return HELP_VECTOR; }
    void find_parameters_of_vector(const KSV3_vec_3d& position) override { m_vector = position; }
    KSV3_help_vector* help_vector() const override { return const_cast<KSV3_help_vector*>(this); }

protected:
    // The stored position, whatever the most derived kind answers as vector.
    const KSV3_vec_3d& stored_vector() const noexcept { return m_vector; }
    void store_vector(const KSV3_vec_3d& v) noexcept { m_vector = v; }

private:
    KSV3_vec_3d m_vector{0.0, 0.0, 0.0};
};

// A handle holding a position help point at p.
void KSV3_set_help_vector(KSV3_help_point& handle, const KSV3_vec_3d& p);
