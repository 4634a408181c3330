// Status steps that work through variables, r nodes and sets: the
// under-defined mark passed along two-term equations, the over-defined
// geometry of a between-rigid r node, the status a set takes from its
// members after a jiggled compute, and over-definition spread onto sets.
#include "solid/api/ksv3_globals.h"
#include "solid/foundation/user_settings.h"
#include "solid/graph/cf_node.h"
#include "solid/graph/dimension_type.h"
#include "solid/graph/e_node.h"
#include "solid/graph/g_node.h"
#include "solid/graph/r_node.h"
#include "solid/graph/variable_g_node.h"
#include "solid/solve/partition.h"
#include "solid/solve/solver.h"
#include "solve_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct status_steps : ::testing::Test, solve_test::partition_fixture {
    std::unique_ptr<KSV3_solver> solver = partition.new_solver();

    KSV3_g_node* resolved_point()
    {
        auto* node = new KSV3_g_node(&globals, partition.resolved_list());
        node->set_geometry_type(0);
        return node;
    }
    KSV3_variable_g_node* resolved_variable()
    {
        return new KSV3_variable_g_node(&globals, partition.resolved_list(), nullptr, nullptr,
                                        KSV3_variable_g_node::simple_variable, 1.0);
    }
    // A linear equation over the variables, one term each.
    KSV3_e_node* equation(std::initializer_list<KSV3_variable_g_node*> variables)
    {
        auto* e = new KSV3_e_node(&globals, partition.equation_list(), nullptr, KSV3_equation_kind::linear,
                                  KSV3_equation_data{}, false);
        for (KSV3_variable_g_node* v : variables)
            e->add_term(new KSV3_cf_node(v, 1.0, false));
        return e;
    }
    KSV3_user_settings& settings() { return *globals.user_settings(); }
};

TEST_F(status_steps, VariableTiedByTwoTermEquationToUnderDefinedOneIsUnderDefined)
{
    struct tie_case {
        const char* what;
        int terms;
        KSV3_g_node_status partner;
        KSV3_g_node_status expected;
    };
    const tie_case cases[] = {
        {"two terms, partner under defined", 2, KSV3_G_UNDER_DEFINED, KSV3_G_UNDER_DEFINED},
        {"two terms, partner well defined", 2, KSV3_G_WELL_DEFINED, KSV3_G_WELL_DEFINED},
        {"three terms, partner under defined", 3, KSV3_G_UNDER_DEFINED, KSV3_G_WELL_DEFINED},
    };
    for (const tie_case& c : cases) {
        SCOPED_TRACE(c.what);
        KSV3_variable_g_node* v = resolved_variable();
        KSV3_variable_g_node* partner = resolved_variable();
        KSV3_variable_g_node* third = resolved_variable();
        KSV3_e_node* e = c.terms == 2 ? equation({partner, v}) : equation({v, partner, third});
        v->set_output_status(KSV3_G_WELL_DEFINED);
        partner->set_output_status(c.partner);
        third->set_output_status(KSV3_G_WELL_DEFINED);
        solver->hack_mark_underdefined();
        EXPECT_EQ(v->output_status(), c.expected);
        EXPECT_EQ(third->output_status(), KSV3_G_WELL_DEFINED) << "a variable in no two-term equation";
        e->erase();
        for (KSV3_variable_g_node* n : {v, partner, third})
            n->erase();
    }
}

TEST_F(status_steps, BetweenRigidRadiusThatFailsOverDefinesItsGeometry)
{
    struct radius_case {
        const char* what;
        bool fixed;
        KSV3_g_node_status expected;
    };
    const radius_case cases[] = {
        {"free geometry", false, KSV3_G_OVER_DEFINED},
        {"fixed geometry", true, KSV3_G_FIXED},
    };
    for (const radius_case& c : cases) {
        SCOPED_TRACE(c.what);
        KSV3_g_node* circle = resolved_point();
        circle->set_output_status(c.fixed ? KSV3_G_FIXED : KSV3_G_WELL_DEFINED);
        // Without geometry the radius cannot be measured: it does not hold.
        // The host's own dimension, not the solver's.
        int host_dimension = 0;
        auto* radius =
            new KSV3_r_node(&globals, partition.radius_list(), &host_dimension, circle, RADIUS, 2.0, true);
        radius->set_status(KSV3_NS_UNRESOLVED);
        solver->calculate_between_rigid_statuses();
        EXPECT_EQ(radius->output_status(), KSV3_D_OVER_DEFINED);
        EXPECT_EQ(circle->output_status(), c.expected);
        radius->erase();
        circle->erase();
    }
}

TEST_F(status_steps, ComputedSetTakesTheSolvedStatusOfItsMembers)
{
    struct set_case {
        const char* what;
        KSV3_node_status set;
        KSV3_node_status first;
        KSV3_node_status second;
        KSV3_node_status expected;
    };
    const set_case cases[] = {
        {"every member well defined", KSV3_NS_UNDER_DEFINED, KSV3_NS_WELL_DEFINED, KSV3_NS_WELL_DEFINED,
         KSV3_NS_WELL_DEFINED},
        {"one member under defined", KSV3_NS_WELL_DEFINED, KSV3_NS_WELL_DEFINED, KSV3_NS_UNDER_DEFINED,
         KSV3_NS_UNDER_DEFINED},
        {"set not computed", KSV3_NS_UNRESOLVED, KSV3_NS_WELL_DEFINED, KSV3_NS_WELL_DEFINED, KSV3_NS_UNRESOLVED},
        {"a member not computed", KSV3_NS_UNDER_DEFINED, KSV3_NS_WELL_DEFINED, KSV3_NS_UNRESOLVED,
         KSV3_NS_UNDER_DEFINED},
    };
    for (const set_case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* set = new KSV3_set_g_node(&globals, partition.resolved_list());
        set->set_geometry_type(18);
        KSV3_g_node* first = resolved_point();
        KSV3_g_node* second = resolved_point();
        set->add_member(first);
        set->add_member(second);
        set->set_status(c.set);
        first->set_status(c.first);
        second->set_status(c.second);
        solver->set_statuses(true);
        EXPECT_EQ(set->status(), c.expected);
        solver->set_statuses(false);
        first->erase();
        second->erase();
        set->erase();
    }
}

TEST_F(status_steps, MemberOverDefinitionReachesTheSetOnlyWithTheSetting)
{
    for (const bool onto_set : {true, false}) {
        SCOPED_TRACE(onto_set ? "setting on" : "setting off");
        ASSERT_LE(settings().set_option2(30030, onto_set ? 1 : 0), KSV3_SET_OPT_OK_NO_CHANGE);
        auto* set = new KSV3_set_g_node(&globals, partition.resolved_list());
        set->set_geometry_type(18);
        KSV3_g_node* over = resolved_point();
        KSV3_g_node* fine = resolved_point();
        set->add_member(over);
        set->add_member(fine);
        set->set_status(KSV3_NS_WELL_DEFINED);
        over->set_status(KSV3_NS_OVER_DEFINED);
        fine->set_status(KSV3_NS_WELL_DEFINED);
        solver->set_output_statuses(false);
        EXPECT_EQ(over->output_status(), KSV3_G_OVER_DEFINED);
        EXPECT_EQ(set->output_status(), onto_set ? KSV3_G_OVER_DEFINED : KSV3_G_WELL_DEFINED);
        over->erase();
        fine->erase();
        set->erase();
    }
}

} // namespace
