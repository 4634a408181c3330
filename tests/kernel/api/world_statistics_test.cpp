// The world's measurements of a model described through the reference host:
// sizes, gaps, misalignment, the resolution they suggest and the consistency
// check; the interpenetration enquiries and the verification report.

#include "tests/kernel/api/host_world_fixture.h"
#include "host/kernel_host.h"
#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_casts.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/bucket_rules.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/hash_table.h"
#include "kernel/foundation/resolution.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/cvec.h"
#include "kernel/proximity/vkt_interface.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/sarc.h"
#include "kernel/topology/set.h"
#include "kernel/tpxcore.h"
#include "tests/kernel/api/journal_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using host::kernel_host;

class world_statistics : public test_support::host_world {
protected:
    // A box whose face (of the host's numbering) lies off its edges by the
    // offset along its normal.
    static host::kernel_solid box_with_gap(int face, double offset)
    {
        host::kernel_solid solid = kernel_host::box({0, 0, 0}, {1, 2, 3});
        auto& f = solid.faces[static_cast<std::size_t>(face)];
        for (int i = 0; i < 3; ++i)
            f.point[static_cast<std::size_t>(i)] += offset * f.normal[static_cast<std::size_t>(i)];
        return solid;
    }
    int messages_titled(const std::string& title) const
    {
        int count = 0;
        for (const auto& message : model.messages())
            count += message.title == title;
        return count;
    }

    journal_capture capture; // outlives the handle, whose deletion it records
};

TEST_F(world_statistics, empty_world_has_no_size_and_suggests_the_smallest)
{
    double size = 0.0;
    EXPECT_EQ(world->find_size(&size, 0, nullptr), TPX_OUTCOME_ERROR);
    EXPECT_EQ(size, -1.0);
    double gap = 5.0;
    EXPECT_EQ(world->find_gaps(&gap, 0, nullptr), TPX_OUTCOME_OK);
    EXPECT_EQ(gap, 0.0);
    double linear = 0.0;
    EXPECT_EQ(world->suggest_resolution(&linear, &size, 0, 0), TPX_OUTCOME_OK);
    EXPECT_EQ(size, 0.001);
    EXPECT_DOUBLE_EQ(linear, 0.001 * 1e-10);
    // A missing output is refused after the measuring.
    EXPECT_EQ(world->find_size(nullptr, 0, nullptr), TPX_OUTCOME_UNEXPECTED_ENTITY);
    EXPECT_EQ(world->find_gaps(nullptr, 0, nullptr), TPX_OUTCOME_UNEXPECTED_ENTITY);
}

