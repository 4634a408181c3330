#include "solid/graph/int_dim_hp.h"

#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/help_point.h"

namespace {

// A record on geometry of the kind for the type alias gives, holding
// source's value; null without a geometry or source, or when that type
// takes no help point.
std::unique_ptr<KSV3_dd_help_point> record_on(KSV3_geometry* geometry, KSV3_alias_type alias,
                                              const KSV3_help_point* source)
{
    if (geometry == nullptr || source == nullptr)
        return nullptr;
    return KSV3_new_dd_help_point(geometry->globals(), geometry, geometry->alias_type(alias), *source);
}

std::unique_ptr<KSV3_dd_help_point> copy_of(const std::unique_ptr<KSV3_dd_help_point>& source)
{
    return source != nullptr ? std::unique_ptr<KSV3_dd_help_point>(source->clone()) : nullptr;
}

// A record on the end's geometry holding what other reports for that end;
// null when other has none there.
std::unique_ptr<KSV3_dd_help_point> reported_by(const KSV3_internal_dimension& other, bool first)
{
    KSV3_geometry* geometry = first ? other.geom1() : other.geom2();
    if (geometry == nullptr)
        return nullptr;
    KSV3_help_point point(geometry->globals(), *geometry, KSV3_ALIAS_WHOLE);
    if (point.help() == nullptr || !other.enquire_help_point(first, point))
        return nullptr;
    return KSV3_new_dd_help_point(geometry->globals(), geometry, geometry->alias_type(KSV3_ALIAS_WHOLE), point);
}

KSV3_g3_globals* globals_of(const KSV3_geometry* geometry) noexcept
{
    return geometry != nullptr ? geometry->globals() : nullptr;
}

} // namespace

KSV3_int_dim_g::KSV3_int_dim_g(KSV3_geometry* first, KSV3_geometry* second) noexcept
    : KSV3_internal_dimension(globals_of(first)), m_geometries{first, second}
{
}

KSV3_int_dim_g::KSV3_int_dim_g(const KSV3_internal_dimension& other) noexcept
    : KSV3_internal_dimension(other.globals()), m_geometries{other.geom1(), other.geom2()}
{
}

KSV3_int_dim_hp::KSV3_int_dim_hp(KSV3_geometry* first, KSV3_alias_type first_alias, KSV3_geometry* second,
                                 KSV3_alias_type second_alias, const KSV3_help_point* first_help,
                                 const KSV3_help_point* second_help)
    : KSV3_internal_dimension(globals_of(first)),
      KSV3_int_dim_g(first, second), m_help{record_on(first, first_alias, first_help),
                                            record_on(second, second_alias, second_help)}
{
}

KSV3_int_dim_hp::KSV3_int_dim_hp(const KSV3_internal_dimension& other)
    : KSV3_internal_dimension(other.globals()),
      KSV3_int_dim_g(other), m_help{reported_by(other, true), reported_by(other, false)}
{
}

KSV3_int_dim_hp::KSV3_int_dim_hp(const KSV3_int_dim_hp& other)
    : KSV3_internal_dimension(other), KSV3_int_dim_g(other), m_help{copy_of(other.m_help[0]), copy_of(other.m_help[1])}
{
}

KSV3_int_dim_hp& KSV3_int_dim_hp::operator=(const KSV3_int_dim_hp& other)
{
    if (this == &other)
        return *this;
    KSV3_int_dim_g::operator=(other);
    for (int i = 0; i < 2; ++i)
        m_help[i] = copy_of(other.m_help[i]);
    return *this;
}

KSV3_int_dim_hp::~KSV3_int_dim_hp() = default;

bool KSV3_int_dim_hp::enquire_help_point(bool first, KSV3_help_point& point) const
{
    const KSV3_dd_help_point* held = help_point(first);
    if (held == nullptr)
        return false;
    if (held->curve_length_refs() > 0 && !point.unmapped())
        point.add_curve_length_ref();
    double u = 0.0;
    double v = 0.0;
    double t = 0.0;
    if (held->current_uv_parameters(&u, &v, point.has_uv_parameters() ? point.parametric() : nullptr)) {
        point.set_uv_values(u, v);
    } else if (held->current_parameter(&t)) {
        // A sweep's point goes first: its parameter then projects it.
        if (point.has_vector())
            point.set_value(held->current_vector());
        point.set_value(t);
    } else {
        point.set_value(held->current_vector());
    }
    return true;
}

KSV3_int_dim_tvhp::KSV3_int_dim_tvhp(dimension_type type, double value, KSV3_geometry* first, KSV3_geometry* second,
                                     const KSV3_help_point* first_help, const KSV3_help_point* second_help)
    : KSV3_internal_dimension(globals_of(first)), KSV3_int_dim_tv(globals_of(first), type, value),
      KSV3_int_dim_hp(first, KSV3_ALIAS_WHOLE, second, KSV3_ALIAS_WHOLE, first_help, second_help)
{
}

KSV3_int_dim_tvhp::KSV3_int_dim_tvhp(const KSV3_internal_dimension& other)
    : KSV3_internal_dimension(other.globals()), KSV3_int_dim_tv(other.globals(), other.type(), other.value()),
      KSV3_int_dim_hp(other)
{
}

KSV3_int_dim_tvhp::KSV3_int_dim_tvhp(const KSV3_int_dim_tvhp& other)
    : KSV3_internal_dimension(other), KSV3_int_dim_tv(other), KSV3_int_dim_hp(other)
{
}

KSV3_int_dim_tvhp& KSV3_int_dim_tvhp::operator=(const KSV3_int_dim_tvhp& other)
{
    KSV3_int_dim_tv::operator=(other);
    KSV3_int_dim_hp::operator=(other);
    return *this;
}

KSV3_int_dim_tvhp::~KSV3_int_dim_tvhp() = default;

KSV3_lnk_dim_tvhp::KSV3_lnk_dim_tvhp(dimension_type type, double value, KSV3_geometry* first, KSV3_geometry* second,
                                     const KSV3_help_point* first_help, const KSV3_help_point* second_help)
    : KSV3_internal_dimension(globals_of(first)),
      KSV3_int_dim_tvhp(type, value, first, second, first_help, second_help), KSV3_contact_constraint(globals_of(first))
{
}

KSV3_lnk_dim_tvhp::KSV3_lnk_dim_tvhp(const KSV3_lnk_dim_tvhp& other)
    : KSV3_internal_dimension(other), KSV3_int_dim_tvhp(other), KSV3_contact_constraint(other)
{
}

KSV3_lnk_dim_tvhp& KSV3_lnk_dim_tvhp::operator=(const KSV3_lnk_dim_tvhp& other)
{
    KSV3_int_dim_tvhp::operator=(other);
    return *this;
}

KSV3_lnk_dim_tvhp::~KSV3_lnk_dim_tvhp() = default;
