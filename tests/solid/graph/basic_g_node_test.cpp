#include "solid/graph/basic_g_node.h"

#include "graph_test_globals.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

namespace {

struct g_node_fixture : ::testing::Test {
    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};
    KSV3_g_node_list list{"unknown_list", &partition};

    ~g_node_fixture() override { list.erase_list_members(); }
    KSV3_basic_g_node* node(std::int32_t type = KSV3_basic_g_node::no_geometry_type)
    {
        auto* n = new KSV3_basic_g_node(&globals, &list);
        n->set_geometry_type(type);
        return n;
    }
    void at(KSV3_at_status status) { globals.g3_partition.set_apply_transforms(status); }
};

TEST_F(g_node_fixture, FamiliesFollowTheTypeBits)
{
    // Expected families worked out from each type's bit and the masks.
    struct family_case {
        std::int32_t type;
        bool geometry, curve, surface, directed, centred, radial, not_geometry;
    };
    const family_case cases[] = {
        {0, true, false, false, false, true, false, false},   // point
        {1, true, true, false, true, true, false, false},     // line
        {2, true, true, false, true, true, true, false},      // circle
        {4, true, false, true, true, true, false, false},     // plane
        {5, true, false, true, true, true, true, false},      // cylinder
        {6, true, false, true, false, true, true, false},     // sphere
        {10, true, true, false, false, false, false, false},  // spline curve
        {18, false, false, false, false, false, false, true}, // set
        {28, false, false, false, false, false, false, true}, // no geometry
    };
    for (const family_case& c : cases) {
        SCOPED_TRACE(c.type);
        const KSV3_basic_g_node* n = node(c.type);
        EXPECT_EQ(n->a_geometry(), c.geometry);
        EXPECT_EQ(n->a_curve(), c.curve);
        EXPECT_EQ(n->a_surface(), c.surface);
        EXPECT_EQ(n->directed(), c.directed);
        EXPECT_EQ(n->centred(), c.centred);
        EXPECT_EQ(n->radial(), c.radial);
        EXPECT_EQ(n->not_geometry(), c.not_geometry);
    }
    // Sweep and sweep spline share a bit, as do spin and spin spline.
    EXPECT_EQ(KSV3_basic_g_node::type_bit(12), KSV3_basic_g_node::type_bit(16));
    EXPECT_EQ(KSV3_basic_g_node::type_bit(13), KSV3_basic_g_node::type_bit(17));
    EXPECT_EQ(KSV3_basic_g_node::type_bit(11), KSV3_basic_g_node::type_bit(28));
}

TEST_F(g_node_fixture, NewNodeHasNoGeometryAndUnsetStatuses)
{
    auto* n = new KSV3_basic_g_node(&globals, &list);
    EXPECT_TRUE(n->not_geometry());
    EXPECT_EQ(n->type(), 28);
    EXPECT_EQ(n->type_bp(), 0x1000000u);
    EXPECT_EQ(n->status(), KSV3_NS_UNSET);
    EXPECT_EQ(n->compute_accuracy(), 5);
    EXPECT_EQ(n->output_status(), KSV3_G_UNKNOWN);
    EXPECT_EQ(n->depth(), -1);
    EXPECT_FALSE(n->a_soft_reference());
    EXPECT_EQ(n->creation_number(), 1);
}

TEST_F(g_node_fixture, ParametersByType)
{
    // (type, parameters with circle flag, without, application count)
    const std::int32_t cases[][4] = {{0, 0, 0, 0},  {2, 1, 0, 0},  {3, 1, 1, 1},  {7, 2, 2, 0},
                                     {13, 2, 2, 1}, {14, 2, 2, 2}, {16, 1, 1, 1}, {17, 2, 2, 1}};
    for (const auto& c : cases) {
        const KSV3_basic_g_node* n = node(c[0]);
        EXPECT_EQ(n->n_parameters(true), c[1]) << c[0];
        EXPECT_EQ(n->n_parameters(false), c[2]) << c[0];
        EXPECT_EQ(n->application_n_parameters(), c[3]) << c[0];
    }
    EXPECT_TRUE(node(8)->has_a_plane(true));
    EXPECT_FALSE(node(4)->has_a_plane(true));
    EXPECT_TRUE(node(4)->has_a_plane(false));
}

