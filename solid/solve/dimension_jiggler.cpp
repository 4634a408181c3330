#include "solid/solve/dimension_jiggler.h"

#include "solid/api/ksv3_globals.h"
#include "solid/foundation/angle_helpers.h"
#include "solid/foundation/ksv_globals.h"
#include "solid/foundation/node_list.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/graph/v_node.h"
#include "solid/solve/partition.h"

#include <cmath>

namespace {

constexpr double small_max_distance = 4e-4;
constexpr double small_max_angle = 0.17453292519943295; // ten degrees
constexpr double coarse_resolutions = 100.0;
constexpr double radius_share = 0.75;

} // namespace

KSV3_small_dimension_jiggler::KSV3_small_dimension_jiggler(const KSV3_ksv_globals* globals, bool positive,
                                                           KSV3_partition& partition, bool coarse)
    : KSV3_dimension_jiggler(globals, positive, 9),
      m_max_angle(coarse ? globals->resnor() * coarse_resolutions : small_max_angle),
      m_max_distance(coarse ? globals->resabs() * coarse_resolutions : small_max_distance)
{
    const KSV3_temp_apply_transforms untransformed(partition.globals(), KSV3_AT_STATUS_0);
    for (KSV3_node_iter it(partition.radius_list()); it.cur() != nullptr; it.next()) {
        const auto* node = static_cast<const KSV3_v_node*>(it.cur());
        double limit = 0.0;
        if (node->max_distance_jiggle(&limit))
            m_max_distance = std::min(m_max_distance, radius_share * limit);
        if (node->max_angle_jiggle(&limit))
            m_max_angle = std::min(m_max_angle, radius_share * limit);
    }
}

double KSV3_small_dimension_jiggler::jiggle_factor(std::int32_t n) const
{
    const double square = static_cast<double>(n) * n;
    return signed_factor(KSV3_map_into_range(square / 101.2, 0.9, 1.0));
}

double KSV3_rigid_to_fixed_dimension_jiggler::jiggle_factor(std::int32_t n) const
{
    const double square = static_cast<double>(n) * n;
    return signed_factor(square / 97.3);
}

double KSV3_rigid_to_fixed_dimension_jiggler::angle_size() const
{
    return std::sqrt(globals()->resnor());
}

double KSV3_rigid_to_fixed_dimension_jiggler::distance_size() const
{
    return globals()->resabs() / std::sqrt(globals()->resnor());
}
