// The region tests of hidden-line work: boxes that can meet in the view,
// primitives that reach the compute volumes or lie in the computed region,
// straight edges that can lie in front of a planar face.

#include "host/kernel_host.h"
#include "kernel/api/qv_tag_pair_table.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_view_region.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/box3.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/box2.h"
#include "kernel/geometry/cvec.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

using host::kernel_host;

QV_box3 box(QV_vec3 low, QV_vec3 high)
{
    return QV_box3(low, high);
}

class world_regions : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, model.ap()), TPX_OUTCOME_OK);
        w = base->api_world()->qvworld();
        TPX_MDF_register md = kernel_host::model_data_functions();
        TPX_MD_register_frustum_functions(base, &md);
        // The viewer looks down from above: the sight runs along -z.
        look(QV_vec3(0, 0, 1));
    }
    void TearDown() override { TPX_BASE_delete(base); }
    void look(const QV_vec3& to_viewer)
    {
        w->set_view(&to_viewer, false);
        w->fill_view_direction_data();
    }
    // The unit cube as the one compute volume, projected.
    void unit_volume()
    {
        const QV_box3 unit = box({0, 0, 0}, {1, 1, 1});
        const QV_transform3 identity;
        ASSERT_EQ(w->set_compute_volume(1, &unit, &identity, false), TPX_OUTCOME_OK);
        ASSERT_TRUE(w->build_volume_boxes());
    }
    // An empty set whose box is given.
    TPX_primitive* boxed_set(const QV_box3& b)
    {
        TPX_NODE* node = nullptr;
        EXPECT_EQ(TPX_MD_add_set(base, nullptr, &node), TPX_OUTCOME_OK);
        TPX_primitive* set = cast_TPX_primitive(node);
        set->set_box(b);
        return set;
    }

    // An ordinary set of faces, each with the given box; the set's box holds
    // them all.
    TPX_set* set_of_faces(int count, const QV_box3& face_box)
    {
        auto* set = static_cast<TPX_set*>(boxed_set(face_box));
        for (int i = 0; i < count; ++i) {
            auto* plane = TPX_new<QV_plane>(nullptr, w, QV_vec3(0, 0, 0), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0));
            auto* face = TPX_new<TPX_planar_face>(nullptr, w->new_tag(), plane, w, nullptr);
            face->set_box(face_box);
            face->set_set(set);
            set->faces().push(face);
            w->faces.push(face);
        }
        return set;
    }

    kernel_host model;
    TPX_BASE* base = nullptr;
    QV_world* w = nullptr;
};

