// The debug facade's assembly-interface members on a box described by the
// reference host as a reference set with one instance, and a second box
// placed as itself.

#include "host/kernel_host.h"
#include "journal_capture.h"

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/box3.h"
#include "kernel/foundation/resolution.h"
#include "kernel/foundation/lnk_records.h"
#include "kernel/geometry/cvec.h"
#include "kernel/topology/edge.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using host::kernel_host;

class debug_assembly : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, h.ap()), TPX_OUTCOME_OK);
        TPX_MDF_register functions = kernel_host::model_data_functions();
        ASSERT_EQ(TPX_MD_register_frustum_functions(base, &functions), TPX_OUTCOME_OK);
        ASSERT_EQ(kernel_host::describe(base, h.add(kernel_host::box({0, 0, 0}, {1, 1, 1})), reference, true),
                  TPX_OUTCOME_OK);
        ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference.set, nullptr, &instance), TPX_OUTCOME_OK);
        ASSERT_EQ(kernel_host::describe(base, h.add(kernel_host::box({3, 0, 0}, {4, 1, 1})), own), TPX_OUTCOME_OK);
    }
    void TearDown() override { TPX_BASE_delete(base); }

    double translation_x()
    {
        double t[4][4];
        EXPECT_EQ(TPX_MD_get_transform(base, instance, t), TPX_OUTCOME_OK);
        return t[0][3];
    }

    kernel_host h;
    TPX_BASE* base = nullptr;
    host::kernel_handles reference;
    host::kernel_handles own;
    TPX_NODE* instance = nullptr;
};

