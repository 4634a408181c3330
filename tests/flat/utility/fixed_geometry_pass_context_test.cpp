#include "flat/api/ksv2_idim_sys_manager.h"
#include "flat/api/ksv2_idimension_system.h"
#include "flat/utility/fixed_geometry_pass_context.h"

#include <gtest/gtest.h>

namespace {

TEST(FixedGeometryPassContext, GathersWhatThePassesNeed)
{
    KSV2_idim_sys_manager manager(1e-6, 1e-9);
    KSV2_idimension_system system(&manager);
    KSV2_idimension_system other(&manager);
    for (const unsigned char restricted : {0, 1}) {
        const fixed_geometry_pass_context pass(&system, restricted);
        EXPECT_EQ(pass.context, manager.settings_context());
        EXPECT_EQ(pass.context->linear_resolution(), 1e-6);
        EXPECT_EQ(pass.context->angular_resolution(), 1e-9);
        EXPECT_EQ(pass.working_record, system.record());
        EXPECT_EQ(pass.working_record->system(), &system);
        EXPECT_EQ(pass.flag_pool_holder, system.record()->flag_pool());
        EXPECT_NE(pass.flag_pool_holder, other.record()->flag_pool());
        EXPECT_EQ(pass.system, &system);
        EXPECT_EQ(pass.restricted, restricted);
        EXPECT_EQ(pass.sorting_option, 0);
        EXPECT_EQ(pass.dimension_list, nullptr);
    }
}

TEST(FixedGeometryPassContext, WorkingRecordMarksPasses)
{
    KSV2_idim_sys_manager manager(1e-6, 1e-9);
    KSV2_idimension_system system(&manager);
    fixed_geometry_pass_context pass(&system, 0);
    EXPECT_FALSE(pass.working_record->pass_under_way());
    pass.working_record->mark_pass();
    EXPECT_TRUE(system.record()->pass_under_way());
    pass.working_record->unmark_pass();
    EXPECT_FALSE(system.record()->pass_under_way());
    EXPECT_TRUE(pass.context->equivalence_processing());
}

} // namespace
