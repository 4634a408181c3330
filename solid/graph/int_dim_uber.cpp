#include "solid/graph/int_dim_uber.h"

#include "solid/journal/call_back_enums.h"

namespace {

KSV3_int_dim_uber::fields bounded(KSV3_int_dim_uber::fields f) noexcept
{
    f.source = nullptr;
    f.copied_value_flag = 0;
    f.tan_alignment = KSV3_TAN_ALIGNMENT_FREE;
    f.major_axes_alignment = KSV3_ALIGNMENT_NOT_SPECIFIED;
    f.axis = nullptr;
    return f;
}

KSV3_int_dim_uber::fields without_axis(KSV3_int_dim_uber::fields f) noexcept
{
    f.axis = nullptr;
    return f;
}

} // namespace

KSV3_int_dim_uber::KSV3_int_dim_uber(KSV3_g3_globals* globals, const fields& f)
    : KSV3_internal_dimension(globals), KSV3_int_dim_tv(globals, f.type, 0.0),
      KSV3_int_dim_hp(f.first, f.first_alias, f.second, f.second_alias, f.first_help, f.second_help),
      KSV3_int_dim_so(globals, f.surface_orientation), KSV3_int_dim_a(globals, f.alignment),
      KSV3_int_dim_ta(globals, f.tan_alignment), KSV3_int_dim_ma(globals, f.major_axes_alignment),
      KSV3_int_dim_l(globals, f.first_alias, f.second_alias), KSV3_int_dim_cv(globals, f.source, f.copied_value_flag),
      KSV3_int_dim_r(globals, f.rigidity), KSV3_int_dim_hh(globals, f.first_half_space, f.second_half_space),
      KSV3_int_dim_x(globals, f.axis)
{
}

double KSV3_int_dim_uber::value() const
{
    return replaced() != nullptr ? KSV3_int_dim_cv::value() : KSV3_int_dim_tv::value();
}

bool KSV3_int_dim_uber::set_value(double value)
{
    if (replaced() == nullptr)
        KSV3_int_dim_tv::set_value(value);
    return true;
}

KSV3_int_dim_inequality_rep::KSV3_int_dim_inequality_rep(KSV3_g3_globals* globals, const fields& f, double value)
    : KSV3_internal_dimension(globals), KSV3_int_dim_uber(globals, without_axis(f))
{
    KSV3_int_dim_tv::set_value(value);
}

KSV3_int_dim_bd::KSV3_int_dim_bd(KSV3_g3_globals* globals, bool has_lower, double lower, bool has_upper,
                                 double upper, const fields& f)
    : KSV3_internal_dimension(globals), KSV3_int_dim_uber(globals, bounded(f)),
      KSV3_int_dim_bound(globals, has_lower, lower, has_upper, upper)
{
}
