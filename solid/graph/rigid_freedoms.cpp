#include "solid/graph/rigid_freedoms.h"

KSV3_rigid_freedoms::KSV3_rigid_freedoms(KSV3_g3_globals* globals, double tolerance) noexcept
    : m_globals(globals), m_tolerance(tolerance)
{
    reset();
}

void KSV3_rigid_freedoms::reset() noexcept
{
    m_pos = KSV3_vec_3d(0);
    m_dir = z_dir();
    m_dir2 = m_dir;
    m_transform.set_identity();
    m_effective_geometry = nothing_fixed;
    m_extra_directions = 0;
    m_singular_direction = false;
    m_stability = 1.0;
    m_frame_reversed = false;
    m_distance_unstable = false;
}
