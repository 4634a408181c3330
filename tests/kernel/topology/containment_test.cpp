// An instance set leaving the containment records of its containers: each
// container forgets it, and one left containing nothing marks the world's
// collision setup as changed.

#include "kernel/api/qv_world.h"
#include "kernel/foundation/named_tables.h"
#include "kernel/topology/set.h"
#include "tests/kernel/topology/owning_test_world.h"

namespace {

class containment : public owning_test_world {
protected:
    TPX_set* new_set(int tag) { return keep(TPX_new<TPX_set>(nullptr, tag, world, nullptr)); }
    // Records that the container contains the contained set.
    static void contains(TPX_instance_set* container, TPX_instance_set* contained)
    {
        ASSERT_TRUE(container->get_contained_sets()->insert(contained, nullptr));
        ASSERT_TRUE(contained->get_container_sets()->insert(container, nullptr));
    }
};

TEST_F(containment, containers_forget_the_set_and_an_emptied_one_tells_the_world)
{
    TPX_set* a = new_set(1);
    TPX_set* b = new_set(2);
    TPX_set* inner = new_set(3);
    TPX_set* other = new_set(4);
    contains(a, inner);
    contains(a, other);
    contains(b, inner);
    world->collision_setup_changed = false;

    inner->container_status_changed();
    EXPECT_FALSE(a->get_contained_sets()->look(inner, nullptr));
    EXPECT_EQ(a->get_contained_sets()->size(), 1);
    EXPECT_TRUE(a->get_contained_sets()->look(other, nullptr));
    EXPECT_EQ(b->get_contained_sets()->size(), 0);
    EXPECT_TRUE(world->collision_setup_changed); // b contains nothing now
    EXPECT_EQ(inner->get_container_sets()->size(), 0);

    // Again: no container is recorded any more, nothing changes.
    world->collision_setup_changed = false;
    inner->container_status_changed();
    EXPECT_EQ(a->get_contained_sets()->size(), 1);
    EXPECT_FALSE(world->collision_setup_changed);
}

TEST_F(containment, a_container_that_still_contains_sets_leaves_the_world_alone)
{
    TPX_set* a = new_set(1);
    TPX_set* first = new_set(2);
    TPX_set* second = new_set(3);
    contains(a, first);
    contains(a, second);
    world->collision_setup_changed = false;
    first->container_status_changed();
    EXPECT_EQ(a->get_contained_sets()->size(), 1);
    EXPECT_FALSE(world->collision_setup_changed);
    second->container_status_changed();
    EXPECT_EQ(a->get_contained_sets()->size(), 0);
    EXPECT_TRUE(world->collision_setup_changed);
}

TEST_F(containment, a_set_without_containers_changes_nothing)
{
    TPX_set* lone = new_set(1);
    world->collision_setup_changed = false;
    lone->container_status_changed();
    EXPECT_FALSE(world->collision_setup_changed);
}

} // namespace
