// Edge segmentation: an edge cut by its interval lists into segments of
// constant kind, once per edge and instance; the lists restricted to the
// outline; component lists mapped onto a composite curve; the segment pair
// table filled from several threads; the structures each run renews.

#include "kernel/api/qv_world.h"
#include "kernel/api/tpx_base.h"
#include "kernel/api/tpx_world.h"
#include "kernel/foundation/core_blocks.h"
#include "kernel/foundation/enter_leave.h"
#include "kernel/geometry/analytic_curves.h"
#include "kernel/geometry/analytic_surfaces.h"
#include "kernel/geometry/cvec.h"
#include "kernel/geometry/edge_data.h"
#include "kernel/hidden_line/regional_faces.h"
#include "kernel/hidden_line/regional_pairs.h"
#include "kernel/hidden_line/seg_x_seg_view.h"
#include "kernel/hidden_line/segment_pair_table.h"
#include "kernel/topology/compound_edge.h"
#include "kernel/topology/edge.h"
#include "kernel/topology/face.h"
#include "kernel/topology/set.h"
#include "kernel/tpxcore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

namespace {

struct expected_segment {
    double start;
    double end;
    int visibility;
    int outline;
};

// A list along the parameter: its value at the start and where it changes.
void fill(QV_enter_leave& list, bool start, std::initializer_list<double> crossings)
{
    for (double t : crossings)
        list.add_crossing_point(t);
    list.set_start_logical(start, 0);
}

class edge_segmentation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TPX_BASE_new(&base, nullptr), TPX_OUTCOME_OK);
        world = base->api_world()->qvworld();
        // The edge from x = 0 to x = 10 along the x axis: its parameter is x.
        auto* line = TPX_new<QV_line>(world, QV_vec3(0, 0, 0), QV_vec3(1, 0, 0));
        edge = TPX_new<TPX_linear_edge>(nullptr, 1, line, QV_cvec(line, QV_vec3(0, 0, 0)),
                                        QV_cvec(line, QV_vec3(10, 0, 0)), world, nullptr);
    }
    void TearDown() override
    {
        TPX_delete(edge);
        TPX_BASE_delete(base);
    }
    void expect_segments(const TPX_segmentation_cache& cache, const std::vector<expected_segment>& expected)
    {
        ASSERT_EQ(cache.segment_count(), static_cast<int>(expected.size()));
        for (int i = 0; i < cache.segment_count(); ++i) {
            SCOPED_TRACE(i);
            const auto& want = expected[static_cast<std::size_t>(i)];
            EXPECT_NEAR(cache.segment(i).start, want.start, 1e-12);
            EXPECT_NEAR(cache.segment(i).end, want.end, 1e-12);
            EXPECT_EQ(cache.segment(i).visibility, want.visibility);
            EXPECT_EQ(cache.segment(i).outline, want.outline);
        }
    }

    TPX_BASE* base = nullptr;
    QV_world* world = nullptr;
    TPX_edge* edge = nullptr;
    // Registers one planar face (the world keeps it) as regional.
    void set_regional_face()
    {
        auto* plane = TPX_new<QV_plane>(nullptr, world, QV_vec3(0, 0, 0), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0));
        auto* face = TPX_new<TPX_planar_face>(nullptr, world->new_tag(), plane, world, nullptr);
        world->faces.push(face);
        auto* table = TPX_new<TPX_regional_faces>();
        table->add(nullptr, {{face, nullptr}});
        world->set_regional_faces(table);
    }
    // Stand-ins for two instance sets: the cache only compares them.
    TPX_instance_set* const first = reinterpret_cast<TPX_instance_set*>(0x10);
    TPX_instance_set* const second = reinterpret_cast<TPX_instance_set*>(0x20);
};

