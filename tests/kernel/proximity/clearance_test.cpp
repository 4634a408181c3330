// Clearance, contact and collision questions on boxes described by the
// reference host: apart, touching and overlapping, placed as themselves or
// through instances; distances and depths against closed forms.

#include "tests/kernel/api/host_world_fixture.h"

#include "kernel/api/demand_unload.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/proximity/clap_result.h"
#include "kernel/proximity/colliding_primitives.h"
#include "kernel/proximity/collision_info.h"
#include "kernel/proximity/lnk_interface.h"
#include "kernel/proximity/touching_solver.h"
#include "kernel/topology/instance_set.h"

#include <cmath>

namespace {

using host::kernel_host;

class clearance : public test_support::host_world {
protected:
    host::kernel_handles box(const host::point3& low, const host::point3& high)
    {
        return describe(kernel_host::box(low, high));
    }
    // A record on a whole set placed as itself.
    static TPX_DEB_CLAP_DATA on_set(const host::kernel_handles& solid)
    {
        return TPX_DEB_CLAP_DATA{solid.set, nullptr, 0, 0, 3, {0, 0, 0}, 0, 0, 0, 0};
    }
    static TPX_DEB_CLAP_DATA on(TPX_NODE* primitive, TPX_NODE* instance = nullptr)
    {
        return TPX_DEB_CLAP_DATA{primitive, instance, 0, 0, 2, {0, 0, 0}, 0, 0, 0, 0};
    }
    double minimum(TPX_DEB_CLAP_DATA first, TPX_DEB_CLAP_DATA second, TPX_DEB_CLAP_DATA* near_first = nullptr,
                   TPX_DEB_CLAP_DATA* near_second = nullptr)
    {
        TPX_DEB_CLAP_DATA a{}, b{};
        double distance = 0.0;
        EXPECT_EQ(TPX_DEB_compute_minimum_approach(base, &a, &b, &distance, 0, &first, &second), 1);
        if (near_first)
            *near_first = a;
        if (near_second)
            *near_second = b;
        return distance;
    }
};

TEST_F(clearance, boxes_apart_are_as_far_as_their_nearest_features)
{
    const host::kernel_handles a = box({0, 0, 0}, {1, 1, 1});
    struct apart_case {
        const char* name;
        host::point3 low, high;
        double distance;
    } cases[] = {
        {"face to face", {3, 0, 0}, {4, 1, 1}, 2.0},
        {"edge to edge", {3, 2, 0}, {4, 3, 1}, std::sqrt(5.0)},
        {"corner to corner", {2, 3, 3}, {3, 4, 4}, std::sqrt(1.0 + 4.0 + 4.0)},
        {"face over a smaller face", {0.25, 0.25, 1.5}, {0.75, 0.75, 2}, 0.5},
    };
    for (const apart_case& c : cases) {
        const host::kernel_handles b = box(c.low, c.high);
        TPX_DEB_CLAP_DATA near_a{}, near_b{};
        EXPECT_NEAR(minimum(on_set(a), on_set(b), &near_a, &near_b), c.distance, 1e-12) << c.name;
        const double between = std::hypot(near_a.point[0] - near_b.point[0], near_a.point[1] - near_b.point[1],
                                          near_a.point[2] - near_b.point[2]);
        EXPECT_NEAR(between, c.distance, 1e-12) << c.name;
        // The nearest points lie on a face or an edge of their own box.
        EXPECT_NE(near_a.primitive, nullptr) << c.name;
        EXPECT_NE(near_b.primitive, nullptr) << c.name;
        EXPECT_EQ(TPX_MD_erase_set(base, b.set), TPX_OUTCOME_OK);
    }
}

TEST_F(clearance, an_instance_is_measured_where_it_is_placed)
{
    const host::kernel_handles a = box({0, 0, 0}, {1, 1, 1});
    host::kernel_handles reference;
    ASSERT_EQ(kernel_host::describe(base, model.add(kernel_host::box({0, 0, 0}, {1, 1, 1})), reference, true),
              TPX_OUTCOME_OK);
    // Turned 45 degrees about z and moved to x = 3: its corner (0, 1, z)
    // comes to (3 - 1/sqrt 2, 1/sqrt 2, z), nearest to the face x = 1.
    const double h = std::sqrt(0.5);
    double placement[4][4] = {{h, -h, 0, 3}, {h, h, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    TPX_NODE* instance = nullptr;
    ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference.set, placement, &instance), TPX_OUTCOME_OK);
    TPX_DEB_CLAP_DATA near_a{}, near_b{};
    EXPECT_NEAR(minimum(on_set(a), on(instance), &near_a, &near_b), 2.0 - h, 1e-12);
    EXPECT_NEAR(near_a.point[0], 1.0, 1e-12);
    EXPECT_NEAR(near_a.point[1], h, 1e-12);
    EXPECT_NEAR(near_b.point[0], 3.0 - h, 1e-12);
    EXPECT_EQ(near_b.instance_set, instance);

    // One face of the reference set seen through the instance: the face
    // x = 0 of the set turns to the plane through (3, 0) and (3 - h, h).
    EXPECT_NEAR(minimum(on(a.faces[1]), on(reference.faces[0], instance)), 2.0 - h, 1e-12);
    // Moved on by 1 along x through the debug facade.
    double moved[4][3] = {{h, -h, 0}, {h, h, 0}, {0, 0, 1}, {4, 0, 0}};
    ASSERT_EQ(TPX_DEB_transform_instance(base, instance, moved), TPX_OUTCOME_OK);
    EXPECT_NEAR(minimum(on_set(a), on(instance)), 3.0 - h, 1e-12);
    // The world keeps the last closest approach until its instance goes.
    EXPECT_TRUE(world->clap_record_valid);
    EXPECT_NEAR(world->clap_result->distance(), 3.0 - h, 1e-12);
    ASSERT_EQ(TPX_MD_erase_instance_of_set(base, instance), TPX_OUTCOME_OK);
    EXPECT_FALSE(world->clap_record_valid);
    EXPECT_EQ(world->clap_result->pair(), nullptr);
    EXPECT_EQ(world->clap_result->distance(), -1.0);
}

TEST_F(clearance, points_at_an_edge_end_and_on_a_face)
{
    const host::kernel_handles a = box({0, 0, 0}, {1, 1, 1});
    const host::kernel_handles b = box({3, 2, 5}, {4, 3, 6});
    // Edge 7 of a runs from (1, 1, 0) to (1, 1, 1); at its end only.
    TPX_DEB_CLAP_DATA end{a.edges[7], nullptr, 1, 0, 0, {1, 1, 1}, 0, 0, 0, 0};
    // The bottom face of b, z = 5: the nearest point is its corner (3, 2, 5).
    TPX_DEB_CLAP_DATA near_end{}, near_face{};
    EXPECT_NEAR(minimum(end, on(b.faces[4]), &near_end, &near_face), std::sqrt(4.0 + 1.0 + 16.0), 1e-12);
    EXPECT_EQ(near_end.primitive, a.edges[7]);
    EXPECT_EQ(near_end.site, 1);
    EXPECT_EQ(near_end.dimension, 0);
    EXPECT_NE(near_face.site, 0); // at a corner of the face

    // A face point right over the inside of the face: dimension 2.
    const host::kernel_handles c = box({0.25, 0.25, 3}, {0.5, 0.5, 4});
    EXPECT_NEAR(minimum(on(a.faces[5]), on(c.faces[4]), &near_end, &near_face), 2.0, 1e-12);
    EXPECT_EQ(near_end.primitive, a.faces[5]);
    EXPECT_EQ(near_end.dimension, 2);
    EXPECT_EQ(near_end.site, 0);
    EXPECT_NEAR(near_end.point[2], 1.0, 1e-12);
}

TEST_F(clearance, touching_boxes_meet_without_colliding)
{
    const host::kernel_handles a = box({0, 0, 0}, {1, 1, 1});
    const host::kernel_handles b = box({1, 0.25, 0.25}, {2, 0.75, 0.75});
    EXPECT_NEAR(minimum(on_set(a), on_set(b)), 0.0, 1e-15);

    int colliding = 5;
    EXPECT_EQ(TPX_DEB_compute_initial_collisions(base, &colliding, TPX_DEB_initial_collision_mode_standard),
              TPX_OUTCOME_OK);
    EXPECT_EQ(colliding, 0);

    // One contact: the face x = 1 of a lies on the face x = 1 of b.
    int count = 0;
    EXPECT_EQ(TPX_DEB_find_all_contacts(base, 0, &count, nullptr), 1);
    ASSERT_EQ(count, 1);
    TPX_DEB_SOLUTION_DATA solution{};
    EXPECT_EQ(TPX_DEB_find_all_contacts(base, 0, &count, &solution), 1);
    EXPECT_EQ(solution.kind, 2);
    const bool a_first = solution.first.primitive == a.faces[1];
    EXPECT_EQ(a_first ? solution.first.primitive : solution.second.primitive, a.faces[1]);
    EXPECT_EQ(a_first ? solution.second.primitive : solution.first.primitive, b.faces[0]);
    EXPECT_NEAR(solution.first.point[0], 1.0, 1e-12);
    EXPECT_NEAR(solution.second.point[0], 1.0, 1e-12);

    // The two faces overlap and neither passes through the other.
    TPX_DEB_CLAP_DATA first = on(a.faces[1]), second = on(b.faces[0]);
    int overlap = 0, out = 5;
    TPX_NODE* point = nullptr;
    EXPECT_EQ(TPX_DEB_overlapping(base, &first, &second, &overlap, 0, &out, &point, 0), 1);
    EXPECT_EQ(overlap, 1);
    EXPECT_EQ(out, 0);
    EXPECT_NE(point, nullptr);

    // Nothing penetrates.
    int first_out = 0, penetrating = 5;
    double depth = 5.0;
    EXPECT_EQ(TPX_DEB_penetrating_collision(base, &first_out, &depth, &penetrating, &first, &second), 1);
    EXPECT_EQ(penetrating, 0);
    EXPECT_EQ(depth, 0.0);

    // With contact counting as collision, the pair collides; the stored
    // answer is out of date as soon as the option changes.
    ASSERT_EQ(world->collision_state, 2);
    world->set_collision_options(TPX_COLL_OPT_CONTACT_IS_COLLISION | TPX_COLL_OPT_FIND_CONTACTS);
    EXPECT_EQ(world->collision_state, 4);
    EXPECT_EQ(TPX_DEB_compute_initial_collisions(base, &colliding, TPX_DEB_initial_collision_mode_standard),
              TPX_OUTCOME_OK);
    EXPECT_EQ(colliding, 1);
    // Found contacts name both sets and the two faces.
    EXPECT_EQ(world->get_all_set_contacts(0, nullptr, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 2);
    TPX_NODE* faces[2] = {};
    TPX_NODE* instances[2] = {};
    EXPECT_EQ(world->get_all_face_contacts(2, faces, instances, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(instances[0], nullptr); // sets placed as themselves
    EXPECT_TRUE((faces[0] == a.faces[1] && faces[1] == b.faces[0]) ||
                (faces[0] == b.faces[0] && faces[1] == a.faces[1]));
    // The same options again change nothing.
    world->set_collision_options(TPX_COLL_OPT_CONTACT_IS_COLLISION | TPX_COLL_OPT_FIND_CONTACTS);
    EXPECT_EQ(world->collision_state, 2);
    world->set_use_only_facets(true);
    EXPECT_EQ(world->collision_state, 4);
}

TEST_F(clearance, overlapping_boxes_penetrate_by_their_least_overlap)
{
    const host::kernel_handles a = box({0, 0, 0}, {1, 1, 1});
    const host::kernel_handles b = box({0.5, 0.25, 0.25}, {1.5, 0.75, 0.75});
    // Overlaps along x, y and z: 0.5, 0.75 and 0.75.
    TPX_DEB_CLAP_DATA first = on_set(a), second = on_set(b);
    int first_out = 3, penetrating = 0;
    double depth = 0.0;
    EXPECT_EQ(TPX_DEB_penetrating_collision(base, &first_out, &depth, &penetrating, &first, &second), 1);
    EXPECT_EQ(penetrating, 1);
    EXPECT_NEAR(depth, 0.5, 1e-12);
    EXPECT_EQ(first_out, 0);
    // The deepest corners: one of b at x = 0.5, one of a at x = 1.
    EXPECT_NEAR(first.point[0], 1.0, 1e-12);
    EXPECT_NEAR(second.point[0], 0.5, 1e-12);

    // The face x = 1 of a and the face y = 0.25 of b pass through each other.
    TPX_DEB_CLAP_DATA face_a = on(a.faces[1]), face_b = on(b.faces[2]);
    int overlap = 0, out = 0;
    TPX_NODE* point = nullptr;
    EXPECT_EQ(TPX_DEB_overlapping(base, &face_a, &face_b, &overlap, 0, &out, &point, 0), 1);
    EXPECT_EQ(overlap, 1);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(point, a.faces[1]);

    int colliding = 0;
    EXPECT_EQ(TPX_DEB_compute_initial_collisions(base, &colliding, TPX_DEB_initial_collision_mode_standard),
              TPX_OUTCOME_OK);
    EXPECT_EQ(colliding, 1);
    int count = 0;
    EXPECT_EQ(world->get_all_colliding_data(0, nullptr, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(world->collision_state, 2);
    // No touching contacts between penetrating boxes.
    EXPECT_EQ(TPX_DEB_find_all_contacts(base, 0, &count, nullptr), 1);
    EXPECT_EQ(count, 0);
}

TEST_F(clearance, initial_collisions_are_kept_restored_and_forgotten)
{
    const host::kernel_handles a = box({0, 0, 0}, {1, 1, 1});
    const host::kernel_handles b = box({0.5, 0, 0}, {1.5, 1, 1});
    box({5, 5, 5}, {6, 6, 6});
    int colliding = 0;
    ASSERT_EQ(TPX_DEB_compute_initial_collisions(base, &colliding, TPX_DEB_initial_collision_mode_standard),
              TPX_OUTCOME_OK);
    EXPECT_EQ(colliding, 1);
    TPX_collision_info* current = world->get_collision_info();
    EXPECT_EQ(current->colliding_pair_count(), 1);
    // Another run replaces the current pairs; restoring brings them back.
    current->clear_pairs();
    EXPECT_EQ(TPX_DEB_restore_initial_collisions(base), 1);
    EXPECT_TRUE(current->contains_pair(cast_TPX_instance_set(b.set), cast_TPX_instance_set(a.set)));
    // An erased set leaves them.
    ASSERT_EQ(TPX_MD_erase_set(base, b.set), TPX_OUTCOME_OK);
    current->clear_pairs();
    EXPECT_EQ(TPX_DEB_restore_initial_collisions(base), 1);
    EXPECT_TRUE(current->no_colliding_pairs());
    // Erasing everything forgets that they were computed.
    ASSERT_EQ(TPX_MD_erase_all(base), TPX_OUTCOME_OK);
    EXPECT_EQ(TPX_DEB_restore_initial_collisions(base), 0);
}

TEST_F(clearance, collision_runs_follow_their_mode)
{
    // Three boxes each overlapping the other two, and one apart.
    box({0, 0, 0}, {1, 1, 1});
    box({0.5, 0, 0}, {1.5, 1, 1});
    box({0.75, 0, 0}, {1.75, 1, 1});
    const host::kernel_handles apart = box({5, 0, 0}, {6, 1, 1});
    bool colliding = false;
    ASSERT_EQ(world->compute_collisions(&colliding, 3, nullptr), TPX_OUTCOME_OK);
    EXPECT_TRUE(colliding);
    EXPECT_EQ(world->colliding_primitives()->size(), 3);
    EXPECT_EQ(world->collision_info->colliding_pair_count(), 3);
    // The first-collision mode stops at one.
    ASSERT_EQ(world->compute_collisions(&colliding, 4, nullptr), TPX_OUTCOME_OK);
    EXPECT_EQ(world->colliding_primitives()->size(), 1);
    // The limited mode stops at the limit its table was made with.
    world->maximum_collisions_limit = 2;
    TPX_delete(world->colliding_primitives_table);
    world->colliding_primitives_table = nullptr;
    ASSERT_EQ(world->compute_collisions(&colliding, 5, nullptr), TPX_OUTCOME_OK);
    EXPECT_EQ(world->colliding_primitives()->limit(), 2);
    EXPECT_EQ(world->colliding_primitives()->size(), 2);
    // Valid results answer again without a run.
    world->colliding_primitives()->clear();
    ASSERT_EQ(world->compute_collisions(&colliding, 5, nullptr), TPX_OUTCOME_OK);
    EXPECT_TRUE(colliding);
    EXPECT_EQ(world->colliding_primitives()->size(), 0);
    // Only the active collision sets take part.
    world->active_collision_sets.push(cast_TPX_instance_set(apart.set));
    world->invalidate_collisions();
    ASSERT_EQ(world->compute_collisions(&colliding, 3, nullptr), TPX_OUTCOME_OK);
    EXPECT_FALSE(colliding);
    EXPECT_EQ(world->compute_collisions(&colliding, 9, nullptr), TPX_OUTCOME_UNEXPECTED_ENTITY);
}

TEST_F(clearance, manual_unloading_marks_colliding_sets_needed)
{
    const host::kernel_handles a = box({0, 0, 0}, {1, 1, 1});
    const host::kernel_handles b = box({0.5, 0, 0}, {1.5, 1, 1});
    const host::kernel_handles c = box({5, 0, 0}, {6, 1, 1});
    ASSERT_EQ(TPX_MD_set_demand_unload_mode(base, TPX_DEMAND_UNLOAD_MANUAL), TPX_OUTCOME_OK);
    bool colliding = false;
    ASSERT_EQ(world->compute_collisions(&colliding, 3, nullptr), TPX_OUTCOME_OK);
    for (const host::kernel_handles* solid : {&a, &b}) {
        const TPX_Demand_unload_manager* needed = cast_TPX_instance_set(solid->set)->get_unload_manager();
        EXPECT_EQ(needed->need_a, TPX_NEEDED);
        EXPECT_FALSE(needed->candidate);
    }
    const TPX_Demand_unload_manager* apart = cast_TPX_instance_set(c.set)->get_unload_manager();
    EXPECT_NE(apart->need_a, TPX_NEEDED);
    EXPECT_TRUE(apart->candidate);
}

TEST_F(clearance, a_moving_box_stops_where_it_first_touches)
{
    const host::kernel_handles a = box({0, 0, 0}, {1, 1, 1});
    box({3, 0, 0}, {4, 1, 1});
    TPX_touching_solver* solver = world->get_touching_solver();
    ASSERT_NE(solver, nullptr);
    TPX_instance_set* moving = cast_TPX_instance_set(a.set);
    const double resabs = world->res->resabs();
    struct path_case {
        const char* name;
        QV_vec3 path;
        bool touches;
        double ratio;
    } cases[] = {
        // The gap of 2 closes at 2 / 5 of the path, head on or slanting
        // while the faces still face each other.
        {"head on", {5, 0, 0}, true, 0.4},
        {"slanting", {5, 0.5, 0}, true, 0.4},
        {"short of it", {1, 0, 0}, false, 1.0},
        {"away", {-5, 0, 0}, false, 1.0},
        // Passing by above: it never comes within reach.
        {"passing over", {5, 0, 3}, false, 1.0},
    };
    for (const path_case& c : cases) {
        double ratio = -1.0;
        bool touches = !c.touches;
        ASSERT_TRUE(solver->solve(moving, c.path, &ratio, &touches)) << c.name;
        EXPECT_EQ(touches, c.touches) << c.name;
        EXPECT_NEAR(ratio, c.ratio, resabs) << c.name;
        if (c.touches) {
            EXPECT_EQ(solver->stepper().get_estimate(), ratio) << c.name;
        }
    }
    EXPECT_FALSE(world->in_touching_solve);
    EXPECT_FALSE(world->unload_candidates()->busy);

    // Starting inside another box there is no first touch.
    box({0.5, 0, 0}, {1.5, 1, 1});
    double ratio = -1.0;
    bool touches = false;
    EXPECT_FALSE(solver->solve(moving, {5, 0, 0}, &ratio, &touches));
    EXPECT_EQ(ratio, -1.0);
    EXPECT_FALSE(world->in_touching_solve);
}

} // namespace
