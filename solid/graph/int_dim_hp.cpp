#include "solid/graph/int_dim_hp.h"

#include "solid/geometry/geometry.h"
#include "solid/graph/help_point.h"

namespace {

// A new help point on geometry, made for it under alias and holding source's
// value; null without a geometry or when the geometry takes no help point
// under the alias.
std::unique_ptr<KSV3_help_point> help_on(KSV3_geometry* geometry, KSV3_alias_type alias, const KSV3_help_point* source)
{
    if (geometry == nullptr || source == nullptr)
        return nullptr;
    auto point = std::make_unique<KSV3_help_point>(geometry->globals(), *geometry, alias);
    if (point->help() == nullptr)
        return nullptr;
    point->set_value(*source);
    return point;
}

// A new help point of the same kind on the same geometry holding source's
// value, with no locks; null without a source.
std::unique_ptr<KSV3_help_point> copy_of(const std::unique_ptr<KSV3_help_point>& source)
{
    if (source == nullptr)
        return nullptr;
    auto point = std::make_unique<KSV3_help_point>(source->globals());
    point->set_help(KSV3_new_help_point(source.get()));
    return point;
}

// A new help point on the end's geometry holding what other reports for
// that end; null when other has none there.
std::unique_ptr<KSV3_help_point> reported_by(const KSV3_internal_dimension& other, bool first)
{
    KSV3_geometry* geometry = first ? other.geom1() : other.geom2();
    if (geometry == nullptr)
        return nullptr;
    auto point = std::make_unique<KSV3_help_point>(geometry->globals(), *geometry, KSV3_ALIAS_WHOLE);
    if (point->help() == nullptr || !other.enquire_help_point(first, *point))
        return nullptr;
    return point;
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
      KSV3_int_dim_g(first, second), m_help{help_on(first, first_alias, first_help),
                                            help_on(second, second_alias, second_help)}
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
    const KSV3_help_point* held = help_point(first);
    if (held == nullptr)
        return false;
    if (held->unmapped() && !point.unmapped())
        point.add_curve_length_ref();
    point.set_value(*held);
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