TEST_F(edge_segmentation, lists_cut_the_edge_into_segments_of_one_kind)
{
    QV_enter_leave visible(world->res), occluded(world->res), hidden(world->res), outline(world->res);
    fill(visible, true, {3, 5});   // hidden from 3 to 5
    fill(occluded, false, {3, 4}); // by another set from 3 to 4
    fill(hidden, false, {4, 5});   // by its own set from 4 to 5
    fill(outline, false, {5, 7});  // on a local outline from 5 to 7
    const double crossings[] = {8.0, 20.0};
    TPX_segment_lists lists;
    lists.visible = &visible;
    lists.other_occluded = &occluded;
    lists.own_hidden = &hidden;
    lists.local_outline = &outline;
    lists.crossings = crossings;
    lists.crossing_count = 2;
    TPX_segmentation_cache* cache = world->segment_edge_lists(edge, first, lists, false);
    ASSERT_EQ(cache, &world->segment_cache);
    // The crossing at 8 parts two visible segments; the one beyond the edge
    // does nothing.
    expect_segments(*cache, {{0, 3, TPX_SEGMENT_VISIBLE, 0},
                             {3, 4, TPX_SEGMENT_OCCLUDED, 0},
                             {4, 5, TPX_SEGMENT_OWN_HIDDEN, 0},
                             {5, 7, TPX_SEGMENT_VISIBLE, TPX_SEGMENT_LOCAL_OUTLINE},
                             {7, 8, TPX_SEGMENT_VISIBLE, 0},
                             {8, 10, TPX_SEGMENT_VISIBLE, 0}});

    // Restricted to the local outline, the visibility lists hold only on it.
    world->segment_cache.reset();
    world->segment_edge_lists(edge, first, lists, true);
    // Off it no list holds, so nothing parts the stretch before it.
    expect_segments(world->segment_cache, {{0, 5, TPX_SEGMENT_INVISIBLE, 0},
                                           {5, 7, TPX_SEGMENT_VISIBLE, TPX_SEGMENT_LOCAL_OUTLINE},
                                           {7, 8, TPX_SEGMENT_INVISIBLE, 0},
                                           {8, 10, TPX_SEGMENT_INVISIBLE, 0}});
}

TEST_F(edge_segmentation, one_cut_per_edge_and_instance)
{
    QV_enter_leave visible(world->res);
    fill(visible, true, {2});
    TPX_segment_lists lists;
    lists.visible = &visible;
    world->segment_edge_lists(edge, first, lists, false);
    world->segment_edge_lists(edge, first, lists, false);
    EXPECT_EQ(world->segment_cache.cuts(), 1);
    EXPECT_EQ(world->segment_cache.last_edge(), edge);
    EXPECT_EQ(world->segment_cache.last_instance(), first);
    world->segment_edge_lists(edge, second, lists, false);
    EXPECT_EQ(world->segment_cache.cuts(), 2);
    // Erasing an instance may change every list: the next enquiry cuts again.
    world->segment_cache.reset();
    world->segment_edge_lists(edge, second, lists, false);
    EXPECT_EQ(world->segment_cache.cuts(), 3);
    expect_segments(world->segment_cache, {{0, 2, TPX_SEGMENT_VISIBLE, 0}, {2, 10, TPX_SEGMENT_INVISIBLE, 0}});

    // Without hidden-line data: an empty visible list and no other list.
    QV_enter_leave empty(world->res);
    TPX_segment_lists none;
    none.visible = &empty;
    world->segment_edge_lists(edge, first, none, false);
    expect_segments(world->segment_cache, {{0, 10, TPX_SEGMENT_VISIBLE, 0}});
}

