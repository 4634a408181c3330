// After a solve the help points of each dimension move to the dimension
// points of its ends, on the side of the geometry the help points chose,
// whether or not the dimension's value was known.
#include "solid/geometry/geometry.h"
#include "solid/geometry/transform_3d.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/help_point.h"
#include "solid/graph/help_point_update.h"
#include "solid/graph/int_dim_hp.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/solve/solver.h"
#include "tests/solid/graph/d_node_host_fixture.h"

#include <memory>

namespace {

// A unit circle about the z axis and the line y = 5 in its plane: the
// nearest points are (0, 1, 0) and (0, 5, 0), 4 apart; the only points 6
// apart are (0, -1, 0) and (0, 5, 0).
struct help_point_update : graph_test::d_node_host_fixture {
    KSV3_g_node* circle = node(host.add_circle({0, 0, 0}, {0, 0, 1}, 1.0), KSV3_GT_CIRCLE);
    KSV3_g_node* line = node(host.add_line({0, 5, 0}, {1, 0, 0}), KSV3_GT_LINE);

    // A distance of value between the circle and the line, its help points
    // starting at circle parameter start and at (3, 5, 0).
    KSV3_d_node* distance(double value, KSV3_v_node_list* list, double start = 0.75)
    {
        KSV3_help_point on_circle(&graph_globals, *circle->geometry(), KSV3_ALIAS_WHOLE);
        KSV3_help_point on_line(&graph_globals, *line->geometry(), KSV3_ALIAS_WHOLE);
        on_circle.set_value(start);
        on_line.set_value(KSV3_vec_3d(3, 5, 0));
        const KSV3_int_dim_tvhp internal(DISTANCE, value, circle->geometry(), line->geometry(), &on_circle,
                                         &on_line);
        return new KSV3_d_node(&graph_globals, internal, circle, line, list);
    }
};

double distance_between(const KSV3_vec_3d& p, const KSV3_vec_3d& q) { return length(p - q); }

TEST_F(help_point_update, HelpPointsMoveToTheDimensionPoints)
{
    struct row {
        const char* what;
        double value;
        double start;
        bool solved;
        KSV3_vec_3d on_circle;
    };
    const row rows[] = {
        {"solved, near side", 4.0, 0.75, true, KSV3_vec_3d(0, 1, 0)},
        {"solved, far side", 6.0, 3.89, true, KSV3_vec_3d(0, -1, 0)},
        {"not solved, near side", 6.0, 0.75, false, KSV3_vec_3d(0, 1, 0)},
        {"not solved, far side", 4.0, 3.89, false, KSV3_vec_3d(0, -1, 0)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        KSV3_d_node* d = distance(r.value, &dimensions, r.start);
        if (r.solved) {
            d->set_status(KSV3_NS_RESOLVED);
            d->set_output_status(KSV3_D_SOLVED);
        }
        KSV3_update_help_points(&dimensions);
        const KSV3_dimension_data& data = *d->dimension_data();
        EXPECT_LT(distance_between(data.help_vector(true), r.on_circle), 1e-8);
        EXPECT_LT(distance_between(data.help_vector(false), KSV3_vec_3d(0, 5, 0)), 1e-8);
        d->erase();
    }
}

TEST_F(help_point_update, DimensionsWithoutHelpPointsAreLeftAlone)
{
    auto* plain = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, DISTANCE, 4.0), circle, line, &dimensions);
    KSV3_d_node* with_help = distance(4.0, &dimensions);
    ASSERT_EQ(plain->dimension_data()->n_help_points(), 0);
    KSV3_update_help_points(&dimensions);
    EXPECT_LT(distance_between(with_help->dimension_data()->help_vector(true), KSV3_vec_3d(0, 1, 0)), 1e-8)
        << "the walk reaches dimensions after one without help points";
    KSV3_update_help_points(nullptr);
}

TEST_F(help_point_update, TidyUpMovesTheHelpPointsOfThePartitionsDimensions)
{
    KSV3_d_node* d = distance(6.0, partition.dimension_list(), 3.89);
    d->set_status(KSV3_NS_RESOLVED);
    d->set_output_status(KSV3_D_SOLVED);
    const std::unique_ptr<KSV3_solver> solver = partition.new_solver();
    solver->tidy_up(false, nullptr);
    EXPECT_LT(distance_between(d->dimension_data()->help_vector(true), KSV3_vec_3d(0, -1, 0)), 1e-8);
    d->erase();
}

} // namespace

namespace {

// A dimension inside one set keeps its help points where the set carries
// them; a circle's help point is its parameter, which the set does not move.
TEST_F(help_point_update, InsideOneSetTheSetsTransformCarriesTheHelpPoints)
{
    KSV3_g_node* sphere = node(host.add_sphere({0, 0, 0}, 1.0), KSV3_GT_SPHERE);
    auto* set = new KSV3_set_g_node(&graph_globals, &geometry);
    set->set_geometry(on(host.add_point({0, 0, 0}), KSV3_GT_POINT));
    KSV3_transform_3d shift;
    shift.set_translation(KSV3_vec_3d(10, 0, 0));
    set->geometry()->set_transform(shift);
    set->add_member(sphere);
    set->add_member(circle);

    KSV3_help_point on_sphere(&graph_globals, *sphere->geometry(), KSV3_ALIAS_WHOLE);
    KSV3_help_point on_circle(&graph_globals, *circle->geometry(), KSV3_ALIAS_WHOLE);
    on_sphere.set_value(KSV3_vec_3d(1, 0, 0));
    on_circle.set_value(0.75);
    const KSV3_int_dim_tvhp internal(DISTANCE, 1.0, sphere->geometry(), circle->geometry(), &on_sphere, &on_circle);
    auto* d = new KSV3_d_node(&graph_globals, internal, sphere, circle, &dimensions);
    ASSERT_TRUE(d->ignorable(true));
    const KSV3_vec_3d circle_before = d->dimension_data()->help_vector(false);
    KSV3_update_help_points(&dimensions);
    EXPECT_LT(distance_between(d->dimension_data()->help_vector(true), KSV3_vec_3d(11, 0, 0)), 1e-8);
    EXPECT_LT(distance_between(d->dimension_data()->help_vector(false), circle_before), 1e-12);
}

} // namespace