TEST_F(g_node_fixture, StatusCopiesByApplyTransformsStatus)
{
    KSV3_basic_g_node* n = node(0);
    // 0 and 1 are both the normal copy.
    at(KSV3_AT_STATUS_0);
    n->set_status(KSV3_NS_WELL_DEFINED);
    at(KSV3_AT_STATUS_1);
    EXPECT_EQ(n->status(), KSV3_NS_WELL_DEFINED);
    at(KSV3_AT_STATUS_2);
    EXPECT_EQ(n->status(), KSV3_NS_UNSET);
    at(KSV3_AT_STATUS_3);
    n->set_status(KSV3_NS_UNDER_DEFINED);
    EXPECT_TRUE(n->computed());
    // Jiggled-dimension and every other value share one copy.
    at(KSV3_AT_STATUS_4);
    n->set_status(KSV3_NS_NOT_CHANGED);
    at(KSV3_AT_STATUS_5);
    EXPECT_EQ(n->status(), KSV3_NS_NOT_CHANGED);
    EXPECT_FALSE(n->jiggled_dimensions_computed());
    at(KSV3_AT_STATUS_0);
    EXPECT_EQ(n->jiggled_status(), KSV3_NS_UNDER_DEFINED);
    EXPECT_TRUE(n->computed(KSV3_AT_STATUS_3));
}

TEST_F(g_node_fixture, ResolvedLooksAtNormalAndJiggledCopies)
{
    KSV3_basic_g_node* n = node(1);
    EXPECT_FALSE(n->resolved());
    at(KSV3_AT_STATUS_3);
    n->set_status(KSV3_NS_WELL_DEFINED);
    at(KSV3_AT_STATUS_0);
    EXPECT_TRUE(n->resolved()) << "normal unset, jiggled well defined";

    // 15, 16 and 19 do not count; 8..20 otherwise do.
    KSV3_basic_g_node* m = node(1);
    for (int s = 0; s <= 22; ++s) {
        m->set_status(static_cast<KSV3_node_status>(s));
        const bool expected = s >= 8 && s <= 20 && s != 15 && s != 16 && s != 19;
        EXPECT_EQ(m->resolved(), expected) << s;
    }
}

TEST_F(g_node_fixture, SetWorseStatusAnswersWhetherItChanged)
{
    KSV3_basic_g_node* n = node(0);
    n->set_status(KSV3_NS_RESOLVED);
    EXPECT_FALSE(n->set_worse_status(KSV3_NS_RESOLVED));
    EXPECT_FALSE(n->set_worse_status(KSV3_NS_UNDER_DEFINED));
    EXPECT_TRUE(n->set_worse_status(KSV3_NS_NOT_CONSISTENT_DIMENSIONS));
    EXPECT_TRUE(n->status_not_consistent());
    EXPECT_EQ(n->ksv_status(), KSV3_G_NOT_CONSISTENT_DIMENSIONS);
    globals.set_option(KSV3_OP_STATUS_240);
    EXPECT_EQ(n->ksv_status(), KSV3_G_NOT_CONSISTENT);

    partition.set_in_preprocessing(true);
    n->set_worse_status(KSV3_NS_UNSOLVABLE_B);
    EXPECT_TRUE(n->any_not_resolvable());
    EXPECT_TRUE(partition.overdefined_found());
}

TEST_F(g_node_fixture, GeometryStatusOfEveryInternalStatus)
{
    const KSV3_g_node_status expected[23] = {KSV3_G_NOT_CHANGED,
                                             KSV3_G_UNKNOWN,
                                             KSV3_G_UNKNOWN,
                                             KSV3_G_OVER_DEFINED,
                                             KSV3_G_OVER_DEFINED,
                                             KSV3_G_OVER_DEFINED,
                                             KSV3_G_OVER_DEFINED,
                                             KSV3_G_OVER_DEFINED,
                                             KSV3_G_NOT_CONSISTENT_OTHER,
                                             KSV3_G_NOT_CONSISTENT_DIMENSIONS,
                                             KSV3_G_NOT_CONSISTENT_UNKNOWN,
                                             KSV3_G_NOT_CONSISTENT,
                                             KSV3_G_NOT_CONSISTENT,
                                             KSV3_G_NOT_CHANGED,
                                             KSV3_G_NOT_CHANGED,
                                             KSV3_G_OVER_DEFINED,
                                             KSV3_G_OVER_DEFINED,
                                             KSV3_G_WELL_DEFINED,
                                             KSV3_G_WELL_DEFINED,
                                             KSV3_G_WITHIN_BOUNDS,
                                             KSV3_G_UNDER_DEFINED,
                                             KSV3_G_UNKNOWN,
                                             KSV3_G_UNKNOWN};
    for (int s = 0; s <= 22; ++s)
        EXPECT_EQ(KSV3_node_to_g_node_status(static_cast<KSV3_node_status>(s), KSV3_STATUS_VERSION_260), expected[s])
            << s;
}

