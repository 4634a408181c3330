// The component notification tables: the library's defaults and the
// invokers, which never call an empty slot.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_notifications.h"
#include "kernel/api/tpx_world.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

namespace {

struct calls {
    int erased = 0;
    TPX_AG* last = nullptr;
    const double* transform = nullptr;
};

int count_erase(void* context, TPX_AG* erased)
{
    auto& c = *static_cast<calls*>(context);
    ++c.erased;
    c.last = erased;
    return 0;
}

void record_transform(void* context, TPX_NODE*, const double* transform)
{
    static_cast<calls*>(context)->transform = transform;
}

class notifications : public ::testing::Test {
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

TEST_F(notifications, new_world_answers_not_registered_and_ignores_the_rest)
{
    calls c;
    EXPECT_EQ(notify_component_erase(world->lnk_notifications, &c, nullptr), 3);
    EXPECT_EQ(notify_component_erase_all(world->lnk_notifications, &c), 3);
    EXPECT_EQ(notify_component_erase(world->vkt_notifications, &c, nullptr), 3);
    EXPECT_EQ(notify_component_erase_all(world->vkt_notifications, &c), 3);
    // Slot 3 of the assembly manager's table and slot 6 of the other are empty.
    EXPECT_EQ(world->lnk_notifications[3], nullptr);
    EXPECT_EQ(world->vkt_notifications[6], nullptr);
    for (int slot = 8; slot < TPX_LNK_NOTIFICATION_COUNT; ++slot)
        EXPECT_EQ(world->lnk_notifications[slot], nullptr) << slot;
    notify_component_unload(world->lnk_notifications, &c, nullptr);
    notify_component_release(world->vkt_notifications, &c, nullptr);
    notify_component_load(world->vkt_notifications, &c, nullptr);
    EXPECT_EQ(world->lnk_hook_1(nullptr), 1);
    EXPECT_EQ(world->lnk_hook_2(nullptr), 1);
}

TEST_F(notifications, component_call_backs_receive_their_context)
{
    calls c;
    world->vkt_notifications[0] = reinterpret_cast<TPX_lnk_notification>(count_erase);
    world->vkt_notifications[5] = reinterpret_cast<TPX_lnk_notification>(record_transform);
    int host_set = 0;
    EXPECT_EQ(notify_component_erase(world->vkt_notifications, &c, reinterpret_cast<TPX_AG*>(&host_set)), 0);
    EXPECT_EQ(c.erased, 1);
    EXPECT_EQ(static_cast<void*>(c.last), static_cast<void*>(&host_set));
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    notify_component_transform(world->vkt_notifications, &c, nullptr, identity);
    EXPECT_EQ(c.transform, identity);
    world->vkt_notifications[5] = nullptr;
    notify_component_transform(world->vkt_notifications, &c, nullptr, nullptr);
    EXPECT_EQ(c.transform, identity);
}

TEST_F(notifications, the_world_tells_the_components_of_its_changes)
{
    calls manager, component;
    world->lnk_data = &manager;
    world->vkt_data = &component;
    world->lnk_notifications[0] = reinterpret_cast<TPX_lnk_notification>(count_erase);
    world->vkt_notifications[0] = reinterpret_cast<TPX_lnk_notification>(count_erase);
    world->vkt_notifications[5] = reinterpret_cast<TPX_lnk_notification>(record_transform);
    int host_reference = 0, host_instance = 0;
    TPX_NODE* reference = nullptr;
    TPX_NODE* instance = nullptr;
    ASSERT_EQ(TPX_MD_add_reference_set(base, reinterpret_cast<TPX_AG*>(&host_reference), &reference), TPX_OUTCOME_OK);
    ASSERT_EQ(
        TPX_MD_add_instance_of_set(base, reinterpret_cast<TPX_AG*>(&host_instance), reference, nullptr, &instance),
        TPX_OUTCOME_OK);
    // A set moved: only the assembly constraint component hears of it.
    double shift[4][4] = {{1, 0, 0, 2}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    ASSERT_EQ(TPX_MD_set_has_changed(base, reference, shift), TPX_OUTCOME_OK);
    ASSERT_NE(component.transform, nullptr);
    EXPECT_EQ(manager.transform, nullptr);

    // Erasing the instance, then the set, tells both tables each time.
    ASSERT_EQ(TPX_MD_erase_instance_of_set(base, instance), TPX_OUTCOME_OK);
    EXPECT_EQ(manager.erased, 1);
    EXPECT_EQ(component.erased, 1);
    EXPECT_EQ(static_cast<void*>(component.last), static_cast<void*>(&host_instance));
    ASSERT_EQ(TPX_MD_erase_reference_set(base, reference), TPX_OUTCOME_OK);
    EXPECT_EQ(manager.erased, 2);
    EXPECT_EQ(static_cast<void*>(manager.last), static_cast<void*>(&host_reference));
}

TEST_F(notifications, erasing_everything_tells_of_each_instance_and_set_after_the_whole)
{
    calls manager;
    world->lnk_data = &manager;
    world->lnk_notifications[0] = reinterpret_cast<TPX_lnk_notification>(count_erase);
    int host_reference = 0, host_instance = 0, host_set = 0;
    TPX_NODE* reference = nullptr;
    TPX_NODE* instance = nullptr;
    TPX_NODE* set = nullptr;
    ASSERT_EQ(TPX_MD_add_reference_set(base, reinterpret_cast<TPX_AG*>(&host_reference), &reference), TPX_OUTCOME_OK);
    ASSERT_EQ(
        TPX_MD_add_instance_of_set(base, reinterpret_cast<TPX_AG*>(&host_instance), reference, nullptr, &instance),
        TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_add_set(base, reinterpret_cast<TPX_AG*>(&host_set), &set), TPX_OUTCOME_OK);

    ASSERT_EQ(TPX_MD_erase_all(base), TPX_OUTCOME_OK);
    EXPECT_EQ(manager.erased, 3);
    // The ordinary set goes last.
    EXPECT_EQ(static_cast<void*>(manager.last), static_cast<void*>(&host_set));
}

} // namespace
