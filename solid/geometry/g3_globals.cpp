#include "solid/geometry/g3_globals.h"

#include "solid/geometry/geometry_tolerances.h"

void KSV3_g3_globals::set_linear_accuracy_from_resolutions()
{
    const double model_size = resabs() / resnor();
    m_g3_partition_globals->set_linear_accuracy(model_size * KSV3_float_limit * 0.2);
}

KSV3_tt_type KSV3_g3_globals::direction_alignment_tt_type(KSV3_tt_type kind) const noexcept
{
    switch (kind) {
    case 1:
        return m_g3_partition_globals->unambiguous_direction_alignments_active() ? 1 : 0;
    case 2:
    case 3:
    case 4:
    case 6:
        return 0;
    default:
        return kind;
    }
}

KSV3_g3_partition_globals::KSV3_g3_partition_globals(const KSV3_g3_partition_globals& other) noexcept
    : m_tt_type(other.m_tt_type), m_watermark(other.m_watermark), m_apply_transforms(other.m_apply_transforms),
      m_cache_check_allowed(other.m_cache_check_allowed), m_in_instance_position(other.m_in_instance_position),
      m_needs_transform(other.m_needs_transform), m_unambiguous_alignments(other.m_unambiguous_alignments),
      m_independent_set_members(other.m_independent_set_members), m_scales{other.m_scales[0], other.m_scales[1],
                                                                           other.m_scales[2], other.m_scales[3],
                                                                           other.m_scales[4]},
      m_linear_accuracy(other.m_linear_accuracy), m_further_flag(other.m_further_flag),
      m_jiggled_evaluation(other.m_jiggled_evaluation)
{
}

bool KSV3_g3_partition_globals::equivalent_solving(const KSV3_g3_partition_globals& other) const noexcept
{
    return m_tt_type == other.m_tt_type && m_apply_transforms == other.m_apply_transforms &&
           m_cache_check_allowed == other.m_cache_check_allowed &&
           m_independent_set_members == other.m_independent_set_members && m_further_flag == other.m_further_flag &&
           m_jiggled_evaluation == other.m_jiggled_evaluation &&
           m_unambiguous_alignments == other.m_unambiguous_alignments && m_needs_transform == other.m_needs_transform;
}
