#pragma once
// A kernel handle on the reference host, with the host's model-data and
// miscellaneous call-backs registered; solids are described through it.

#include "host/kernel_host.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_world.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

#include <utility>

namespace test_support {

class host_world : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, model.ap()), TPX_OUTCOME_OK);
        world = base->api_world()->qvworld();
        TPX_MDF_register md = host::kernel_host::model_data_functions();
        TPX_MISCF_register misc = host::kernel_host::misc_functions();
        TPX_MD_register_frustum_functions(base, &md);
        TPX_MISC_register_frustum_functions(base, &misc);
    }
    void TearDown() override { TPX_BASE_delete(base); }

    // Adds solid to the host and describes it to the kernel.
    host::kernel_handles describe(host::kernel_solid solid)
    {
        host::kernel_handles handles;
        EXPECT_EQ(host::kernel_host::describe(base, model.add(std::move(solid)), handles), TPX_OUTCOME_OK);
        return handles;
    }

    host::kernel_host model;
    TPX_BASE* base = nullptr;
    QV_world* world = nullptr;
};

} // namespace test_support
