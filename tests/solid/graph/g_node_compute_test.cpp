#include "g_node_host_fixture.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/hr_node.h"
#include "solid/graph/motor.h"
#include "solid/graph/r_node.h"
#include "solid/graph/si_node.h"

#include <cmath>
#include <vector>

namespace {

struct compute : graph_test::g_node_host_fixture {
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_v_node_list values{"radius_list", &partition};
    std::vector<KSV3_hr_node*> links; // owned here: value nodes do not own their links yet
    ~compute() override
    {
        for (KSV3_hr_node* link : links)
            link->erase();
        dimensions.erase_list_members();
        values.erase_list_members();
    }

    // A dimension of type and value 0 between a and b.
    KSV3_d_node* bond(KSV3_g_node& a, KSV3_g_node& b, dimension_type type)
    {
        return new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, type, 0.0), &a, &b, &dimensions);
    }
    // A free line along x through the origin, to be placed onto a fixed line
    // along z through (0, 5, 0).
    struct pair {
        KSV3_g_node* free;
        KSV3_g_node* target;
    };
    pair lines()
    {
        pair p{&node_on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE),
               &node_on(host.add_line({0, 5, 0}, {0, 0, 1}), KSV3_GT_LINE)};
        p.target->fix();
        p.free->set_status(KSV3_NS_RESOLVED);
        return p;
    }
    static bool on_target(const KSV3_g_node& n)
    {
        const KSV3_vec_3d p = n.geometry()->value();
        const KSV3_vec_3d d = n.geometry()->direction().vec_3d();
        return std::fabs(p.x) < 1e-9 && std::fabs(p.y - 5.0) < 1e-9 && std::fabs(std::fabs(d.z) - 1.0) < 1e-9;
    }
    static bool at_start(const KSV3_g_node& n)
    {
        const KSV3_vec_3d p = n.geometry()->value();
        const KSV3_vec_3d d = n.geometry()->direction().vec_3d();
        return std::fabs(p.y) < 1e-12 && std::fabs(p.z) < 1e-12 && std::fabs(d.x - 1.0) < 1e-12;
    }
    KSV3_r_node& value_node(KSV3_g_node& on, dimension_type type, double value)
    {
        auto* r = new KSV3_r_node(&graph_globals, &values, nullptr, &on, type, value, true);
        links.push_back(new KSV3_hr_node(r, &on));
        return *r;
    }
};

TEST_F(compute, PlacesAFreeLineOntoTheLineItIsCoincidentWith)
{
    pair p = lines();
    bond(*p.free, *p.target, COINCIDENT);
    KSV3_compute_args args;
    EXPECT_EQ(p.free->compute(args), 1);
    EXPECT_TRUE(on_target(*p.free));
    // Placed analytically from a support not yet graded: accuracy 3 for a
    // computation status 1; the analytic placement is counted.
    EXPECT_EQ(p.free->compute_accuracy(), 3);
    EXPECT_EQ(partition.solve_signature()[2], 1);
    // With the bond check on, the placed line meets its bond.
    p.free->geometry()->set_transform(KSV3_transform_3d());
    p.free->set_status(KSV3_NS_RESOLVED);
    args.always_check_bonds = true;
    EXPECT_EQ(p.free->compute(args), 1);
    EXPECT_TRUE(on_target(*p.free));
}

TEST_F(compute, NodesWithNothingToComputeAreLeftWhereTheyAre)
{
    struct row {
        const char* name;
        void (*set_up)(KSV3_g_node&);
        std::int32_t result;
    };
    const row rows[] = {
        {"root -5", [](KSV3_g_node& n) { n.set_root_number(-5); }, 1},
        {"root -2", [](KSV3_g_node& n) { n.set_root_number(-2); }, 1},
        {"not placed by resolution", [](KSV3_g_node& n) { n.set_status(KSV3_NS_UNDER_DEFINED); }, 1},
        {"held for a drag", [](KSV3_g_node& n) { n.set_fixed_status(KSV3_FT_FREE_DRAGGED); }, 1},
    };
    for (const row& r : rows) {
        pair p = lines();
        bond(*p.free, *p.target, COINCIDENT);
        r.set_up(*p.free);
        KSV3_compute_args args;
        EXPECT_EQ(p.free->compute(args), r.result) << r.name;
        EXPECT_TRUE(at_start(*p.free)) << r.name;
    }
}

