// Demand unloading through the model-definition facade: the candidates a
// collision run leaves, the states in which unloading is refused, and
// loading again through the host's set_load.

#include "host/kernel_host.h"
#include "kernel/api/demand_unload.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_world.h"
#include "kernel/topology/set.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

namespace {

using host::kernel_host;

class demand_unload : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, model.ap()), TPX_OUTCOME_OK);
        world = base->api_world()->qvworld();
        model.attach(base);
        TPX_MDF_register md = kernel_host::model_data_functions();
        md.set_load = set_load;
        TPX_MD_register_frustum_functions(base, &md);
        loads = 0;
        ASSERT_EQ(TPX_MD_add_reference_set(base, kernel_host::ag(box), &reference), TPX_OUTCOME_OK);
        fill(reference);
    }
    void TearDown() override { TPX_BASE_delete(base); }

    // The box's first face and edge, moved into the set.
    void fill(TPX_NODE* set)
    {
        TPX_NODE* node = nullptr;
        ASSERT_EQ(TPX_MD_add_face(base, kernel_host::ag(box.faces[0]), &node, TPX_FACE_TYPE_PLANE), TPX_OUTCOME_OK);
        ASSERT_EQ(TPX_MD_move_to_set(base, node, set), TPX_OUTCOME_OK);
        ASSERT_EQ(TPX_MD_add_edge(base, kernel_host::ag(box.edges[0]), &node, TPX_EDGE_TYPE_LINE), TPX_OUTCOME_OK);
        ASSERT_EQ(TPX_MD_move_to_set(base, node, set), TPX_OUTCOME_OK);
    }
    // What a finished collision run leaves: no unreported changes and
    // current collision results.
    void collisions_ran()
    {
        world->change_log->changed = false;
        world->change_log->collisions_current = true;
    }

    // The host supplies the set's data again on request.
    static TPX_F_OUTCOME set_load(TPX_AP*, TPX_AG*)
    {
        ++loads;
        current->fill(current->reference);
        return TPX_F_OUTCOME_OK;
    }
    static inline int loads = 0;
    static inline demand_unload* current = nullptr;

    kernel_host model;
    host::kernel_solid& box = model.add(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    TPX_BASE* base = nullptr;
    QV_world* world = nullptr;
    TPX_NODE* reference = nullptr;
};

TEST_F(demand_unload, counts_are_asked_for)
{
    TPX_NODE* sets[1];
    EXPECT_EQ(TPX_MD_get_unload_candidates(base, 1, sets, nullptr, 1, sets, nullptr), TPX_OUTCOME_UNEXPECTED_ENTITY);
}

TEST_F(demand_unload, a_run_that_needs_nothing_names_the_instance_and_its_set)
{
    TPX_NODE* instance = nullptr;
    ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference, nullptr, &instance), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_set_demand_unload_mode(base, TPX_DEMAND_UNLOAD_MANUAL), TPX_OUTCOME_OK);
    // The run: managers reset, the instance collided with nothing.
    world->unload_candidates()->reset();
    TPX_Demand_unload_manager* manager = cast_TPX_instance_set(instance)->get_unload_manager();
    manager->need_a = TPX_NOT_NEEDED;
    manager->update_need_a();
    collisions_ran();

    TPX_NODE* sets[2] = {instance, instance};
    TPX_NODE* instances[2] = {};
    int set_count = -1, instance_count = -1;
    // A capacity of 0 leaves the array untouched.
    ASSERT_EQ(TPX_MD_get_unload_candidates(base, 0, sets, &set_count, 0, nullptr, &instance_count), TPX_OUTCOME_OK);
    EXPECT_EQ(set_count, 1);
    EXPECT_EQ(instance_count, 1);
    EXPECT_EQ(sets[0], instance);
    ASSERT_EQ(TPX_MD_get_unload_candidates(base, 1, sets, &set_count, 2, instances, &instance_count), TPX_OUTCOME_OK);
    EXPECT_EQ(sets[0], reference);
    EXPECT_EQ(instances[0], instance);

    // A new set changes the model: nothing is reported until the next run.
    TPX_NODE* other = nullptr;
    ASSERT_EQ(TPX_MD_add_set(base, nullptr, &other), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_get_unload_candidates(base, 1, sets, &set_count, 2, instances, &instance_count), TPX_OUTCOME_OK);
    EXPECT_EQ(set_count, 0);
    EXPECT_EQ(instance_count, 0);
}

