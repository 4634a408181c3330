#include "solid/graph/d_node.h"

#include "graph_test_globals.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/copy_d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/h_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/renormalise_d_node.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

namespace {

struct d_node_fixture : ::testing::Test {
    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_g_node_list geometry{"unknown_list", &partition};

    ~d_node_fixture() override
    {
        dimensions.erase_list_members();
        geometry.erase_list_members();
    }
    KSV3_basic_g_node* g() { return new KSV3_basic_g_node(&globals, &geometry); }
};

TEST_F(d_node_fixture, EndsBondBothGeometriesAndNameEachOther)
{
    KSV3_basic_g_node* a = g();
    KSV3_basic_g_node* b = g();
    auto* d = new KSV3_d_node(&globals, a, b, &dimensions, DISTANCE);
    EXPECT_EQ(d->bgact(), a);
    EXPECT_EQ(d->bgoth(), b);
    EXPECT_EQ(d->end_a()->other(), d->end_o());
    EXPECT_EQ(d->end_o()->other(), d->end_a());
    EXPECT_EQ(a->n_active(), 1);
    EXPECT_EQ(b->n_active(), 1);
    EXPECT_TRUE(d->active_active());
    EXPECT_EQ(partition.active_bonds(), 1);

    // Moving end a keeps its original.
    KSV3_basic_g_node* c = g();
    d->end_a()->reassign(c);
    EXPECT_EQ(d->bgact(), c);
    EXPECT_EQ(d->bgorig_a(), a);
    EXPECT_EQ(a->n_active(), 0);
    EXPECT_EQ(c->n_active(), 1);
    // other_h matches through originals.
    EXPECT_EQ(d->other_h(a), d->end_o());
    EXPECT_EQ(d->other_h(b), d->end_a());
    EXPECT_EQ(d->other_h(c), nullptr);
    EXPECT_EQ(d->other_h(g()), nullptr);
}

TEST_F(d_node_fixture, EndStatePredicatesNeedBothEnds)
{
    auto* d = new KSV3_d_node(&globals, g(), g(), &dimensions, ANGLE);
    d->end_a()->passify();
    EXPECT_FALSE(d->double_passive());
    EXPECT_FALSE(d->active_active());
    d->end_o()->passify();
    EXPECT_TRUE(d->double_passive());
    d->end_a()->make_dormant();
    d->end_o()->make_dormant();
    EXPECT_TRUE(d->dormant());
    // Only an active link can become redundant.
    d->end_a()->make_redundant();
    EXPECT_TRUE(d->dormant());
    d->end_a()->make_non_dormant();
    d->end_o()->make_non_dormant();
    d->end_a()->make_redundant();
    d->end_o()->make_redundant();
    EXPECT_TRUE(d->active_redundant());
    d->activate();
    EXPECT_TRUE(d->active_active());
}

TEST_F(d_node_fixture, ErasingCountsTheBondOutOnce)
{
    KSV3_basic_g_node* a = g();
    KSV3_basic_g_node* b = g();
    auto* first = new KSV3_d_node(&globals, a, b, &dimensions, DISTANCE);
    new KSV3_d_node(&globals, a, b, &dimensions, PARALLEL);
    EXPECT_EQ(partition.active_bonds(), 2);
    first->erase();
    EXPECT_EQ(partition.active_bonds(), 1);
    EXPECT_EQ(a->n_active(), 1) << "the erased node's ends left the geometry";

    // A bare node and a node outside any partition count nothing.
    KSV3_node_list loose("loose", -1);
    auto* outside = new KSV3_d_node(&globals, a, b, &loose, DISTANCE);
    auto* bare = new KSV3_d_node(&globals, &dimensions);
    outside->erase();
    bare->erase();
    EXPECT_EQ(partition.active_bonds(), 1);
}

TEST_F(d_node_fixture, ProvisionalBondTypes)
{
    const dimension_type provisional[] = {MIDPOINT, PATTERNED, SYMMETRIC, EQUAL_RELATIVE_TRANSFORM, PROVISIONAL_62};
    const dimension_type other[] = {DISTANCE, ANGLE, DEPENDENCE, SYMMETRY, EQUAL_HALF_ANGLES, PATTERN_VALUE_FREEDOM};
    for (dimension_type t : provisional)
        EXPECT_TRUE((new KSV3_d_node(&globals, g(), g(), &dimensions, t))->a_provisional_bond()) << t;
    for (dimension_type t : other)
        EXPECT_FALSE((new KSV3_d_node(&globals, g(), g(), &dimensions, t))->a_provisional_bond()) << t;
}

TEST_F(d_node_fixture, CopyPassesWorseStatusToItsEndsAndOriginal)
{
    KSV3_basic_g_node* a = g();
    KSV3_basic_g_node* b = g();
    auto* original = new KSV3_d_node(&globals, a, b, &dimensions, TANGENT);
    KSV3_basic_g_node* p = g();
    KSV3_basic_g_node* q = g();
    auto* copy = new KSV3_copy_d_node(&globals, p, q, original, &dimensions);
    EXPECT_EQ(copy->type(), TANGENT);
    EXPECT_EQ(copy->original(), original);
    EXPECT_EQ(original->original(), original);
    EXPECT_TRUE(copy->a_copy_d_node());
    for (KSV3_basic_g_node* n : {p, q})
        n->set_output_status(KSV3_G_WELL_DEFINED);

    copy->set_worse_output_status(KSV3_D_NOT_CONSISTENT_OTHER, nullptr);
    EXPECT_EQ(copy->output_status(), KSV3_D_NOT_CONSISTENT_OTHER);
    EXPECT_EQ(original->output_status(), KSV3_D_NOT_CONSISTENT_OTHER);
    EXPECT_EQ(p->output_status(), KSV3_G_NOT_CHANGED);
    EXPECT_EQ(q->output_status(), KSV3_G_NOT_CHANGED);
    EXPECT_EQ(a->output_status(), KSV3_G_NOT_CHANGED) << "the original tells its own ends too";
}

} // namespace