TEST_F(edge_segmentation, stored_lists_are_taken_as_the_switches_select)
{
    // Without data for the instance: an empty visible list and no other.
    EXPECT_EQ(world->segment_edge(edge, first), &world->segment_cache);
    expect_segments(world->segment_cache, {{0, 10, TPX_SEGMENT_VISIBLE, 0}});

    QV_edge_data* data = edge->provide_qv_data_for_instance(first);
    ASSERT_NE(data, nullptr);
    fill(*data->provide(QV_edge_data::visible), true, {3, 5});       // hidden from 3 to 5
    fill(*data->provide(QV_edge_data::occluded), false, {3, 4});     // by another set
    fill(*data->provide(QV_edge_data::self_hidden), false, {4, 5});  // by its own set
    fill(*data->provide(QV_edge_data::local_outline), false, {5, 7});
    fill(*data->provide(QV_edge_data::outline), false, {8, 9});
    struct switch_case {
        const char* what;
        int occludee; // the host's kept answer
        bool occlusion;
        bool occlusion_active;
        bool local_outline;
        int global_outline_mode;
        std::vector<expected_segment> segments;
    };
    const std::vector<expected_segment> occluded_and_local = {{0, 3, TPX_SEGMENT_VISIBLE, 0},
                                                              {3, 4, TPX_SEGMENT_OCCLUDED, 0},
                                                              {4, 5, TPX_SEGMENT_OWN_HIDDEN, 0},
                                                              {5, 7, TPX_SEGMENT_VISIBLE, TPX_SEGMENT_LOCAL_OUTLINE},
                                                              {7, 10, TPX_SEGMENT_VISIBLE, 0}};
    const std::vector<expected_segment> local_only = {{0, 3, TPX_SEGMENT_VISIBLE, 0},
                                                      {3, 4, TPX_SEGMENT_INVISIBLE, 0},
                                                      {4, 5, TPX_SEGMENT_OWN_HIDDEN, 0},
                                                      {5, 7, TPX_SEGMENT_VISIBLE, TPX_SEGMENT_LOCAL_OUTLINE},
                                                      {7, 10, TPX_SEGMENT_VISIBLE, 0}};
    const switch_case cases[] = {
        {"occlusion on", QV_NO, true, false, true, TPX_GLOBAL_OUTLINE_MODE_OFF, occluded_and_local},
        {"occludable, occlusion active", QV_YES, false, true, true, TPX_GLOBAL_OUTLINE_MODE_OFF, occluded_and_local},
        {"not occludable", QV_NO, false, true, true, TPX_GLOBAL_OUTLINE_MODE_OFF, local_only},
        {"occludable, occlusion not active", QV_YES, false, false, true, TPX_GLOBAL_OUTLINE_MODE_OFF, local_only},
        {"no host answer for an edge of no host", QV_UNKNOWN, false, true, true, TPX_GLOBAL_OUTLINE_MODE_OFF,
         occluded_and_local},
        {"no local outline",
         QV_YES,
         false,
         true,
         false,
         TPX_GLOBAL_OUTLINE_MODE_OFF,
         {{0, 3, TPX_SEGMENT_VISIBLE, 0},
          {3, 4, TPX_SEGMENT_OCCLUDED, 0},
          {4, 5, TPX_SEGMENT_OWN_HIDDEN, 0},
          {5, 10, TPX_SEGMENT_VISIBLE, 0}}},
        {"global outline",
         QV_YES,
         false,
         true,
         false,
         TPX_GLOBAL_OUTLINE_MODE_SET,
         {{0, 3, TPX_SEGMENT_VISIBLE, 0},
          {3, 4, TPX_SEGMENT_OCCLUDED, 0},
          {4, 5, TPX_SEGMENT_OWN_HIDDEN, 0},
          {5, 8, TPX_SEGMENT_VISIBLE, 0},
          {8, 9, TPX_SEGMENT_VISIBLE, TPX_SEGMENT_GLOBAL_OUTLINE},
          {9, 10, TPX_SEGMENT_VISIBLE, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        edge->set_occludee(c.occludee);
        world->occlusion = c.occlusion;
        world->occlusion_active = c.occlusion_active;
        world->local_outline = c.local_outline;
        world->global_outline_mode = c.global_outline_mode;
        world->segment_cache.reset();
        world->segment_edge(edge, first);
        expect_segments(world->segment_cache, c.segments);
        // The next enquiry on the edge and instance is answered by the cache.
        const int cuts = world->segment_cache.cuts();
        world->segment_edge(edge, first);
        EXPECT_EQ(world->segment_cache.cuts(), cuts);
    }
    // Answer 1 in the edge's own suppression record: its visibility lists
    // hold only within the local outline.
    edge->set_suppressed(QV_NO);
    world->local_outline = true;
    world->global_outline_mode = TPX_GLOBAL_OUTLINE_MODE_OFF;
    world->segment_cache.reset();
    world->segment_edge(edge, first);
    expect_segments(world->segment_cache, {{0, 5, TPX_SEGMENT_INVISIBLE, 0},
                                           {5, 7, TPX_SEGMENT_VISIBLE, TPX_SEGMENT_LOCAL_OUTLINE},
                                           {7, 10, TPX_SEGMENT_INVISIBLE, 0}});
}

TEST_F(edge_segmentation, a_set_drawing_mode_keeps_the_lists_whole)
{
    // Hidden from 3 to 5, a local outline from 5 to 7, and answer 1 in the
    // edge's own suppression record.
    QV_edge_data* data = edge->provide_qv_data_for_instance(first);
    ASSERT_NE(data, nullptr);
    fill(*data->provide(QV_edge_data::visible), true, {3, 5});
    fill(*data->provide(QV_edge_data::local_outline), false, {5, 7});
    edge->set_suppressed(QV_NO);
    world->local_outline = true;
    auto* set = TPX_new<TPX_set>(nullptr, world->new_tag(), world, nullptr);
    edge->set_set(set);
    const std::vector<expected_segment> within_outline = {{0, 5, TPX_SEGMENT_INVISIBLE, 0},
                                                          {5, 7, TPX_SEGMENT_VISIBLE, TPX_SEGMENT_LOCAL_OUTLINE},
                                                          {7, 10, TPX_SEGMENT_INVISIBLE, 0}};
    const std::vector<expected_segment> whole = {{0, 3, TPX_SEGMENT_VISIBLE, 0},
                                                 {3, 5, TPX_SEGMENT_INVISIBLE, 0},
                                                 {5, 7, TPX_SEGMENT_VISIBLE, TPX_SEGMENT_LOCAL_OUTLINE},
                                                 {7, 10, TPX_SEGMENT_VISIBLE, 0}};
    for (unsigned mode : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(mode);
        set->set_drawing_mode(mode);
        world->segment_cache.reset();
        world->segment_edge(edge, first);
        expect_segments(world->segment_cache, mode == 0 ? within_outline : whole);
    }
    edge->set_set(nullptr);
    TPX_delete(set);
}

TEST_F(edge_segmentation, periodic_segments_join_across_the_seam)
{
    auto* circle = TPX_new<QV_circle>(world, QV_vec3(0, 0, 0), QV_vec3(0, 0, 1), QV_vec3(1, 0, 0), 1.0);
    auto* ring = TPX_new<TPX_circular_edge>(nullptr, 2, circle, QV_cvec(circle, QV_vec3(1, 0, 0)),
                                            QV_cvec(circle, QV_vec3(1, 0, 0)), world, nullptr);
    const double pi = std::numbers::pi;
    QV_enter_leave visible(world->res);
    fill(visible, true, {1, 2}); // hidden from 1 to 2 radians
    TPX_segment_lists lists;
    lists.visible = &visible;
    world->segment_edge_lists(ring, first, lists, false);
    expect_segments(
        world->segment_cache,
        {{0, 1, TPX_SEGMENT_VISIBLE, 0}, {1, 2, TPX_SEGMENT_INVISIBLE, 0}, {2, 2 * pi, TPX_SEGMENT_VISIBLE, 0}});
    world->periodic_segments = true;
    world->segment_cache.reset();
    world->segment_edge_lists(ring, first, lists, false);
    expect_segments(world->segment_cache, {{2 - 2 * pi, 1, TPX_SEGMENT_VISIBLE, 0}, {1, 2, TPX_SEGMENT_INVISIBLE, 0}});
    world->segment_cache.clear();
    TPX_delete(ring);
}

TEST_F(edge_segmentation, component_lists_map_onto_the_composite)
{
    // The component runs from x = 4 to x = 6; its own parameter s is x - 4.
    auto* piece = TPX_new<QV_line>(world, QV_vec3(4, 0, 0), QV_vec3(1, 0, 0));
    QV_cvec point(piece, QV_vec3(4, 0, 0));
    QV_cvec composite_point(edge->curve(), QV_vec3(0, 0, 0));
    const double range[2] = {4.0, 6.0};
    struct case_t {
        bool start; // the component's value at its start
        std::vector<double> crossings;
        bool first;
        bool last;
        bool target_start; // the mapped target
        std::vector<double> target;
    };
    const case_t cases[] = {
        // Hidden inside the piece: the same stretch on the composite.
        {true, {0.5, 1.5}, false, false, true, {4.5, 5.5}},
        // Hidden from its start: from the piece's start on the composite only.
        {false, {1.0}, false, false, true, {4.0, 5.0}},
        // ... unless it is the first piece, whose value reaches back.
        {false, {1.0}, true, false, false, {5.0}},
        // Hidden to its end: to the piece's end only, unless it is the last.
        {true, {1.0}, false, false, true, {5.0, 6.0}},
        {true, {1.0}, false, true, true, {5.0}},
        // A piece that holds everywhere leaves the target alone.
        {true, {}, false, false, true, {}},
    };
    for (const auto& c : cases) {
        QV_enter_leave component(world->res);
        for (double t : c.crossings)
            component.add_crossing_point(t);
        component.set_start_logical(c.start, 0);
        QV_enter_leave target(world->res);
        ASSERT_TRUE(world->map_component_list(&target, &component, c.first, c.last, point, composite_point, range));
        EXPECT_EQ(target.start_logical(), c.target_start);
        ASSERT_EQ(target.n_crossings(), static_cast<int>(c.target.size()));
        for (int i = 0; i < target.n_crossings(); ++i)
            EXPECT_NEAR(target.crossing_point(i), c.target[static_cast<std::size_t>(i)], 1e-12);
    }
    QV_enter_leave target(world->res);
    EXPECT_FALSE(world->map_component_list(&target, nullptr, true, true, point, composite_point, range));
    TPX_delete(piece);
}

TEST_F(edge_segmentation, pair_table_takes_pairs_from_many_threads)
{
    TPX_segment_pair_table* table = nullptr;
    ASSERT_TRUE(QV_world::new_segment_table(&table));
    constexpr int threads = 4;
    constexpr int per_thread = 200;
    std::vector<std::thread> workers;
    for (int w = 0; w < threads; ++w)
        workers.emplace_back([table, w] {
            for (int i = 0; i < per_thread; ++i)
                table->insert(w, i, w + 100, i, 0.25 * i, 0.5 * i);
        });
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(table->size(), threads * per_thread);
    const TPX_segment_pair* pair = table->find(2, 10, 102, 10);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->t_first, 2.5);
    EXPECT_EQ(pair->t_second, 5.0);
    // A pair is kept once.
    EXPECT_FALSE(table->insert(2, 10, 102, 10, 0.0, 0.0));
    EXPECT_EQ(table->find(2, 10, 102, 11), nullptr);
    TPX_delete(table);
}

TEST_F(edge_segmentation, each_run_renews_the_structures_and_erasing_empties_them)
{
    EXPECT_EQ(world->segment_table, nullptr);
    world->renew_segment_structures();
    ASSERT_NE(world->segment_table, nullptr);
    ASSERT_NE(world->seg_x_seg_view, nullptr);
    EXPECT_EQ(world->seg_x_seg_view->view(), &world->view);
    world->segment_table->insert(1, 0, 2, 0, 0.0, 0.0);
    // A pair met from either edge is met once.
    EXPECT_TRUE(world->seg_x_seg_view->first_meeting(1, 0, 2, 3));
    EXPECT_FALSE(world->seg_x_seg_view->first_meeting(2, 3, 1, 0));

    world->renew_segment_structures();
    EXPECT_EQ(world->segment_table->size(), 0);
    EXPECT_TRUE(world->seg_x_seg_view->first_meeting(1, 0, 2, 3));

    QV_enter_leave visible(world->res);
    TPX_segment_lists lists;
    lists.visible = &visible;
    world->segment_edge_lists(edge, first, lists, false);
    world->segment_table->insert(1, 0, 2, 0, 0.0, 0.0);
    TPX_MD_erase_all(base);
    EXPECT_EQ(world->segment_table->size(), 0);
    EXPECT_EQ(world->segment_cache.last_edge(), nullptr);
    EXPECT_TRUE(world->seg_x_seg_view->first_meeting(1, 0, 2, 3));
}

TEST_F(edge_segmentation, regional_lists_count_while_regional_faces_are_set_and_crossings_always_cut)
{
    QV_edge_data* data = edge->provide_qv_data_for_instance(first);
    ASSERT_NE(data, nullptr);
    fill(*data->provide(QV_edge_data::visible), true, {});
    QV_regional_pairs* regional = data->provide_regional(0);
    ASSERT_NE(regional, nullptr);
    regional->add_crossing(6, edge); // inside a regional face from x = 6
    data->crossings() = {2};
    world->segment_edge(edge, first);
    expect_segments(world->segment_cache, {{0, 2, TPX_SEGMENT_VISIBLE, 0}, {2, 10, TPX_SEGMENT_VISIBLE, 0}});

    set_regional_face();
    world->segment_cache.reset();
    world->segment_edge(edge, first);
    expect_segments(world->segment_cache, {{0, 2, TPX_SEGMENT_VISIBLE, 0},
                                           {2, 6, TPX_SEGMENT_VISIBLE, 0},
                                           {6, 10, TPX_SEGMENT_VISIBLE, TPX_SEGMENT_REGIONAL}});
}

TEST_F(edge_segmentation, regional_pair_lists_join_as_a_union)
{
    QV_regional_pairs first_list(1e-6);
    first_list.add_crossing(1, edge);
    first_list.add_crossing(2, nullptr);
    QV_regional_pairs second_list(1e-6);
    second_list.add_crossing(2, edge);
    second_list.add_crossing(4, nullptr);
    second_list.add_crossing(5, edge);
    first_list.merge_or(second_list);
    // Inside from 1 to 4 (the two pieces touch at 2) and from 5 on.
    ASSERT_EQ(first_list.crossing_count(), 3);
    EXPECT_EQ(first_list.crossing(0), 1);
    EXPECT_EQ(first_list.crossing(1), 4);
    EXPECT_EQ(first_list.crossing(2), 5);
    EXPECT_FALSE(first_list.start());
    EXPECT_TRUE(first_list.end());
    EXPECT_TRUE(first_list.value_at(3));
    EXPECT_FALSE(first_list.value_at(4.5));
}

// A compound edge from x = 0 to x = 3 of three unit pieces, each on its own
// line with parameter 0 to 1 along it.
class compound_segmentation : public edge_segmentation {
protected:
    void SetUp() override
    {
        edge_segmentation::SetUp();
        auto* line = TPX_new<QV_line>(world, QV_vec3(0, 0, 0), QV_vec3(1, 0, 0));
        compound = TPX_new<TPX_compound_edge>(nullptr, 2, line, QV_cvec(line, QV_vec3(0, 0, 0)),
                                              QV_cvec(line, QV_vec3(3, 0, 0)), world, nullptr);
        for (int i = 0; i < 3; ++i) {
            auto* own = TPX_new<QV_line>(world, QV_vec3(i, 0, 0), QV_vec3(1, 0, 0));
            compound->add_piece(TPX_new<TPX_linear_edge>(nullptr, 3 + i, own, QV_cvec(own, QV_vec3(i, 0, 0)),
                                                         QV_cvec(own, QV_vec3(i + 1, 0, 0)), world, nullptr));
        }
    }
    void TearDown() override
    {
        TPX_delete(compound);
        edge_segmentation::TearDown();
    }
    // The piece's data for the instance, computed, with a visible list.
    void computed_piece(int index, bool start, std::initializer_list<double> crossings)
    {
        QV_edge_data* data = compound->piece(index)->provide_qv_data_for_instance(first);
        ASSERT_NE(data, nullptr);
        data->set_computed(true);
        fill(*data->provide(QV_edge_data::visible), start, crossings);
    }

    TPX_compound_edge* compound = nullptr;
};

TEST_F(compound_segmentation, piece_lists_are_mapped_onto_the_compound_curve)
{
    // The middle piece is seen only from a quarter to three quarters along.
    computed_piece(0, true, {});
    computed_piece(1, false, {0.25, 0.75});
    computed_piece(2, true, {});
    EXPECT_FALSE(compound->is_uptodate());
    ASSERT_EQ(world->segment_edge(compound, first), &world->segment_cache);
    EXPECT_TRUE(compound->is_uptodate());
    const QV_enter_leave* visible = compound->retrieve_stored_qv_data(first)->get(QV_edge_data::visible);
    ASSERT_NE(visible, nullptr);
    EXPECT_TRUE(visible->start_logical());
    const double expected[] = {1.0, 1.25, 1.75, 2.0};
    ASSERT_EQ(visible->n_crossings(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(visible->crossing_point(i), expected[i], 1e-12);
    expect_segments(world->segment_cache, {{0, 1, TPX_SEGMENT_VISIBLE, 0},
                                           {1, 1.25, TPX_SEGMENT_INVISIBLE, 0},
                                           {1.25, 1.75, TPX_SEGMENT_VISIBLE, 0},
                                           {1.75, 2, TPX_SEGMENT_INVISIBLE, 0},
                                           {2, 3, TPX_SEGMENT_VISIBLE, 0}});
}

TEST_F(compound_segmentation, regional_pairs_and_crossings_of_the_pieces_map_onto_the_compound)
{
    set_regional_face();
    computed_piece(0, true, {});
    computed_piece(1, true, {});
    computed_piece(2, true, {});
    // The middle piece enters a region half way and ends in it; the last
    // lies in it all along. The first and last pieces cross other edges.
    QV_edge_data* middle = compound->piece(1)->retrieve_stored_qv_data(first);
    middle->provide_regional(0)->add_crossing(0.5, edge);
    QV_edge_data* last = compound->piece(2)->retrieve_stored_qv_data(first);
    last->provide_regional(0)->set_start(true);
    compound->piece(0)->retrieve_stored_qv_data(first)->crossings() = {0.5};
    last->crossings() = {0.25};

    world->segment_edge(compound, first);
    EXPECT_TRUE(compound->is_uptodate());
    const QV_edge_data* data = compound->retrieve_stored_qv_data(first);
    const QV_regional_pairs* regional = data->regional(0);
    ASSERT_NE(regional, nullptr);
    EXPECT_FALSE(regional->start());
    ASSERT_EQ(regional->crossing_count(), 1);
    EXPECT_NEAR(regional->crossing(0), 1.5, 1e-12);
    EXPECT_TRUE(regional->end());
    ASSERT_EQ(data->crossings().size(), 2u);
    EXPECT_NEAR(data->crossings()[0], 0.5, 1e-12);
    EXPECT_NEAR(data->crossings()[1], 2.25, 1e-12);
    expect_segments(world->segment_cache, {{0, 0.5, TPX_SEGMENT_VISIBLE, 0},
                                           {0.5, 1.5, TPX_SEGMENT_VISIBLE, 0},
                                           {1.5, 2.25, TPX_SEGMENT_VISIBLE, TPX_SEGMENT_REGIONAL},
                                           {2.25, 3, TPX_SEGMENT_VISIBLE, TPX_SEGMENT_REGIONAL}});

    // A piece inside from its start, not the first, opens its pair there;
    // one that is not the last closes it at its end.
    QV_regional_pairs target(1e-6);
    QV_regional_pairs inside(1e-6);
    inside.set_start(true);
    const QV_cvec point(compound->piece(1)->curve());
    const QV_cvec composite_point(compound->curve());
    const double range[2] = {1, 2};
    ASSERT_TRUE(world->map_component_pairs(&target, &inside, false, false, point, composite_point, range));
    ASSERT_EQ(target.crossing_count(), 2);
    EXPECT_EQ(target.crossing(0), 1);
    EXPECT_EQ(target.crossing(1), 2);
    EXPECT_FALSE(world->map_component_pairs(&target, nullptr, true, true, point, composite_point, range));
}

TEST_F(compound_segmentation, a_piece_without_results_leaves_the_compound_to_map_again)
{
    computed_piece(0, false, {0.5});
    computed_piece(2, false, {0.5});
    world->segment_edge(compound, first);
    EXPECT_FALSE(compound->is_uptodate());
    // The pieces with results are mapped: the first hidden up to 0.5, the
    // last from 2 to 2.5.
    const QV_enter_leave* visible = compound->retrieve_stored_qv_data(first)->get(QV_edge_data::visible);
    ASSERT_NE(visible, nullptr);
    EXPECT_FALSE(visible->start_logical());
    ASSERT_EQ(visible->n_crossings(), 3);

    // Once the middle piece has results the lists are assembled afresh: the
    // first piece, now seen all along, leaves no trace of its old list.
    QV_enter_leave* first_piece = compound->piece(0)->retrieve_stored_qv_data(first)->get(QV_edge_data::visible);
    first_piece->empty();
    computed_piece(1, true, {});
    world->segment_cache.reset();
    world->segment_edge(compound, first);
    EXPECT_TRUE(compound->is_uptodate());
    visible = compound->retrieve_stored_qv_data(first)->get(QV_edge_data::visible);
    ASSERT_EQ(visible->n_crossings(), 2);
    EXPECT_NEAR(visible->crossing_point(0), 2.0, 1e-12);
    EXPECT_NEAR(visible->crossing_point(1), 2.5, 1e-12);
}

TEST_F(compound_segmentation, pieces_outside_the_plain_class_hold_the_lists_within_the_outline)
{
    // Seen all along; the middle piece is a local outline from a quarter to
    // three quarters along, the others nowhere.
    world->local_outline = true;
    for (int i = 0; i < 3; ++i) {
        computed_piece(i, true, {});
        QV_edge_data* data = compound->piece(i)->retrieve_stored_qv_data(first);
        if (i == 1)
            fill(*data->provide(QV_edge_data::local_outline), false, {0.25, 0.75});
        else
            fill(*data->provide(QV_edge_data::local_outline), false, {});
    }
    auto* set = TPX_new<TPX_set>(nullptr, world->new_tag(), world, nullptr);
    compound->set_set(set);
    const std::vector<expected_segment> within_outline = {{0, 1.25, TPX_SEGMENT_INVISIBLE, 0},
                                                          {1.25, 1.75, TPX_SEGMENT_VISIBLE, TPX_SEGMENT_LOCAL_OUTLINE},
                                                          {1.75, 3, TPX_SEGMENT_INVISIBLE, 0}};
    const std::vector<expected_segment> whole = {{0, 1.25, TPX_SEGMENT_VISIBLE, 0},
                                                 {1.25, 1.75, TPX_SEGMENT_VISIBLE, TPX_SEGMENT_LOCAL_OUTLINE},
                                                 {1.75, 3, TPX_SEGMENT_VISIBLE, 0}};
    struct report_case {
        const char* what;
        int compound_answer;
        int middle_answer;
        unsigned drawing_mode;
        const std::vector<expected_segment>& segments;
    };
    const report_case cases[] = {
        {"every piece plain", QV_UNKNOWN, QV_UNKNOWN, 0, whole},
        // The compound's own record does not speak for its pieces.
        {"the compound's own answer 1", QV_NO, QV_UNKNOWN, 0, whole},
        {"middle piece answers 1", QV_UNKNOWN, QV_NO, 0, within_outline},
        {"middle piece answers 1, drawing mode set", QV_UNKNOWN, QV_NO, 2, whole},
        {"middle piece suppressed", QV_UNKNOWN, QV_YES, 0, whole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        compound->set_suppressed(c.compound_answer);
        compound->piece(1)->set_suppressed(c.middle_answer);
        set->set_drawing_mode(c.drawing_mode);
        world->segment_cache.reset();
        world->segment_edge(compound, first);
        expect_segments(world->segment_cache, c.segments);
    }
    compound->set_set(nullptr);
    TPX_delete(set);
}

} // namespace
