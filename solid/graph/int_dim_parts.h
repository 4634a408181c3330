#pragma once
// The one-concern parts of internal dimensions: aliases, alignments,
// surface orientation, half spaces, rigidity, an angle axis, a value copied
// from a node, a spline control point and bounds. Each stores its fields and
// answers the operations that read them; kinds combine them.

#include "solid/graph/int_dim_hp.h"

// The alias under which each end sees its geometry.
class KSV3_int_dim_l : public virtual KSV3_internal_dimension {
public:
    KSV3_int_dim_l(KSV3_g3_globals* globals, KSV3_alias_type first, KSV3_alias_type second) noexcept
        : KSV3_internal_dimension(globals), m_aliases{first, second}
    {
    }
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_l(*this); }
    // The stored alias of the end, whatever the geometry.
    KSV3_alias_type alias_type_of(bool first, KSV3_geometry*) const override { return m_aliases[first ? 0 : 1]; }

private:
    KSV3_alias_type m_aliases[2];
};

class KSV3_int_dim_a : public virtual KSV3_internal_dimension {
public:
    KSV3_int_dim_a(KSV3_g3_globals* globals, KSV3_alignment alignment) noexcept
        : KSV3_internal_dimension(globals), m_alignment(alignment)
    {
    }
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_a(*this); }
    bool has_alignment() const override { return true; }
    KSV3_alignment alignment() const override { return m_alignment; }

private:
    KSV3_alignment m_alignment;
};

// Alignment of the major axes of two ellipses or tori.
class KSV3_int_dim_ma : public virtual KSV3_internal_dimension {
public:
    KSV3_int_dim_ma(KSV3_g3_globals* globals, KSV3_alignment alignment) noexcept
        : KSV3_internal_dimension(globals), m_alignment(alignment)
    {
    }
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_ma(*this); }
    bool has_major_axes_alignment() const override { return true; }
    KSV3_alignment major_axes_alignment() const override { return m_alignment; }

private:
    KSV3_alignment m_alignment;
};

class KSV3_int_dim_ta : public virtual KSV3_internal_dimension {
public:
    KSV3_int_dim_ta(KSV3_g3_globals* globals, KSV3_tan_alignment alignment) noexcept
        : KSV3_internal_dimension(globals), m_alignment(alignment)
    {
    }
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_ta(*this); }
    KSV3_tan_alignment tan_alignment() const override { return m_alignment; }
    bool tan_alignment_current() const override;

private:
    KSV3_tan_alignment m_alignment;
};

class KSV3_int_dim_so : public virtual KSV3_internal_dimension {
public:
    KSV3_int_dim_so(KSV3_g3_globals* globals, KSV3_surface_orientation orientation) noexcept
        : KSV3_internal_dimension(globals), m_orientation(orientation)
    {
    }
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_so(*this); }
    bool has_surface_orientation() const override { return true; }
    KSV3_surface_orientation surface_orientation() const override { return m_orientation; }

private:
    KSV3_surface_orientation m_orientation;
};

// One half space, for one of the two ends.
class KSV3_int_dim_h : public virtual KSV3_internal_dimension {
public:
    KSV3_int_dim_h(KSV3_g3_globals* globals, KSV3_ihalf_space half_space) noexcept
        : KSV3_internal_dimension(globals), m_half_space(half_space)
    {
    }
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_h(*this); }
    KSV3_ihalf_space half_space() const override { return m_half_space; }
    // The stored half space when it is for this end; the geometry is not read.
    KSV3_half_space cached_raw_half_space(KSV3_geometry* geometry, bool first) const override;

private:
    KSV3_ihalf_space m_half_space;
};

// A half space for each end.
class KSV3_int_dim_hh : public virtual KSV3_internal_dimension {
public:
    KSV3_int_dim_hh(KSV3_g3_globals* globals, KSV3_half_space first, KSV3_half_space second) noexcept
        : KSV3_internal_dimension(globals), m_half_spaces{first, second}
    {
    }
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_hh(*this); }
    KSV3_half_space cached_raw_half_space(KSV3_geometry*, bool first) const override
    {
        return m_half_spaces[first ? 0 : 1];
    }

private:
    KSV3_half_space m_half_spaces[2];
};

class KSV3_int_dim_r : public virtual KSV3_internal_dimension {
public:
    KSV3_int_dim_r(KSV3_g3_globals* globals, KSV3_d_rigidity rigidity) noexcept
        : KSV3_internal_dimension(globals), m_rigidity(rigidity)
    {
    }
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_r(*this); }
    bool dimension_rigid() const override;

private:
    KSV3_d_rigidity m_rigidity;
};

// The geometry node whose axis an angle is measured about; not owned.
class KSV3_int_dim_x : public virtual KSV3_internal_dimension {
public:
    // The globals are the axis node's.
    explicit KSV3_int_dim_x(KSV3_g_node* axis);
    // The axis may be null.
    KSV3_int_dim_x(KSV3_g3_globals* globals, KSV3_g_node* axis) noexcept
        : KSV3_internal_dimension(globals), m_axis(axis)
    {
    }
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_x(*this); }
    bool has_angle_axis() const override { return true; }
    KSV3_g_node* angle_axis() const override { return m_axis; }

private:
    KSV3_g_node* m_axis;
};

// The value of another dimension node, turned half a circle when the flag
// is -1 and that node is an angle. Solved values go back to that node.
class KSV3_int_dim_cv : public virtual KSV3_internal_dimension {
public:
    // The globals are the source node's.
    KSV3_int_dim_cv(KSV3_d_node* source, std::int32_t flag);
    // The source may be null: then the value is 0 and solved values go nowhere.
    KSV3_int_dim_cv(KSV3_g3_globals* globals, KSV3_d_node* source, std::int32_t flag) noexcept
        : KSV3_internal_dimension(globals), m_source(source), m_flag(flag)
    {
    }
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_cv(*this); }
    double value() const override;
    void set_variable_value(double value) override;
    KSV3_d_node* replaced() const override { return m_source; }

private:
    KSV3_d_node* m_source; // not owned
    std::int32_t m_flag;   // 0, or -1 for a reversed angle
};

// A control point of a spline: always of type 115 with its index.
class KSV3_int_dim_cp : public KSV3_int_dim_g {
public:
    KSV3_int_dim_cp(KSV3_geometry* first, KSV3_geometry* second, int index) noexcept;
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_cp(*this); }
    dimension_type type() const override;
    int spline_cp_index() const override { return m_index; }

private:
    std::int32_t m_index;
};

class KSV3_int_dim_bound : public virtual KSV3_internal_dimension {
public:
    KSV3_int_dim_bound(KSV3_g3_globals* globals, bool has_lower, double lower, bool has_upper, double upper) noexcept
        : KSV3_internal_dimension(globals), m_has_lower(has_lower), m_has_upper(has_upper), m_lower(lower),
          m_upper(upper)
    {
    }
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_bound(*this); }
    void bounds(bool* has_lower, double* lower, bool* has_upper, double* upper) const override;

private:
    bool m_has_lower;
    bool m_has_upper;
    double m_lower;
    double m_upper;
};