namespace {

TEST_F(d_node_fixture, PartialOverdefinedStatusCollectsFlaggedFailingDimensions)
{
    auto* implied = new KSV3_d_node(&globals, g(), g(), &dimensions, DISTANCE);
    auto* parallel = new KSV3_d_node(&globals, g(), g(), &dimensions, PARALLEL);
    auto* perpendicular = new KSV3_d_node(&globals, g(), g(), &dimensions, PERPENDICULAR);
    auto* unflagged = new KSV3_d_node(&globals, g(), g(), &dimensions, PARALLEL);
    parallel->will_imply_status_of(implied, 1);
    perpendicular->will_imply_status_of(implied, 1);
    unflagged->will_imply_status_of(implied, 0);
    for (KSV3_d_node* d : {parallel, perpendicular, unflagged})
        d->set_status(KSV3_NS_NOT_RESOLVABLE);

    // Not over-defined: 0 whatever the dependees are.
    implied->set_output_status(KSV3_D_NOT_SOLVED);
    EXPECT_EQ(implied->partial_overdefined_status(), 0);

    implied->set_output_status(KSV3_D_OVER_DEFINED);
    implied->set_status(KSV3_NS_RESOLVED);
    EXPECT_EQ(implied->partial_overdefined_status(), 2 | 4);
    implied->set_status(KSV3_NS_UNRESOLVED);
    EXPECT_EQ(implied->partial_overdefined_status(), 1 | 2 | 4);
    perpendicular->set_status(KSV3_NS_NOT_CONSISTENT);
    EXPECT_EQ(implied->partial_overdefined_status(), 1 | 2);
}

} // namespace

namespace {

TEST_F(d_node_fixture, ThirdEndLivesInTheThirdGeometrysList)
{
    KSV3_basic_g_node* axis = g();
    auto* d = new KSV3_d_node(&globals, g(), g(), &dimensions, SYMMETRIC);
    EXPECT_EQ(d->third_node(), nullptr);
    EXPECT_EQ(axis->h3_list(), nullptr) << "made on first use";
    d->create_h3_node(axis);
    EXPECT_EQ(d->third_node(), axis);
    ASSERT_NE(axis->h3_list(), nullptr);
    EXPECT_EQ(axis->h3_list()->count(), 1);

    KSV3_basic_g_node* other_axis = g();
    d->create_h3_node(other_axis);
    EXPECT_EQ(axis->h3_list()->count(), 0) << "the old third end is gone";
    EXPECT_EQ(other_axis->h3_list()->count(), 1);
    d->erase();
    EXPECT_EQ(other_axis->h3_list()->count(), 0);
}

} // namespace