TEST_F(world_statistics, size_is_the_diagonal_of_every_set_as_placed)
{
    describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    host::kernel_handles moved = describe(kernel_host::box({0, 0, 0}, {1, 2, 3}));
    // Placed at x = 10: the model spans (0, 0, 0) to (11, 2, 3).
    double to[4][4] = {{1, 0, 0, 10}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    ASSERT_EQ(TPX_MD_set_transform(base, moved.set, to), TPX_OUTCOME_OK);
    double size = 0.0;
    ASSERT_EQ(world->find_size(&size, 0x200, nullptr), TPX_OUTCOME_OK);
    EXPECT_NEAR(size, std::sqrt(11.0 * 11.0 + 2.0 * 2.0 + 3.0 * 3.0), 1e-12);
    // Every edge was measured: one text, no complaint.
    EXPECT_EQ(messages_titled("Statistics"), 1);
    EXPECT_EQ(messages_titled("Debug message"), 0);
    ASSERT_FALSE(model.messages().empty());
    EXPECT_NE(model.messages().back().text.find("Samples: 24"), std::string::npos);
}

TEST_F(world_statistics, gaps_and_the_resolution_they_suggest)
{
    // Shortest edge 1, so a tenth of it is 0.1; the suggestion is twice the
    // largest gap while that stays below.
    struct case_t {
        double offset;
        double gap;
        double linear;
        TPX_OUTCOME outcome;
    };
    const case_t cases[] = {
        {0.0, 0.0, std::sqrt(1.0 + 4.0 + 9.0) * 1e-10, TPX_OUTCOME_OK},
        {0.01, 0.01, 0.02, TPX_OUTCOME_OK},
        {0.2, 0.2, 0.1, TPX_OUTCOME_NO_SOLUTION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        TPX_MD_erase_all(base);
        describe(box_with_gap(5, c.offset));
        double gap = -1.0;
        ASSERT_EQ(world->find_gaps(&gap, 0, nullptr), TPX_OUTCOME_OK);
        EXPECT_NEAR(gap, c.gap, 1e-12);
        double linear = 0.0;
        double size = 0.0;
        EXPECT_EQ(world->suggest_resolution(&linear, &size, 0, 0), c.outcome);
        EXPECT_NEAR(size, std::sqrt(1.0 + 4.0 + 9.0), 1e-12);
        EXPECT_NEAR(linear, c.linear, 1e-12);
    }
}

TEST_F(world_statistics, gap_histogram_follows_the_request)
{
    describe(box_with_gap(0, 0.5));
    // Four edges of the moved face lie 0.5 off it; the other eight on it.
    TPX_DEB_STATISTICS_REQUEST request{1, 0, 0.0, 1.0, 4.0};
    double gap = 0.0;
    ASSERT_EQ(world->find_gaps(&gap, 0x200, &request), TPX_OUTCOME_OK);
    EXPECT_DOUBLE_EQ(gap, 0.5);
    ASSERT_EQ(messages_titled("Statistics"), 1);
    const std::string& text = model.messages().back().text;
    EXPECT_NE(text.find("Samples: 12"), std::string::npos) << text;
    EXPECT_NE(text.find("Bin [0, 0.25): 8"), std::string::npos) << text;
    EXPECT_NE(text.find("Bin [0.5, 0.75): 4"), std::string::npos) << text;
    EXPECT_NE(text.find("Outside bins: 0"), std::string::npos) << text;
}

TEST_F(world_statistics, misalignment_is_the_largest_small_angle_off_the_axes)
{
    host::kernel_handles box = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    struct case_t {
        double angle;
        double largest; // angles beyond the window are meant, not misaligned
    };
    for (const case_t c : {case_t{0.0, 0.0}, case_t{0.004, 0.004}, case_t{0.5, 0.0}}) {
        SCOPED_TRACE(c.angle);
        const double cs = std::cos(c.angle);
        const double sn = std::sin(c.angle);
        double about_z[4][4] = {{cs, -sn, 0, 0}, {sn, cs, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
        ASSERT_EQ(TPX_MD_set_transform(base, box.set, about_z), TPX_OUTCOME_OK);
        for (bool edges : {false, true}) {
            double largest = -1.0;
            ASSERT_EQ(world->find_misalignment(&largest, edges), TPX_OUTCOME_OK);
            EXPECT_NEAR(largest, c.largest, 1e-12);
        }
    }
    // An angular resolution coarser than the window tells nothing.
    world->set_precision(0.0, 0.05);
    double largest = -1.0;
    EXPECT_EQ(world->find_misalignment(&largest, true), TPX_OUTCOME_ERROR);
    EXPECT_EQ(largest, -1.0);
}

TEST_F(world_statistics, model_check_counts_problems_by_kind)
{
    TPX_FILE file = capture.host_file();
    TPX_MISC_journal_by_ptr(base, &file, TPX_JOU_OPT_ON, 3);

    describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    // An open box: its top face is missing, so its four edges bound one face.
    host::kernel_solid open = kernel_host::box({5, 0, 0}, {6, 1, 1});
    open.faces.pop_back();
    describe(open);
    // A box whose face lies off its four edges.
    describe(box_with_gap(2, 0.1));

    struct case_t {
        int kind;
        int problems;
    };
    for (const case_t c : {case_t{0, 8}, case_t{1, 4}, case_t{2, 4}, case_t{3, 4}}) {
        int problems = -1;
        EXPECT_EQ(world->check_model(&problems, c.kind), TPX_OUTCOME_OK) << c.kind;
        EXPECT_EQ(problems, c.problems) << c.kind;
    }
    EXPECT_NE(capture.text.find("bounds a single face"), std::string::npos);
    EXPECT_NE(capture.text.find("has an end off a face it bounds"), std::string::npos);
    EXPECT_NE(capture.text.find("Model check: 4 problems"), std::string::npos);

    int problems = 7;
    EXPECT_EQ(world->check_model(&problems, 4), TPX_OUTCOME_UNEXPECTED_ENTITY);
    EXPECT_EQ(problems, 0);
    EXPECT_EQ(world->check_model(nullptr, 2), TPX_OUTCOME_OK);
}

TEST_F(world_statistics, plain_faces_cannot_measure_their_tolerance)
{
    host::kernel_handles box = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    double tolerance = 0.0;
    EXPECT_EQ(world->measure_tolerance(box.faces[0], &tolerance), TPX_OUTCOME_ERROR);
    EXPECT_EQ(world->measure_tolerance(nullptr, &tolerance), TPX_OUTCOME_ERROR);
}

TEST_F(world_statistics, interpenetration_edges_and_their_faces)
{
    host::kernel_handles box = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    TPX_edge* edge = nullptr;
    int count = -1;
    EXPECT_EQ(world->get_interpenetration_edge(0, &edge), TPX_OUTCOME_ERROR);
    EXPECT_EQ(world->get_interpenetration_edge_count(&count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 0);

    auto* first = static_cast<TPX_edge*>(cast_TPX_primitive(box.edges[0]));
    auto* second = static_cast<TPX_edge*>(cast_TPX_primitive(box.edges[1]));
    world->interpenetration_edges.push(first);
    world->interpenetration_edges.push(second);
    EXPECT_EQ(world->get_interpenetration_edge_count(&count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 2);
    // Index 0 is the edge added last.
    ASSERT_EQ(world->get_interpenetration_edge(0, &edge), TPX_OUTCOME_OK);
    EXPECT_EQ(edge, second);
    EXPECT_EQ(world->get_interpenetration_edge(2, &edge), TPX_OUTCOME_ERROR);
    EXPECT_EQ(world->get_interpenetration_edge(-1, &edge), TPX_OUTCOME_ERROR);

    auto* set = static_cast<TPX_set*>(cast_TPX_primitive(box.set));
    set->self_interpenetration_edges().push(first);
    EXPECT_EQ(world->get_self_interpenetration_edge_count(set, &count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(world->get_self_interpenetration_edge(set, 0, &edge), TPX_OUTCOME_OK);
    EXPECT_EQ(edge, first);
    EXPECT_EQ(world->get_self_interpenetration_edge(set, 1, &edge), TPX_OUTCOME_ERROR);
    set->self_interpenetration_edges().clear();

    // The edge lies inside two faces; its fins do not count.
    auto* face_a = static_cast<TPX_face*>(cast_TPX_primitive(box.faces[0]));
    auto* face_b = static_cast<TPX_face*>(cast_TPX_primitive(box.faces[5]));
    TPX_face* f1 = nullptr;
    TPX_face* f2 = nullptr;
    TPX_instance_set* i1 = nullptr;
    TPX_instance_set* i2 = nullptr;
    face_a->add_prop(TPX_new<TPX_prop>(face_a, first));
    EXPECT_EQ(world->get_interpenetration_edge_faces(first, &f1, &i1, &f2, &i2), TPX_OUTCOME_ERROR);
    face_b->add_prop(TPX_new<TPX_prop>(face_b, first));
    // Without the pair of instance sets that made it, no answer.
    EXPECT_EQ(world->get_interpenetration_edge_faces(first, &f1, &i1, &f2, &i2), TPX_OUTCOME_ERROR);

    TPX_NODE* reference = nullptr;
    TPX_NODE* instance = nullptr;
    ASSERT_EQ(TPX_MD_add_reference_set(base, nullptr, &reference), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference, nullptr, &instance), TPX_OUTCOME_OK);
    auto** pair = static_cast<TPX_instance_set**>(TPX_allocate_counted(2, sizeof(TPX_instance_set*)));
    pair[0] = set;
    pair[1] = static_cast<TPX_instance_set*>(cast_TPX_primitive(instance));
    ASSERT_TRUE(world->interpenetration_table->insert(first, pair));
    ASSERT_EQ(world->get_interpenetration_edge_faces(first, &f1, &i1, &f2, &i2), TPX_OUTCOME_OK);
    EXPECT_TRUE((f1 == face_a && f2 == face_b) || (f1 == face_b && f2 == face_a));
    EXPECT_EQ(i1, nullptr); // an ordinary set is no instance to the host
    EXPECT_EQ(i2, pair[1]);

    // Erasing everything forgets every interpenetration result.
    TPX_MD_erase_all(base);
    EXPECT_EQ(world->get_interpenetration_edge_count(&count), TPX_OUTCOME_OK);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(world->interpenetration_table->size(), 0);
}

TEST_F(world_statistics, interpenetration_records_by_face_and_edge)
{
    host::kernel_handles box = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    auto* face = static_cast<TPX_face*>(cast_TPX_primitive(box.faces[0]));
    auto* other_face = static_cast<TPX_face*>(cast_TPX_primitive(box.faces[1]));
    auto* edge = static_cast<TPX_edge*>(cast_TPX_primitive(box.edges[0]));
    auto* other_edge = static_cast<TPX_edge*>(cast_TPX_primitive(box.edges[1]));
    auto* a = TPX_new<TPX_interpenetration_record>(TPX_interpenetration_record{face, edge});
    auto* b = TPX_new<TPX_interpenetration_record>(TPX_interpenetration_record{other_face, edge});
    auto* c = TPX_new<TPX_interpenetration_record>(TPX_interpenetration_record{face, other_edge});
    world->interpenetration_records.push(a);
    world->interpenetration_records.push(b);
    world->interpenetration_records.push(c);

    QV_typed_stack<TPX_interpenetration_record> found;
    EXPECT_TRUE(world->interpenetration_records_of_face(&found, face));
    EXPECT_EQ(found.size(), 2);
    QV_typed_stack<TPX_interpenetration_record> none;
    EXPECT_FALSE(
        world->interpenetration_records_of_face(&none, static_cast<TPX_face*>(cast_TPX_primitive(box.faces[2]))));
    EXPECT_TRUE(world->edge_has_interpenetration_record(other_edge));
    EXPECT_FALSE(world->edge_has_interpenetration_record(static_cast<TPX_edge*>(cast_TPX_primitive(box.edges[2]))));
    EXPECT_TRUE(world->has_interpenetration_record(b));
    EXPECT_FALSE(world->has_interpenetration_record(nullptr));
    TPX_interpenetration_record unlisted{face, edge};
    EXPECT_FALSE(world->has_interpenetration_record(&unlisted));
}

TEST_F(world_statistics, records_of_a_face_go_with_it)
{
    host::kernel_handles kept = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    host::kernel_handles erased = describe(kernel_host::box({5, 0, 0}, {6, 1, 1}));
    auto* kept_face = static_cast<TPX_face*>(cast_TPX_primitive(kept.faces[0]));
    auto* gone_face = static_cast<TPX_face*>(cast_TPX_primitive(erased.faces[0]));
    auto* edge = static_cast<TPX_edge*>(cast_TPX_primitive(kept.edges[0]));
    auto* first = TPX_new<TPX_interpenetration_record>(TPX_interpenetration_record{kept_face, edge});
    auto* gone = TPX_new<TPX_interpenetration_record>(TPX_interpenetration_record{gone_face, edge});
    auto* last = TPX_new<TPX_interpenetration_record>(TPX_interpenetration_record{kept_face, nullptr});
    world->interpenetration_records.push(first);
    world->interpenetration_records.push(gone);
    world->interpenetration_records.push(last);
    ASSERT_EQ(TPX_MD_erase_set(base, erased.set), TPX_OUTCOME_OK);
    ASSERT_EQ(world->interpenetration_records.size(), 2);
    TPX_interpenetration_record* record = nullptr;
    world->interpenetration_records.examine(&record, 0);
    EXPECT_EQ(record, last);
    world->interpenetration_records.examine(&record, 1);
    EXPECT_EQ(record, first);
}

TEST_F(world_statistics, application_data_report_goes_to_the_debug_messages)
{
    describe(box_with_gap(3, 0.1));
    EXPECT_FALSE(world->application_data_reported);
    world->report_application_data(true);
    EXPECT_TRUE(world->application_data_reported);
    EXPECT_EQ(messages_titled("Application data checking"), 4);
    world->report_application_data(false);
    EXPECT_EQ(messages_titled("Application data checking"), 4);
}

TEST_F(world_statistics, progress_plans_weigh_the_view_instance_sets)
{
    host::kernel_handles box = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    auto** view = static_cast<TPX_instance_set**>(TPX_allocate_counted(1, sizeof(TPX_instance_set*)));
    view[0] = static_cast<TPX_instance_set*>(cast_TPX_primitive(box.set));
    world->view_instance_sets = view;
    world->view_instance_set_count = 1;
    // Six faces share all of a silhouette run.
    world->plan_silhouette_progress(0);
    for (int i = 0; i < 3; ++i)
        world->advance_progress(0);
    EXPECT_NEAR(world->progress_meter.progress, 50.0, 1e-12);

    struct step_t {
        int phase;
        int steps; // counted by the run for phase 1
        int advances;
        double progress;
    };
    // Phase 0: 30 over six faces; phase 1: 70 over its 7 steps; phase 2: 70
    // over the one pair of the one ordinary set.
    const step_t plan[] = {{0, 0, 6, 30.0}, {1, 7, 7, 100.0}, {2, 0, 1, 170.0}};
    for (const auto& p : plan) {
        world->plan_hidden_line_progress(p.phase, p.steps);
        for (int i = 0; i < p.advances; ++i)
            world->advance_progress(p.phase);
        EXPECT_NEAR(world->progress_meter.progress, p.progress, 1e-12) << p.phase;
    }
    // Without a first phase, the second takes all of the progress.
    world->progress_meter.reset();
    world->plan_hidden_line_progress(1, 4);
    for (int i = 0; i < 4; ++i)
        world->advance_progress(1);
    EXPECT_NEAR(world->progress_meter.progress, 100.0, 1e-12);
}

std::vector<const void*> loaded;

TPX_F_OUTCOME record_load(TPX_AP*, TPX_AG* set)
{
    loaded.push_back(set);
    return TPX_F_OUTCOME_OK;
}

TEST_F(world_statistics, instances_load_their_sets_last_first)
{
    loaded.clear();
    TPX_MDF_register md = kernel_host::model_data_functions();
    md.set_load = record_load;
    TPX_MD_register_frustum_functions(base, &md);
    int reference_ag = 0;
    int ordinary_ag = 0;
    TPX_NODE* reference = nullptr;
    TPX_NODE* instance = nullptr;
    TPX_NODE* ordinary = nullptr;
    ASSERT_EQ(TPX_MD_add_reference_set(base, reinterpret_cast<TPX_AG*>(&reference_ag), &reference), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_add_instance_of_set(base, nullptr, reference, nullptr, &instance), TPX_OUTCOME_OK);
    ASSERT_EQ(TPX_MD_add_set(base, reinterpret_cast<TPX_AG*>(&ordinary_ag), &ordinary), TPX_OUTCOME_OK);
    // A set that holds its data already asks nothing.
    host::kernel_handles box = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    TPX_instance_set* given[] = {static_cast<TPX_instance_set*>(cast_TPX_primitive(ordinary)),
                                 static_cast<TPX_instance_set*>(cast_TPX_primitive(box.set)),
                                 static_cast<TPX_instance_set*>(cast_TPX_primitive(instance))};
    EXPECT_TRUE(world->load_instances(3, given));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], &reference_ag);
    EXPECT_EQ(loaded[1], &ordinary_ag);
}

TEST_F(world_statistics, measured_size_is_twice_the_placed_sets_diagonal)
{
    host::kernel_handles first = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    host::kernel_handles moved = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    double to[4][4] = {{1, 0, 0, 10}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    ASSERT_EQ(TPX_MD_set_transform(base, moved.set, to), TPX_OUTCOME_OK);
    const QV_box3 unit(QV_vec3(0, 0, 0), QV_vec3(1, 1, 1));
    cast_TPX_primitive(first.set)->set_box(unit);
    cast_TPX_primitive(moved.set)->set_box(unit);
    // A set without data takes no part, whatever its box.
    TPX_NODE* empty = nullptr;
    ASSERT_EQ(TPX_MD_add_set(base, nullptr, &empty), TPX_OUTCOME_OK);
    cast_TPX_primitive(empty)->set_box(QV_box3(QV_vec3(-100, -100, -100), QV_vec3(100, 100, 100)));
    world->measured_size_stale = true;

    TPX_VKT_interface* vkt = world->get_vkt();
    ASSERT_NE(vkt, nullptr);
    EXPECT_EQ(world->get_vkt(), vkt);
    EXPECT_EQ(vkt->world, world);
    EXPECT_EQ(vkt->create_vertices(), TPX_OUTCOME_OK);
    // The sets span (0, 0, 0) to (11, 1, 1).
    const double size = 2.0 * std::sqrt(11.0 * 11.0 + 1.0 + 1.0);
    ASSERT_GT(world->res->smallest_delta(), 0.0);
    EXPECT_NEAR(world->res->linear_accuracy(), size * world->res->smallest_delta(), 1e-15);
    EXPECT_FALSE(world->measured_size_stale);
}

std::vector<const void*> erased_edges;

TPX_F_OUTCOME record_edge_erase(TPX_AP*, TPX_AG* edge)
{
    erased_edges.push_back(edge);
    return TPX_F_OUTCOME_OK;
}

TEST_F(world_statistics, erasing_everything_ends_the_interpenetration_edges)
{
    erased_edges.clear();
    TPX_QVF_register qv{};
    qv.edge_erase = record_edge_erase;
    world->qvf_registry->register_me(qv, nullptr);
    host::kernel_handles box = describe(kernel_host::box({0, 0, 0}, {1, 1, 1}));
    auto* set = static_cast<TPX_set*>(cast_TPX_primitive(box.set));
    auto* model_edge = static_cast<TPX_edge*>(cast_TPX_primitive(box.edges[3]));
    set->self_interpenetration_edges().push(model_edge);
    const TPX_AG* model_edge_ag = model_edge->get_ap();
    ASSERT_NE(model_edge_ag, nullptr);

    // An edge that interpenetration made lies inside a face and in no set;
    // a model edge whose imprint changed is listed beside it.
    auto* line = TPX_new<QV_line>(world, QV_vec3(0, 0, 1), QV_vec3(1, 0, 0));
    auto* made = TPX_new<TPX_linear_edge>(nullptr, world->new_tag(), line, QV_cvec(line, QV_vec3(0, 0, 1)),
                                          QV_cvec(line, QV_vec3(1, 0, 1)), world, nullptr);
    auto* top = static_cast<TPX_face*>(cast_TPX_primitive(box.faces[5]));
    top->add_prop(TPX_new<TPX_prop>(top, made));
    world->interpenetration_edges.push(made);
    world->interpenetration_edges.push(model_edge);
    world->interpenetration_computed = 1;

    // The sanitizer holds the made edge to one release and the model edge to
    // its set's.
    ASSERT_EQ(TPX_MD_erase_all(base), TPX_OUTCOME_OK);
    EXPECT_TRUE(world->interpenetration_edges.empty());
    ASSERT_EQ(erased_edges.size(), 1u);
    EXPECT_EQ(erased_edges[0], model_edge_ag);
}

TEST(verification_report, lines_and_padding)
{
    QV_verification_counts counts;
    for (int i = 0; i < 13; ++i)
        counts.counts[i] = 100 + i;
    std::string text;
    QV_world::verification_report(counts, text, false);
    EXPECT_EQ(text, "QVL verification results: \n"
                    "\n"
                    "  Closed sils off face           : 110 \n"
                    "  Sil starts off face boundaries : 111 \n"
                    "  Sil ends off face boundaries   : 112 \n \n"
                    "  Segments smaller than resabs   : 100 \n"
                    "  Segment bounds not contiguous  : 101 \n"
                    "  Segment bounds not on curve    : 102 \n"
                    "  Segment bounds outside edge    : 103 \n"
                    "\n");
    QV_world::verification_report(counts, text, true);
    EXPECT_NE(text.find("  Segment bounds outside edge    : 103 \n"
                        "\n"
                        "  Visible segments failed         : 104 \n"
                        "  Visible segments inconsistent   : 105 \n"
                        "  Occluded segments failed        : 106 \n"
                        "  Occluded segments inconsistent  : 107 \n"
                        "  Invisible segments failed       : 108 \n"
                        "  Invisible segments inconsistent : 109 \n"
                        "\n"),
              std::string::npos);
    QV_world::clear_verification_counts(counts);
    for (int count : counts.counts)
        EXPECT_EQ(count, 0);
}

} // namespace
