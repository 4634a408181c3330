#pragma once
// The internal dimension that carries every field a dimension can have, for
// the degrees-of-freedom system and pattern preprocessing, and the two kinds
// built on it: an inequality stand-in and a bounded dimension.

#include "solid/graph/int_dim_parts.h"

// Everything at once. With a source node the value is that node's and
// set_value keeps the stored one; without, the value is stored.
class KSV3_int_dim_uber : public KSV3_int_dim_tv,
                          public KSV3_int_dim_hp,
                          public KSV3_int_dim_so,
                          public KSV3_int_dim_a,
                          public KSV3_int_dim_ta,
                          public KSV3_int_dim_ma,
                          public KSV3_int_dim_l,
                          public KSV3_int_dim_cv,
                          public KSV3_int_dim_r,
                          public KSV3_int_dim_hh,
                          public KSV3_int_dim_x {
public:
    struct fields {
        dimension_type type;
        KSV3_d_node* source; // may be null
        KSV3_geometry* first;
        KSV3_alias_type first_alias;
        KSV3_geometry* second;
        KSV3_alias_type second_alias;
        const KSV3_help_point* first_help; // may be null
        const KSV3_help_point* second_help;
        KSV3_alignment alignment;
        KSV3_tan_alignment tan_alignment;
        KSV3_alignment major_axes_alignment;
        KSV3_surface_orientation surface_orientation;
        std::int32_t copied_value_flag; // 0, or -1 for a reversed angle
        KSV3_d_rigidity rigidity;
        KSV3_half_space first_half_space;
        KSV3_half_space second_half_space;
        KSV3_g_node* axis; // may be null
    };

    // Help points are made for the geometries under the given aliases,
    // which the alias part keeps too; the value starts at 0.
    KSV3_int_dim_uber(KSV3_g3_globals* globals, const fields& f);
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_uber(*this); }
    double value() const override;
    bool set_value(double value) override;
    bool dimension_rigid() const override { return KSV3_int_dim_r::dimension_rigid(); }
};

// Stands for an inequality: always its own stored value.
class KSV3_int_dim_inequality_rep : public KSV3_int_dim_uber {
public:
    // f's axis is not used (none).
    KSV3_int_dim_inequality_rep(KSV3_g3_globals* globals, const fields& f, double value);
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_inequality_rep(*this); }
    double value() const override { return KSV3_int_dim_tv::value(); }
    bool set_value(double value) override { return KSV3_int_dim_tv::set_value(value); }
};

// A dimension with parametric bounds: no source node, free tangent
// alignment, no major-axes alignment, no axis.
class KSV3_int_dim_bd : public KSV3_int_dim_uber, public KSV3_int_dim_bound {
public:
    // f's source, copied-value flag, tangent and major-axes alignments and
    // axis are not used.
    KSV3_int_dim_bd(KSV3_g3_globals* globals, bool has_lower, double lower, bool has_upper, double upper,
                    const fields& f);
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_bd(*this); }
};