namespace {

// A minimum-distance kind: never coincident, concentric, identity or same centre.
struct minimum_d_node : KSV3_d_node {
    using KSV3_d_node::KSV3_d_node;
    bool minimum() const override { return true; }
};

TEST_F(d_node_fixture, AttributeBitsAndTheMinimumKind)
{
    struct row {
        dimension_type type;
        bool coincident_bit;
        bool minimum;
        bool coincident;
        bool concentric;
    };
    const row rows[] = {
        {COINCIDENT, false, false, true, false}, {CONCENTRIC, false, false, false, true},
        {DISTANCE, false, false, false, false},  {DISTANCE, true, false, true, true},
        {COINCIDENT, false, true, false, false}, {TANGENT, true, true, false, false},
    };
    for (const row& r : rows) {
        KSV3_d_node* d = r.minimum ? new minimum_d_node(&globals, g(), g(), &dimensions, r.type)
                                   : new KSV3_d_node(&globals, g(), g(), &dimensions, r.type);
        if (r.coincident_bit)
            d->set_coincident_concentric();
        d->set_identity();
        d->fake_same_centre();
        EXPECT_EQ(d->coincident(), r.coincident) << r.type << r.coincident_bit << r.minimum;
        EXPECT_EQ(d->concentric(), r.concentric) << r.type << r.coincident_bit << r.minimum;
        EXPECT_EQ(d->identity(), !r.minimum);
        EXPECT_EQ(d->same_centre(), !r.minimum);
    }

    // Each attribute lands on its own bit.
    auto* d = new KSV3_d_node(&globals, g(), g(), &dimensions, DISTANCE);
    using setter = void (KSV3_d_node::*)();
    const std::pair<setter, std::uint32_t> bits[] = {
        {&KSV3_d_node::set_identity, 1u << 0},
        {&KSV3_d_node::fake_same_centre, 1u << 1},
        {&KSV3_d_node::set_implies_parallel, 1u << 2},
        {&KSV3_d_node::set_implies_perpendicular, 1u << 3},
        {&KSV3_d_node::set_implies_concentric, 1u << 4},
        {&KSV3_d_node::set_implies_planar, 1u << 5},
        {&KSV3_d_node::set_implies_equal_internal_direction, 1u << 6},
        {&KSV3_d_node::set_implies_equal_internal_freedom, 1u << 7},
        {&KSV3_d_node::set_replace_with_equal_radius, 1u << 8},
        {&KSV3_d_node::set_coincident_concentric, 1u << 9},
        {&KSV3_d_node::set_carries_surface_orientation, 1u << 10},
        {&KSV3_d_node::set_rigid_identity, 1u << 11},
        {&KSV3_d_node::set_implied_away, 1u << 12},
    };
    std::uint32_t expected = 0;
    for (const auto& [set, bit] : bits) {
        (d->*set)();
        expected |= bit;
        EXPECT_EQ(d->attributes(), expected) << bit;
    }
    EXPECT_TRUE(d->implied_concentric());
}

TEST_F(d_node_fixture, ControlWordBitsAndPermanentLocks)
{
    auto* d = new KSV3_d_node(&globals, g(), g(), &dimensions, DISTANCE);
    using setter = void (KSV3_d_node::*)();
    struct row {
        setter set;
        setter unset;
        bool (KSV3_d_node::*get)() const;
        std::uint32_t bit;
    };
    const row rows[] = {
        {&KSV3_d_node::make_lnk_redundant, &KSV3_d_node::make_lnk_active, &KSV3_d_node::lnk_redundant, 1u << 1},
        {&KSV3_d_node::set_lnk_contact_angle, &KSV3_d_node::unset_lnk_contact_angle, &KSV3_d_node::lnk_contact_angle,
         1u << 2},
        {&KSV3_d_node::set_lnk_initial_contact, &KSV3_d_node::unset_lnk_initial_contact,
         &KSV3_d_node::lnk_initial_contact, 1u << 3},
        {&KSV3_d_node::set_info, &KSV3_d_node::unset_info, &KSV3_d_node::info, 1u << 4},
        {&KSV3_d_node::set_sing_tan, &KSV3_d_node::unset_sing_tan, &KSV3_d_node::sing_tan, 1u << 5},
        {&KSV3_d_node::set_lnk_ignore, &KSV3_d_node::unset_lnk_ignore, &KSV3_d_node::lnk_ignore, 1u << 6},
        {&KSV3_d_node::set_alias_type_dnode, &KSV3_d_node::unset_alias_type_dnode, &KSV3_d_node::alias_type_dnode,
         1u << 7},
        {&KSV3_d_node::set_occ, &KSV3_d_node::unset_occ, &KSV3_d_node::occ, 1u << 8},
        {&KSV3_d_node::set_suppress_checking, &KSV3_d_node::unset_suppress_checking, &KSV3_d_node::suppress_checking,
         1u << 11},
        {&KSV3_d_node::set_occ_by_ert, &KSV3_d_node::unset_occ_by_ert, &KSV3_d_node::occ_by_ert, 1u << 12},
        {&KSV3_d_node::set_dont_pattern_replicate, &KSV3_d_node::unset_dont_pattern_replicate,
         &KSV3_d_node::dont_pattern_replicate, 1u << 13},
        {&KSV3_d_node::set_motor_construct_dnode, &KSV3_d_node::unset_motor_construct_dnode,
         &KSV3_d_node::motor_construct_dnode, 1u << 14},
        {&KSV3_d_node::set_was_pre_resolved, &KSV3_d_node::unset_was_pre_resolved, &KSV3_d_node::was_pre_resolved,
         1u << 15},
        {&KSV3_d_node::make_user_info, &KSV3_d_node::make_not_user_info, &KSV3_d_node::user_info, 1u << 17},
        {&KSV3_d_node::set_redundant_for_numerics, &KSV3_d_node::unset_redundant_for_numerics,
         &KSV3_d_node::redundant_for_numerics, 1u << 18},
    };
    for (const row& r : rows) {
        (d->*r.set)();
        EXPECT_EQ(d->control(), r.bit);
        EXPECT_TRUE((d->*r.get)());
        (d->*r.unset)();
        EXPECT_EQ(d->control(), 0u);
        EXPECT_FALSE((d->*r.get)());
    }
    d->set_implied_contact();
    EXPECT_EQ(d->control(), 1u << 16);
    EXPECT_TRUE(d->lnk_contact());

    auto* lock = new KSV3_d_node(&globals, g(), g(), &dimensions, DISTANCE);
    lock->set_perm_lock_upper();
    EXPECT_EQ(lock->control(), (1u << 9) | (1u << 10));
    EXPECT_TRUE(lock->perm_lock_upper());
    EXPECT_FALSE(lock->perm_lock_lower());
    lock->set_perm_lock_lower();
    EXPECT_EQ(lock->control(), 1u << 9);
    EXPECT_TRUE(lock->perm_lock_lower());
    EXPECT_FALSE(lock->perm_lock_upper());
    lock->unset_permanent_lock();
    EXPECT_FALSE(lock->permanent_lock());
    EXPECT_FALSE(lock->perm_lock_lower());
}

TEST_F(d_node_fixture, InitialiseClearsSolveStateButKeepsWhatTheNodeIs)
{
    auto* d = new KSV3_d_node(&globals, g(), g(), &dimensions, DISTANCE);
    auto* directed = new KSV3_d_node(&globals, g(), g(), &dimensions, DIRECTED_DISTANCE);
    d->set_implies_parallel();
    d->set_implies_parallel_done();
    d->set_replace_with_equal_radius_done();
    d->set_info();
    d->set_dir_distance(directed);
    d->set_redundant_reason(7);
    KSV3_depth_stack depths;
    depths.push(2);
    depths.push(5);
    d->set_effective_depth(depths);
    EXPECT_EQ(d->effective_depth().size(), 2);
    EXPECT_EQ(d->done(), (1u << 2) | (1u << 8));

    d->initialise();
    EXPECT_EQ(d->done(), 0u);
    EXPECT_EQ(d->dir_distance(), nullptr);
    EXPECT_EQ(d->redundant_reason(), 0);
    EXPECT_TRUE(d->effective_depth().empty());
    EXPECT_EQ(d->status(), KSV3_NS_UNRESOLVED) << "the vertex-node state was reset too";
    EXPECT_TRUE(d->implies_parallel());
    EXPECT_TRUE(d->info());
}

TEST_F(d_node_fixture, ConstraintCountsAreCachedAndACopyTakesItsOriginals)
{
    struct row {
        dimension_type type;
        std::int32_t count;
    };
    const row rows[] = {{EQUAL_PARAMETER, 1}, {DERIV1_LEN, 1}, {CURVATURE, 1}, {DERIVATIVE1, 3},
                        {DERIVATIVE2, 3},     {DERIV1_DIR, 2}, {DISTANCE, 0}};
    for (const row& r : rows)
        EXPECT_EQ((new KSV3_d_node(&globals, g(), g(), &dimensions, r.type))->n_constraints(), r.count) << r.type;

    auto* d = new KSV3_d_node(&globals, g(), g(), &dimensions, DERIV1_DIR);
    EXPECT_EQ(d->n_angular_constraints(), 0) << "a derivative direction has no angular share";
    d->set_n_constraints(4, 2, 2);
    EXPECT_EQ(d->n_constraints(), 4) << "a stored count is not worked out again";
    EXPECT_EQ(d->n_angular_constraints(), 2);
    d->set_n_constraints();
    EXPECT_EQ(d->n_positional_constraints(), 0) << "worked out afresh, not the stored 2";
    EXPECT_EQ(d->n_constraints(), 2);

    auto* original = new KSV3_d_node(&globals, g(), g(), &dimensions, DISTANCE);
    original->set_n_constraints(5, 3, 2);
    auto* copy = new KSV3_copy_d_node(&globals, g(), g(), original, &dimensions);
    copy->set_n_constraints();
    EXPECT_EQ(copy->n_constraints(), 5);
    // The shares are worked out from the copied total: a distance without a
    // cone is wholly positional.
    EXPECT_EQ(copy->n_angular_constraints(), 0);
    EXPECT_EQ(copy->n_positional_constraints(), 5);

    // The copy reaches the assembly manager's node through its original.
    int lnk_node = 0;
    copy->set_lnk_d_node(&lnk_node);
    EXPECT_EQ(original->lnk_d_node(), &lnk_node);
}

TEST_F(d_node_fixture, BondKindsAskedOfAmI)
{
    KSV3_basic_g_node* line = g();
    line->set_geometry_type(KSV3_GT_LINE);
    KSV3_basic_g_node* circle = g();
    circle->set_geometry_type(KSV3_GT_CIRCLE);

    auto* centre_on_line = new KSV3_d_node(&globals, line, g(), &dimensions, CONCENTRIC);
    centre_on_line->fake_same_centre();
    auto* centre_on_circle = new KSV3_d_node(&globals, circle, g(), &dimensions, CONCENTRIC);
    centre_on_circle->fake_same_centre();
    auto* identity = new KSV3_d_node(&globals, circle, g(), &dimensions, COINCIDENT);
    identity->set_identity();
    auto* spine = new KSV3_d_node(&globals, g(), g(), &dimensions, COINCIDENT_WITH_SPINE);
    auto* parallel = new KSV3_d_node(&globals, g(), g(), &dimensions, PARALLEL);

    struct row {
        KSV3_d_node* node;
        std::int32_t kind;
        bool answer;
    };
    const row rows[] = {
        {centre_on_line, 1, true},   {centre_on_line, 3, true},
        {centre_on_circle, 1, true}, {centre_on_circle, 3, false},
        {identity, 3, true},         {identity, 4, true},
        {identity, 0, true},         {identity, 8, true},
        {identity, 9, false},        {spine, 4, true},
        {spine, 0, false},           {parallel, 2, true},
        {centre_on_line, 2, false},  {identity, 1, false},
    };
    for (const row& r : rows)
        EXPECT_EQ(r.node->am_i(r.kind), r.answer) << r.node->type() << " kind " << r.kind;
}

TEST_F(d_node_fixture, AssociatedGeometryAndEdge)
{
    KSV3_basic_g_node* a = g();
    KSV3_basic_g_node* b = g();
    KSV3_basic_g_node* axis = g();
    auto* d = new KSV3_d_node(&globals, a, b, &dimensions, SYMMETRIC);
    d->create_h3_node(axis);
    d->end_a()->reassign(g());

    KSV3_basic_g_node* one[1] = {nullptr};
    EXPECT_EQ(d->get_assoc_g_nodes(1, one), 3) << "the count whatever the room";
    EXPECT_EQ(one[0], a) << "the original end, not the current one";
    KSV3_basic_g_node* all[3] = {};
    EXPECT_EQ(d->get_assoc_g_nodes(3, all), 3);
    EXPECT_EQ(all[1], b);
    EXPECT_EQ(all[2], axis);
    EXPECT_EQ(d->get_assoc_g_nodes(0, nullptr), 3);

    ASSERT_NE(d->edge(), nullptr);
    EXPECT_EQ(d->edge()->d_node(), d);
    EXPECT_EQ(d->edge()->mark(), 0);
    KSV3_i_edge* as_edge = *d;
    EXPECT_EQ(as_edge, d->edge());
    auto* bare = new KSV3_d_node(&globals, &dimensions);
    ASSERT_NE(bare->edge(), nullptr);
    EXPECT_EQ(bare->edge()->d_node(), bare);
}

} // namespace