TEST_F(compute, FixedKindsReportComputedWithoutMoving)
{
    struct row {
        KSV3_fixed_type fixed;
        std::int32_t counted;
    };
    for (const row& r : {row{KSV3_FT_EFFECTIVELY_FIXED, 1}, row{KSV3_FT_FREE_DRAGGED, 0}, row{KSV3_FT_HOST_FIXED, 0}}) {
        partition.reset_solve_signature();
        pair p = lines();
        bond(*p.free, *p.target, COINCIDENT);
        p.free->set_fixed_status(r.fixed);
        KSV3_compute_args args;
        EXPECT_EQ(p.free->compute_root(args), 2) << r.fixed;
        EXPECT_TRUE(at_start(*p.free)) << r.fixed;
        EXPECT_EQ(partition.solve_signature()[2], r.counted) << r.fixed;
    }
}

TEST_F(compute, PassiveSetMembersAndRelativeTransformsAreNotPlaced)
{
    pair p = lines();
    bond(*p.free, *p.target, COINCIDENT);
    KSV3_node_list instances{"si", -1};
    auto* instance = new KSV3_si_node(&instances, nullptr, p.free, nullptr);
    p.free->set_si_node(instance);
    instance->set_state(KSV3_si_node::passive);
    KSV3_compute_args args;
    EXPECT_EQ(p.free->compute_root(args), 2);
    EXPECT_TRUE(at_start(*p.free));
    EXPECT_EQ(partition.solve_signature()[3], 1);
    instance->set_state(KSV3_si_node::resolved);
    EXPECT_TRUE(p.free->resolved_in_set());
    p.free->set_si_node(nullptr);
    instances.erase_list_members();
}

TEST_F(compute, BondsThatNeverReachThePlacement)
{
    // Without a bond that can place it the line is handed to numerical
    // placement, which fails; the geometry stays where it was.
    struct row {
        const char* name;
        void (*mark)(KSV3_d_node&);
    };
    const row rows[] = {
        {"informational", [](KSV3_d_node& d) { d.make_info(); }},
    };
    for (const row& r : rows) {
        pair p = lines();
        r.mark(*bond(*p.free, *p.target, COINCIDENT));
        KSV3_compute_args args;
        EXPECT_EQ(p.free->compute(args), -1) << r.name;
        EXPECT_TRUE(at_start(*p.free)) << r.name;
        EXPECT_EQ(p.free->compute_accuracy(), 0) << r.name;
    }
    // A curve-length star end is not passed on either, nor is a resolving
    // dependence loaded.
    for (dimension_type type : {CLSTAR_END, RESOLVING_DEPENDENCE}) {
        pair p = lines();
        bond(*p.free, *p.target, type);
        KSV3_compute_args args;
        EXPECT_EQ(p.free->compute(args), -1) << type;
        EXPECT_TRUE(at_start(*p.free)) << type;
    }
}

TEST_F(compute, ABondToGeometryThatCannotBeLoadedFailsAtOnce)
{
    pair p = lines();
    auto* bare = new KSV3_g_node(&graph_globals, &list);
    bond(*p.free, *bare, COINCIDENT);
    KSV3_compute_args args;
    EXPECT_EQ(p.free->compute(args), -2);
    EXPECT_TRUE(at_start(*p.free));
}

TEST_F(compute, InternalDimensionsSetTheRadius)
{
    struct row {
        double value;
        std::int32_t result;
    };
    for (const row& r : {row{3.0, 2}, row{0.0, -6}, row{-1.0, -6}}) {
        KSV3_g_node& circle = node_on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1.0), KSV3_GT_CIRCLE);
        value_node(circle, RADIUS, r.value);
        EXPECT_EQ(circle.compute_internal(true), 2) << "not placed by resolution yet";
        EXPECT_NEAR(circle.geometry()->radius(), 1.0, 1e-12);
        circle.set_status(KSV3_NS_RESOLVED);
        EXPECT_EQ(circle.n_internal_constraints(0), 1);
        EXPECT_EQ(circle.compute_internal(true), r.result) << r.value;
        EXPECT_NEAR(circle.geometry()->radius(), r.value, 1e-12);
        // The failure comes out of the root computation too.
        KSV3_compute_args args;
        EXPECT_EQ(circle.compute_root(args), r.result) << r.value;
    }
}

