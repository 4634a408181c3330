#include "solid/graph/int_dim_kinds.h"

#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"
#include "solid/graph/d_node.h"
#include "solid/journal/call_back_enums.h"

namespace {

KSV3_g3_globals* globals_of(const KSV3_geometry* geometry) noexcept
{
    return geometry != nullptr ? geometry->globals() : nullptr;
}

} // namespace

KSV3_int_dim_tvl::KSV3_int_dim_tvl(dimension_type type, double value, KSV3_alias_type first_alias,
                                   KSV3_alias_type second_alias, KSV3_geometry* first, KSV3_geometry* second)
    : KSV3_internal_dimension(globals_of(first)), KSV3_int_dim_tv(globals_of(first), type, value),
      KSV3_int_dim_l(globals_of(first), first_alias, second_alias), KSV3_int_dim_g(first, second)
{
}

KSV3_int_dim_tval::KSV3_int_dim_tval(dimension_type type, KSV3_alignment alignment, KSV3_alias_type first_alias,
                                     KSV3_alias_type second_alias, KSV3_geometry* first, KSV3_geometry* second)
    : KSV3_internal_dimension(globals_of(first)), KSV3_int_dim_tva(globals_of(first), type, alignment),
      KSV3_int_dim_l(globals_of(first), first_alias, second_alias), KSV3_int_dim_g(first, second)
{
}

KSV3_int_dim_tvsol::KSV3_int_dim_tvsol(dimension_type type, KSV3_surface_orientation orientation,
                                       KSV3_alias_type first_alias, KSV3_alias_type second_alias,
                                       KSV3_geometry* first, KSV3_geometry* second)
    : KSV3_internal_dimension(globals_of(first)), KSV3_int_dim_tvso(globals_of(first), type, orientation),
      KSV3_int_dim_l(globals_of(first), first_alias, second_alias), KSV3_int_dim_g(first, second)
{
}

KSV3_int_dim_tv_a_hh_r_cv::KSV3_int_dim_tv_a_hh_r_cv(dimension_type type, double value, KSV3_alignment alignment,
                                                     KSV3_half_space first_half_space,
                                                     KSV3_half_space second_half_space, KSV3_d_rigidity rigidity,
                                                     KSV3_d_node* source)
    : KSV3_internal_dimension(source->globals()), KSV3_int_dim_tv(source->globals(), type, value),
      KSV3_int_dim_a(source->globals(), alignment),
      KSV3_int_dim_hh(source->globals(), first_half_space, second_half_space),
      KSV3_int_dim_r(source->globals(), rigidity), KSV3_int_dim_cv(source, 0)
{
}

KSV3_int_dim_tvlhhr::KSV3_int_dim_tvlhhr(KSV3_g3_globals* globals, double value, KSV3_alias_type first_alias,
                                         KSV3_alias_type second_alias, KSV3_half_space first_half_space,
                                         KSV3_half_space second_half_space)
    : KSV3_internal_dimension(globals), KSV3_int_dim_tv(globals, DISTANCE, value),
      KSV3_int_dim_l(globals, first_alias, second_alias),
      KSV3_int_dim_hh(globals, first_half_space, second_half_space), KSV3_int_dim_r(globals, KSV3_DIMENSION_RIGID)
{
}

KSV3_int_dim_tvrx::KSV3_int_dim_tvrx(KSV3_g_node* axis, dimension_type type, KSV3_d_rigidity rigidity, double value)
    : KSV3_internal_dimension(axis->globals()), KSV3_int_dim_x(axis),
      KSV3_int_dim_tvr(axis->globals(), type, value, rigidity)
{
}

KSV3_int_dim_tvx::KSV3_int_dim_tvx(KSV3_g_node* axis, dimension_type type, double value)
    : KSV3_internal_dimension(axis->globals()), KSV3_int_dim_x(axis), KSV3_int_dim_tv(axis->globals(), type, value)
{
}

KSV3_alias_type KSV3_int_dim_tvpl::alias_type_of(bool, KSV3_geometry*) const
{
    return KSV3_ALIAS_PLANE;
}

KSV3_int_dim_tvhpa::KSV3_int_dim_tvhpa(dimension_type type, double value, KSV3_geometry* first,
                                       KSV3_geometry* second, const KSV3_help_point* first_help,
                                       const KSV3_help_point* second_help, KSV3_alignment alignment)
    : KSV3_internal_dimension(globals_of(first)), KSV3_int_dim_tv(globals_of(first), type, value),
      KSV3_int_dim_hp(first, KSV3_ALIAS_WHOLE, second, KSV3_ALIAS_WHOLE, first_help, second_help),
      KSV3_int_dim_a(globals_of(first), alignment)
{
}

KSV3_int_dim_tvhpl::KSV3_int_dim_tvhpl(KSV3_g3_globals* globals, dimension_type type, double value,
                                       KSV3_geometry* first, KSV3_geometry* second, KSV3_alias_type first_alias,
                                       KSV3_alias_type second_alias, const KSV3_help_point* first_help,
                                       const KSV3_help_point* second_help)
    : KSV3_internal_dimension(globals), KSV3_int_dim_tvhp(type, value, first, second, first_help, second_help),
      KSV3_int_dim_l(globals, first_alias, second_alias)
{
}