namespace {

struct fixable_node : KSV3_basic_g_node {
    fixable_node(KSV3_ksv3_globals* globals, KSV3_node_list* list, std::int32_t type, std::int32_t fixed_type)
        : KSV3_basic_g_node(globals, list), fixed_as(fixed_type)
    {
        set_geometry_type(type);
    }
    KSV3_fixed_type fixed_type(bool) const override { return static_cast<KSV3_fixed_type>(fixed_as); }
    std::int32_t fixed_as;
};

TEST_F(d_node_fixture, ConstraintsAndEquivalentTypes)
{
    const dimension_type constraints[] = {CONCENTRIC,
                                          PARALLEL,
                                          COINCIDENT,
                                          TANGENT,
                                          EQUAL_RADIUS,
                                          SYMMETRIC,
                                          INTERSECT,
                                          COPLANAR,
                                          RIGIDITY,
                                          ARRAY_PATTERN_END,
                                          static_cast<dimension_type>(129)};
    const dimension_type dimensions_with_values[] = {
        DISTANCE, ANGLE, RADIUS, DEPENDENCE, CURVE_LENGTH, DIRECTED_DISTANCE, MINIMUM_DISTANCE, RESOLVING_DEPENDENCE};
    for (dimension_type t : constraints) {
        EXPECT_TRUE((new KSV3_d_node(&globals, g(), g(), &dimensions, t))->constraint()) << t;
        EXPECT_FALSE((new minimum_d_node(&globals, g(), g(), &dimensions, t))->constraint()) << t;
    }
    for (dimension_type t : dimensions_with_values)
        EXPECT_FALSE((new KSV3_d_node(&globals, g(), g(), &dimensions, t))->constraint()) << t;

    const std::tuple<dimension_type, dimension_type, bool> rows[] = {
        {TANGENT, DISTANCE, true},    {TANGENT, INTERSECT, true}, {DISTANCE, TANGENT, true},
        {DISTANCE, INTERSECT, false}, {ANGLE, ANGLE, true},       {PARALLEL, PERPENDICULAR, false},
    };
    for (const auto& [own, asked, answer] : rows)
        EXPECT_EQ((new KSV3_d_node(&globals, g(), g(), &dimensions, own))->equivalent_to_type(asked), answer)
            << own << " asked " << asked;
}

TEST_F(d_node_fixture, CoincidencesByEndTypes)
{
    const auto typed = [this](std::int32_t type) { return new fixable_node(&globals, &geometry, type, 0); };
    struct row {
        std::int32_t a, o;
        bool effective, circle_circle, equivalent_circle;
    };
    const row rows[] = {
        {KSV3_GT_LINE, KSV3_GT_CIRCLE, true, false, false},
        {KSV3_GT_SPHERE, KSV3_GT_LINE, true, false, false},
        {KSV3_GT_CYLINDER, KSV3_GT_PLANE, true, false, false},
        {KSV3_GT_SPHERE, KSV3_GT_CYLINDER, true, false, false},
        {KSV3_GT_POINT, KSV3_GT_LINE, false, false, false},
        {KSV3_GT_CIRCLE, KSV3_GT_CIRCLE, false, true, true},
        {KSV3_GT_TORUS, KSV3_GT_CONE, false, false, true},
        {KSV3_GT_SPIN_SURFACE, KSV3_GT_CIRCLE, false, false, true},
    };
    for (const row& r : rows) {
        auto* coincident = new KSV3_d_node(&globals, typed(r.a), typed(r.o), &dimensions, COINCIDENT);
        EXPECT_EQ(coincident->effective_coi(), r.effective) << r.a << " " << r.o;
        EXPECT_EQ(coincident->circle_circle_coi(), r.circle_circle) << r.a << " " << r.o;
        EXPECT_EQ(coincident->equivalent_circle_circle_coi(), r.equivalent_circle) << r.a << " " << r.o;
        auto* distance = new KSV3_d_node(&globals, typed(r.a), typed(r.o), &dimensions, DISTANCE);
        EXPECT_FALSE(distance->effective_coi() || distance->circle_circle_coi() ||
                     distance->equivalent_circle_circle_coi());
    }

    auto* cones = new KSV3_d_node(&globals, typed(KSV3_GT_CONE), typed(KSV3_GT_CONE), &dimensions, COINCIDENT);
    EXPECT_FALSE(cones->cone_cone_coincident()) << "not an identity";
    cones->set_identity();
    EXPECT_TRUE(cones->cone_cone_coincident());

    const std::tuple<std::int32_t, dimension_type, bool, bool> vkt[] = {
        {KSV3_GT_PLANE, DISTANCE, false, true},
        {KSV3_GT_PLANE, COINCIDENT, true, true},
        {KSV3_GT_PLANE, COINCIDENT, false, false},
        {KSV3_GT_LINE, DISTANCE, false, false},
    };
    for (const auto& [type, dtype, identity, answer] : vkt) {
        auto* d = new KSV3_d_node(&globals, typed(KSV3_GT_PLANE), typed(type), &dimensions, dtype);
        if (identity)
            d->set_identity();
        EXPECT_EQ(d->distanced_for_vkt(), answer) << type << " " << dtype;
    }
}

TEST_F(d_node_fixture, BetweenFixedReadsBothEndsAndTheThird)
{
    struct row {
        std::int32_t a, o, third; // fixed types; -1: no third end
        bool fixed, undragged, eff_fixed;
    };
    const row rows[] = {
        {7, 7, -1, true, true, false},   {6, 7, -1, true, true, true},    {3, 7, -1, true, false, false},
        {7, 2, -1, false, false, false}, {8, 7, -1, false, false, false}, {7, 7, 2, false, false, false},
        {7, 7, 3, true, true, false},    {0, 6, -1, false, false, true},
    };
    for (const row& r : rows) {
        auto* d = new KSV3_d_node(&globals, new fixable_node(&globals, &geometry, KSV3_GT_POINT, r.a),
                                  new fixable_node(&globals, &geometry, KSV3_GT_POINT, r.o), &dimensions, DISTANCE);
        if (r.third >= 0)
            d->create_h3_node(new fixable_node(&globals, &geometry, KSV3_GT_LINE, r.third));
        EXPECT_EQ(d->between_fixed(false), r.fixed) << r.a << " " << r.o << " " << r.third;
        EXPECT_EQ(d->between_fixed(true), r.undragged) << r.a << " " << r.o << " " << r.third;
        EXPECT_EQ(d->between_fixed(), r.undragged);
        EXPECT_EQ(d->between_eff_fixed(), r.eff_fixed) << r.a << " " << r.o;
    }
}

} // namespace