TEST_F(demand_unload, a_needed_instance_keeps_its_set)
{
    TPX_NODE* instance = nullptr;
    ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference, nullptr, &instance), TPX_OUTCOME_OK);
    world->unload_candidates()->reset();
    TPX_Demand_unload_manager* manager = cast_TPX_instance_set(instance)->get_unload_manager();
    manager->need_a = TPX_NEEDED;
    manager->update_need_a();
    collisions_ran();
    int set_count = -1, instance_count = -1;
    ASSERT_EQ(TPX_MD_get_unload_candidates(base, 0, nullptr, &set_count, 0, nullptr, &instance_count), TPX_OUTCOME_OK);
    EXPECT_EQ(set_count, 0);
    EXPECT_EQ(instance_count, 0);
}

TEST_F(demand_unload, unloading_is_refused_while_results_depend_on_the_data)
{
    collisions_ran();
    struct refusal {
        const char* state;
        void (*make)(QV_world*);
    };
    const refusal refusals[] = {
        {"blocked", [](QV_world* w) { w->unload_blocked = true; }},
        {"hidden-line results", [](QV_world* w) { w->hidden_line_state = QV_RESULT_VALID; }},
        {"unreported changes", [](QV_world* w) { w->change_log->changed = true; }},
        {"touching solve", [](QV_world* w) { w->unload_candidates()->busy = true; }},
        {"collisions not current", [](QV_world* w) { w->change_log->collisions_current = false; }},
    };
    for (const refusal& r : refusals) {
        r.make(world);
        EXPECT_EQ(TPX_MD_unload_set_data(base, reference), TPX_OUTCOME_ERROR) << r.state;
        EXPECT_TRUE(cast_TPX_set(reference)->holds_data()) << r.state;
        world->unload_blocked = false;
        world->hidden_line_state = QV_RESULT_NEVER_COMPUTED;
        world->unload_candidates()->busy = false;
        collisions_ran();
    }
    EXPECT_EQ(TPX_MD_unload_set_data(base, nullptr), TPX_OUTCOME_ERROR);
    TPX_NODE* face = nullptr;
    ASSERT_EQ(TPX_MD_add_face(base, kernel_host::ag(box.faces[1]), &face, TPX_FACE_TYPE_PLANE), TPX_OUTCOME_OK);
    collisions_ran();
    EXPECT_EQ(TPX_MD_unload_set_data(base, face), TPX_OUTCOME_UNEXPECTED_ENTITY);
    TPX_NODE* instance = nullptr;
    ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference, nullptr, &instance), TPX_OUTCOME_OK);
    collisions_ran();
    EXPECT_EQ(TPX_MD_unload_set_data(base, instance), TPX_OUTCOME_OK);
    EXPECT_TRUE(cast_TPX_set(reference)->holds_data());
}

TEST_F(demand_unload, unloaded_data_is_loaded_again_from_the_host)
{
    current = this;
    // A set that holds its data is not asked for again.
    ASSERT_EQ(TPX_MD_load_set_data(base, reference), TPX_OUTCOME_OK);
    EXPECT_EQ(loads, 0);
    collisions_ran();
    ASSERT_EQ(TPX_MD_unload_set_data(base, reference), TPX_OUTCOME_OK);
    EXPECT_FALSE(cast_TPX_set(reference)->holds_data());
    EXPECT_TRUE(world->faces.empty());
    EXPECT_TRUE(world->edges.empty());
    ASSERT_EQ(TPX_MD_load_set_data(base, reference), TPX_OUTCOME_OK);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(cast_TPX_set(reference)->holds_data());
    EXPECT_EQ(world->faces.size(), 1);
    // A group holds no data to load.
    TPX_NODE* group = nullptr;
    ASSERT_EQ(TPX_MD_add_group(base, nullptr, &group), TPX_OUTCOME_OK);
    EXPECT_EQ(TPX_MD_load_set_data(base, group), TPX_OUTCOME_FRUSTUM_ERROR);
    current = nullptr;
}

TEST_F(demand_unload, mode_changes_once)
{
    world->collision_state = QV_RESULT_VALID;
    ASSERT_EQ(TPX_MD_set_demand_unload_mode(base, TPX_DEMAND_UNLOAD_MANUAL), TPX_OUTCOME_OK);
    EXPECT_EQ(world->collision_state, QV_RESULT_SETTING_CHANGED);
    world->collision_state = QV_RESULT_VALID;
    ASSERT_EQ(TPX_MD_set_demand_unload_mode(base, TPX_DEMAND_UNLOAD_MANUAL), TPX_OUTCOME_OK);
    EXPECT_EQ(world->collision_state, QV_RESULT_VALID);
    EXPECT_NE(world->unload_state, nullptr);
}

} // namespace
