// Handles and primitives lead to each other; null stays null.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_world.h"
#include "kernel/topology/primitive.h"
#include "kernel/topology/tpx_node.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

namespace {

TEST(casts, handle_and_primitive_lead_to_each_other)
{
    TPX_BASE* base = nullptr;
    ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK);
    {
        QV_world* world = base->api_world()->qvworld();
        TPX_primitive primitive(nullptr, world->new_tag(), world);
        TPX_NODE* node = cast_tpx_node(&primitive);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->primitive, &primitive);
        EXPECT_EQ(TPX_cast_TPX_primitive(node), &primitive);
        EXPECT_EQ(cast_TPX_primitive(node), &primitive);
    }
    EXPECT_EQ(cast_tpx_node(nullptr), nullptr);
    EXPECT_EQ(TPX_cast_TPX_primitive(nullptr), nullptr);
    TPX_BASE_delete(base);
}

} // namespace
