// Regional faces turned into view regions before a hidden-line run, and the
// plane test of straight edges, through the reference host.

#include "tests/kernel/api/host_world_fixture.h"

#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_view_region.h"
#include "kernel/foundation/analytic_values.h"
#include "kernel/foundation/box3.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/geometry/box2.h"
#include "kernel/geometry/transform3.h"
#include "kernel/hidden_line/regional_faces.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/set.h"

#include <cmath>

namespace {

using host::kernel_host;

class regional_faces : public test_support::host_world {
protected:
    void SetUp() override
    {
        host_world::SetUp();
        // Seen from above: view u and v lie along x and y.
        const QV_vec3 eye(0, 0, 1);
        world->set_view(&eye, false);
        world->fill_view_direction_data();
        const QV_box3 unit(QV_vec3(0, 0, 0), QV_vec3(1, 1, 1));
        const QV_transform3 identity;
        ASSERT_EQ(world->set_compute_volume(1, &unit, &identity, false), TPX_OUTCOME_OK);
    }
    // A box solid as the entry's primitive with its top face as the one
    // regional face; the face's own box is set as given.
    void register_entry(const host::point3& low, const host::point3& high, const QV_box3& face_box)
    {
        const host::kernel_handles handles = describe(kernel_host::box(low, high));
        TPX_primitive* set = cast_TPX_primitive(handles.set);
        set->set_box(QV_box3(QV_vec3(low[0], low[1], low[2]), QV_vec3(high[0], high[1], high[2])));
        TPX_face* top = cast_TPX_face(handles.faces[5]);
        top->set_box(face_box);
        auto* table = TPX_new<TPX_regional_faces>();
        table->add(set, {{top, nullptr}});
        world->set_regional_faces(table);
    }
    void build()
    {
        ASSERT_TRUE(world->build_volume_boxes());
        ASSERT_TRUE(world->build_region_boxes());
    }
    // The one regional box's widths in the view.
    void expect_one_region(double width_u, double width_v)
    {
        ASSERT_EQ(world->regional_boxes.size(), 1);
        TPX_view_region* region = nullptr;
        ASSERT_TRUE(world->regional_boxes.examine(&region, 0));
        EXPECT_NEAR(region->box.u_max() - region->box.u_min(), width_u, 1e-5);
        EXPECT_NEAR(region->box.v_max() - region->box.v_min(), width_v, 1e-5);
    }
};

TEST_F(regional_faces, an_entry_box_that_meets_a_volume_becomes_a_regional_box)
{
    register_entry({0.2, 0.2, 0}, {0.8, 0.5, 1}, QV_box3(QV_vec3(5, 5, 0), QV_vec3(6, 6, 0)));
    build();
    // The entry's box, not the face's, 0.6 by 0.3 across the view.
    expect_one_region(0.6, 0.3);
}

TEST_F(regional_faces, a_face_inside_counts_only_where_the_volumes_restrict)
{
    const QV_box3 inside(QV_vec3(0.25, 0.25, 0.5), QV_vec3(0.75, 0.75, 0.5));
    register_entry({3, 0, 0}, {4, 2, 1}, inside);
    build();
    EXPECT_TRUE(world->regional_boxes.empty());

    const QV_box3 unit(QV_vec3(0, 0, 0), QV_vec3(1, 1, 1));
    const QV_transform3 identity;
    ASSERT_EQ(world->set_compute_volume(1, &unit, &identity, true), TPX_OUTCOME_OK);
    build();
    // The entry's region is the one pushed: 1 by 2 across the view.
    expect_one_region(1.0, 2.0);
}

TEST_F(regional_faces, setting_them_invalidates_and_forgetting_the_set_empties_them)
{
    world->hidden_line_state = QV_RESULT_VALID;
    register_entry({0.2, 0.2, 0}, {0.8, 0.5, 1}, QV_box3(QV_vec3(0, 0, 0), QV_vec3(1, 1, 0)));
    EXPECT_EQ(world->hidden_line_state, QV_RESULT_SETTING_CHANGED);
    ASSERT_TRUE(world->has_regional_faces());
    world->regional_faces->forget_set(world->regional_faces->entries()[0].faces[0].face->set());
    EXPECT_FALSE(world->has_regional_faces());
    build();
    EXPECT_TRUE(world->regional_boxes.empty());
}

// Erasing what regional faces name: the table forgets an erased set or
// instance and keeps the other entries; erasing everything destroys it.
TEST_F(regional_faces, erasing_a_named_set_or_instance_drops_its_entries)
{
    host::kernel_handles reference;
    ASSERT_EQ(kernel_host::describe(base, model.add(kernel_host::box({0, 0, 0}, {1, 1, 1})), reference, true),
              TPX_OUTCOME_OK);
    TPX_NODE* placed = nullptr;
    ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference.set, nullptr, &placed), TPX_OUTCOME_OK);
    const host::kernel_handles own = describe(kernel_host::box({3, 0, 0}, {4, 1, 1}));
    const host::kernel_handles other = describe(kernel_host::box({6, 0, 0}, {7, 1, 1}));
    auto* table = TPX_new<TPX_regional_faces>();
    table->add(cast_TPX_primitive(placed), {{cast_TPX_face(reference.faces[5]), cast_TPX_instance_set(placed)}});
    table->add(cast_TPX_primitive(own.set), {{cast_TPX_face(own.faces[5]), nullptr}});
    table->add(cast_TPX_primitive(other.set), {{cast_TPX_face(other.faces[5]), nullptr}});
    world->set_regional_faces(table);

    ASSERT_EQ(TPX_MD_erase_instance_of_set(base, placed), TPX_OUTCOME_OK);
    ASSERT_EQ(world->regional_faces->entries().size(), 2U);
    EXPECT_EQ(world->regional_faces->entries()[0].primitive, cast_TPX_primitive(own.set));

    ASSERT_EQ(TPX_MD_erase_set(base, own.set), TPX_OUTCOME_OK);
    ASSERT_EQ(world->regional_faces->entries().size(), 1U);
    EXPECT_EQ(world->regional_faces->entries()[0].primitive, cast_TPX_primitive(other.set));

    EXPECT_EQ(TPX_MD_erase_all(base), TPX_OUTCOME_OK);
    EXPECT_EQ(world->regional_faces, nullptr);
}

