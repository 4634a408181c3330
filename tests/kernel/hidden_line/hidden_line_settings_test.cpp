// The world's hidden-line settings: occlusion switches, silhouette
// tolerances, the tolerant algorithm and the crossing wires. A real change
// makes stored results out of date; a repeated value leaves them alone.

#include "tests/kernel/api/host_world_fixture.h"

#include "kernel/api/tpx_casts.h"
#include "kernel/foundation/hash_table.h"
#include "kernel/foundation/resolution.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/set.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

using host::kernel_host;

class hidden_line_settings : public test_support::host_world {
protected:
    // Puts every state word on "valid".
    void computed()
    {
        world->hidden_line_state = world->hidden_line_state_2 = world->collision_state = QV_RESULT_VALID;
        world->clap_valid = true;
    }
    bool hidden_line_valid() const
    {
        return world->hidden_line_state == QV_RESULT_VALID && world->hidden_line_state_2 == QV_RESULT_VALID;
    }
    bool hidden_line_out_of_date() const
    {
        return world->hidden_line_state == QV_RESULT_SETTING_CHANGED &&
               world->hidden_line_state_2 == QV_RESULT_SETTING_CHANGED;
    }
    // A free edge of a host box that no face uses: a wire.
    TPX_edge* wire(int index)
    {
        TPX_NODE* node = nullptr;
        EXPECT_EQ(TPX_MD_add_edge(base, kernel_host::ag(loose.edges[index]), &node, TPX_EDGE_TYPE_LINE),
                  TPX_OUTCOME_OK);
        return cast_TPX_edge(node);
    }
    std::int32_t crossing_instances(const TPX_edge* edge) const
    {
        TPX_crossing_wire* entry = nullptr;
        if (!world->crossing_wires->look(edge->get_tag(), &entry))
            return 0;
        EXPECT_EQ(entry->wire, edge);
        return entry->instance_sets.size();
    }

    host::kernel_solid& loose = model.add(kernel_host::box({0, 0, 0}, {1, 1, 1}));
};

TEST_F(hidden_line_settings, occlusion_switches_write_their_fields_and_invalidate_only_on_change)
{
    struct switch_case {
        const char* what;
        std::function<void(QV_world*, bool)> set;
        bool QV_world::*field;
    };
    const switch_case cases[] = {
        {"occlusion", [](QV_world* w, bool on) { w->set_occlusion(on); }, &QV_world::occlusion},
        {"occlusion options", [](QV_world* w, bool on) { w->set_occlusion_options(on); }, &QV_world::occlusion_options},
        {"own occlusion", [](QV_world* w, bool on) { w->set_own_occlusion(on); }, &QV_world::self_occlusion},
    };
    for (const switch_case& c : cases) {
        computed();
        c.set(world, true);
        EXPECT_TRUE(world->*c.field) << c.what;
        EXPECT_TRUE(hidden_line_out_of_date()) << c.what;
        EXPECT_EQ(world->collision_state, QV_RESULT_VALID) << c.what;
        computed();
        c.set(world, true);
        EXPECT_TRUE(hidden_line_valid()) << c.what;
        c.set(world, false);
        EXPECT_FALSE(world->*c.field) << c.what;
        EXPECT_TRUE(hidden_line_out_of_date()) << c.what;
    }
}

TEST_F(hidden_line_settings, coincident_occlusion_mode_reaches_the_edge_order)
{
    TPX_edge* first = wire(0);
    TPX_edge* second = wire(1);
    // Off: no edge precedes another.
    EXPECT_FALSE(world->edge_occlusion_precedes(second, first));
    computed();
    world->set_coincident_occlusion_mode(TPX_COINCIDENT_OCCLUSION_MODE_NEWER);
    EXPECT_TRUE(hidden_line_out_of_date());
    // Neither has a set: the larger tag goes after the smaller one.
    EXPECT_TRUE(world->edge_occlusion_precedes(second, first));
    computed();
    world->set_coincident_occlusion_mode(TPX_COINCIDENT_OCCLUSION_MODE_NEWER);
    EXPECT_TRUE(hidden_line_valid());
}

TEST_F(hidden_line_settings, silhouette_tolerances_are_raised_to_their_least_values)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct tolerance_case {
        double distance, angle;
        double expected_distance, expected_angle;
    };
    for (const tolerance_case& c : {tolerance_case{1e-6, 0.001, 1e-4, 0.002}, tolerance_case{0.0, 0.3, 0.0, 0.3},
                                    tolerance_case{0.5, 0.0, 0.5, 0.0}, tolerance_case{nan, nan, 1e-4, 0.002},
                                    tolerance_case{0.0, 0.0, 0.0, 0.4}}) {
        ASSERT_EQ(world->set_silhouette_tolerance(0.25, 0.25), TPX_OUTCOME_OK);
        computed();
        EXPECT_EQ(world->set_silhouette_tolerance(c.distance, c.angle), TPX_OUTCOME_OK);
        double distance = -1.0;
        double angle = -1.0;
        EXPECT_EQ(world->get_silhouette_tolerance(&distance, &angle), TPX_OUTCOME_OK);
        EXPECT_DOUBLE_EQ(distance, c.expected_distance) << c.distance << " " << c.angle;
        EXPECT_DOUBLE_EQ(angle, c.expected_angle) << c.distance << " " << c.angle;
        EXPECT_TRUE(hidden_line_out_of_date());
    }
}