namespace {

TEST_F(d_node_fixture, InternalDimensionGivesTypeAndData)
{
    KSV3_int_dim_tv internal(nullptr, PERPENDICULAR, 0.0);
    internal.set_persistent();
    auto* d = new KSV3_d_node(&globals, internal, g(), g(), &dimensions);
    EXPECT_EQ(d->type(), PERPENDICULAR);
    ASSERT_NE(d->dimension_data(), nullptr);
    ASSERT_NE(d->dimension_data()->internal(), nullptr);
    EXPECT_NE(d->dimension_data()->internal(), &internal) << "the node keeps a copy";
    EXPECT_TRUE(d->dimension_data()->internal()->persistent());
    EXPECT_FALSE(d->system(false));
    EXPECT_EQ(d->distance_error(5.0, 2.0), 3.0);
    EXPECT_FALSE(d->renormalised());
    EXPECT_EQ(d->renormalise_d_node(), nullptr);
    EXPECT_EQ(d->renormalise_partner(), nullptr);
}

TEST_F(d_node_fixture, RenormalisedPairActivatesTheBondsOfTheOneLeftInTheSubgraph)
{
    const KSV3_int_dim_tv internal(nullptr, DISTANCE, 3.0);
    auto* lone = new KSV3_renormalise_d_node(&globals, internal, g(), g(), &dimensions);
    EXPECT_TRUE(lone->renormalised());
    EXPECT_EQ(lone->renormalise_d_node(), lone);
    EXPECT_EQ(lone->renormalise_partner(), lone);
    lone->end_a()->passify();
    lone->end_o()->passify();
    lone->free_subgraph();
    lone->activate_transient_bonds();
    EXPECT_TRUE(lone->double_passive()) << "a lone node is its own partner: flags agree";

    auto* first = new KSV3_renormalise_d_node(&globals, internal, g(), g(), &dimensions);
    auto* second = new KSV3_renormalise_d_node(&globals, internal, g(), g(), &dimensions);
    second->link_to(first);
    EXPECT_EQ(first->renormalise_partner(), second);
    EXPECT_EQ(second->renormalise_partner(), first);
    for (KSV3_d_node* d : {static_cast<KSV3_d_node*>(first), static_cast<KSV3_d_node*>(second)}) {
        d->end_a()->passify();
        d->end_o()->passify();
    }
    first->restore_subgraph();
    EXPECT_TRUE(first->double_passive() && second->double_passive()) << "both in the sub-graph";

    second->free_subgraph();
    first->restore_subgraph();
    EXPECT_TRUE(first->active_active()) << "the one still in the sub-graph";
    EXPECT_TRUE(second->double_passive());

    first->end_a()->passify();
    first->end_o()->passify();
    second->activate_transient_bonds();
    EXPECT_TRUE(first->active_active()) << "whichever node is asked";
    EXPECT_TRUE(second->double_passive());
}

} // namespace

