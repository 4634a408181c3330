// Moving an instance set gives its new placement to the moved-instance
// records of the world and of both collision records; erasing it forgets it.

#include "tests/kernel/api/host_world_fixture.h"

#include "kernel/api/tpx_casts.h"
#include "kernel/geometry/transform3.h"
#include "kernel/proximity/colliding_primitives.h"
#include "kernel/proximity/collision_info.h"
#include "kernel/proximity/incremental_transforms.h"
#include "kernel/topology/face.h"
#include "kernel/topology/instance_set.h"

namespace {

using host::kernel_host;

class transform_caches : public test_support::host_world {
protected:
    // The translation part of a record's transform for the instance.
    static void expect_translation(const TPX_incremental_transforms& record, TPX_instance_set* instance,
                                   const double (&expected)[3])
    {
        const QV_transform3* kept = record.transform_of(instance);
        ASSERT_NE(kept, nullptr);
        QV_vec3 origin;
        kept->apply(origin);
        EXPECT_NEAR(origin.x, expected[0], 1e-15);
        EXPECT_NEAR(origin.y, expected[1], 1e-15);
        EXPECT_NEAR(origin.z, expected[2], 1e-15);
    }
};

TEST_F(transform_caches, a_moved_instance_is_recorded_everywhere_until_erased)
{
    host::kernel_handles reference;
    ASSERT_EQ(kernel_host::describe(base, model.add(kernel_host::box({0, 0, 0}, {1, 1, 1})), reference, true),
              TPX_OUTCOME_OK);
    double placement[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    TPX_NODE* node = nullptr;
    ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference.set, placement, &node), TPX_OUTCOME_OK);
    TPX_instance_set* instance = cast_TPX_instance_set(node);
    EXPECT_EQ(world->incremental_transforms->transform_of(instance), nullptr);

    // The API layout keeps the translation in the last column.
    double moved[4][4] = {{1, 0, 0, 2}, {0, 1, 0, 3}, {0, 0, 1, 4}, {0, 0, 0, 1}};
    ASSERT_EQ(TPX_MD_transform_instance(base, node, moved), TPX_OUTCOME_OK);
    const double expected[3] = {2, 3, 4};
    expect_translation(*world->incremental_transforms, instance, expected);
    ASSERT_NE(world->collision_info, nullptr);
    ASSERT_NE(world->clap_collision_info, nullptr);
    expect_translation(world->collision_info->incremental_transforms, instance, expected);
    expect_translation(world->clap_collision_info->incremental_transforms, instance, expected);

    // A second move replaces the first.
    double again[4][4] = {{1, 0, 0, -1}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    ASSERT_EQ(TPX_MD_transform_instance(base, node, again), TPX_OUTCOME_OK);
    const double back[3] = {-1, 0, 0};
    expect_translation(*world->incremental_transforms, instance, back);
    EXPECT_EQ(world->incremental_transforms->size(), 1);

    ASSERT_EQ(TPX_MD_erase_instance_of_set(base, node), TPX_OUTCOME_OK);
    EXPECT_EQ(world->incremental_transforms->size(), 0);
    EXPECT_EQ(world->collision_info->incremental_transforms.size(), 0);
    EXPECT_EQ(world->clap_collision_info->incremental_transforms.size(), 0);
}

TEST_F(transform_caches, a_set_moved_as_itself_is_recorded)
{
    const host::kernel_handles box = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    double moved[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 5}, {0, 0, 0, 1}};
    ASSERT_EQ(TPX_MD_set_has_changed(base, box.set, moved), TPX_OUTCOME_OK);
    const double expected[3] = {0, 0, 5};
    expect_translation(*world->incremental_transforms, cast_TPX_instance_set(box.set), expected);
    ASSERT_EQ(TPX_MD_erase_all(base), TPX_OUTCOME_OK);
    EXPECT_EQ(world->incremental_transforms->size(), 0);
}

TEST_F(transform_caches, the_collision_record_forgets_an_erased_instance)
{
    host::kernel_handles reference;
    ASSERT_EQ(kernel_host::describe(base, model.add(kernel_host::box({0, 0, 0}, {1, 1, 1})), reference, true),
              TPX_OUTCOME_OK);
    double placement[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    TPX_NODE* nodes[2] = {};
    for (TPX_NODE*& node : nodes)
        ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference.set, placement, &node), TPX_OUTCOME_OK);
    TPX_instance_set* gone = cast_TPX_instance_set(nodes[0]);
    TPX_instance_set* kept = cast_TPX_instance_set(nodes[1]);
    TPX_collision_info* record = world->get_collision_info();
    TPX_face* face = cast_TPX_face(reference.faces[0]);
    record->face_contacts.push_back({face, gone});
    record->face_contacts.push_back({face, kept});
    record->set_contacts.push_back(gone);
    record->set_contacts.push_back(kept);

    ASSERT_EQ(TPX_MD_erase_instance_of_set(base, nodes[0]), TPX_OUTCOME_OK);
    ASSERT_EQ(record->face_contacts.size(), 1u);
    EXPECT_EQ(record->face_contacts[0].instance, kept);
    ASSERT_EQ(record->set_contacts.size(), 1u);
    EXPECT_EQ(record->set_contacts[0], kept);

    // Erasing the last instance set clears the findings.
    ASSERT_EQ(TPX_MD_erase_reference_set(base, reference.set), TPX_OUTCOME_OK);
    EXPECT_TRUE(record->face_contacts.empty());
    EXPECT_TRUE(record->set_contacts.empty());
}

TEST_F(transform_caches, erasing_everything_clears_every_collision_finding)
{
    const host::kernel_handles a = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    const host::kernel_handles b = describe(kernel_host::box({0.5, 0, 0}, {2, 1, 1}));
    TPX_instance_set* first = cast_TPX_instance_set(a.set);
    TPX_instance_set* second = cast_TPX_instance_set(b.set);
    world->get_collision_info()->record_pair(first, second);
    world->moving_collision_info = TPX_new<TPX_collision_info>();
    world->moving_collision_info->record_pair(first, second);
    world->moving_collision_info->face_contacts.push_back({cast_TPX_face(a.faces[0]), nullptr});
    world->colliding_primitives()->add(
        {cast_TPX_primitive(a.faces[0]), first, cast_TPX_primitive(b.faces[0]), second});

    ASSERT_EQ(TPX_MD_erase_all(base), TPX_OUTCOME_OK);
    EXPECT_TRUE(world->get_collision_info()->no_colliding_pairs());
    EXPECT_TRUE(world->moving_collision_info->no_colliding_pairs());
    EXPECT_TRUE(world->moving_collision_info->face_contacts.empty());
    EXPECT_EQ(world->colliding_primitives()->size(), 0);
}

} // namespace
