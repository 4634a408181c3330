// The header members of sets, instance sets and surface arcs: logical bits,
// instance counting and replicas, the carrying instance set, box caching,
// and the fin and prop walks.

#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/named_tables.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/transform3.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/sarc_splits.h"
#include "kernel/topology/set.h"
#include "kernel/topology/vertex.h"
#include "tests/kernel/topology/owning_test_world.h"

namespace {

class set_members : public owning_test_world {
protected:
    TPX_set* new_set(int tag) { return keep(TPX_new<TPX_set>(nullptr, tag, world, nullptr)); }
};

TEST_F(set_members, exclusion_bits_count_a_whole_set_as_its_faces)
{
    TPX_set* set = new_set(1);
    struct bit_case {
        bool faces, whole_set;
        bool faces_answer, set_answer;
    };
    for (const bit_case& c : {bit_case{false, true, true, true}, bit_case{true, false, true, false},
                              bit_case{false, false, false, false}}) {
        set->set_lnk_excluded_faces(c.faces);
        set->set_lnk_excluded_set(c.whole_set);
        EXPECT_EQ(set->lnk_excluded_faces(), c.faces_answer);
        EXPECT_EQ(set->lnk_excluded_set(), c.set_answer);
        set->set_active_interpenetration_faces(c.faces);
        set->set_active_interpenetration_set(c.whole_set);
        EXPECT_EQ(set->active_interpenetration_faces(), c.faces_answer);
        EXPECT_EQ(set->active_interpenetration_set(), c.set_answer);
    }
    set->set_lnk_excluded_set(true);
    set->set_ifr_excluded_set(true);
    set->checked_omitted_faces(true);
    set->mark_instance_not_fully_analysed();
    EXPECT_EQ(set->get_logicals() & 0xFFFFu, 0x100u | 0x20u | 0x800u | 0x2u);
    EXPECT_FALSE(set->instance_fully_analysed());
    set->mark_instance_fully_analysed();
    set->set_instantiated();
    EXPECT_TRUE(set->instance_fully_analysed());
    EXPECT_TRUE(set->instantiated());
    EXPECT_TRUE(set->checked_omitted_faces());
}

TEST_F(set_members, instances_are_counted_and_replicas_recorded_once)
{
    TPX_set* set = new_set(1);
    set->erased_instance();
    EXPECT_EQ(set->get_num_instances(), 0);
    set->added_instance();
    EXPECT_TRUE(set->replica_sets().empty());
    set->added_instance(); // the second instance: the set records itself
    ASSERT_EQ(set->replica_sets().size(), 1);
    TPX_set* recorded = nullptr;
    set->replica_sets().examine(&recorded, 0);
    EXPECT_EQ(recorded, set);
    set->erased_instance();
    set->added_instance(); // the stack holds an entry already
    EXPECT_EQ(set->replica_sets().size(), 1);
    EXPECT_EQ(set->get_num_instances(), 2);

    // Replicas: a set copied to one that names itself answers that one's stack.
    TPX_set* copy = new_set(2);
    copy->set_copy_set(copy);
    set->set_copy_set(copy);
    EXPECT_EQ(&set->replica_sets(), &copy->replica_sets());
    EXPECT_EQ(&copy->replica_sets(), &copy->replica_sets());
    EXPECT_FALSE(set->in_instance_position());
    EXPECT_TRUE(new_set(3)->in_instance_position());

    // The vertex caches of a set and its replicas go together.
    auto* vertex = reinterpret_cast<TPX_vertex*>(0x60);
    set->set_copy_set(nullptr);
    auto* replica = TPX_new<TPX_set>(nullptr, 4, world, nullptr); // owned by the set from here
    set->replica_sets().push(replica);
    set->add_vertex(vertex);
    replica->add_vertex(vertex);
    EXPECT_TRUE(set->has_vertex_cache());
    set->blowup_vertex_cache();
    EXPECT_FALSE(set->has_vertex_cache());
    EXPECT_FALSE(replica->has_vertex_cache());

    // Erasing the replicas frees the copy and keeps the set's own record.
    set->erase_replica_sets();
    ASSERT_EQ(set->replica_sets().size(), 1);
    set->replica_sets().examine(&recorded, 0);
    EXPECT_EQ(recorded, set);
}

TEST_F(set_members, a_carried_set_answers_through_its_instance_set)
{
    TPX_set* set = new_set(1);
    TPX_instance_set* carrier = keep(TPX_new<TPX_instance_set>(nullptr, 2, set, nullptr, world, nullptr));
    EXPECT_TRUE(set->am_i_a_reference_set());
    EXPECT_FALSE(carrier->am_i_a_reference_set());
    EXPECT_TRUE(carrier->am_i_instance_of_set(set));
    TPX_set* copy = new_set(3);
    EXPECT_FALSE(carrier->am_i_instance_of_set(copy));
    set->set_copy_set(copy);
    EXPECT_TRUE(carrier->am_i_instance_of_set(copy));

    set->set_hidden_changed(true);
    EXPECT_EQ(set->actual_set(), set);
    set->set_instance_set(carrier);
    EXPECT_EQ(set->actual_set(), carrier);
    EXPECT_FALSE(set->hidden_changed()); // the carrier's flag
    set->set_hidden_changed(true);
    EXPECT_TRUE(carrier->hidden_changed());
    carrier->set_changed_by_qv_compute(true);
    EXPECT_TRUE(set->changed_by_qv_compute());

    // Boxes handed over: a set with no valid depth hands the unbounded one.
    set->set_tangent_range_full();
    carrier->set_depth_box(QV_interval(1.0, 2.0));
    set->cache_boxes_on_instance_set();
    EXPECT_FALSE(carrier->depth_box_valid());
    EXPECT_EQ(carrier->depth_box().get_max(), world->res->infinity());
    EXPECT_FALSE(carrier->view_box_valid());
    EXPECT_EQ(carrier->tangent_range().count(), -1); // the set keeps none of its own
    carrier->cache_boxes(QV_box2(0, 0, 1, 1, true), QV_interval(3.0, 4.0), QV_tangent_range());
    EXPECT_TRUE(carrier->view_box_valid());
    EXPECT_EQ(carrier->depth_box().get_min(), 3.0);
}

TEST_F(set_members, instance_set_state)
{
    TPX_set* set = new_set(1);
    TPX_instance_set* instance = keep(TPX_new<TPX_instance_set>(nullptr, 2, set, nullptr, world, nullptr));
    auto* transform = TPX_new<QV_transform3>();
    instance->set_transform(transform);
    EXPECT_EQ(instance->my_transform(), transform);
    instance->set_transform(TPX_new<QV_transform3>()); // the first is freed
    instance->boxes_recalculated();
    EXPECT_TRUE(instance->cache_boxes());
    instance->boxes_cached();
    EXPECT_FALSE(instance->cache_boxes());
    EXPECT_FALSE(instance->has_inbox());
    instance->set_inbox(QV_box3(QV_vec3(0, 0, 0), QV_vec3(1, 1, 1)));
    EXPECT_TRUE(instance->has_inbox());
    instance->invalidate_inbox();
    EXPECT_FALSE(instance->has_inbox());
    EXPECT_EQ(instance->increment_instantiation(), 1);
    EXPECT_EQ(instance->increment_instantiation(), 2);
    EXPECT_EQ(instance->decrement_instantiation(), 1);
    EXPECT_FALSE(instance->has_occluder_edges()); // no record
    instance->provide_edge_counts()->occluder = 3;
    EXPECT_TRUE(instance->has_occluder_edges());
    EXPECT_FALSE(instance->has_occludable_edges());
    ASSERT_NE(instance->get_contained_sets(), nullptr);
    EXPECT_TRUE(instance->get_contained_sets()->insert(set, nullptr));
    EXPECT_EQ(instance->get_contained_sets()->size(), 1);
    EXPECT_FALSE(instance->ignored_geometry());
    instance->ignored_geometry_xmit(); // nothing to write
}

TEST_F(set_members, fins_props_and_segment_types)
{
    auto* line = TPX_new<QV_line>(world, QV_vec3(), QV_vec3(1, 0, 0));
    TPX_edge* edge = keep(TPX_new<TPX_linear_edge>(nullptr, 1, line, QV_cvec(line, 0.0, 0), QV_cvec(line, 1.0, 0),
                                                   world, nullptr));
    auto plane = [&](int tag) {
        return keep(TPX_new<TPX_planar_face>(
            nullptr, tag, TPX_new<QV_plane>(nullptr, world, QV_vec3(), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0)), world,
            nullptr));
    };
    TPX_face* a = plane(2);
    TPX_face* b = plane(3);
    auto* first = TPX_new<TPX_fin>(a, edge, 1, -1, 4);
    a->add_fin(first);
    EXPECT_EQ(first->loop_number(), -1); // no loop record
    EXPECT_EQ(first->loop_position(), -1);
    EXPECT_EQ(first->original_loop_position(), -1);
    EXPECT_FALSE(first->is_seam()); // alone on the edge
    auto* prop = TPX_new<TPX_prop>(b, edge);
    b->add_prop(prop);
    auto* second = TPX_new<TPX_fin>(b, edge, -1, 0, 0);
    b->add_fin(second);
    // The walks skip the prop between the fins.
    EXPECT_EQ(first->next(), second);
    EXPECT_EQ(second->next(), first);
    EXPECT_EQ(prop->next(), prop);
    EXPECT_FALSE(first->is_seam()); // the other fin is on another face
    auto* seam = TPX_new<TPX_fin>(a, edge, -1, 0, 1);
    a->add_fin(seam);
    // The chain runs first, prop, second, seam: a seam's next fin is on its face.
    EXPECT_TRUE(seam->is_seam());
    EXPECT_FALSE(second->is_seam());
    EXPECT_FALSE(first->is_seam());
    EXPECT_EQ(prop->sense(), 2);
    EXPECT_EQ(first->raw_sense(), 1);
    first->set_sense(-1);
    EXPECT_EQ(first->sense(), -1);
    EXPECT_EQ(prop->type(), TPX_sarc::prop_kind);
    double tolerance = -1.0;
    EXPECT_FALSE(prop->is_tolerant(&tolerance));
    EXPECT_EQ(tolerance, 0.0);
    prop->set_tolerance(1e-3);
    EXPECT_TRUE(prop->is_tolerant(&tolerance));
    EXPECT_EQ(tolerance, 1e-3);