namespace {

// Dimension nodes on the partition's own dimension list.
struct state_fixture : d_node_fixture {
    // Dimensions go before the geometry they end on.
    ~state_fixture() override
    {
        partition.dimension_list()->erase_list_members();
        partition.dormant_d_list()->erase_list_members();
    }
    KSV3_d_node* on_partition(dimension_type type)
    {
        return new KSV3_d_node(&globals, g(), g(), partition.dimension_list(), type);
    }
};

TEST_F(state_fixture, RedundancyKeepsTheActiveBondCountInStep)
{
    KSV3_d_node* d = on_partition(DISTANCE);
    on_partition(ANGLE);
    EXPECT_EQ(partition.active_bonds(), 2);
    EXPECT_TRUE(d->is_activated());

    EXPECT_TRUE(d->make_redundant(4));
    EXPECT_TRUE(d->active_redundant());
    EXPECT_EQ(d->redundant_reason(), 4);
    EXPECT_TRUE(d->is_deactivated());
    EXPECT_EQ(partition.active_bonds(), 1);
    EXPECT_FALSE(d->make_redundant(5)) << "neither end is active any more";
    EXPECT_EQ(d->redundant_reason(), 4);
    EXPECT_EQ(partition.active_bonds(), 1);

    d->set_status(KSV3_NS_RESOLVED);
    d->make_non_redundant();
    EXPECT_TRUE(d->active_active());
    EXPECT_EQ(d->status(), KSV3_NS_UNRESOLVED) << "a computed status is undone";
    EXPECT_EQ(partition.active_bonds(), 2);
    d->make_non_redundant();
    EXPECT_EQ(partition.active_bonds(), 2) << "an active node stays counted once";

    // Passive ends cannot be made redundant either.
    d->make_passive();
    EXPECT_FALSE(d->make_redundant(1));
    EXPECT_TRUE(d->double_passive());
    EXPECT_TRUE(d->not_active());

    // A no-progress bond never changes the count.
    KSV3_d_node* still = on_partition(PARALLEL);
    still->set_no_progress_bond(true, false);
    EXPECT_EQ(partition.active_bonds(), 3);
    EXPECT_TRUE(still->make_redundant(2));
    still->prune(KSV3_NS_NOT_CHANGED);
    still->erase();
    EXPECT_EQ(partition.active_bonds(), 3);
}

TEST_F(state_fixture, PruningAndRestoring)
{
    KSV3_d_node* d = on_partition(COINCIDENT);
    d->make_lnk_pruned_duplicate();
    d->prune(KSV3_NS_BETWEEN_FIXED);
    EXPECT_TRUE(d->pruned());
    EXPECT_EQ(d->end_o()->state(), KSV3_h_node::removed);
    EXPECT_EQ(d->status(), KSV3_NS_BETWEEN_FIXED);
    EXPECT_EQ(partition.active_bonds(), 0);
    d->prune(KSV3_NS_NOT_CHANGED);
    EXPECT_EQ(d->status(), KSV3_NS_BETWEEN_FIXED) << "pruning a pruned node does nothing";
    EXPECT_FALSE(d->make_redundant(1));

    d->restore();
    EXPECT_FALSE(d->pruned());
    EXPECT_TRUE(d->active_active());
    EXPECT_FALSE(d->lnk_pruned_duplicate());
    d->make_redundant(3);
    d->restore();
    EXPECT_TRUE(d->active_redundant()) << "restoring acts only on a pruned node";

    d->make_readout();
    EXPECT_TRUE(d->double_passive());
    EXPECT_EQ(d->status(), KSV3_NS_RESOLVED);
}

TEST_F(state_fixture, DormancyMovesTheNodeAndItsThirdEnd)
{
    KSV3_d_node* d = on_partition(ANGLE);
    KSV3_basic_g_node* axis = g();
    d->create_h3_node(axis);
    d->make_non_dormant();
    EXPECT_EQ(d->owner(), partition.dimension_list()) << "not dormant: nothing to do";

    d->make_dormant();
    EXPECT_TRUE(d->on_dormant_list());
    EXPECT_TRUE(d->dormant());
    EXPECT_EQ(axis->h3_list()->count(), 0);
    ASSERT_NE(axis->dormant_h3_list(), nullptr);
    EXPECT_EQ(axis->dormant_h3_list()->count(), 1);
    d->make_dormant();
    EXPECT_EQ(partition.dormant_d_list()->count(), 1);
    EXPECT_EQ(axis->dormant_h3_list()->count(), 1);

    d->make_non_dormant();
    EXPECT_EQ(d->owner(), partition.dimension_list());
    EXPECT_TRUE(d->active_active());
    EXPECT_EQ(axis->h3_list()->count(), 1);
    EXPECT_EQ(axis->dormant_h3_list()->count(), 0);
    EXPECT_EQ(d->third_node(), axis);
}

} // namespace

