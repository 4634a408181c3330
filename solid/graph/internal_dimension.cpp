#include "solid/graph/internal_dimension.h"

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/journal/call_back_enums.h"

namespace {

// Types whose ends see the whole geometry.
bool whole_geometry_type(int type) noexcept
{
    switch (type) {
    case 1: case 3: case 4: case 5: case 6: case 7: case 12: case 14: case 15: case 16: case 17:
    case 19: case 20: case 21: case 22: case 25: case 50: case 52: case 56: case 57: case 59: case 62:
    case 113: case 114: case 115:
        return true;
    default:
        return (type >= 103 && type <= 111) || (type >= 118 && type <= 127) || (type >= 129 && type <= 132);
    }
}

} // namespace

bool KSV3_internal_dimension::help_parameter(bool, double*, KSV3_vec_3d*, bool*) const
{
    return false;
}

KSV3_vec_3d KSV3_internal_dimension::help_vector(bool) const
{
    return {0.0, 0.0, 0.0};
}

void KSV3_internal_dimension::set_help_vector(bool, const KSV3_vec_3d&) {}

void KSV3_internal_dimension::update_help_point(const KSV3_vec_3d&, KSV3_geometry*, bool) {}

KSV3_alias_type KSV3_internal_dimension::alias_type_of(bool, KSV3_geometry* geometry) const
{
    if (!has_type())
        return KSV3_ALIAS_CENTRE;
    const int t = type();
    if (t == COINCIDENT_WITH_SPINE)
        return geometry != nullptr && geometry->type() == KSV3_GT_TORUS ? KSV3_ALIAS_RIGID : KSV3_ALIAS_WHOLE;
    if (t == INTERSECT)
        return geometry != nullptr && geometry->a_pcurve_or_ellipse() ? KSV3_ALIAS_WHOLE : KSV3_ALIAS_CENTRE;
    return whole_geometry_type(t) ? KSV3_ALIAS_WHOLE : KSV3_ALIAS_CENTRE;
}

KSV3_alignment KSV3_internal_dimension::alignment() const
{
    return KSV3_ALIGNMENT_NOT_SPECIFIED;
}

KSV3_alignment KSV3_internal_dimension::major_axes_alignment() const
{
    return KSV3_ALIGNMENT_NOT_SPECIFIED;
}

KSV3_tan_alignment KSV3_internal_dimension::tan_alignment() const
{
    return KSV3_TAN_ALIGNMENT_FREE;
}

KSV3_half_space KSV3_internal_dimension::raw_half_space(bool) const
{
    return KSV3_HALF_SPACE_NOT_SPECIFIED;
}

KSV3_half_space KSV3_internal_dimension::cached_raw_half_space(KSV3_geometry*, bool) const
{
    return KSV3_HALF_SPACE_NOT_SPECIFIED;
}

KSV3_surface_orientation KSV3_internal_dimension::surface_orientation() const
{
    return KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED;
}

KSV3_help_points KSV3_internal_dimension::application_dimension_point(bool) const
{
    return KSV3_DIM_TO_HELP_POINT;
}

KSV3_directed_type KSV3_internal_dimension::directed_distance(KSV3_dir_3d*, KSV3_g_node**) const
{
    return KSV3_NOT_DIRECTED;
}

KSV3_directed_type KSV3_internal_dimension::directed_distance() const
{
    return KSV3_NOT_DIRECTED;
}
