// Symmetry stars: a dimension reaches the symmetry star of its star, and a
// star reads its members and alignment from the symmetric dimension.

#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/symmetry_star.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"
#include "tests/solid/geometry/geometry_host_fixture.h"

namespace {

struct symmetry_star_fixture : test_support::geometry_host_fixture {
    symmetry_star_fixture()
    {
        table = host::solid_host::functions();
        frustum.set_functions(&table);
    }
    ~symmetry_star_fixture() override
    {
        stars.erase_list_members();
        dimensions.erase_list_members();
        geometry.erase_list_members();
    }
    KSV3_g_node* line(std::array<double, 3> p, std::array<double, 3> d)
    {
        auto* n = new KSV3_g_node(&graph_globals, &geometry);
        n->set_geometry(on(host.add_line(p, d), KSV3_GT_LINE));
        return n;
    }
    // A parallel between two lines whose host dimension asks alignment.
    KSV3_d_node* parallel(KSV3_alignment alignment)
    {
        host::solid_dimension* h = host.add_dimension(KSV3_d_type{}, 0.0);
        h->alignment = alignment;
        auto* d = new KSV3_d_node(&graph_globals, line({0, 0, 0}, {1, 0, 0}), line({0, 1, 0}, {1, 0, 0}),
                                  &dimensions, PARALLEL);
        auto* data = new KSV3_dimension_data(h, &frustum);
        data->set_type(PARALLEL);
        d->set_dimension_data(KSV3_dimension_data_ptr(data));
        return d;
    }

    KSV3_partition partition{&graph_globals};
    KSV3_v_node_list dimensions{"dimension_list", &partition};
    KSV3_g_node_list geometry{"unknown_list", &partition};
    KSV3_node_list stars{"stars", -1};
};

TEST_F(symmetry_star_fixture, ADimensionReachesOnlyTheSymmetryStarOfItsStar)
{
    KSV3_d_node* symmetric = parallel(KSV3_ALIGNMENT_ALIGN);
    KSV3_d_node* member = parallel(KSV3_ALIGNMENT_ALIGN);
    EXPECT_EQ(member->symmetry_star(), nullptr) << "no star";

    auto* plain = new KSV3_star_node(&graph_globals, &stars, member->gact(), member->goth());
    member->set_star_node(plain);
    EXPECT_EQ(member->symmetry_star(), nullptr) << "a star that is no symmetry star";
    EXPECT_FALSE(plain->a_symmetry_star());

    auto* star = new KSV3_symmetry_star(&graph_globals, symmetric, &stars);
    member->set_star_node(star);
    EXPECT_EQ(member->symmetry_star(), star);
    EXPECT_TRUE(star->a_symmetry_star());
    EXPECT_TRUE(star->a_star_node());
    EXPECT_EQ(star->originating_bond(), symmetric);
    EXPECT_EQ(star->gact_node(), symmetric->gact()) << "the members are the symmetric geometries";
    EXPECT_EQ(star->goth_node(), symmetric->goth());
}

TEST_F(symmetry_star_fixture, TheAlignmentSignFollowsTheSymmetricDimension)
{
    for (auto [alignment, sign] : {std::pair{KSV3_ALIGNMENT_ALIGN, 1}, std::pair{KSV3_ALIGNMENT_ANTI_ALIGN, -1},
                                   std::pair{KSV3_ALIGNMENT_NOT_SPECIFIED, 0}}) {
        auto* star = new KSV3_symmetry_star(&graph_globals, parallel(alignment), &stars);
        EXPECT_EQ(star->originating_alignment_sign(), sign) << alignment;
        star->clear_originating_bond();
        EXPECT_EQ(star->originating_bond(), nullptr);
        EXPECT_EQ(star->originating_alignment_sign(), 0) << "no symmetric dimension left";
    }
}

} // namespace