namespace {

TEST_F(state_fixture, NoProgressBondAndResetBondCountCountOnce)
{
    KSV3_d_node* d = on_partition(DISTANCE);
    EXPECT_EQ(partition.active_bonds(), 1);
    d->set_no_progress_bond(true, true);
    d->set_no_progress_bond(true, true);
    EXPECT_TRUE(d->no_progress_bond());
    EXPECT_EQ(partition.active_bonds(), 0);
    d->set_no_progress_bond(false, false);
    EXPECT_EQ(d->control(), 0u);
    EXPECT_EQ(partition.active_bonds(), 0);

    struct row {
        KSV3_node_status status;
        bool counted_in;
    };
    const row rows[] = {
        {KSV3_NS_RESOLVED, false},    {KSV3_NS_NOT_SOLVED, false}, {KSV3_NS_NOT_CONSISTENT_OTHER, false},
        {KSV3_NS_NOT_CHANGED, false}, {KSV3_NS_UNRESOLVED, true},  {KSV3_NS_WELL_DEFINED, true},
        {KSV3_NS_OVER_DEFINED, true}};
    for (const row& r : rows) {
        KSV3_d_node* n = on_partition(ANGLE);
        n->set_no_progress_bond(false, true);
        const std::int32_t before = partition.active_bonds();
        n->set_status(r.status);
        n->update_for_reset_bond_count();
        n->update_for_reset_bond_count();
        EXPECT_EQ(partition.active_bonds(), before + (r.counted_in ? 1 : 0)) << r.status;
        EXPECT_EQ(n->is_activated(), r.counted_in) << r.status;
    }
}

TEST_F(d_node_fixture, NotChangedOnlyLowersAndTogglesRestore)
{
    const std::pair<KSV3_node_status, KSV3_node_status> rows[] = {
        {KSV3_NS_RESOLVED, KSV3_NS_NOT_CHANGED},      {KSV3_NS_NOT_SOLVED, KSV3_NS_NOT_CHANGED},
        {KSV3_NS_NOT_CHANGED, KSV3_NS_NOT_CHANGED},   {KSV3_NS_NOT_CONSISTENT, KSV3_NS_NOT_CONSISTENT},
        {KSV3_NS_OVER_DEFINED, KSV3_NS_OVER_DEFINED},
    };
    auto* d = new KSV3_d_node(&globals, g(), g(), &dimensions, DISTANCE);
    for (const auto& [before, after] : rows) {
        d->set_status(before);
        d->set_not_changed();
        EXPECT_EQ(d->status(), after) << before;
    }

    d->set_output_status(KSV3_D_SOLVED);
    d->set_inter_from_current();
    d->set_output_status(KSV3_D_OVER_DEFINED);
    d->set_worst_aborted_status(2);
    d->toggle_with_inter();
    EXPECT_EQ(d->output_status(), KSV3_D_SOLVED);
    EXPECT_EQ(d->intermediate_output_status(), KSV3_D_OVER_DEFINED);
    EXPECT_EQ(d->aborted_status(), 0);
    d->toggle_with_inter();
    EXPECT_EQ(d->output_status(), KSV3_D_OVER_DEFINED);
    EXPECT_EQ(d->intermediate_output_status(), KSV3_D_SOLVED);
    d->set_worst_aborted_status(3);
    d->toggle_with_start();
    EXPECT_EQ(d->aborted_status(), 0);
}

TEST_F(d_node_fixture, WorseOutputStatusReachesTheEndGeometryAndZeroClearsMarks)
{
    KSV3_basic_g_node* a = g();
    KSV3_basic_g_node* b = g();
    auto* d = new KSV3_d_node(&globals, a, b, &dimensions, DISTANCE);
    a->set_output_status(KSV3_G_WELL_DEFINED);
    b->set_output_status(KSV3_G_OVER_DEFINED);
    d->set_worse_output_status(KSV3_D_NOT_CHANGED, nullptr);
    EXPECT_EQ(d->output_status(), KSV3_D_NOT_CHANGED);
    EXPECT_EQ(a->output_status(), KSV3_G_NOT_CHANGED);
    EXPECT_EQ(b->output_status(), KSV3_G_OVER_DEFINED) << "a worse status stays";

    d->set_int(&globals, 4);
    d->end_a()->set_int(&globals, 5);
    d->end_o()->set_int(&globals, 6);
    d->zero();
    EXPECT_EQ(d->int_value(&globals), 0);
    EXPECT_EQ(d->end_a()->int_value(&globals), 0);
    EXPECT_EQ(d->end_o()->int_value(&globals), 0);
}

} // namespace

