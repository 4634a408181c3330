#include "solid/geometry/internal_pattern.h"

void KSV3_internal_linear_pattern::concatenate_transform(const KSV3_transform_3d* t)
{
    KSV3_dir_3d direction = *m_value.dir();
    t->apply_rotation(direction);
    m_value = KSV3_lpt_3d(direction, m_value.distance());
}

void KSV3_internal_linear_pattern::set_pattern_direction(const KSV3_dir_3d& direction)
{
    KSV3_dir_3d kept = *m_value.dir();
    kept = direction;
    m_value = KSV3_lpt_3d(kept, m_value.distance());
}

void KSV3_internal_circular_pattern::concatenate_transform(const KSV3_transform_3d* t)
{
    KSV3_vec_3d point = m_value.point();
    t->apply(point);
    m_value.set_point(KSV3_pos_3d(point));
    KSV3_dir_3d direction = *m_value.dir();
    t->apply_rotation(direction);
    m_value.set_direction(globals(), direction);
}

void KSV3_internal_circular_pattern::set_pattern_direction(const KSV3_dir_3d& direction)
{
    m_value.set_direction(globals(), direction);
}
