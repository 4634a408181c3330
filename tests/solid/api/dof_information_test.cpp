#include "solid/api/dof_information.h"
#include "solid/journal/interface_enums.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

KSV3_set_g_node* fake_set(int i)
{
    return reinterpret_cast<KSV3_set_g_node*>(static_cast<std::uintptr_t>(0x4000 + 64 * i));
}

void expect_z(const KSV3_dir_3d& d)
{
    EXPECT_EQ(d.x(), 0.0);
    EXPECT_EQ(d.vec_3d().y, 0.0);
    EXPECT_EQ(d.vec_3d().z, 1.0);
}

void expect_z_axis(const KSV3_ray_3d& r)
{
    EXPECT_EQ(r.point().x, 0.0);
    EXPECT_EQ(r.point().y, 0.0);
    EXPECT_EQ(r.point().z, 0.0);
    expect_z(*r.dir());
}

TEST(DofInformation, NewRecordHoldsItsSetAndCountsAndNeutralAxes)
{
    const KSV3_dof_information info(nullptr, fake_set(1), 2, 1);
    EXPECT_EQ(info.set_g_node(), fake_set(1));
    EXPECT_EQ(info.effective_set(), nullptr);
    EXPECT_EQ(info.rot_dof(), 2);
    EXPECT_EQ(info.trans_dof(), 1);
    expect_z_axis(info.rot_axis1());
    expect_z_axis(info.rot_axis2());
    expect_z(info.trans_dir1());
    expect_z(info.trans_dir2());
    EXPECT_EQ(info.trans_error(), 0.0);
    EXPECT_EQ(info.get_sym_axis_nbr(), 0);
    EXPECT_FALSE(info.are_aligned());
    for (KSV3_dof_status s :
         {info.rot_axis1_status(), info.rot_axis2_status(), info.trans_axis1_status(), info.trans_axis2_status()})
        EXPECT_EQ(s, KSV3_DOF_NOT_USED);
    EXPECT_FALSE(info.acceptable_dof());
    const KSV3_vec_3d v = info.jiggled_trans_vec();
    EXPECT_EQ(v.x, 0.0);
    EXPECT_EQ(v.y, 0.0);
    EXPECT_EQ(v.z, 0.0);
}

TEST(DofInformation, SettersChangeWhatTheyName)
{
    KSV3_dof_information info(nullptr, fake_set(1), 3, 3);
    info.set_set_g_node(fake_set(2));
    info.set_effective_set(fake_set(3));
    info.define_aligned_r_axis(2);
    info.define_r_sym_axis(1);
    info.set_trans_dir_error(0.125);
    info.set_acceptable_dof();
    info.set_jiggled_trans_vec(KSV3_vec_3d(1.0, -2.0, 3.0));
    info.set_jiggled_trans_vec(info.jiggled_trans_vec());

    KSV3_dof_information copy = info;
    EXPECT_EQ(copy.set_g_node(), fake_set(2));
    EXPECT_EQ(copy.effective_set(), fake_set(3));
    EXPECT_TRUE(copy.are_aligned());
    EXPECT_EQ(copy.get_aligned_axis_nbr(), 2);
    EXPECT_EQ(copy.get_sym_axis_nbr(), 1);
    EXPECT_EQ(copy.trans_error(), 0.125);
    EXPECT_TRUE(copy.acceptable_dof());
    EXPECT_EQ(copy.jiggled_trans_vec().y, -2.0);
    copy.set_unacceptable_dof();
    EXPECT_FALSE(copy.acceptable_dof());
    EXPECT_TRUE(info.acceptable_dof());
}

} // namespace
