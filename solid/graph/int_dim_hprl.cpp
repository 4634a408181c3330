#include "solid/graph/int_dim_hprl.h"

#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/help_point.h"

namespace {

KSV3_g3_globals* globals_of(const KSV3_geometry* geometry) noexcept
{
    return geometry != nullptr ? geometry->globals() : nullptr;
}

} // namespace

KSV3_int_dim_hprl::KSV3_int_dim_hprl(KSV3_geometry* first, KSV3_alias_type first_alias, bool first_follows,
                                     const KSV3_help_point* first_help, KSV3_geometry* second,
                                     KSV3_alias_type second_alias, bool second_follows,
                                     const KSV3_help_point* second_help, const data_ptr& followed)
    : KSV3_internal_dimension(globals_of(first)),
      KSV3_int_dim_hp(first, first_alias, second, second_alias, first_help, second_help),
      KSV3_int_dim_l(globals_of(first), first_alias, second_alias), m_followed(followed),
      m_follows{first_follows, second_follows}
{
}

KSV3_int_dim_hprl::KSV3_int_dim_hprl(const KSV3_int_dim_hprl& other)
    : KSV3_internal_dimension(other), KSV3_int_dim_hp(other), KSV3_int_dim_l(other), m_followed(other.m_followed),
      m_follows{other.m_follows[0], other.m_follows[1]}
{
}

KSV3_int_dim_hprl& KSV3_int_dim_hprl::operator=(const KSV3_int_dim_hprl& other)
{
    if (this == &other)
        return *this;
    KSV3_int_dim_hp::operator=(other);
    KSV3_int_dim_l::operator=(other);
    m_followed = other.m_followed;
    m_follows[0] = other.m_follows[0];
    m_follows[1] = other.m_follows[1];
    return *this;
}

KSV3_int_dim_hprl::~KSV3_int_dim_hprl() = default;

void KSV3_int_dim_hprl::reset_help_points()
{
    KSV3_int_dim_hp::reset_help_points();
    if (!m_followed)
        return;
    for (const bool first : {true, false}) {
        KSV3_geometry* geometry = first ? geom1() : geom2();
        KSV3_dd_help_point* held = record(first);
        if (!m_follows[first ? 0 : 1] || geometry == nullptr || held == nullptr)
            continue;
        KSV3_help_point read(geometry->globals(), *geometry, KSV3_ALIAS_WHOLE);
        if (read.help() == nullptr || !m_followed->enquire_help_point(first, read))
            continue;
        double u = 0.0;
        double v = 0.0;
        read.uv_parameters(&u, &v);
        held->set_parameter(v);
    }
}

KSV3_int_dim_tvhprl::KSV3_int_dim_tvhprl(dimension_type type, double value, KSV3_geometry* first,
                                         KSV3_alias_type first_alias, bool first_follows,
                                         const KSV3_help_point* first_help, KSV3_geometry* second,
                                         KSV3_alias_type second_alias, bool second_follows,
                                         const KSV3_help_point* second_help, const data_ptr& followed)
    : KSV3_internal_dimension(globals_of(first)), KSV3_int_dim_tv(globals_of(first), type, value),
      KSV3_int_dim_hprl(first, first_alias, first_follows, first_help, second, second_alias, second_follows,
                        second_help, followed)
{
}

KSV3_int_dim_tvhprl::KSV3_int_dim_tvhprl(const KSV3_int_dim_tvhprl& other)
    : KSV3_internal_dimension(other), KSV3_int_dim_tv(other), KSV3_int_dim_hprl(other)
{
}

KSV3_int_dim_tvhprl& KSV3_int_dim_tvhprl::operator=(const KSV3_int_dim_tvhprl& other)
{
    KSV3_int_dim_tv::operator=(other);
    KSV3_int_dim_hprl::operator=(other);
    return *this;
}

KSV3_int_dim_tvhprl::~KSV3_int_dim_tvhprl() = default;
