#pragma once
// Internal dimension kinds that combine the one-concern parts; each name
// lists its parts (tv type and value, l aliases, a alignment, so surface
// orientation, h and hh half spaces, r rigidity, x axis, cv copied value,
// hp help points). Where two parts answer one operation the kind says which.

#include "solid/graph/int_dim_parts.h"

class KSV3_int_dim_tvl : public KSV3_int_dim_tv, public KSV3_int_dim_l, public KSV3_int_dim_g {
public:
    // The globals are the first geometry's.
    KSV3_int_dim_tvl(dimension_type type, double value, KSV3_alias_type first_alias, KSV3_alias_type second_alias,
                     KSV3_geometry* first, KSV3_geometry* second);
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tvl(*this); }
};

// Value 0.
class KSV3_int_dim_tva : public KSV3_int_dim_tv, public KSV3_int_dim_a {
public:
    KSV3_int_dim_tva(KSV3_g3_globals* globals, dimension_type type, KSV3_alignment alignment) noexcept
        : KSV3_internal_dimension(globals), KSV3_int_dim_tv(globals, type, 0.0), KSV3_int_dim_a(globals, alignment)
    {
    }
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tva(*this); }
};

class KSV3_int_dim_tval : public KSV3_int_dim_tva, public KSV3_int_dim_l, public KSV3_int_dim_g {
public:
    KSV3_int_dim_tval(dimension_type type, KSV3_alignment alignment, KSV3_alias_type first_alias,
                      KSV3_alias_type second_alias, KSV3_geometry* first, KSV3_geometry* second);
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tval(*this); }
};

// Value 0.
class KSV3_int_dim_tvso : public KSV3_int_dim_tv, public KSV3_int_dim_so {
public:
    KSV3_int_dim_tvso(KSV3_g3_globals* globals, dimension_type type, KSV3_surface_orientation orientation) noexcept
        : KSV3_internal_dimension(globals), KSV3_int_dim_tv(globals, type, 0.0), KSV3_int_dim_so(globals, orientation)
    {
    }
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tvso(*this); }
};

class KSV3_int_dim_tvsol : public KSV3_int_dim_tvso, public KSV3_int_dim_l, public KSV3_int_dim_g {
public:
    KSV3_int_dim_tvsol(dimension_type type, KSV3_surface_orientation orientation, KSV3_alias_type first_alias,
                       KSV3_alias_type second_alias, KSV3_geometry* first, KSV3_geometry* second);
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tvsol(*this); }
};

class KSV3_int_dim_tvah : public KSV3_int_dim_tv, public KSV3_int_dim_h, public KSV3_int_dim_a {
public:
    KSV3_int_dim_tvah(KSV3_g3_globals* globals, dimension_type type, double value, KSV3_alignment alignment,
                      KSV3_ihalf_space half_space) noexcept
        : KSV3_internal_dimension(globals), KSV3_int_dim_tv(globals, type, value), KSV3_int_dim_h(globals, half_space),
          KSV3_int_dim_a(globals, alignment)
    {
    }
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tvah(*this); }
};

class KSV3_int_dim_tvahhl : public KSV3_int_dim_tv,
                            public KSV3_int_dim_hh,
                            public KSV3_int_dim_a,
                            public KSV3_int_dim_l {
public:
    KSV3_int_dim_tvahhl(KSV3_g3_globals* globals, dimension_type type, double value, KSV3_alignment alignment,
                        KSV3_half_space first_half_space, KSV3_half_space second_half_space,
                        KSV3_alias_type first_alias, KSV3_alias_type second_alias) noexcept
        : KSV3_internal_dimension(globals), KSV3_int_dim_tv(globals, type, value),
          KSV3_int_dim_hh(globals, first_half_space, second_half_space), KSV3_int_dim_a(globals, alignment),
          KSV3_int_dim_l(globals, first_alias, second_alias)
    {
    }
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tvahhl(*this); }
};