TEST_F(debug_assembly, transforms_are_placed_saved_and_restored)
{
    double moved[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {5, 0, 0}};
    double scaled[4][3] = {{2, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
    EXPECT_EQ(TPX_DEB_save_transforms(base, instance), TPX_OUTCOME_OK);
    EXPECT_EQ(TPX_DEB_transform_instance(base, instance, moved), TPX_OUTCOME_OK);
    EXPECT_EQ(translation_x(), 5.0);
    EXPECT_EQ(TPX_DEB_transform_instance(base, instance, scaled), TPX_OUTCOME_UNEXPECTED_ENTITY);
    EXPECT_EQ(translation_x(), 5.0);
    EXPECT_EQ(TPX_DEB_restore_transforms(base, instance, scaled), TPX_OUTCOME_UNEXPECTED_ENTITY);
    EXPECT_EQ(translation_x(), 5.0);
    // Back to the identity saved before the move.
    EXPECT_EQ(TPX_DEB_restore_transforms(base, instance, moved), TPX_OUTCOME_OK);
    EXPECT_EQ(translation_x(), 0.0);
    // A later save replaces the earlier one.
    EXPECT_EQ(TPX_DEB_transform_instance(base, instance, moved), TPX_OUTCOME_OK);
    EXPECT_EQ(TPX_DEB_save_transforms(base, instance), TPX_OUTCOME_OK);
    double away[4][3] = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, {9, 0, 0}};
    EXPECT_EQ(TPX_DEB_transform_instance(base, instance, away), TPX_OUTCOME_OK);
    EXPECT_EQ(translation_x(), 9.0);
    EXPECT_EQ(TPX_DEB_restore_transforms(base, instance, moved), TPX_OUTCOME_OK);
    EXPECT_EQ(translation_x(), 5.0);
}

TEST_F(debug_assembly, records_come_back_through_the_interface_records)
{
    // On a face of the reference set seen through its instance, u given
    // with a flag of 2 (not given), v given.
    TPX_DEB_CLAP_DATA first{reference.faces[5], instance, 0, 2, 2, {0.5, 0.25, 1}, 2, 1, 0.7, 0.3};
    // On an edge of the set placed as itself, at its end vertex.
    TPX_DEB_CLAP_DATA second{own.edges[0], own.set, 1, 0, 1, {3, 0, 0}, 1, 0, 0.1, 0.9};
    int first_out = 3, penetrating = 3;
    double depth = 3.0;
    // The two boxes lie apart: nothing penetrates and the pair's points
    // come back as they went in.
    EXPECT_EQ(TPX_DEB_penetrating_collision(base, &first_out, &depth, &penetrating, &first, &second), 1);
    EXPECT_EQ(first_out, 0);
    EXPECT_EQ(depth, 0.0);
    EXPECT_EQ(penetrating, 0);

    EXPECT_EQ(first.primitive, reference.faces[5]);
    EXPECT_EQ(first.instance_set, instance);
    EXPECT_EQ(first.dimension, 2);
    EXPECT_EQ(first.point[1], 0.25);
    EXPECT_EQ(first.u_set, 0);
    EXPECT_EQ(first.v_set, 1);
    EXPECT_EQ(first.v, 0.3);
    EXPECT_EQ(second.primitive, own.edges[0]);
    EXPECT_EQ(second.instance_set, nullptr); // a set placed as itself
    EXPECT_EQ(second.site, 1);
    EXPECT_EQ(second.check_type, 2); // the pair's check type is the first record's
    EXPECT_EQ(second.u_set, 1);
    EXPECT_EQ(second.u, 0.1);
    EXPECT_EQ(second.v_set, 0);
}

TEST_F(debug_assembly, apart_points_do_not_overlap_and_come_back_nearest)
{
    // The top face of the first box, z = 1 over [0, 1] x [0, 1], and the end
    // (4, 0, 0) of edge 0 of the second: nearest at the corner (1, 0, 1).
    TPX_DEB_CLAP_DATA first{reference.faces[5], instance, 0, 2, 2, {0.5, 0.25, 1}, 2, 1, 0.7, 0.3};
    TPX_DEB_CLAP_DATA second{own.edges[0], own.set, 1, 0, 1, {3, 0, 0}, 1, 0, 0.1, 0.9};
    int overlap = 5, out = 5;
    TPX_NODE* point = reinterpret_cast<TPX_NODE*>(&overlap);
    EXPECT_EQ(TPX_DEB_overlapping(base, &first, &second, &overlap, 0, &out, &point, 0), 0);
    EXPECT_EQ(overlap, 0);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(point, reinterpret_cast<TPX_NODE*>(&overlap)); // not written
    EXPECT_EQ(first.point[0], 1.0);
    EXPECT_EQ(first.point[1], 0.0);
    EXPECT_EQ(first.point[2], 1.0);
    EXPECT_EQ(first.dimension, 0); // a corner
    EXPECT_NE(first.site, 0);
    EXPECT_EQ(first.instance_set, instance);
    EXPECT_EQ(first.u_set, 0);
    EXPECT_EQ(first.v_set, 0);
    EXPECT_EQ(second.primitive, own.edges[0]);
    EXPECT_EQ(second.site, 1); // still the end vertex
    EXPECT_EQ(second.point[0], 4.0);
    EXPECT_EQ(second.check_type, 2);
}

TEST_F(debug_assembly, answers_failure_on_geometry_it_cannot_measure)
{
    // A wire ellipse from (3, 2, 0) to (1, 3, 0) about (1, 2, 0), placed
    // as its own set.
    host::kernel_solid wire;
    wire.vertices = {{{3, 2, 0}}, {{1, 3, 0}}};
    host::kernel_edge arc{0, 1};
    arc.kind = host::kernel_edge_kind::ellipse;
    arc.ellipse = {{1, 2, 0}, {0, 0, 1}, {1, 0, 0}, 2.0, 1.0};
    wire.edges.push_back(arc);
    host::kernel_handles curved;
    ASSERT_EQ(kernel_host::describe(base, h.add(std::move(wire)), curved), TPX_OUTCOME_OK);

    // The minimum approach starts at -1 and its result records are rewritten
    // from the empty result pair.
    TPX_DEB_CLAP_DATA start_first{curved.edges[0], nullptr, 0, 0, 1, {3, 2, 0}, 0, 0, 0, 0};
    TPX_DEB_CLAP_DATA start_second{own.faces[1], nullptr, 0, 0, 2, {4, 0.5, 0.5}, 0, 0, 0, 0};
    TPX_DEB_CLAP_DATA result_first = start_first, result_second = start_second;
    double distance = 7.0;
    EXPECT_EQ(TPX_DEB_compute_minimum_approach(base, &result_first, &result_second, &distance, 1, &start_first,
                                               &start_second),
              0);
    EXPECT_EQ(distance, -1.0);
    EXPECT_EQ(result_first.primitive, nullptr);
    EXPECT_EQ(result_first.instance_set, nullptr);
    EXPECT_EQ(result_second.primitive, nullptr);
    EXPECT_EQ(result_second.point[0], 0.0);

    int count = 42;
    TPX_DEB_SOLUTION_DATA solutions[2];
    EXPECT_EQ(TPX_DEB_find_all_contacts(base, 0, &count, solutions), 0);
    EXPECT_EQ(count, 42); // not written without an answer
    EXPECT_EQ(TPX_DEB_find_all_contacts(base, 0, &count, nullptr), 0);

    int first_out = 3, penetrating = 3;
    double depth = 3.0;
    EXPECT_EQ(TPX_DEB_penetrating_collision(base, &first_out, &depth, &penetrating, &start_first, &start_second), 0);
    EXPECT_EQ(first_out, 0);
    EXPECT_EQ(depth, 0.0);
    EXPECT_EQ(penetrating, 0);
    EXPECT_EQ(start_first.primitive, curved.edges[0]);

    // The collision run fails with or without a colliding flag, and no
    // initial collisions are kept.
    int colliding = 4;
    EXPECT_EQ(TPX_DEB_compute_initial_collisions(base, nullptr, TPX_DEB_initial_collision_mode_standard),
              TPX_OUTCOME_ERROR);
    EXPECT_EQ(TPX_DEB_compute_initial_collisions(base, &colliding, TPX_DEB_initial_collision_mode_alternative),
              TPX_OUTCOME_ERROR);
    EXPECT_EQ(colliding, 0);
    colliding = 4;
    EXPECT_EQ(TPX_DEB_update_initial_collisions(base, &colliding, TPX_DEB_initial_collision_mode_standard), 0);
    EXPECT_EQ(colliding, 0);
    EXPECT_EQ(TPX_DEB_restore_initial_collisions(base), 0);
}

TEST_F(debug_assembly, journal_holds_the_replayable_members_only)
{
    captured_journal journal;
    TPX_FILE file = journal.capture.host_file();
    ASSERT_EQ(TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 1), TPX_OUTCOME_OK);
    double moved[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {5, 0, 0}};
    TPX_DEB_save_transforms(base, instance);
    TPX_DEB_transform_instance(base, instance, moved);
    TPX_DEB_compute_initial_collisions(base, nullptr, TPX_DEB_initial_collision_mode_standard);
    TPX_DEB_CLAP_DATA first{reference.faces[5], instance, 0, 0, 2, {0.5, 0.25, 1}, 0, 0, 0, 0};
    TPX_DEB_CLAP_DATA second{own.faces[0], nullptr, 0, 0, 2, {3, 0.5, 0.5}, 0, 0, 0, 0};
    int overlap = 0, out = 0;
    TPX_NODE* point = nullptr;
    TPX_DEB_overlapping(base, &first, &second, &overlap, 0, &out, &point, 0);
    int count = 0;
    TPX_DEB_find_all_contacts(base, 3, &count, nullptr);
    TPX_MISC_stop_journalling(base);
    const std::string& text = journal.capture.text;
    EXPECT_EQ(text.find("TPX_DEB__save_transforms"), std::string::npos);
    EXPECT_EQ(text.find("TPX_DEB__transform_instance"), std::string::npos);
    EXPECT_EQ(text.find("TPX_DEB__compute_initial_collisions"), std::string::npos);
    EXPECT_NE(text.find("TPX_DEB__overlapping"), std::string::npos) << text;
    EXPECT_NE(text.find("TPX_DEB__find_all_contacts"), std::string::npos) << text;
    // The records by content, with the face's handle.
    EXPECT_NE(text.find("&{ " + pointer_text(reference.faces[5])), std::string::npos) << text;
}