class plane_test : public test_support::host_world {};

TEST_F(plane_test, a_straight_edge_wholly_behind_the_plane_fails)
{
    const host::kernel_handles handles = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    // Edges 0 and 1 leave the origin along x and y (z = 0); edge 2 rises
    // along z. Edge 11 runs between the last two corners at z = 1.
    struct plane_case {
        QV_vec3 point;
        QV_vec3 normal;
        int edge;
        bool passes;
    };
    const plane_case cases[] = {
        {{0, 0, 0.5}, {0, 0, 1}, 0, false},                                    // at z = 0, 0.5 behind
        {{0, 0, 0.5}, {0, 0, 1}, 2, true},                                     // crosses the plane
        {{0, 0, 0.5}, {0, 0, -1}, 0, true},                                    // in front of the turned plane
        {{0, 0, 0.5}, {0, 0, -1}, 11, false}, {{0, 0, 0}, {0, 0, 1}, 1, true}, // in the plane
        {{0, 0, 1e-7}, {0, 0, 1}, 1, true},                                    // behind by less than resabs
        {{0, 0, 1e-5}, {0, 0, 1}, 1, false},
    };
    // Edges without a box of their own are held by the box of their ends;
    // one with a box is tested by it.
    for (const plane_case& c : cases) {
        TPX_edge* edge = cast_TPX_edge(handles.edges[static_cast<std::size_t>(c.edge)]);
        EXPECT_EQ(world->edge_passes_plane_test(edge, QV_pla3(c.point, c.normal)), c.passes) << c.edge;
    }
    TPX_edge* lifted = cast_TPX_edge(handles.edges[0]);
    lifted->set_box(QV_box3(QV_vec3(0, 0, 0), QV_vec3(1, 0, 0.75)));
    EXPECT_TRUE(world->edge_passes_plane_test(lifted, QV_pla3(QV_vec3(0, 0, 0.5), QV_vec3(0, 0, 1))));
}

} // namespace
