#pragma once
// The type-value part of internal dimensions, the contact marker and the
// simplest contact dimension the assembly manager makes from the two.

#include "solid/graph/internal_dimension.h"

// A dimension type and a value; never rigid.
class KSV3_int_dim_tv : public virtual KSV3_internal_dimension {
public:
    KSV3_int_dim_tv(KSV3_g3_globals* globals, dimension_type type, double value) noexcept
        : KSV3_internal_dimension(globals), m_type(type), m_value(value)
    {
    }
    KSV3_int_dim_tv(const KSV3_int_dim_tv&) noexcept = default;
    KSV3_int_dim_tv& operator=(const KSV3_int_dim_tv&) noexcept = default;
    ~KSV3_int_dim_tv() override = default;

    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tv(*this); }
    bool has_type() const override { return true; }
    bool has_value() const override { return true; }
    dimension_type type() const override { return m_type; }
    double value() const override { return m_value; }
    bool set_value(double value) override
    {
        m_value = value;
        return true;
    }
    bool dimension_rigid() const override { return false; }

private:
    dimension_type m_type;
    double m_value;
};

// Marks a dimension as a contact between assembly parts; some geometric case
// analyses treat contacts differently.
class KSV3_contact_constraint : public virtual KSV3_internal_dimension {
public:
    explicit KSV3_contact_constraint(KSV3_g3_globals* globals) noexcept : KSV3_internal_dimension(globals) {}
    KSV3_contact_constraint(const KSV3_contact_constraint&) noexcept = default;
    KSV3_contact_constraint& operator=(const KSV3_contact_constraint&) noexcept = default;
    ~KSV3_contact_constraint() override = default;

    KSV3_internal_dimension* copy() const override { return new KSV3_contact_constraint(*this); }
    bool contact_constraint() const override { return true; }
};

// A contact with a type and a value.
class KSV3_lnk_dim_tv : public KSV3_int_dim_tv, public KSV3_contact_constraint {
public:
    KSV3_lnk_dim_tv(KSV3_g3_globals* globals, dimension_type type, double value) noexcept
        : KSV3_internal_dimension(globals), KSV3_int_dim_tv(globals, type, value), KSV3_contact_constraint(globals)
    {
    }
    KSV3_lnk_dim_tv(const KSV3_lnk_dim_tv&) noexcept = default;
    KSV3_lnk_dim_tv& operator=(const KSV3_lnk_dim_tv&) noexcept = default;
    ~KSV3_lnk_dim_tv() override = default;

    KSV3_internal_dimension* copy() const override { return new KSV3_lnk_dim_tv(*this); }
    bool contact_constraint() const override { return true; }
};
