#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/local_resolution.h"
#include "kernel/foundation/resolution.h"
#include "kernel/topology/primitive.h"
#include "kernel/topology/tpx_node.h"
#include "tpxcore.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class LocalResolutionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK);
        world = base->api_world()->qvworld();
        res = world->res;
        // The handle sets resabs 1e-6 and size 1000: resnor is 1e-6 / 1000.
        resnor = res->resnor();
        silres = res->surface_normal_res();
        ASSERT_DOUBLE_EQ(resnor, 1e-9);
    }
    void TearDown() override { TPX_BASE_delete(base); }

    // A primitive whose box runs from lo to hi.
    void box(TPX_primitive& p, const QV_vec3& lo, const QV_vec3& hi) { *p.my_box() = QV_box3(lo, hi); }

    TPX_BASE* base = nullptr;
    QV_world* world = nullptr;
    QV_resolution* res = nullptr;
    double resnor = 0.0;
    double silres = 0.0;
};

TEST_F(LocalResolutionTest, LinearScopeKeepsTheModelSizeAndRestores)
{
    {
        TPX_local_resolution local(1e-4, world);
        EXPECT_EQ(local.get_world(), world);
        EXPECT_EQ(res->resabs(), 1e-4);
        EXPECT_DOUBLE_EQ(res->resnor(), 1e-7);
        EXPECT_DOUBLE_EQ(res->surface_normal_res(), 1e-7);
        EXPECT_EQ(res->global_resabs(), 1e-6);
        EXPECT_TRUE(res->local_mode());
        {
            TPX_local_resolution inner(1e-3, world);
            EXPECT_EQ(res->resabs(), 1e-3);
        }
        EXPECT_EQ(res->resabs(), 1e-4);
    }
    EXPECT_EQ(res->resabs(), 1e-6);
    EXPECT_EQ(res->resnor(), resnor);
    EXPECT_EQ(res->surface_normal_res(), silres);
    EXPECT_FALSE(res->local_mode());
}

TEST_F(LocalResolutionTest, PrimitivePairFitsTheJointBox)
{
    TPX_primitive a(nullptr, 1, world), b(nullptr, 2, world);
    ASSERT_NE(a.get_tpx_node_int(), nullptr);
    EXPECT_EQ(a.get_tpx_node_int()->primitive, &a);
    EXPECT_EQ(a.get_res(), res);
    box(a, QV_vec3(0, 0, 0), QV_vec3(1, 2, 2));
    box(b, QV_vec3(-1, 0, 0), QV_vec3(0, 0, 0)); // joint box (-1,0,0)-(1,2,2): d = sqrt(4 + 4 + 4)
    const double d = std::sqrt(12.0);
    double linear = 0.0, angular = 0.0;
    ASSERT_TRUE(TPX_local_resolution::find_local_resolutions(&a, &b, &linear, &angular));
    EXPECT_DOUBLE_EQ(linear, d * 1e-9);
    EXPECT_DOUBLE_EQ(angular, 1e-6 / d);
    {
        TPX_local_resolution by_size(&a, &b, true);
        EXPECT_DOUBLE_EQ(res->resabs(), d * 1e-9);
        EXPECT_EQ(res->resnor(), resnor);
    }
    EXPECT_EQ(res->resabs(), 1e-6);
    {
        TPX_local_resolution by_angle(&a, &b, false);
        EXPECT_EQ(res->resabs(), 1e-6);
        EXPECT_DOUBLE_EQ(res->resnor(), 1e-6 / d);
        EXPECT_DOUBLE_EQ(res->surface_normal_res(), 1e-6 / d);
    }
    EXPECT_EQ(res->resnor(), resnor);
}

TEST_F(LocalResolutionTest, TinyOrEmptyJointBoxChangesNothing)
{
    TPX_primitive a(nullptr, 1, world), b(nullptr, 2, world); // boxes unset
    EXPECT_FALSE(TPX_local_resolution::find_local_resolutions(&a, &b, nullptr, nullptr));
    box(a, QV_vec3(0, 0, 0), QV_vec3(1e-7, 0, 0));
    box(b, QV_vec3(0, 0, 0), QV_vec3(0, 1e-7, 0));
    double linear = -1.0;
    EXPECT_FALSE(TPX_local_resolution::find_local_resolutions(&a, &b, &linear, nullptr));
    EXPECT_EQ(linear, -1.0);
    res->resabs(2e-6); // a value that the destructor must write back as found
    {
        TPX_local_resolution unchanged(&a, &b, true);
        EXPECT_EQ(res->resabs(), 2e-6);
        res->resabs(5e-6); // changed behind its back: still restored
    }
    EXPECT_EQ(res->resabs(), 2e-6);
}

} // namespace
