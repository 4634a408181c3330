#pragma once
// KSV3_dof_information: the degrees of freedom found for one rigid set:
// how many rotations and translations remain, about which axes and along
// which directions, how sure the solver is of each, and whether the account
// is acceptable. The freedom analysis fills it; the model-analysis calls
// read it back for the host.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/ray_3d.h"

#include <cstdint>

class KSV3_g3_globals;
class KSV3_set_g_node;
enum KSV3_dof_status : std::int32_t;

// Number of a rigid set's axis of symmetry or alignment; 0 when it has none.
using KSV3_dof_axis_nbr = std::int32_t;

class KSV3_dof_information {
public:
    // The set and its freedom counts; both axes the ray through the origin
    // along z, both translation directions z, everything else zero and the
    // account not yet acceptable.
    KSV3_dof_information(KSV3_g3_globals* globals, KSV3_set_g_node* set, std::int32_t rot_dof,
                         std::int32_t trans_dof) noexcept;

    KSV3_g3_globals* globals() const noexcept { return m_globals; }
    KSV3_set_g_node* set_g_node() const noexcept { return m_set; }
    void set_set_g_node(KSV3_set_g_node* set) noexcept { m_set = set; }
    // The set whose freedoms were computed, when that is not the set itself.
    KSV3_set_g_node* effective_set() const noexcept { return m_second_set; }
    void set_effective_set(KSV3_set_g_node* set) noexcept { m_second_set = set; }

    std::int32_t rot_dof() const noexcept { return m_rot_dof; }
    void set_rot_dof(std::int32_t rot_dof) noexcept { m_rot_dof = rot_dof; }
    std::int32_t trans_dof() const noexcept { return m_trans_dof; }
    KSV3_ray_3d rot_axis1() const noexcept { return m_rot_axis1; }
    KSV3_ray_3d rot_axis2() const noexcept { return m_rot_axis2; }
    KSV3_dir_3d trans_dir1() const noexcept { return m_trans_dir1; }
    KSV3_dir_3d trans_dir2() const noexcept { return m_trans_dir2; }
    double trans_error() const noexcept { return m_trans_error; }
    void set_trans_dir_error(double error) noexcept { m_trans_error = error; }

    KSV3_dof_axis_nbr get_sym_axis_nbr() const noexcept { return m_sym_axis_nbr; }
    void define_r_sym_axis(KSV3_dof_axis_nbr axis) noexcept { m_sym_axis_nbr = axis; }
    KSV3_dof_axis_nbr get_aligned_axis_nbr() const noexcept { return m_aligned_axis_nbr; }
    void define_aligned_r_axis(KSV3_dof_axis_nbr axis) noexcept { m_aligned_axis_nbr = axis; }
    bool are_aligned() const noexcept { return m_aligned_axis_nbr != 0; }

    KSV3_dof_status rot_axis1_status() const noexcept { return m_rot_axis1_status; }
    KSV3_dof_status rot_axis2_status() const noexcept { return m_rot_axis2_status; }
    KSV3_dof_status trans_axis1_status() const noexcept { return m_trans_axis1_status; }
    KSV3_dof_status trans_axis2_status() const noexcept { return m_trans_axis2_status; }
    // The calculator's findings: an axis or direction with how sure it is of it.
    void set_trans_dof(std::int32_t trans_dof) noexcept { m_trans_dof = trans_dof; }
    void set_rot_axis1(const KSV3_ray_3d& axis, KSV3_dof_status status) noexcept
    {
        m_rot_axis1 = axis;
        m_rot_axis1_status = status;
    }
    void set_rot_axis2(const KSV3_ray_3d& axis, KSV3_dof_status status) noexcept
    {
        m_rot_axis2 = axis;
        m_rot_axis2_status = status;
    }
    void set_trans_dir1(const KSV3_dir_3d& direction, KSV3_dof_status status) noexcept
    {
        m_trans_dir1 = direction;
        m_trans_axis1_status = status;
    }
    void set_trans_dir2(const KSV3_dir_3d& direction, KSV3_dof_status status) noexcept
    {
        m_trans_dir2 = direction;
        m_trans_axis2_status = status;
    }

    bool acceptable_dof() const noexcept { return m_acceptable; }
    void set_acceptable_dof() noexcept { m_acceptable = true; }
    void set_unacceptable_dof() noexcept { m_acceptable = false; }

    KSV3_vec_3d jiggled_trans_vec() const noexcept { return m_jiggled_trans_vec; }
    void set_jiggled_trans_vec(const KSV3_vec_3d& v) noexcept;

private:
    // KSV3_DOF_NOT_USED, the status of an axis nothing was found about.
    static constexpr KSV3_dof_status not_used = static_cast<KSV3_dof_status>(0);

    KSV3_g3_globals* m_globals;              // not owned
    KSV3_set_g_node* m_set;                  // not owned
    KSV3_set_g_node* m_second_set = nullptr; // not owned
    std::int32_t m_rot_dof;
    std::int32_t m_trans_dof;
    KSV3_ray_3d m_rot_axis1;
    KSV3_ray_3d m_rot_axis2;
    KSV3_dir_3d m_trans_dir1;
    KSV3_dir_3d m_trans_dir2;
    double m_trans_error = 0.0;
    KSV3_dof_axis_nbr m_sym_axis_nbr = 0;
    KSV3_dof_axis_nbr m_aligned_axis_nbr = 0;
    KSV3_dof_status m_rot_axis1_status = not_used;
    KSV3_dof_status m_rot_axis2_status = not_used;
    KSV3_dof_status m_trans_axis1_status = not_used;
    KSV3_dof_status m_trans_axis2_status = not_used;
    bool m_acceptable = false;
    KSV3_vec_3d m_jiggled_trans_vec;
};