// Repeats an existing dimension node: its value, with half spaces,
// alignment and rigidity of its own.
class KSV3_int_dim_tv_a_hh_r_cv : public KSV3_int_dim_tv,
                                  public KSV3_int_dim_a,
                                  public KSV3_int_dim_hh,
                                  public KSV3_int_dim_r,
                                  public KSV3_int_dim_cv {
public:
    // The globals are the source node's.
    KSV3_int_dim_tv_a_hh_r_cv(dimension_type type, double value, KSV3_alignment alignment,
                              KSV3_half_space first_half_space, KSV3_half_space second_half_space,
                              KSV3_d_rigidity rigidity, KSV3_d_node* source);
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tv_a_hh_r_cv(*this); }
    // Always the source node's value.
    double value() const override { return KSV3_int_dim_cv::value(); }
    bool dimension_rigid() const override { return KSV3_int_dim_r::dimension_rigid(); }
};

class KSV3_int_dim_tvr : public KSV3_int_dim_tv, public KSV3_int_dim_r {
public:
    KSV3_int_dim_tvr(KSV3_g3_globals* globals, dimension_type type, double value, KSV3_d_rigidity rigidity) noexcept
        : KSV3_internal_dimension(globals), KSV3_int_dim_tv(globals, type, value), KSV3_int_dim_r(globals, rigidity)
    {
    }
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tvr(*this); }
    bool dimension_rigid() const override { return KSV3_int_dim_r::dimension_rigid(); }
};

// A rigid distance with aliases and half spaces.
class KSV3_int_dim_tvlhhr : public KSV3_int_dim_tv,
                            public KSV3_int_dim_l,
                            public KSV3_int_dim_hh,
                            public KSV3_int_dim_r {
public:
    KSV3_int_dim_tvlhhr(KSV3_g3_globals* globals, double value, KSV3_alias_type first_alias,
                        KSV3_alias_type second_alias, KSV3_half_space first_half_space,
                        KSV3_half_space second_half_space);
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tvlhhr(*this); }
    bool dimension_rigid() const override { return KSV3_int_dim_r::dimension_rigid(); }
};

// The globals are the axis node's.
class KSV3_int_dim_tvrx : public KSV3_int_dim_x, public KSV3_int_dim_tvr {
public:
    KSV3_int_dim_tvrx(KSV3_g_node* axis, dimension_type type, KSV3_d_rigidity rigidity, double value);
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tvrx(*this); }
};

// The globals are the axis node's.
class KSV3_int_dim_tvx : public KSV3_int_dim_x, public KSV3_int_dim_tv {
public:
    KSV3_int_dim_tvx(KSV3_g_node* axis, dimension_type type, double value);
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tvx(*this); }
};

// Between the planes of two geometries.
class KSV3_int_dim_tvpl : public KSV3_int_dim_tv {
public:
    KSV3_int_dim_tvpl(KSV3_g3_globals* globals, dimension_type type, double value) noexcept
        : KSV3_internal_dimension(globals), KSV3_int_dim_tv(globals, type, value)
    {
    }
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tvpl(*this); }
    KSV3_alias_type alias_type_of(bool first, KSV3_geometry* geometry) const override;
};

// Help points seen under the whole geometry, and an alignment.
class KSV3_int_dim_tvhpa : public KSV3_int_dim_tv, public KSV3_int_dim_hp, public KSV3_int_dim_a {
public:
    // The globals are the first geometry's.
    KSV3_int_dim_tvhpa(dimension_type type, double value, KSV3_geometry* first, KSV3_geometry* second,
                       const KSV3_help_point* first_help, const KSV3_help_point* second_help,
                       KSV3_alignment alignment);
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tvhpa(*this); }
};

// Help points made for the whole geometries; the aliases are the l part's.
class KSV3_int_dim_tvhpl : public KSV3_int_dim_tvhp, public KSV3_int_dim_l {
public:
    KSV3_int_dim_tvhpl(KSV3_g3_globals* globals, dimension_type type, double value, KSV3_geometry* first,
                       KSV3_geometry* second, KSV3_alias_type first_alias, KSV3_alias_type second_alias,
                       const KSV3_help_point* first_help, const KSV3_help_point* second_help);
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tvhpl(*this); }
};