TEST_F(compute, CheckingTheActiveBonds)
{
    pair p = lines();
    KSV3_d_node* d = bond(*p.free, *p.target, COINCIDENT);
    KSV3_compute_args args;
    // The line does not lie on its target: an active unsatisfied bond.
    EXPECT_EQ(p.free->check_active_bonds(true, &args, nullptr), -1);
    EXPECT_TRUE(args.unsatisfied.empty());
    // Made redundant it is inactive: listed, and -2.
    ASSERT_TRUE(d->make_redundant(1));
    EXPECT_EQ(p.free->check_active_bonds(true, &args, nullptr), -2);
    ASSERT_EQ(args.unsatisfied.size(), 1u);
    EXPECT_EQ(args.unsatisfied[0], d);
    // Once placed the bond is met.
    pair placed = lines();
    bond(*placed.free, *placed.target, COINCIDENT);
    KSV3_compute_args plain;
    ASSERT_EQ(placed.free->compute(plain), 1);
    EXPECT_EQ(placed.free->check_active_bonds(true, &plain, nullptr), 2);
    EXPECT_TRUE(plain.unsatisfied.empty());
}

TEST_F(compute, MovedByComputeAndDifferingSolutions)
{
    pair p = lines();
    EXPECT_FALSE(p.free->moved_by_compute());
    EXPECT_EQ(p.free->solutions_differ(KSV3_AT_STATUS_3, KSV3_AT_STATUS_1), 0);
    bond(*p.free, *p.target, COINCIDENT);
    KSV3_compute_args args;
    ASSERT_EQ(p.free->compute(args), 1);
    EXPECT_TRUE(p.free->moved_by_compute());
    // Placed in the normal copy only: the jiggled copy still stands at the start.
    EXPECT_NE(p.free->solutions_differ(KSV3_AT_STATUS_3, KSV3_AT_STATUS_1), 0);
    // A slide along its own axis leaves a line where it was.
    KSV3_g_node& slid = node_on(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    slid.geometry()->set_transform(shift(7.0));
    EXPECT_FALSE(slid.moved_by_compute());
    slid.geometry()->set_transform(shift(0.0, 1.0));
    EXPECT_TRUE(slid.moved_by_compute());
}

TEST_F(compute, DistanceMotorStopsAtTheFarthestValueReached)
{
    // The line is placed onto its target through the motor root (the motor's
    // own bond left out); it then stands 3 from a fixed parallel line.
    struct row {
        double target;
        std::int32_t result;
        double value_after;
    };
    // Already at its target: no search, the motor's value untouched. Out of
    // reach (every placement with the motor bond fails): the value is left
    // at the farthest value reached, the start.
    for (const row& r : {row{3.0, 2, 0.0}, row{7.0, -1, 3.0}}) {
        pair p = lines();
        bond(*p.free, *p.target, COINCIDENT);
        KSV3_g_node& far = node_on(host.add_line({0, 8, 0}, {0, 0, 1}), KSV3_GT_LINE);
        far.fix();
        KSV3_d_node* distance = bond(*p.free, far, DISTANCE);
        KSV3_motor motor(distance, r.target);
        distance->set_motor(&motor);
        KSV3_compute_args args;
        EXPECT_FALSE(motor.exact());
        EXPECT_EQ(p.free->compute_root(args), r.result) << r.target;
        EXPECT_TRUE(r.result < 0 || on_target(*p.free)) << r.target;
        EXPECT_TRUE(distance->suppress_checking()) << r.target;
        EXPECT_NEAR(distance->dimension_data()->internal()->value(), r.value_after, 2.0 * graph_globals.resabs())
            << r.target;
        distance->set_motor(nullptr);
    }
}

TEST_F(compute, StatusQueries)
{
    pair p = lines();
    EXPECT_TRUE(p.free->algebraic_compute());
    p.free->set_root_number(-5);
    EXPECT_FALSE(p.free->algebraic_compute());
    EXPECT_TRUE(p.target->effectively_computed()) << "fixed geometry does not move";
    p.free->set_status(KSV3_NS_OVER_DEFINED);
    EXPECT_FALSE(p.free->effectively_computed());
    partition.mark_resolved();
    EXPECT_TRUE(p.free->effectively_computed());
    p.free->set_status(KSV3_NS_NOT_CHANGED);
    EXPECT_FALSE(p.free->effectively_computed());
}

} // namespace
