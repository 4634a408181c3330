// The world's lazily made services for the assembly manager and the
// assembly constraint component.

#include "tests/kernel/api/host_world_fixture.h"

#include "kernel/proximity/approach_cache.h"
#include "kernel/proximity/lnk_interface.h"
#include "kernel/proximity/vkt_interface.h"

namespace {

class world_services : public test_support::host_world {};

TEST_F(world_services, the_approach_cache_keeps_a_step_until_reset)
{
    EXPECT_EQ(world->approach_cache, nullptr);
    world->reset_approach_cache(); // nothing to empty yet
    TPX_approach_cache* cache = world->get_approach_cache();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(world->get_approach_cache(), cache);
    const TPX_four_int_key pair(1, 2, 3, 4);
    const TPX_four_int_key swapped(3, 4, 1, 2); // the same pair
    const TPX_four_int_key other(1, 2, 3, 5);
    ASSERT_TRUE(cache->insert(pair, 0.5));
    ASSERT_TRUE(cache->insert(pair, 0.25)); // the newest distance counts
    double distance = 0.0;
    ASSERT_TRUE(cache->look(pair, &distance));
    EXPECT_EQ(distance, 0.25);
    EXPECT_TRUE(cache->look(swapped, nullptr));
    EXPECT_FALSE(cache->look(other, &distance));
    EXPECT_EQ(cache->size(), 1);
    world->reset_approach_cache();
    EXPECT_EQ(cache->size(), 0);
    EXPECT_FALSE(cache->look(pair, &distance));
}

TEST_F(world_services, the_sequence_flag_needs_the_service_object)
{
    EXPECT_FALSE(world->in_lnk_sequence());
    EXPECT_EQ(world->lnk_interface, nullptr);
    TPX_LNK_interface* lnk = world->get_lnk();
    ASSERT_NE(lnk, nullptr);
    EXPECT_FALSE(world->in_lnk_sequence());
    lnk->start_LNK_sequence();
    EXPECT_TRUE(world->in_lnk_sequence());
    lnk->stop_LNK_sequence();
    EXPECT_FALSE(world->in_lnk_sequence());
}

TEST_F(world_services, the_overlap_service_is_made_once_on_the_world)
{
    TPX_VKT_overlap_service* service = world->vkt_overlap_service();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->world, world);
    EXPECT_EQ(world->vkt_overlap_service(), service);
    EXPECT_NE(world->point_set_clapper(), nullptr);
}

} // namespace