TEST_F(world_regions, sight_signs_and_plane_directions)
{
    EXPECT_EQ(w->view_axis_sign[0], 0);
    EXPECT_EQ(w->view_axis_sign[1], 0);
    EXPECT_EQ(w->view_axis_sign[2], -1);
    look(QV_vec3(-2, 0, 0));
    EXPECT_EQ(w->view_axis_sign[0], 1);
    look(QV_vec3(1, 1, 0));
    EXPECT_EQ(w->view_axis_sign[0], 2);
    EXPECT_EQ(w->view_axis_sign[1], 2);
    EXPECT_EQ(w->view_axis_sign[2], 0);
    // In the xy plane the sight is (-1, -1) / sqrt 2; yz and zx see its y
    // and x alone.
    EXPECT_NEAR(w->view_plane_direction[2][0], -std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(w->view_plane_direction[2][1], -std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(w->view_plane_direction[0][0], -1.0, 1e-15);
    EXPECT_NEAR(w->view_plane_direction[1][1], -1.0, 1e-15);
}

TEST_F(world_regions, boxes_meet_in_view_unless_behind_or_beside)
{
    const QV_box3 unit = box({0, 0, 0}, {1, 1, 1});
    const QV_transform3 identity;
    double shift[16] = {1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    QV_transform3 away;
    away.set_transform(shift);
    struct case_t {
        const char* name;
        QV_vec3 to_viewer;
        QV_box3 a;
        const QV_transform3* a_transform;
        bool meet;
        int behind;
    };
    const case_t cases[] = {
        {"overlapping, reaching nearer", {0, 0, 1}, box({0.5, 0.5, 0.5}, {2, 2, 2}), nullptr, true, 0},
        {"overlapping, reaching no nearer", {0, 0, 1}, box({0.5, 0.5, -2}, {2, 2, 0}), nullptr, true, 1},
        {"in front", {0, 0, 1}, box({0.2, 0.2, 5}, {0.8, 0.8, 6}), nullptr, true, 0},
        {"behind", {0, 0, 1}, box({0.2, 0.2, -6}, {0.8, 0.8, -5}), nullptr, false, 1},
        {"beside", {0, 0, 1}, box({3, 0, 0}, {4, 1, 1}), nullptr, false, 0},
        {"placed away", {0, 0, 1}, box({0, 0, 5}, {1, 1, 6}), &away, false, 0},
        // Looking along x, a box beside in x lies in front or behind.
        {"in front along x", {1, 0, 0}, box({3, 0, 0}, {4, 1, 1}), nullptr, true, 0},
        {"beside in y along x", {1, 0, 0}, box({0, 3, 0}, {1, 4, 1}), nullptr, false, 0},
        // An oblique sight separates nothing by the coordinate planes.
        {"oblique", {1, 1, 1}, box({3, 0, 0}, {4, 1, 1}), nullptr, true, 0},
        {"unset", {0, 0, 1}, QV_box3(), nullptr, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        look(c.to_viewer);
        int behind = 0;
        EXPECT_EQ(w->boxes_meet_in_view(c.a, c.a_transform, unit, &identity, &behind), c.meet);
        EXPECT_EQ(behind, c.behind);
    }
}

TEST_F(world_regions, compute_volumes_are_reached_through_the_view)
{
    const QV_box3 behind = box({0, 0, -6}, {1, 1, -5});
    const QV_box3 in_front = box({0, 0, 5}, {1, 1, 6});
    // With no region to honour every box reaches.
    EXPECT_TRUE(w->reaches_compute_volume(behind, nullptr));
    unit_volume();
    w->hidden_line_region_valid = false;
    EXPECT_FALSE(w->reaches_compute_volume(behind, nullptr));
    EXPECT_TRUE(w->reaches_compute_volume(in_front, nullptr));
    EXPECT_TRUE(w->reaches_compute_volume(QV_box3(), nullptr));
    w->regional_boxes.push(TPX_new<TPX_view_region>(QV_box2(0, 0, 1, 1, true), -1.0, 0.0));
    EXPECT_TRUE(w->reaches_compute_volume(behind, nullptr));
}

TEST_F(world_regions, primitives_in_the_compute_volumes_and_the_region)
{
    TPX_primitive* inside = boxed_set(box({0.2, 0.2, 0.2}, {0.8, 0.8, 0.8}));
    TPX_primitive* beside = boxed_set(box({3, 0, 0}, {4, 1, 1}));
    TPX_primitive* behind = boxed_set(box({0.2, 0.2, -6}, {0.8, 0.8, -5}));
    // Without compute volumes everything is in.
    EXPECT_TRUE(w->in_compute_volumes(beside));
    EXPECT_TRUE(w->primitive_in_region(beside, nullptr));
    EXPECT_TRUE(w->primitive_in_volume_region(beside, nullptr, false));

    unit_volume();
    EXPECT_TRUE(w->in_compute_volumes(inside));
    EXPECT_FALSE(w->in_compute_volumes(beside));
    EXPECT_TRUE(w->primitive_in_volume_region(inside, nullptr, false));
    EXPECT_FALSE(w->primitive_in_volume_region(beside, nullptr, false));
    EXPECT_FALSE(w->primitive_in_volume_region(behind, nullptr, false));
    EXPECT_FALSE(w->primitive_in_volume_region(nullptr, nullptr, false));

    // The region is what region_boxes_b holds: none yet.
    EXPECT_FALSE(w->primitive_in_region(inside, nullptr));
    const QV_transform3 identity;
    const auto region_of = [&](const QV_box3& b) { return TPX_new<TPX_view_region>(b, &identity, w->view, *w->res); };
    w->region_boxes_b.push(region_of(box({0, 0, 0}, {1, 1, 1})));
    EXPECT_TRUE(w->primitive_in_region(inside, nullptr));
    EXPECT_FALSE(w->primitive_in_region(beside, nullptr));
    // Behind the region in depth, unless model outlines look through.
    EXPECT_FALSE(w->primitive_in_region(behind, nullptr));
    w->global_outline_mode = TPX_GLOBAL_OUTLINE_MODE_MODEL;
    EXPECT_TRUE(w->primitive_in_region(behind, nullptr));
    TPX_view_region* over = region_of(box({0.5, 0.5, 0}, {2, 2, 1}));
    TPX_view_region* away = region_of(box({5, 5, 0}, {6, 6, 1}));
    EXPECT_TRUE(w->meets_region_boxes(&over->box));
    EXPECT_FALSE(w->meets_region_boxes(&away->box));
    TPX_delete(over);
    TPX_delete(away);

    // A regional box lets a primitive beside the volume in when asked.
    EXPECT_FALSE(w->primitive_in_volume_region(beside, nullptr, true));
    w->regional_boxes.push(region_of(box({2.5, -1, 0}, {5, 2, 1})));
    EXPECT_TRUE(w->primitive_in_volume_region(beside, nullptr, true));
    EXPECT_FALSE(w->primitive_in_volume_region(beside, nullptr, false));
}

TEST_F(world_regions, region_holds_the_faces_that_reach_the_volumes)
{
    const QV_box3 inside = box({0.4, 0.4, 0.4}, {0.6, 0.6, 0.6});
    const QV_box3 beside = box({3, 0, 0}, {4, 1, 1});
    TPX_set* away = set_of_faces(2, beside);
    TPX_set* in = set_of_faces(3, inside);
    // A set with a face beside the volumes, and one inside walked before it.
    TPX_set* mixed = set_of_faces(1, beside);
    auto* plane = TPX_new<QV_plane>(nullptr, w, QV_vec3(0, 0, 0), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0));
    auto* inside_face = TPX_new<TPX_planar_face>(nullptr, w->new_tag(), plane, w, nullptr);
    inside_face->set_box(inside);
    mixed->faces().push(inside_face);
    w->faces.push(inside_face);
    mixed->set_box(box({0.4, 0.4, 0.4}, {4, 1, 1}));
    // Without volume boxes nothing is built.
    ASSERT_TRUE(w->build_region_boxes());
    EXPECT_TRUE(w->region_boxes_b.empty());

    // Two volumes over the same faces: each face is taken once.
    const QV_box3 volumes[2] = {box({0, 0, 0}, {1, 1, 1}), box({0.3, 0.3, 0.3}, {0.7, 0.7, 0.7})};
    const QV_transform3 identity[2];
    ASSERT_EQ(w->set_compute_volume(2, volumes, identity, false), TPX_OUTCOME_OK);
    ASSERT_TRUE(w->build_volume_boxes());
    ASSERT_TRUE(w->build_region_boxes());
    EXPECT_EQ(w->region_boxes_b.size(), 3 + 1);
    EXPECT_TRUE(w->instance_in_region(in));
    EXPECT_TRUE(w->instance_in_region(mixed));
    EXPECT_FALSE(w->instance_in_region(away));

    // Computing only the volumes: once a face of a set is in, the faces
    // walked after it are too.
    ASSERT_EQ(w->set_compute_volume(2, volumes, identity, true), TPX_OUTCOME_OK);
    ASSERT_TRUE(w->build_volume_boxes());
    ASSERT_TRUE(w->build_region_boxes());
    EXPECT_EQ(w->region_boxes_b.size(), 3 + 2);
    EXPECT_FALSE(w->instance_in_region(away));
}

TEST_F(world_regions, many_faces_over_most_sets_become_one_box)
{
    unit_volume();
    const QV_box3 inside = box({0.4, 0.4, 0.4}, {0.6, 0.6, 0.6});
    // The walk meets the set added last first: nine sets of one face, then
    // the set of 10,001 faces walked first.
    std::vector<TPX_set*> sets;
    for (int i = 0; i < 9; ++i)
        sets.push_back(set_of_faces(1, inside));
    sets.push_back(set_of_faces(10001, inside));
    ASSERT_TRUE(w->build_region_boxes());
    // The limit is hit at the end of the eighth set walked: the ninth and
    // tenth push no face boxes, and the region becomes the union.
    ASSERT_EQ(w->region_boxes_b.size(), 1);
    TPX_view_region* whole = nullptr;
    ASSERT_TRUE(w->region_boxes_b.examine(&whole, 0));
    TPX_view_region face(inside, nullptr, w->view, *w->res);
    EXPECT_NEAR(whole->box.u_min(), face.box.u_min(), 1e-12);
    EXPECT_NEAR(whole->near_depth, face.near_depth, 1e-12);
    for (int walked = 1; walked <= 10; ++walked)
        EXPECT_EQ(w->instance_in_region(sets[static_cast<std::size_t>(10 - walked)]), walked <= 8) << walked;
}

TEST_F(world_regions, many_faces_of_one_set_stay_face_boxes)
{
    unit_volume();
    TPX_set* set = set_of_faces(20000, box({0.4, 0.4, 0.4}, {0.6, 0.6, 0.6}));
    ASSERT_TRUE(w->build_region_boxes());
    EXPECT_EQ(w->region_boxes_b.size(), 20000);
    EXPECT_TRUE(w->instance_in_region(set));
}

TEST(tag_pair_table, grows_to_the_prime_past_twice_its_pairs)
{
    QV_tag_pair_table table;
    EXPECT_EQ(table.bucket_count(), 7);
    struct step_t {
        int pairs;
        int buckets;
    };
    // 7 pairs fill 7 buckets: next prime from 14 is 17; 17 pairs: from 34, 37.
    int inserted = 0;
    for (const step_t s : {step_t{6, 7}, step_t{7, 17}, step_t{16, 17}, step_t{17, 37}}) {
        for (; inserted < s.pairs; ++inserted)
            ASSERT_TRUE(table.insert(inserted * 5 - 20, inserted % 3));
        EXPECT_EQ(table.bucket_count(), s.buckets) << s.pairs;
    }
    // Every pair is found after the rehashes; a pair is held once.
    for (int i = 0; i < inserted; ++i)
        EXPECT_TRUE(table.contains(i * 5 - 20, i % 3)) << i;
    EXPECT_FALSE(table.contains(-20, 1));
    EXPECT_FALSE(table.insert(-20, 0));
    EXPECT_EQ(table.size(), 17);
}

TEST_F(world_regions, straight_edges_in_front_of_a_planar_face)
{
    host::kernel_handles handles;
    ASSERT_EQ(kernel_host::describe(base, model.add(kernel_host::box({0, 0, 0}, {1, 1, 1})), handles), TPX_OUTCOME_OK);
    // The top face, the plane z = 1 facing the viewer above.
    auto* top = static_cast<TPX_face*>(cast_TPX_primitive(handles.faces[5]));
    struct case_t {
        double z_start;
        double z_end;
        bool in_front;
    };
    const case_t cases[] = {
        {2, 2, true},    // above the plane
        {0, 0, false},   // below it
        {1, 1, true},    // in it
        {0, 2, true},    // through it
        {2, 0, true},    // through it, the other way
        {0, 1, false},   // from below up to it
        {1, 0.5, false}, // from it downwards
    };
    for (const auto& c : cases) {
        auto* line = TPX_new<QV_line>(w, QV_vec3(0, 0, 0), QV_vec3(0, 0, 1));
        auto* edge = TPX_new<TPX_linear_edge>(nullptr, 99, line, QV_cvec(line, QV_vec3(0.5, 0.5, c.z_start)),
                                              QV_cvec(line, QV_vec3(0.5, 0.5, c.z_end)), w, nullptr);
        EXPECT_EQ(w->edge_in_front_of_plane_face(edge, top), c.in_front) << c.z_start << " " << c.z_end;
        // Seen edge-on, or from an eye point, no edge can be ruled out.
        look(QV_vec3(1, 0, 0));
        EXPECT_TRUE(w->edge_in_front_of_plane_face(edge, top));
        const QV_vec3 eye(0, 0, 10);
        w->set_view(&eye, true);
        EXPECT_TRUE(w->edge_in_front_of_plane_face(edge, top));
        look(QV_vec3(0, 0, 1));
        TPX_delete(edge);
    }
}

} // namespace

namespace {

class region_filters : public world_regions {
protected:
    host::kernel_handles describe_box(QV_vec3 low, QV_vec3 high)
    {
        host::kernel_handles handles;
        EXPECT_EQ(kernel_host::describe(
                      base, model.add(kernel_host::box({low.x, low.y, low.z}, {high.x, high.y, high.z})), handles),
                  TPX_OUTCOME_OK);
        // Each face gets the box of its edges' ends, the set the box of all.
        std::map<TPX_face*, QV_box3> boxes;
        for (TPX_NODE* node : handles.edges) {
            TPX_edge* edge = cast_TPX_edge(node);
            TPX_fin* first = edge->first_fin();
            for (TPX_fin* fin = first; fin; fin = fin->next() == first ? nullptr : fin->next()) {
                auto [at, fresh] = boxes.try_emplace(fin->face());
                if (fresh)
                    at->second.unset_box();
                at->second.extend_box(edge->local_start_cvec().pvec());
                at->second.extend_box(edge->local_end_cvec().pvec());
            }
        }
        for (auto& [face, face_box] : boxes)
            face->set_box(face_box);
        cast_TPX_primitive(handles.set)->set_box(box(low, high));
        return handles;
    }
    static TPX_face* face_of(TPX_NODE* edge) { return cast_TPX_edge(edge)->first_fin()->face(); }
};

TEST_F(region_filters, an_edge_takes_its_face_decision_once_without_restricting_volumes)
{
    const host::kernel_handles solid = describe_box({0, 0, 0}, {1, 1, 1});
    TPX_edge* first = cast_TPX_edge(solid.edges[0]);
    EXPECT_TRUE(w->classify_edge_for_region(first));
    // Decided once: the face turning outside later changes nothing.
    face_of(solid.edges[0])->set_outside_voi(true);
    EXPECT_TRUE(w->classify_edge_for_region(first));
    // An edge not yet decided follows its face outside.
    for (TPX_NODE* node : solid.edges) {
        TPX_edge* edge = cast_TPX_edge(node);
        if (edge != first && face_of(node) == face_of(solid.edges[0])) {
            EXPECT_FALSE(w->classify_edge_for_region(edge));
        }
    }
}

TEST_F(region_filters, restricting_volumes_let_the_owner_decide)
{
    const host::kernel_handles near = describe_box({0.2, 0.2, 0.2}, {0.8, 0.8, 0.8});
    const host::kernel_handles far = describe_box({3, 0, 0}, {4, 1, 1});
    const QV_box3 unit = box({0, 0, 0}, {1, 1, 1});
    const QV_transform3 identity;
    ASSERT_EQ(w->set_compute_volume(1, &unit, &identity, true), TPX_OUTCOME_OK);
    ASSERT_TRUE(w->build_volume_boxes());
    ASSERT_TRUE(w->build_region_boxes());
    ASSERT_TRUE(w->instance_in_region(cast_TPX_instance_set(near.set)));
    ASSERT_FALSE(w->instance_in_region(cast_TPX_instance_set(far.set)));
    // The far set's faces were never marked outside: its set decides.
    for (TPX_NODE* node : far.edges)
        EXPECT_FALSE(w->classify_edge_for_region(cast_TPX_edge(node)));
    // Even a face marked outside does not move an edge of a set in the region.
    face_of(near.edges[0])->set_outside_voi(true);
    for (TPX_NODE* node : near.edges)
        EXPECT_TRUE(w->classify_edge_for_region(cast_TPX_edge(node)));
}

TEST_F(region_filters, instance_boxes_clash_through_their_active_faces)
{
    const host::kernel_handles left = describe_box({0, 0, 0}, {1, 1, 1});
    const host::kernel_handles right = describe_box({0.9, 0, 0}, {2, 1, 1});
    auto* a = cast_TPX_instance_set(left.set);
    auto* b = cast_TPX_instance_set(right.set);
    const QV_box3 box_a = box({0, 0, 0}, {1, 1, 1});
    const QV_box3 box_b = box({0.9, 0, 0}, {2, 1, 1});
    const QV_box3 apart = box({5, 0, 0}, {6, 1, 1});
    // No active faces anywhere: the boxes decide.
    EXPECT_TRUE(w->instance_boxes_clash(a, b, box_a, box_b));
    EXPECT_FALSE(w->instance_boxes_clash(a, b, box_a, apart));

    // One face of the left box active: the face at x = 0 misses the right
    // box, the face at x = 1 meets it.
    TPX_face* low_x = nullptr;
    TPX_face* high_x = nullptr;
    for (TPX_NODE* node : left.faces) {
        TPX_face* face = cast_TPX_face(node);
        const QV_box3* fb = face->my_box();
        if (fb->max.x - fb->min.x < 1e-9)
            (fb->min.x < 0.5 ? low_x : high_x) = face;
    }
    ASSERT_TRUE(low_x && high_x);
    a->set_active_interpenetration_faces(true);
    low_x->set_active_interpenetration(true);
    w->required_interpenetration = TPX_REQUIRED_INTERPENETRATION_ACTIVE_INACTIVE;
    EXPECT_FALSE(w->instance_boxes_clash(a, b, box_a, box_b));
    high_x->set_active_interpenetration(true);
    EXPECT_TRUE(w->instance_boxes_clash(a, b, box_a, box_b));
    EXPECT_TRUE(w->instance_boxes_clash(b, a, box_b, box_a));
    // Both must be active in the other mode.
    w->required_interpenetration = TPX_REQUIRED_INTERPENETRATION_ACTIVE_ACTIVE;
    EXPECT_FALSE(w->instance_boxes_clash(a, b, box_a, box_b));
    b->set_active_interpenetration_set(true);
    EXPECT_TRUE(w->instance_boxes_clash(a, b, box_a, box_b));
}

} // namespace
