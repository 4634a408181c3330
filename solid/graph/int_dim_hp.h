#pragma once
// Internal dimension parts with geometries and help points, and the kinds
// built from them: type-value with help points, and the assembly manager's
// contact with help points.

#include "solid/geometry/dd_help_point.h"
#include "solid/graph/int_dim_tv.h"

#include <memory>

enum KSV3_alias_type : std::int32_t;

// Two solver geometries of the graph; the part only points at them.
class KSV3_int_dim_g : public virtual KSV3_internal_dimension {
public:
    // The globals are the first geometry's.
    KSV3_int_dim_g(KSV3_geometry* first, KSV3_geometry* second) noexcept;
    // The geometries of another internal dimension; not persistent.
    explicit KSV3_int_dim_g(const KSV3_internal_dimension& other) noexcept;
    KSV3_int_dim_g(const KSV3_int_dim_g&) noexcept = default;
    KSV3_int_dim_g& operator=(const KSV3_int_dim_g&) noexcept = default;
    ~KSV3_int_dim_g() override = default;

    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_g(*this); }
    KSV3_geometry* geom1() const override { return m_geometries[0]; }
    KSV3_geometry* geom2() const override { return m_geometries[1]; }
    void set_geometry_data(bool first, KSV3_geometry* geometry) override { m_geometries[first ? 0 : 1] = geometry; }

protected:
    // Whether geometry stands for the same host or internal geometry as the
    // first (second) end's.
    bool is_g1(const KSV3_geometry* geometry) const;
    bool is_g2(const KSV3_geometry* geometry) const;

private:
    KSV3_geometry* m_geometries[2]; // not owned
};

// Adds a help-point record at each end, owned by the part and null when
// absent. Copies and assignments give the target records of its own, so no
// two objects ever hold the same one.
class KSV3_int_dim_hp : public KSV3_int_dim_g {
public:
    // For each help point given, a record on that geometry of the kind for
    // the type the end's alias gives, holding the given one's value. An end
    // whose geometry takes no help point under the alias holds none.
    KSV3_int_dim_hp(KSV3_geometry* first, KSV3_alias_type first_alias, KSV3_geometry* second,
                    KSV3_alias_type second_alias, const KSV3_help_point* first_help,
                    const KSV3_help_point* second_help);
    // The geometries of another internal dimension, and records holding
    // what it reports for each end.
    explicit KSV3_int_dim_hp(const KSV3_internal_dimension& other);
    KSV3_int_dim_hp(const KSV3_int_dim_hp& other);
    // The target's own records are deleted and replaced by copies of the source's.
    KSV3_int_dim_hp& operator=(const KSV3_int_dim_hp& other);
    ~KSV3_int_dim_hp() override;

    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_hp(*this); }
    void set_geometry_data(bool first, KSV3_geometry* geometry) override;
    // A point holding none takes a curve-length reference first when the
    // end's record counts curve length; then the record writes itself into it.
    bool enquire_help_point(bool first, KSV3_help_point& point) const override;
    const KSV3_dd_help_point* enquire_help_point(bool first) const override { return help_point(first); }
    bool has_help_data() const override { return true; }
    int n_help_points() const override;
    bool help_point_available(bool first) const override { return help_point(first) != nullptr; }
    bool help_parameter(bool first, double* parameter, KSV3_vec_3d* point, bool* counted) const override;
    // Asked only for an end with a record.
    KSV3_vec_3d help_vector(bool first) const override;
    void set_help_point(bool first, const KSV3_help_point* point, bool without_geometry) override;
    void set_help_vector(bool first, const KSV3_vec_3d& vector) override;
    // Only a record that takes a parameter (two parameters) changes.
    void set_help_parameter(bool first, double parameter) override;
    void set_help_uv_parameters(bool first, double u, double v, KSV3_geometry* on) override;
    void update_help_point(const KSV3_vec_3d& vector, KSV3_geometry* geometry, bool first) override;
    double parameter_value(KSV3_geometry* geometry) const override;
    bool help_uv_parameters(KSV3_geometry* geometry, double* u, double* v, KSV3_geometry* on) const override;
    // On the record of every end geometry stands for.
    void add_curve_length_ref(KSV3_geometry* geometry) override;
    void remove_curve_length_ref(KSV3_geometry* geometry) override;
    void reset_help_for_resolve(KSV3_geometry* geometry) override;
    // The records' undo states, end 1 then end 2. Re-initialising and
    // resetting bring each record back to its base value; an internal
    // record has no host to write to, so output leaves it as it is.
    void re_init() override;
    void init() override;
    void toggle_with_start() override;
    void toggle_with_inter() override;
    void set_inter_from_current() override;
    void reset_all_transforms() override;
    void set_at_identity() override;
    void reset_help_points() override;
    void use_dynamic_undo() override;
    // The record of an end; null when absent.
    const KSV3_dd_help_point* help_point(bool first) const noexcept { return m_help[first ? 0 : 1].get(); }

protected:
    KSV3_dd_help_point* record(bool first) noexcept { return m_help[first ? 0 : 1].get(); }

private:
    // Runs op on each record there is, end 1 first.
    template <class F> void each_record(F op)
    {
        for (std::unique_ptr<KSV3_dd_help_point>& r : m_help)
            if (r != nullptr)
                op(*r);
    }

    std::unique_ptr<KSV3_dd_help_point> m_help[2];
};

// A type and a value with two geometries and their help points.
class KSV3_int_dim_tvhp : public KSV3_int_dim_tv, public KSV3_int_dim_hp {
public:
    // The globals are the first geometry's; each help point is made for its
    // geometry itself.
    KSV3_int_dim_tvhp(dimension_type type, double value, KSV3_geometry* first, KSV3_geometry* second,
                      const KSV3_help_point* first_help, const KSV3_help_point* second_help);
    // The type, value, geometries and help points another internal
    // dimension reports; not persistent.
    explicit KSV3_int_dim_tvhp(const KSV3_internal_dimension& other);
    KSV3_int_dim_tvhp(const KSV3_int_dim_tvhp& other);
    KSV3_int_dim_tvhp& operator=(const KSV3_int_dim_tvhp& other);
    ~KSV3_int_dim_tvhp() override;

    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tvhp(*this); }
    bool tvhp() const override { return true; }
};

// The assembly manager's contact with a type, a value and help points.
class KSV3_lnk_dim_tvhp : public KSV3_int_dim_tvhp, public KSV3_contact_constraint {
public:
    KSV3_lnk_dim_tvhp(dimension_type type, double value, KSV3_geometry* first, KSV3_geometry* second,
                      const KSV3_help_point* first_help, const KSV3_help_point* second_help);
    KSV3_lnk_dim_tvhp(const KSV3_lnk_dim_tvhp& other);
    KSV3_lnk_dim_tvhp& operator=(const KSV3_lnk_dim_tvhp& other);
    ~KSV3_lnk_dim_tvhp() override;

    KSV3_internal_dimension* copy() const override { return new KSV3_lnk_dim_tvhp(*this); }
    bool contact_constraint() const override { return true; }
    // Contacts see whole geometries at both ends, whatever the type.
    KSV3_alias_type alias_type_of(bool first, KSV3_geometry* geometry) const override;
};
