#include "solid/api/dof_information.h"

namespace {

KSV3_dir_3d z_direction() noexcept
{
    const KSV3_vec_3d z(0.0, 0.0, 1.0);
    return KSV3_dir_3d(&z);
}
KSV3_ray_3d z_axis() noexcept
{
    return {KSV3_vec_3d(0.0, 0.0, 0.0), z_direction()};
}

} // namespace

KSV3_dof_information::KSV3_dof_information(KSV3_g3_globals* globals, KSV3_set_g_node* set, std::int32_t rot_dof,
                                           std::int32_t trans_dof) noexcept
    : m_globals(globals), m_set(set), m_rot_dof(rot_dof), m_trans_dof(trans_dof), m_rot_axis1(z_axis()),
      m_rot_axis2(z_axis()), m_trans_dir1(z_direction()), m_trans_dir2(z_direction()),
      m_jiggled_trans_vec(0.0, 0.0, 0.0)
{
}

void KSV3_dof_information::set_jiggled_trans_vec(const KSV3_vec_3d& v) noexcept
{
    if (&v != &m_jiggled_trans_vec)
        m_jiggled_trans_vec = v;
}
