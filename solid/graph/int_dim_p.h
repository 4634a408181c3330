#pragma once
// Help points shared with other dimensions: the p part hands every
// help-point operation to one shared dimension data; the pp part hands each
// end's operations to that end's shared data, at the side of it the end's
// flag names. The kinds built on them.

#include "numeric/managed_ptr.h"
#include "solid/graph/int_dim_hp.h"
#include "solid/graph/int_dim_parts.h"

class KSV3_dimension_data;

using KSV3_shared_dimension_data = Tarvo::ksv3::utility::v1::managed_ptr<KSV3_dimension_data>;

class KSV3_int_dim_p : public virtual KSV3_internal_dimension {
public:
    // The globals are the shared data's internal dimension's, or none.
    explicit KSV3_int_dim_p(const KSV3_shared_dimension_data& data);
    KSV3_int_dim_p(const KSV3_int_dim_p& other);
    KSV3_int_dim_p& operator=(const KSV3_int_dim_p& other);
    ~KSV3_int_dim_p() override;

    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_p(*this); }
    KSV3_dimension_data* help_data() const override { return m_data.get(); }
    bool has_help_data() const override { return true; }
    int n_help_points() const override;
    bool help_point_available(bool first) const override;
    bool enquire_help_point(bool first, KSV3_help_point& point) const override;
    const KSV3_dd_help_point* enquire_help_point(bool first) const override;
    bool help_parameter(bool first, double* parameter, KSV3_vec_3d* point, bool* counted) const override;
    KSV3_vec_3d help_vector(bool first) const override;
    void set_help_point(bool first, const KSV3_help_point* point, bool without_geometry) override;
    void set_help_vector(bool first, const KSV3_vec_3d& vector) override;
    void set_help_parameter(bool first, double parameter) override;
    void set_help_uv_parameters(bool first, double u, double v, KSV3_geometry* on) override;
    void update_help_point(const KSV3_vec_3d& vector, KSV3_geometry* geometry, bool first) override;
    double parameter_value(KSV3_geometry* geometry) const override;
    bool help_uv_parameters(KSV3_geometry* geometry, double* u, double* v, KSV3_geometry* on) const override;
    void add_curve_length_ref(KSV3_geometry* geometry) override;
    void remove_curve_length_ref(KSV3_geometry* geometry) override;
    void reset_help_for_resolve(KSV3_geometry* geometry) override;
    void use_dynamic_undo() override;

private:
    KSV3_shared_dimension_data m_data;
};

class KSV3_int_dim_pp : public KSV3_int_dim_g {
public:
    // An end's side flag names the shared data's first end when true.
    KSV3_int_dim_pp(KSV3_geometry* first, KSV3_geometry* second, const KSV3_shared_dimension_data& first_data,
                    const KSV3_shared_dimension_data& second_data, bool first_side, bool second_side);
    KSV3_int_dim_pp(const KSV3_int_dim_pp& other);
    KSV3_int_dim_pp& operator=(const KSV3_int_dim_pp& other);
    ~KSV3_int_dim_pp() override;

    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_pp(*this); }
    // End 1's data.
    KSV3_dimension_data* help_data() const override { return m_data[0].get(); }
    bool has_help_data() const override { return true; }
    int n_help_points() const override;
    bool help_point_available(bool first) const override;
    bool enquire_help_point(bool first, KSV3_help_point& point) const override;
    const KSV3_dd_help_point* enquire_help_point(bool first) const override;
    bool help_parameter(bool first, double* parameter, KSV3_vec_3d* point, bool* counted) const override;
    KSV3_vec_3d help_vector(bool first) const override;
    void set_help_point(bool first, const KSV3_help_point* point, bool without_geometry) override;
    void set_help_vector(bool first, const KSV3_vec_3d& vector) override;
    void set_help_parameter(bool first, double parameter) override;
    void set_help_uv_parameters(bool first, double u, double v, KSV3_geometry* on) override;
    // Goes to end 1's data when geometry is end 1's and first is true, to
    // end 2's when geometry is end 2's and first is false; else nothing.
    void update_help_point(const KSV3_vec_3d& vector, KSV3_geometry* geometry, bool first) override;
    double parameter_value(KSV3_geometry* geometry) const override;
    bool help_uv_parameters(KSV3_geometry* geometry, double* u, double* v, KSV3_geometry* on) const override;
    void add_curve_length_ref(KSV3_geometry* geometry) override;
    void remove_curve_length_ref(KSV3_geometry* geometry) override;
    void reset_help_for_resolve(KSV3_geometry* geometry) override;
    // Both datas.
    void use_dynamic_undo() override;

private:
    // The data of an end (null when none) and its side.
    KSV3_dimension_data* data(bool first) const noexcept { return m_data[first ? 0 : 1].get(); }
    bool side(bool first) const noexcept { return m_side[first ? 0 : 1]; }
    // The data of the end geometry stands for, end 1 first; null when none.
    KSV3_dimension_data* data_of(const KSV3_geometry* geometry) const;

    KSV3_shared_dimension_data m_data[2];
    bool m_side[2];
};

class KSV3_int_dim_tvp : public KSV3_int_dim_tv, public KSV3_int_dim_p {
public:
    KSV3_int_dim_tvp(dimension_type type, double value, const KSV3_shared_dimension_data& data);
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tvp(*this); }
};

// Value 0.0; aliases of its own.
class KSV3_int_dim_tvlp : public KSV3_int_dim_tvp, public KSV3_int_dim_l {
public:
    KSV3_int_dim_tvlp(dimension_type type, const KSV3_shared_dimension_data& data, KSV3_alias_type first_alias,
                      KSV3_alias_type second_alias);
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tvlp(*this); }
};

class KSV3_int_dim_tvpp : public KSV3_int_dim_tv, public KSV3_int_dim_pp {
public:
    KSV3_int_dim_tvpp(dimension_type type, double value, KSV3_geometry* first, KSV3_geometry* second,
                      const KSV3_shared_dimension_data& first_data, const KSV3_shared_dimension_data& second_data,
                      bool first_side, bool second_side);
    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tvpp(*this); }
};
