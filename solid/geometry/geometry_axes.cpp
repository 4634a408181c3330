#include "solid/geometry/geometry_axes.h"

#include "solid/geometry/geometry.h"
#include "solid/geometry/rotation_3d.h"
#include "solid/geometry/set_in_instance_position.h"
#include "solid/freedom/temp_apply_transforms.h"

void KSV3_geometry_axes::initialise_from_direction(const KSV3_dir_3d& n)
{
    KSV3_g3_globals* g = m_geometry->globals();
    m_x = orthogonal(g, n);
    m_y = common_normal(g, n, m_x);
    m_needs_initialising = false;
    m_transformed_x = m_x;
    m_transformed_y = m_y;
    m_direction = n;
}

void KSV3_geometry_axes::update_cache()
{
    KSV3_g3_globals* g = m_geometry->globals();
    KSV3_dir_3d d;
    {
        const KSV3_temp_apply_transforms untransformed(g, KSV3_AT_STATUS_0);
        // Out of the set's instance position, as the frame is kept.
        const KSV3_set_in_instance_position neutral(g, false, true, true);
        d = m_geometry->direction();
    }
    if (m_needs_initialising) {
        initialise_from_direction(d);
        return;
    }
    // M carries the untransformed frame onto the last transformed one, Q
    // turns that frame's axis onto the new axis.
    KSV3_rotation_3d m;
    m.set_rotation(g, common_normal(g, m_x, m_y), m_direction, m_x, m_transformed_x, m_y, m_transformed_y);
    KSV3_rotation_3d q;
    q.set_rotation(g, m_direction, d, nullptr);
    const KSV3_rotation_3d qm = q * m;
    m_x = qm * m_x;
    m_y = qm * m_y;
}

void KSV3_geometry_axes::apply_transform()
{
    // The frame is kept out of the set's instance position.
    const KSV3_set_in_instance_position neutral(m_geometry->globals(), false, true, true);
    m_transformed_x = m_geometry->x_axis();
    m_transformed_y = m_geometry->y_axis();
    m_direction = m_geometry->direction();
}
