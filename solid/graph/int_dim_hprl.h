#pragma once
// Help points that follow another dimension: the records of the help-points
// part whose ends, when marked, take their parameter from what a shared
// dimension data reports each time the help points are reset.

#include "numeric/managed_ptr.h"
#include "solid/graph/int_dim_hp.h"
#include "solid/graph/int_dim_parts.h"

class KSV3_dimension_data;

class KSV3_int_dim_hprl : public KSV3_int_dim_hp, public KSV3_int_dim_l {
public:
    using data_ptr = Tarvo::ksv3::utility::v1::managed_ptr<KSV3_dimension_data>;

    // The records are built with the given aliases.
    KSV3_int_dim_hprl(KSV3_geometry* first, KSV3_alias_type first_alias, bool first_follows,
                      const KSV3_help_point* first_help, KSV3_geometry* second, KSV3_alias_type second_alias,
                      bool second_follows, const KSV3_help_point* second_help, const data_ptr& followed);
    KSV3_int_dim_hprl(const KSV3_int_dim_hprl& other);
    KSV3_int_dim_hprl& operator=(const KSV3_int_dim_hprl& other);
    ~KSV3_int_dim_hprl() override;

    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_hprl(*this); }
    const void* hprl() const override { return this; }
    KSV3_alias_type alias_type_of(bool first, KSV3_geometry* geometry) const override
    {
        return KSV3_int_dim_l::alias_type_of(first, geometry);
    }
    // Both records are reset; then each following end takes as its
    // parameter the second of the two parameters the shared data reports
    // for that end.
    void reset_help_points() override;
    const data_ptr& followed() const noexcept { return m_followed; }

private:
    data_ptr m_followed;
    bool m_follows[2];
};

// A type and a value with help points that follow another dimension.
class KSV3_int_dim_tvhprl : public KSV3_int_dim_tv, public KSV3_int_dim_hprl {
public:
    KSV3_int_dim_tvhprl(dimension_type type, double value, KSV3_geometry* first, KSV3_alias_type first_alias,
                        bool first_follows, const KSV3_help_point* first_help, KSV3_geometry* second,
                        KSV3_alias_type second_alias, bool second_follows, const KSV3_help_point* second_help,
                        const data_ptr& followed);
    KSV3_int_dim_tvhprl(const KSV3_int_dim_tvhprl& other);
    KSV3_int_dim_tvhprl& operator=(const KSV3_int_dim_tvhprl& other);
    ~KSV3_int_dim_tvhprl() override;

    KSV3_internal_dimension* copy() const override { return new KSV3_int_dim_tvhprl(*this); }
};
