#pragma once
// A kernel world made through the public handle, for geometry that needs a
// world's resolution.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_world.h"
#include "tpxcore.h"

#include <gtest/gtest.h>

class geometry_test_world : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK);
        world = base->api_world()->qvworld();
    }
    void TearDown() override { TPX_BASE_delete(base); }

    TPX_BASE* base = nullptr;
    QV_world* world = nullptr;
};
