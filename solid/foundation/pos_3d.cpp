#include "solid/foundation/pos_3d.h"

#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/help_point.h"

#include <cmath>

namespace {
constexpr std::int32_t point_type = 0;
}

KSV3_pos_3d& KSV3_pos_3d::operator=(const KSV3_pos_3d& other) noexcept
{
    KSV3_vec_3d::operator=(other);
    return *this;
}

KSV3_geometry_type KSV3_pos_3d::type() const
{
    return static_cast<KSV3_geometry_type>(point_type);
}

namespace {
bool is_point(const KSV3_geo_3d& value)
{
    return static_cast<std::int32_t>(value.type()) == point_type;
}
} // namespace

bool KSV3_pos_3d::coincident(KSV3_g3_globals* globals, const KSV3_pla_3d& plane, KSV3_current_accuracy accuracy,
                             KSV3_residual* residual) const
{
    return ::coincident(*this, globals, plane, accuracy, residual);
}

bool KSV3_pos_3d::measured_distance(KSV3_g3_globals* globals, const KSV3_geo_3d& other, double* distance) const
{
    if (!is_point(other))
        return other.measured_distance(globals, *this, distance);
    const KSV3_pos_3d& point = *other.vec();
    *distance =
        std::sqrt((x - point.x) * (x - point.x) + (y - point.y) * (y - point.y) + (z - point.z) * (z - point.z));
    return true;
}

bool KSV3_pos_3d::turning_point(KSV3_g3_globals* globals, KSV3_help_point* h1, const KSV3_geo_3d& other,
                                KSV3_help_point* h2, KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info,
                                bool flag, KSV3_nr_data_manager*) const
{
    if (!is_point(other))
        return other.turning_point(globals, h2, *this, h1, h4, h3, info, flag, nullptr);
    h3->set_value(static_cast<const KSV3_vec_3d&>(*this));
    h4->set_value(static_cast<const KSV3_vec_3d&>(*other.vec()));
    return true;
}

bool KSV3_pos_3d::near_point(KSV3_g3_globals* globals, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other,
                             const KSV3_geo_3d& other, bool flag) const
{
    if (!is_point(other))
        return other.near_point(globals, near_other, near_this, *this, flag);
    *near_this = *this;
    *near_other = *other.vec();
    return true;
}
