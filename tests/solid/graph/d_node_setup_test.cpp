// Where a new dimension node goes in its list, the data it is given and the
// state initialising brings it back to.

#include "graph_test_globals.h"
#include "solid/graph/basic_g_node.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/h_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct setup_fixture : ::testing::Test {
    ~setup_fixture() override
    {
        dimensions.erase_list_members();
        geometry.erase_list_members();
    }
    KSV3_basic_g_node* g() { return new KSV3_basic_g_node(&globals, &geometry); }
    KSV3_d_node* internal(bool persistent)
    {
        KSV3_int_dim_tv dimension(nullptr, DISTANCE, 1.0);
        if (persistent)
            dimension.set_persistent();
        return new KSV3_d_node(&globals, dimension, g(), g(), &dimensions);
    }
    std::vector<KSV3_node*> order() const
    {
        std::vector<KSV3_node*> nodes;
        KSV3_node* n = dimensions.head();
        for (std::int32_t i = 0; i < dimensions.count(); ++i, n = n->next())
            nodes.push_back(n);
        return nodes;
    }

    std::int32_t counter = 0;
    graph_test::globals globals{&counter};
    KSV3_partition partition{&globals};
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_g_node_list geometry{"unknown_list", &partition};
};

TEST_F(setup_fixture, TheSolversOwnNodesGoBehindTheUsers)
{
    KSV3_d_node* user = internal(true);
    KSV3_d_node* own = internal(false);
    KSV3_d_node* second_user = internal(true);
    auto* bare = new KSV3_d_node(&globals, g(), g(), &dimensions, ANGLE); // no data: the solver's
    EXPECT_EQ(order(), (std::vector<KSV3_node*>{second_user, user, own, bare}));
    EXPECT_EQ(partition.active_bonds(), 4);
}

TEST_F(setup_fixture, DimensionDataIsReplacedAndKeepsTheEndAliasCodes)
{
    KSV3_d_node* d = internal(true);
    d->set_end_alias_codes(2, 8);
    d->set_implies_parallel();
    int host = 0;
    d->make_dimension_data(&host, ANGLE, nullptr);
    EXPECT_EQ(d->dimension_data()->external(), &host);
    EXPECT_EQ(d->dimension_data()->type(), ANGLE);
    EXPECT_FALSE(d->implies_parallel());
    EXPECT_EQ(d->end_a_alias_code(), 2);
    EXPECT_EQ(d->end_o_alias_code(), 8);
    d->make_dimension_data(KSV3_int_dim_tv(nullptr, PARALLEL, 0.0));
    EXPECT_EQ(d->dimension_data()->external(), nullptr);
    EXPECT_EQ(d->dimension_data()->type(), PARALLEL);
}

TEST_F(setup_fixture, InitialisingReturnsTheNodeToItsStartOfSolveState)
{
    KSV3_d_node* d = internal(true);
    d->end_a()->passify();
    d->end_o()->make_redundant();
    d->make_lnk_redundant();
    d->set_occ_by_ert();
    d->set_redundant_for_numerics();
    d->set_suppress_checking();
    d->set_implies_parallel_done();
    d->set_redundant_reason(5);
    d->set_dir_distance(d);
    d->just_constructed(true);
    EXPECT_TRUE(d->active_active());
    EXPECT_FALSE(d->lnk_redundant());
    EXPECT_FALSE(d->occ_by_ert());
    EXPECT_FALSE(d->redundant_for_numerics());
    EXPECT_TRUE(d->suppress_checking()); // not a solve mark
    EXPECT_FALSE(d->implies_parallel_done());
    EXPECT_EQ(d->redundant_reason(), 0);
    EXPECT_EQ(d->dir_distance(), nullptr);
}

} // namespace