TEST_F(g_node_fixture, WorseOutputStatusByGeometryRank)
{
    KSV3_basic_g_node* n = node(0);
    n->set_output_status(KSV3_G_WELL_DEFINED);
    n->set_worse_output_status(KSV3_G_UNDER_DEFINED);
    EXPECT_EQ(n->output_status(), KSV3_G_UNDER_DEFINED);
    n->set_worse_output_status(KSV3_G_WITHIN_BOUNDS);
    EXPECT_EQ(n->output_status(), KSV3_G_UNDER_DEFINED) << "within bounds ranks better";
    // Dimension statuses arrive in geometry form.
    n->set_worse_output_status(KSV3_D_NOT_SOLVED);
    EXPECT_EQ(n->output_status(), KSV3_G_NOT_CHANGED);
    n->set_worse_output_status(KSV3_D_SOLVED);
    EXPECT_EQ(n->output_status(), KSV3_G_NOT_CHANGED);
    n->set_worse_output_status(KSV3_D_OVER_DEFINED);
    EXPECT_EQ(n->output_status(), KSV3_G_OVER_DEFINED);
    n->set_worse_output_status(KSV3_G_FIXED);
    EXPECT_EQ(n->output_status(), KSV3_G_FIXED);
}

TEST_F(g_node_fixture, InitialiseActsOnlyForModeBitZero)
{
    KSV3_basic_g_node* n = node(0);
    n->set_status(KSV3_NS_RESOLVED);
    n->set_depth(4);
    n->set_output_status(KSV3_G_WELL_DEFINED);
    n->initialise(2);
    EXPECT_EQ(n->status(), KSV3_NS_RESOLVED);
    globals.set_undo_recording(true);
    n->initialise(3);
    EXPECT_EQ(n->status(), KSV3_NS_UNRESOLVED);
    EXPECT_EQ(n->depth(), -1);
    EXPECT_EQ(n->resolve_number(), -1);
    EXPECT_EQ(n->previous_output_status(), KSV3_G_WELL_DEFINED);
}

TEST_F(g_node_fixture, GraphNumbersOnlyWhileThePartitionNumbers)
{
    KSV3_basic_g_node* n = node(0);
    n->set_graph_num(3);
    EXPECT_EQ(n->graph_num(), 0);
    partition.set_graph_partitions_are_numbered(true);
    n->set_graph_num(3);
    n->set_graph_num(5);
    EXPECT_EQ(n->graph_num(), 5);
    n->reinit_graph_num(false);
    EXPECT_EQ(n->graph_num(), 3) << "back to the first number";
    n->initialise_graph_num(7, false);
    EXPECT_EQ(n->graph_num(), 3) << "already initialised";
    n->initialise_graph_num(7, true);
    EXPECT_EQ(n->graph_num(), 7);
    n->reset_graph_num();
    EXPECT_FALSE(n->graph_num_initialised());
}

} // namespace

namespace {

TEST(BasicGNodeLists, DormancyMovesBetweenThePartitionsLists)
{
    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};
    auto* n = new KSV3_basic_g_node(&globals, partition.unknown_list());
    EXPECT_FALSE(n->dormant());
    n->make_dormant();
    EXPECT_TRUE(n->dormant());
    EXPECT_EQ(partition.dormant_list()->count(), 1);
    n->make_dormant();
    EXPECT_EQ(partition.dormant_list()->count(), 1);
    n->make_non_dormant();
    EXPECT_EQ(n->owner(), partition.unknown_list());
    EXPECT_EQ(partition.dormant_list()->count(), 0);

    KSV3_g_node_list resolved("resolved_list", &partition);
    n->resolve(&resolved);
    EXPECT_EQ(n->owner(), &resolved);
    EXPECT_EQ(n->status(), KSV3_NS_RESOLVED);
    n->unresolve(partition.unknown_list());
    EXPECT_EQ(n->status(), KSV3_NS_UNRESOLVED);

    Tarvo::ksv3::zq_stl::stack<KSV3_basic_g_node*, 4> solved;
    n->numerical_resolve(nullptr, &solved);
    EXPECT_TRUE(n->resolved_numerically());
    EXPECT_EQ(solved.size(), 1);
    EXPECT_EQ(n->status(), KSV3_NS_RESOLVED);
}

} // namespace