TEST_F(debug_assembly, creating_vertices_measures_the_model)
{
    QV_world* world = base->api_world()->qvworld();
    cast_TPX_primitive(reference.set)->set_box(QV_box3(QV_vec3(0, 0, 0), QV_vec3(1, 1, 1)));
    cast_TPX_primitive(own.set)->set_box(QV_box3(QV_vec3(3, 0, 0), QV_vec3(4, 1, 1)));
    world->measured_size_stale = true;
    captured_journal journal;
    TPX_FILE file = journal.capture.host_file();
    ASSERT_EQ(TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 1), TPX_OUTCOME_OK);
    EXPECT_EQ(TPX_DEB_create_vertices(base), TPX_OUTCOME_OK);
    TPX_MISC_stop_journalling(base);
    // The sets span (0, 0, 0) to (4, 1, 1): the measured size is twice that
    // diagonal, and the linear accuracy follows it.
    const double size = 2.0 * std::sqrt(4.0 * 4.0 + 1.0 + 1.0);
    ASSERT_GT(world->res->smallest_delta(), 0.0);
    EXPECT_NEAR(world->res->linear_accuracy(), size * world->res->smallest_delta(), 1e-15);
    EXPECT_FALSE(world->measured_size_stale);
    EXPECT_NE(world->lnk_interface, nullptr);
    EXPECT_NE(journal.capture.text.find("TPX_DEB__create_vertices ( ) : TPX_OUTCOME_OK"), std::string::npos)
        << journal.capture.text;
}

TEST_F(debug_assembly, edge_supports_find_the_end_they_sit_at)
{
    // Edge 0 of the box placed as itself runs from (3, 0, 0) to (4, 0, 0).
    TPX_edge* edge = cast_TPX_edge(own.edges[0]);
    struct site_case {
        QV_vec3 point;
        TPX_vertex_site site;
        bool vertex;
    } cases[] = {
        {{3, 0, 0}, TPX_VERTEX_SITE_START, true},
        {{4 - 1e-8, 0, 0}, TPX_VERTEX_SITE_END, true},
        {{3.5, 0, 0}, TPX_VERTEX_SITE_INSIDE, false},
        {{3 + 1e-5, 0, 0}, TPX_VERTEX_SITE_INSIDE, false},
    };
    for (const auto& c : cases) {
        const TPX_LNK_clap_data clap =
            TPX_LNK_clap_builder().edge_support(edge, nullptr, QV_cvec(edge->curve(), c.point)).build();
        EXPECT_EQ(clap.site(), c.site) << c.point.x;
        EXPECT_EQ(clap.p(), c.point);
        EXPECT_EQ(clap.prim(), edge);
        EXPECT_EQ(clap.am_i_a(1), c.vertex) << c.point.x;  // a vertex
        EXPECT_EQ(clap.am_i_a(2), !c.vertex) << c.point.x; // an edge
    }
}

} // namespace