    // Silhouette splits: nothing without a record.
    EXPECT_EQ(prop->get_segment_types(), nullptr);
    EXPECT_EQ(prop->num_splits(), 0);
    EXPECT_FALSE(prop->silsegs_set());
    QV_cvec split;
    EXPECT_FALSE(prop->get_sil_cvec(&split, 0));
    QV_sarc_splits splits;
    ASSERT_TRUE(splits.add_split(QV_cvec(line, 0.25, 0)));
    ASSERT_TRUE(splits.add_split(QV_cvec(line, 0.75, 0)));
    prop->set_splits(&splits);
    EXPECT_EQ(prop->num_splits(), 2);
    ASSERT_TRUE(prop->get_sil_cvec(&split, 0));
    EXPECT_EQ(split.t(), 0.25); // in the order added
    ASSERT_TRUE(prop->get_sil_cvec(&split, 1));
    EXPECT_EQ(split.t(), 0.75);
    EXPECT_FALSE(prop->get_sil_cvec(&split, 2));
    EXPECT_FALSE(prop->silsegs_set());
    const std::int32_t types[] = {0, 2, 1};
    ASSERT_TRUE(splits.set_segment_types(types));
    EXPECT_TRUE(prop->silsegs_set());
    EXPECT_EQ(prop->get_segment_types()[2], 1);
    prop->set_splits(nullptr);
    // Arcs of replicas share the splits kept per instance set.
    second->synchronise_splits_table(first);
    ASSERT_NE(first->establish_splits_table(), nullptr);
    EXPECT_EQ(second->establish_splits_table(), first->establish_splits_table());
    auto* kept = TPX_new<QV_sarc_splits>();
    ASSERT_TRUE(first->establish_splits_table()->insert(nullptr, kept));
    EXPECT_EQ(second->establish_splits_table()->look(nullptr), kept);
    // Props of replicas share their analysed flags per instance set; each
    // lets go of the table when destroyed, the last one frees it.
    auto* other_prop = TPX_new<TPX_prop>(a, edge);
    a->add_prop(other_prop);
    EXPECT_EQ(prop->retrieve_analysed_table(), nullptr);
    other_prop->synchronise_analysed_table(prop);
    ASSERT_NE(prop->retrieve_analysed_table(), nullptr);
    EXPECT_EQ(other_prop->retrieve_analysed_table(), prop->retrieve_analysed_table());
    EXPECT_EQ(prop->retrieve_analysed_table()->users(), 2);
    ASSERT_TRUE(prop->establish_analysed_table()->insert(nullptr, TPX_new<bool>(true)));
    ASSERT_NE(other_prop->retrieve_analysed_table()->look(nullptr), nullptr);
    EXPECT_TRUE(*other_prop->retrieve_analysed_table()->look(nullptr));

    struct segment_case {
        int type;
        bool front, back, silhouette;
    };
    for (const segment_case& c : {segment_case{0, true, false, false}, segment_case{1, false, true, false},
                                  segment_case{2, true, false, true}, segment_case{3, false, true, true},
                                  segment_case{4, false, false, true}, segment_case{5, false, false, false}}) {
        EXPECT_EQ(TPX_sarc::is_front(c.type), c.front) << c.type;
        EXPECT_EQ(TPX_sarc::is_back(c.type), c.back) << c.type;
        EXPECT_EQ(TPX_sarc::is_silhouette(c.type), c.silhouette) << c.type;
    }
}

} // namespace

namespace {

TEST_F(set_members, primitives_take_part_in_the_transmit_run)
{
    TPX_set* set = new_set(1);
    TPX_transmit* root = set;
    EXPECT_EQ(root->get_world(), world);
    EXPECT_EQ(root->transmit_tag(), 0);
    root->set_transmit_tag(5);
    root->xmit(); // the world is not transmitting: nothing changes
    EXPECT_EQ(set->transmit_tag(), 5);
}

} // namespace