namespace {

TEST_F(g_node_fixture, JiggleFactorTakesTheIteratorsFactor)
{
    KSV3_basic_g_node* n = node(0);
    EXPECT_DOUBLE_EQ(n->jiggle_factor(), 1.0) << "index 0 before any jiggle";
    KSV3_jiggle_iterator jiggler;
    ++jiggler;
    ++jiggler;
    n->set_jiggle_factor(jiggler);
    EXPECT_EQ(n->jiggle_index(), 3);
    EXPECT_DOUBLE_EQ(n->jiggle_factor(), 1.3);
    n->initialise(1);
    EXPECT_EQ(n->jiggle_index(), 0);
}

} // namespace

namespace {

// A node kind that can be fixed: answers the fixed type it is given.
struct fixable_node : KSV3_basic_g_node {
    using KSV3_basic_g_node::KSV3_basic_g_node;
    KSV3_fixed_type fixed_type(bool) const override { return fixed_as; }
    KSV3_fixed_type fixed_as = KSV3_FT_FREE;
};

TEST_F(g_node_fixture, FixednessPredicatesReadTheFixedType)
{
    struct row {
        std::int32_t fixed_type;
        bool free, lc_fixed, fixed_not_dragged, fixed, effectively_fixed, p_fixed;
    };
    const row rows[] = {
        {0, true, false, false, false, false, false}, {1, true, false, false, false, false, false},
        {2, true, false, false, false, false, false}, {3, false, true, false, false, false, false},
        {5, false, true, false, false, false, false}, {6, false, true, true, false, true, false},
        {7, false, true, true, true, false, false},   {8, false, true, false, false, false, true},
    };
    auto* n = new fixable_node(&globals, &list);
    n->set_geometry_type(KSV3_GT_LINE);
    for (const row& r : rows) {
        n->fixed_as = static_cast<KSV3_fixed_type>(r.fixed_type);
        EXPECT_EQ(n->free(), r.free) << r.fixed_type;
        EXPECT_EQ(n->lc_fixed(), r.lc_fixed) << r.fixed_type;
        EXPECT_EQ(n->not_free(), r.lc_fixed) << r.fixed_type;
        EXPECT_EQ(n->fixed_not_dragged(), r.fixed_not_dragged) << r.fixed_type;
        EXPECT_EQ(n->not_moving(), r.fixed_not_dragged) << r.fixed_type;
        EXPECT_EQ(n->fixed_geom(), r.fixed_not_dragged) << r.fixed_type;
        EXPECT_EQ(n->fixed(), r.fixed) << r.fixed_type;
        EXPECT_EQ(n->effectively_fixed(), r.effectively_fixed) << r.fixed_type;
        EXPECT_EQ(n->p_fixed(), r.p_fixed) << r.fixed_type;
        EXPECT_EQ(n->temporarily_free(), r.fixed_type == 1);
        EXPECT_EQ(n->was_fixed_for_drag(), r.fixed_type == 2);
        EXPECT_EQ(n->fixed_for_local_solve(), r.fixed_type == 3);
    }
    // Without geometry a fixed node is not fixed geometry.
    n->set_geometry_type(KSV3_basic_g_node::no_geometry_type);
    n->fixed_as = KSV3_FT_HOST_FIXED;
    EXPECT_FALSE(n->fixed_geom());
    // A plain node is free.
    EXPECT_TRUE(node(KSV3_GT_POINT)->free());
}

TEST_F(g_node_fixture, SingleTypePredicatesMatchTheirCodes)
{
    using predicate = bool (KSV3_basic_g_node::*)() const noexcept;
    const std::pair<predicate, std::int32_t> rows[] = {
        {&KSV3_basic_g_node::a_point, 0},
        {&KSV3_basic_g_node::a_line, 1},
        {&KSV3_basic_g_node::a_circle, 2},
        {&KSV3_basic_g_node::an_ellipse, 3},
        {&KSV3_basic_g_node::a_plane, 4},
        {&KSV3_basic_g_node::a_cylinder, 5},
        {&KSV3_basic_g_node::a_sphere, 6},
        {&KSV3_basic_g_node::a_torus, 7},
        {&KSV3_basic_g_node::a_cone, 8},
        {&KSV3_basic_g_node::a_parametric_curve, 9},
        {&KSV3_basic_g_node::a_spline_curve, 10},
        {&KSV3_basic_g_node::a_sweep_surface, 12},
        {&KSV3_basic_g_node::a_spin_surface, 13},
        {&KSV3_basic_g_node::a_para_surface, 14},
        {&KSV3_basic_g_node::a_spline_surface, 15},
        {&KSV3_basic_g_node::a_sweep_spline_surface, 16},
        {&KSV3_basic_g_node::a_spin_spline_surface, 17},
        {&KSV3_basic_g_node::a_set, 18},
        {&KSV3_basic_g_node::a_relative_transform_node, 20},
        {&KSV3_basic_g_node::a_linear_pattern, 21},
        {&KSV3_basic_g_node::a_circular_pattern, 22},
        {&KSV3_basic_g_node::a_number, 24},
        {&KSV3_basic_g_node::a_vector, 25},
        {&KSV3_basic_g_node::a_ladder_class, 26},
        {&KSV3_basic_g_node::no_geometry, 28},
        {&KSV3_basic_g_node::a_star_node, 29},
    };
    KSV3_basic_g_node* n = node();
    for (const auto& [is, code] : rows) {
        for (const auto& [other, other_code] : rows) {
            n->set_geometry_type(other_code);
            EXPECT_EQ((n->*is)(), code == other_code) << code << " asked of " << other_code;
        }
    }
    const std::tuple<std::int32_t, bool, bool, bool> groups[] = {
        // type, pattern, generated surface, sweep or sweep spline
        {21, true, false, false}, {22, true, false, false}, {16, false, true, true},
        {17, false, true, false}, {12, false, false, true}, {13, false, false, false},
    };
    for (const auto& [type, pattern, generated, sweep] : groups) {
        n->set_geometry_type(type);
        EXPECT_EQ(n->a_pattern_node(), pattern) << type;
        EXPECT_EQ(n->a_generated_surface_g_node(), generated) << type;
        EXPECT_EQ(n->a_sweep_or_sweep_spline_surface(), sweep) << type;
    }
}

TEST_F(g_node_fixture, ComputationStatusGivesAnAccuracy)
{
    const std::pair<std::int32_t, KSV3_compute_accuracy> rows[] = {{1, 3}, {2, 4}, {3, 2}, {4, 1}, {0, 0}, {-8, 0}};
    KSV3_basic_g_node* n = node(KSV3_GT_POINT);
    for (const auto& [status, accuracy] : rows) {
        n->set_compute_accuracy(KSV3_basic_g_node::not_computed);
        n->set_compute_accuracy_from_computation(status);
        EXPECT_EQ(n->compute_accuracy(), accuracy) << status;
    }
}

TEST_F(g_node_fixture, LinkListsAreMadeOnFirstUse)
{
    KSV3_basic_g_node* n = node(KSV3_GT_PLANE);
    using reader = KSV3_node_list* (KSV3_basic_g_node::*)() const noexcept;
    using maker = KSV3_node_list* (KSV3_basic_g_node::*)();
    const std::tuple<reader, maker, const char*> rows[] = {
        {&KSV3_basic_g_node::hr_list, &KSV3_basic_g_node::verify_hr_list, "hr_list"},
        {&KSV3_basic_g_node::h4_list, &KSV3_basic_g_node::verify_h4_list, "h4_list"},
        {&KSV3_basic_g_node::dormant_hr_list, &KSV3_basic_g_node::verify_dormant_hr_list, "dormant_hr_list"},
        {&KSV3_basic_g_node::dormant_h3_list, &KSV3_basic_g_node::verify_dormant_h3_list, "dormant_h3_list"},
        {&KSV3_basic_g_node::dormant_h4_list, &KSV3_basic_g_node::verify_dormant_h4_list, "dormant_h4_list"},
    };
    EXPECT_EQ(n->n_active_r(), 0);
    for (const auto& [read, make, name] : rows) {
        EXPECT_EQ((n->*read)(), nullptr) << name;
        KSV3_node_list* made = (n->*make)();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ((n->*make)(), made) << "made once";
        EXPECT_EQ((n->*read)(), made) << name;
    }
    for (auto* list : {n->hr_list(), n->h4_list(), n->dormant_hr_list()})
        for (auto* other : {n->h3_list(), n->dormant_h3_list(), n->dormant_h4_list()})
            EXPECT_NE(list, other);
    KSV3_node_list* links = n->hr_list();
    auto* first = new KSV3_node(links);
    auto* second = new KSV3_node(links);
    EXPECT_EQ(n->n_active_r(), 2);
    second->erase();
    first->erase();
    EXPECT_EQ(n->n_active_r(), 0);
}

} // namespace
