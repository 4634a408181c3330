#pragma once
// Internal dimension parts on the type-value part: pattern multipliers, and
// the equal-relative-transform flag.

#include "numeric/vector.h"
#include "solid/graph/int_dim_tv.h"

// A type with the multipliers of a pattern; value 0.
class KSV3_int_dim_pat : public KSV3_int_dim_tv {
public:
    using multipliers = Tarvo::ksv3::utility::v1::vector<int, 16>;

    KSV3_int_dim_pat(KSV3_g3_globals* globals, dimension_type type, const multipliers& values)
        : KSV3_internal_dimension(globals), KSV3_int_dim_tv(globals, type, 0.0), m_multipliers(values)
    {
    }
    // A single multiplier.
    KSV3_int_dim_pat(KSV3_g3_globals* globals, dimension_type type, int multiplier)
        : KSV3_internal_dimension(globals), KSV3_int_dim_tv(globals, type, 0.0), m_multipliers(&multiplier, 1)
    {
    }
    // Moving copies too: the source keeps its multipliers.
    KSV3_int_dim_pat(const KSV3_int_dim_pat&) = default;
    KSV3_int_dim_pat& operator=(const KSV3_int_dim_pat&) = default;
    ~KSV3_int_dim_pat() override = default;

    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_pat(*this); }
    // No bounds test: i must be below n_multiplier.
    int multiplier(int i) const override { return m_multipliers[i]; }
    int n_multiplier() const override { return m_multipliers.size(); }
    multipliers multiplier_vec() const override { return m_multipliers; }

private:
    multipliers m_multipliers;
};

// A type with whether the dimension defines a relative transform; value 0.
class KSV3_int_dim_ert : public KSV3_int_dim_tv {
public:
    KSV3_int_dim_ert(KSV3_g3_globals* globals, dimension_type type, bool defines_relative_transform) noexcept
        : KSV3_internal_dimension(globals), KSV3_int_dim_tv(globals, type, 0.0),
          m_defines_relative_transform(defines_relative_transform)
    {
    }
    KSV3_int_dim_ert(const KSV3_int_dim_ert&) noexcept = default;
    KSV3_int_dim_ert& operator=(const KSV3_int_dim_ert&) noexcept = default;
    ~KSV3_int_dim_ert() override = default;

    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_ert(*this); }
    bool defines_relative_transform() const override { return m_defines_relative_transform; }

private:
    bool m_defines_relative_transform;
};