namespace {

TEST_F(d_node_fixture, AliasCodesOfTheEnds)
{
    const auto typed = [this](std::int32_t type) { return new fixable_node(&globals, &geometry, type, 0); };
    KSV3_basic_g_node* a = typed(KSV3_GT_PLANE);
    KSV3_basic_g_node* o = typed(KSV3_GT_CYLINDER);
    auto* d = new KSV3_d_node(&globals, a, o, &dimensions, DISTANCE);
    d->set_implies_parallel();
    const std::pair<std::uint8_t, std::int32_t> codes[] = {{0, 1}, {1, 2}, {4, 3}, {8, 0}, {16, 4}, {2, 5}, {255, 5}};
    for (const auto& [code, alias] : codes) {
        d->set_end_alias_codes(code, 255);
        EXPECT_EQ(d->to_alias_type(a), alias) << int(code);
        EXPECT_EQ(d->to_alias_type(o), 5);
        d->set_end_alias_codes(0, code);
        EXPECT_EQ(d->to_alias_type(o), alias) << int(code);
    }
    EXPECT_TRUE(d->implies_parallel()) << "the codes leave the attribute bits alone";
    EXPECT_EQ(d->to_alias_type(g()), 5) << "neither end";

    // An end moved to another node still answers through its original.
    KSV3_basic_g_node* moved = typed(KSV3_GT_CIRCLE);
    d->end_a()->reassign(moved);
    d->set_end_alias_codes(2, 1);
    EXPECT_EQ(d->to_alias_type(a), 5);
    EXPECT_EQ(d->to_alias_type(moved), 5);
    EXPECT_TRUE(d->to_circumference(moved));
    EXPECT_TRUE(d->to_exterior(a));
    EXPECT_FALSE(d->to_circumference(o));
    EXPECT_EQ(d->to_moved_alias_type(a), 1) << "a plane";
    EXPECT_EQ(d->to_moved_alias_type(moved), 5) << "a circle keeps its code";

    // The plane code counts only for geometry that has a plane.
    d->set_end_alias_codes(1, 1);
    EXPECT_TRUE(d->to_plane(a));
    EXPECT_FALSE(d->to_plane(o)) << "a cylinder has no plane";
}

TEST_F(d_node_fixture, SupportsAndSplittingEquivalence)
{
    const auto typed = [this](std::int32_t type) { return new fixable_node(&globals, &geometry, type, 0); };
    KSV3_basic_g_node* a = typed(KSV3_GT_POINT);
    KSV3_basic_g_node* o = typed(KSV3_GT_LINE);
    auto* d = new KSV3_d_node(&globals, a, o, &dimensions, CONCENTRIC);
    KSV3_basic_g_node_stack supports;
    d->supporting_g_nodes(supports);
    ASSERT_EQ(supports.size(), 2);
    EXPECT_EQ(supports[0], o);
    EXPECT_EQ(supports[1], a);
    KSV3_basic_g_node* axis = typed(KSV3_GT_LINE);
    d->create_h3_node(axis);
    KSV3_basic_g_node_stack with_third;
    d->supporting_g_nodes(with_third);
    ASSERT_EQ(with_third.size(), 3);
    EXPECT_EQ(with_third[2], axis) << "the third node first";
    EXPECT_EQ(d->third_bgnode(), axis);

    a->set_compute_accuracy(4);
    o->set_compute_accuracy(1);
    EXPECT_EQ(d->worst_support(d->end_a(), 3), 1);
    EXPECT_EQ(d->worst_support(d->end_o(), 3), 3);
    EXPECT_EQ(d->worst_support(d->end_o(), 5), 4);

    EXPECT_FALSE(d->splitting_equivalence()) << "not a same centre";
    d->fake_same_centre();
    EXPECT_TRUE(d->splitting_equivalence());
    for (std::int32_t type : {KSV3_GT_CIRCLE, KSV3_GT_TORUS, KSV3_GT_CONE, KSV3_GT_SPIN_SURFACE,
                              KSV3_GT_SPIN_SPLINE_SURFACE, KSV3_GT_LINEAR_PATTERN, KSV3_GT_CIRCULAR_PATTERN}) {
        auto* e = new KSV3_d_node(&globals, typed(KSV3_GT_POINT), typed(type), &dimensions, CONCENTRIC);
        e->fake_same_centre();
        EXPECT_FALSE(e->splitting_equivalence()) << type;
    }
    auto* dependence = new KSV3_d_node(&globals, typed(KSV3_GT_POINT), typed(KSV3_GT_LINE), &dimensions, DEPENDENCE);
    dependence->fake_same_centre();
    EXPECT_FALSE(dependence->splitting_equivalence());
}

} // namespace

namespace {

// A geometry kind of the solver's own.
struct system_node : fixable_node {
    using fixable_node::fixable_node;
    bool system(bool) const override { return true; }
};

TEST_F(d_node_fixture, OriginalEndsMovesAndVisits)
{
    struct row {
        std::int32_t a, o, third; // fixed types; -1: no third end
        bool not_free;
    };
    const row rows[] = {{3, 7, -1, true}, {7, 2, -1, false}, {8, 7, -1, false},
                        {6, 6, 3, true},  {6, 6, 1, false},  {0, 0, -1, false}};
    for (const row& r : rows) {
        auto* d = new KSV3_d_node(&globals, new fixable_node(&globals, &geometry, KSV3_GT_POINT, r.a),
                                  new fixable_node(&globals, &geometry, KSV3_GT_POINT, r.o), &dimensions, DISTANCE);
        if (r.third >= 0)
            d->create_h3_node(new fixable_node(&globals, &geometry, KSV3_GT_LINE, r.third));
        EXPECT_EQ(d->original_ends_between_not_free(), r.not_free) << r.a << " " << r.o << " " << r.third;
    }

    KSV3_basic_g_node* own_a = new system_node(&globals, &geometry, KSV3_GT_POINT, 0);
    KSV3_basic_g_node* own_o = new system_node(&globals, &geometry, KSV3_GT_POINT, 0);
    auto* internal = new KSV3_d_node(&globals, own_a, own_o, &dimensions, DISTANCE);
    EXPECT_FALSE(internal->one_end_external());
    EXPECT_TRUE((new KSV3_d_node(&globals, own_a, g(), &dimensions, DISTANCE))->one_end_external());

    EXPECT_FALSE(internal->moved());
    internal->end_o()->reassign(g());
    EXPECT_TRUE(internal->moved());
    internal->end_o()->reassign(own_o);
    EXPECT_FALSE(internal->moved());

    EXPECT_TRUE((new KSV3_d_node(&globals, g(), g(), &dimensions, PARALLEL))->reflexive());
    EXPECT_FALSE((new KSV3_d_node(&globals, g(), g(), &dimensions, PERPENDICULAR))->reflexive());
    EXPECT_FALSE((new KSV3_d_node(&globals, g(), g(), &dimensions, DISTANCE))->reflexive());

    const KSV3_auto_flag visit(&globals);
    EXPECT_FALSE(internal->second_visit(visit));
    EXPECT_TRUE(internal->flag(visit));
    EXPECT_TRUE(internal->second_visit(visit));
    EXPECT_FALSE(internal->flag(visit)) << "cleared on the second visit";
}

} // namespace