TEST_F(hidden_line_settings, silhouette_tolerances_within_the_resolution_change_nothing)
{
    double distance = -1.0;
    double angle = -1.0;
    ASSERT_EQ(world->get_silhouette_tolerance(&distance, &angle), TPX_OUTCOME_OK);
    EXPECT_EQ(distance, 0.0);
    EXPECT_EQ(angle, 0.4);
    ASSERT_EQ(world->set_silhouette_tolerance(0.5, 0.3), TPX_OUTCOME_OK);
    computed();
    EXPECT_EQ(world->set_silhouette_tolerance(0.5 + 0.5 * world->res->resabs(), 0.3), TPX_OUTCOME_OK);
    EXPECT_TRUE(hidden_line_valid());
    ASSERT_EQ(world->get_silhouette_tolerance(&distance, &angle), TPX_OUTCOME_OK);
    EXPECT_EQ(distance, 0.5);
    // (0, 0) restores the defaults even when the values held are others.
    EXPECT_EQ(world->set_silhouette_tolerance(0.0, 0.0), TPX_OUTCOME_OK);
    ASSERT_EQ(world->get_silhouette_tolerance(&distance, &angle), TPX_OUTCOME_OK);
    EXPECT_EQ(distance, 0.0);
    EXPECT_EQ(angle, 0.4);
}

TEST_F(hidden_line_settings, tolerant_algorithm_changes_only_in_an_empty_world)
{
    computed();
    EXPECT_EQ(world->set_tolerant_algorithm(false), TPX_OUTCOME_OK);
    EXPECT_FALSE(world->tolerant_algorithm);
    EXPECT_EQ(world->tolerant_edge_evaluation, 0);
    EXPECT_FALSE(world->clap_valid);
    EXPECT_TRUE(hidden_line_out_of_date());

    wire(0);
    computed();
    EXPECT_EQ(world->set_tolerant_algorithm(true), TPX_OUTCOME_ERROR);
    EXPECT_FALSE(world->tolerant_algorithm);
    EXPECT_EQ(world->tolerant_edge_evaluation, 0);
    EXPECT_TRUE(world->clap_valid);
    EXPECT_TRUE(hidden_line_valid());
    // The value held answers OK even in a world with primitives.
    EXPECT_EQ(world->set_tolerant_algorithm(false), TPX_OUTCOME_OK);
}

TEST_F(hidden_line_settings, crossing_wires_share_an_entry_per_wire)
{
    TPX_edge* a = wire(0);
    TPX_edge* b = wire(1);
    host::kernel_handles solid = describe(kernel_host::box({2, 0, 0}, {3, 1, 1}));
    TPX_instance_set* placed = cast_TPX_set(solid.set);
    TPX_edge* wires[] = {a, b, b};
    TPX_instance_set* instances[] = {nullptr, nullptr, placed};
    computed();
    EXPECT_EQ(world->set_crossing_wires(3, wires, instances), TPX_OUTCOME_OK);
    EXPECT_TRUE(hidden_line_out_of_date());
    EXPECT_EQ(world->crossing_wire_count, 3);
    EXPECT_EQ(world->crossing_wires->size(), 2);
    EXPECT_EQ(crossing_instances(a), 1);
    EXPECT_EQ(crossing_instances(b), 2);

    // An edge with fins is no wire: nothing stays.
    TPX_edge* fenced = cast_TPX_edge(solid.edges[0]);
    TPX_edge* mixed[] = {a, fenced};
    EXPECT_EQ(world->set_crossing_wires(2, mixed, nullptr), TPX_OUTCOME_ERROR);
    EXPECT_EQ(world->crossing_wire_count, 0);
    EXPECT_EQ(world->crossing_wires->size(), 0);

    // Every wire: the count alone.
    EXPECT_EQ(world->set_crossing_wires(-1, nullptr, nullptr), TPX_OUTCOME_OK);
    EXPECT_EQ(world->crossing_wire_count, -1);
    EXPECT_EQ(world->crossing_wires->size(), 0);
    EXPECT_EQ(world->set_crossing_wires(1, wires, nullptr), TPX_OUTCOME_OK);
    EXPECT_EQ(world->set_crossing_wires(0, nullptr, nullptr), TPX_OUTCOME_OK);
    EXPECT_EQ(world->crossing_wire_count, 0);
    EXPECT_EQ(world->crossing_wires->size(), 0);
}

TEST_F(hidden_line_settings, erasing_everything_drops_the_crossing_wires)
{
    TPX_edge* wires[] = {wire(0), wire(1)};
    ASSERT_EQ(world->set_crossing_wires(2, wires, nullptr), TPX_OUTCOME_OK);
    ASSERT_EQ(world->crossing_wires->size(), 2);
    EXPECT_EQ(world->erase_all(), TPX_OUTCOME_OK);
    EXPECT_EQ(world->crossing_wire_count, 0);
    EXPECT_EQ(world->crossing_wires->size(), 0);
}

} // namespace
