// Help parameters of dimension ends (made, compared, made equal and copied)
// and dimension nodes copied onto other geometry nodes.

#include "d_node_host_fixture.h"
#include "solid/graph/copy_dimension.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/equal_parameter_d_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/help_point.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/p_node.h"

#include <gtest/gtest.h>

namespace {

// Seen as the whole geometry at both ends.
constexpr std::uint8_t whole = 0xff;

struct help_parameters : graph_test::d_node_host_fixture {
    // An ellipse of radii 4 and 2 about the origin in the xy plane.
    KSV3_g_node* ellipse() { return node(host.add_ellipse({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 4, 2), KSV3_GT_ELLIPSE); }
    KSV3_g_node* point() { return node(host.add_point({9, 9, 9}), KSV3_GT_POINT); }
    // A distance from g to a point whose data keeps a help point at p on g.
    KSV3_d_node* distance_from(KSV3_g_node* g, const KSV3_vec_3d& p, dimension_type type = DISTANCE)
    {
        auto* d = new KSV3_d_node(&graph_globals, g, point(), &dimensions, type);
        d->make_dimension_data(KSV3_int_dim_tv(nullptr, type, 1.0));
        d->set_end_alias_codes(whole, whole);
        auto end = std::make_unique<KSV3_dim_end>();
        end->help_point = std::make_unique<KSV3_help_point>(&globals, *g->geometry(), KSV3_ALIAS_WHOLE);
        end->help_point->set_value(p);
        d->dimension_data()->set_end(true, std::move(end));
        return d;
    }
    KSV3_p_node* parameter_of(KSV3_g_node* g, KSV3_d_node* d)
    {
        KSV3_p_node* p = nullptr;
        EXPECT_TRUE(g->make_parameter_node(nullptr, d, &p, true));
        return p;
    }
    // On the partition's dimension list, where they are made.
    std::int32_t n_equal_parameter_nodes()
    {
        std::int32_t n = 0;
        for (KSV3_node_iter it(partition.dimension_list()); it.cur() != nullptr; it.next())
            n += dynamic_cast<KSV3_equal_parameter_d_node*>(it.cur()) != nullptr;
        return n;
    }
};

TEST_F(help_parameters, AParameterNodeIsMadeOnlyForAnEndThatKeepsAHelpPointWithParameters)
{
    KSV3_g_node* e = ellipse();
    KSV3_d_node* d = distance_from(e, {4, 0, 0});
    KSV3_p_node* p = nullptr;
    EXPECT_FALSE(ellipse()->make_parameter_node(nullptr, d, &p, true)) << "not an end of d";
    EXPECT_FALSE(d->goth()->make_parameter_node(nullptr, d, &p, true)) << "no help point at end o";
    KSV3_g_node* torus = node(host.add_torus({0, 0, 0}, {0, 0, 1}, 5, 1), KSV3_GT_TORUS);
    EXPECT_FALSE(torus->make_parameter_node(nullptr, distance_from(torus, {6, 0, 0}), &p, true));
    KSV3_g_node* other = ellipse();
    EXPECT_FALSE(other->make_parameter_node(nullptr, distance_from(other, {4, 0, 0}, PARALLEL), &p, true));
    EXPECT_EQ(p, nullptr);

    ASSERT_TRUE(e->make_parameter_node(nullptr, d, &p, true));
    EXPECT_EQ(p->h_node(), d->end_a());
    EXPECT_EQ(e->parameter_node(d), p);
    EXPECT_TRUE(p->internal());
    int application = 0;
    KSV3_p_node* again = nullptr;
    ASSERT_TRUE(e->make_parameter_node(&application, d, &again, false));
    EXPECT_EQ(again, p) << "asked twice, the same node";
    EXPECT_EQ(p->application_pointer(), &application);
    EXPECT_FALSE(p->internal());
}

TEST_F(help_parameters, OnlySettledParametersAtDifferentPlacesCannotBeEqual)
{
    struct row {
        bool fix_first, fix_second;
        KSV3_vec_3d second_at;
        bool cannot;
    };
    const row rows[] = {
        {false, false, {-4, 0, 0}, false}, // free: can always be made equal
        {true, false, {-4, 0, 0}, false},
        {true, true, {-4, 0, 0}, true},
        {true, true, {4, 0, 0}, false}, // settled at the same place
    };
    for (const row& r : rows) {
        KSV3_g_node* e = ellipse();
        KSV3_p_node* first = parameter_of(e, distance_from(e, {4, 0, 0}));
        KSV3_p_node* second = parameter_of(e, distance_from(e, r.second_at));
        if (r.fix_first)
            first->fix();
        if (r.fix_second)
            second->fix();
        EXPECT_EQ(first->cannot_be_equal(second), r.cannot) << r.fix_first << r.fix_second << r.second_at.x;
    }
}

TEST_F(help_parameters, AFreeParameterEqualToAFixedOneIsSettledThere)
{
    KSV3_g_node* e = ellipse();
    KSV3_p_node* fixed = parameter_of(e, distance_from(e, {-4, 0, 0}));
    KSV3_p_node* free = parameter_of(e, distance_from(e, {4, 0, 0}));
    KSV3_p_node* far = parameter_of(e, distance_from(e, {4, 0, 0}));
    fixed->fix();
    far->fix();
    EXPECT_EQ(free->fixed_equivalent(), nullptr);
    free->make_equal(fixed, 0);
    EXPECT_EQ(free->fixed_equivalent(), fixed);
    EXPECT_TRUE(free->cannot_be_equal(far)) << "free is held at (-4, 0, 0)";
}

TEST_F(help_parameters, EqualParameterNodesBetweenTwoGeometriesAreMadeButNotInitialised)
{
    KSV3_g_node* a = ellipse();
    KSV3_g_node* b = ellipse();
    KSV3_d_node* first = distance_from(a, {4, 0, 0});
    KSV3_d_node* second = distance_from(b, {0, 2, 0});
    auto* made = dynamic_cast<KSV3_equal_parameter_d_node*>(first->make_equal_p_node(a, b, second));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->first(), a->parameter_node(first));
    EXPECT_EQ(made->second(), b->parameter_node(second));
    EXPECT_EQ(made->type(), EQUAL_PARAMETER);
    EXPECT_EQ(made->first_link(0), nullptr) << "not initialised";
    EXPECT_EQ(first->make_equal_p_node(a, point(), second), nullptr);
}

TEST_F(help_parameters, EqualParameterNodesOnOneGeometryOnlyWhereTheParametersCanBeEqual)
{
    KSV3_g_node* e = ellipse();
    KSV3_d_node* first = distance_from(e, {4, 0, 0});
    KSV3_d_node* apart = distance_from(e, {-4, 0, 0});
    parameter_of(e, first)->fix();
    parameter_of(e, apart)->fix();
    EXPECT_EQ(first->make_equal_p_node(e, apart), nullptr);
    EXPECT_EQ(n_equal_parameter_nodes(), 0);

    KSV3_d_node* free = distance_from(e, {-4, 0, 0});
    auto* made = dynamic_cast<KSV3_equal_parameter_d_node*>(first->make_equal_p_node(e, free));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->first_link(0), nullptr) << "initialised: the parameters share a class";
    EXPECT_EQ(e->parameter_node(first)->equal_size(0), e->parameter_node(free)->equal_size(0));
    EXPECT_EQ(n_equal_parameter_nodes(), 1);

    // An end that cannot take a parameter node leaves nothing behind.
    KSV3_d_node* parallel = distance_from(e, {4, 0, 0}, PARALLEL);
    KSV3_d_node* fresh = distance_from(e, {0, 2, 0});
    EXPECT_EQ(fresh->make_equal_p_node(e, parallel), nullptr);
    EXPECT_EQ(e->parameter_node(fresh), nullptr);
}

TEST_F(help_parameters, CopiedParametersAreFixedAsTheOriginalAndEqualToIt)
{
    KSV3_g_node* e = ellipse();
    KSV3_d_node* original = distance_from(e, {4, 0, 0});
    parameter_of(e, original)->fix();
    KSV3_g_node* target = ellipse();
    KSV3_d_node* copy = distance_from(target, {4, 0, 0});
    original->copy_p_nodes(copy);
    KSV3_p_node* copied = target->parameter_node(copy);
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->fixed());
    ASSERT_NE(copied->equal_size(0), nullptr);
    EXPECT_EQ(copied->equal_size(0), e->parameter_node(original)->equal_size(0));
    EXPECT_EQ(copy->goth()->parameter_node(copy), nullptr) << "end o had no parameter to copy";
}

struct duplicates : graph_test::d_node_host_fixture {
    KSV3_g_node* line(double y) { return node(host.add_line({0, y, 0}, {1, 0, 0}), KSV3_GT_LINE); }
};

TEST_F(duplicates, ACopyOfAnInternalDimensionOwnsItsOwnCopy)
{
    auto* d = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, DISTANCE, 3.0), line(0), line(1), &dimensions);
    KSV3_g_node* a = line(2);
    KSV3_g_node* o = line(5);
    KSV3_d_node* copy = d->duplicate(a, o);
    ASSERT_NE(copy, d);
    EXPECT_EQ(copy->gact(), a);
    EXPECT_EQ(copy->goth(), o);
    EXPECT_EQ(copy->type(), DISTANCE);
    EXPECT_TRUE(copy->active_active()) << "initialised";
    ASSERT_NE(copy->dimension_data(), d->dimension_data());
    EXPECT_NE(copy->dimension_data()->internal(), d->dimension_data()->internal());
    EXPECT_DOUBLE_EQ(copy->dimension_data()->internal()->value(), 3.0);
    copy->dimension_data()->internal()->set_value(4.0);
    EXPECT_DOUBLE_EQ(d->dimension_data()->internal()->value(), 3.0);
}

TEST_F(duplicates, ACopyOfAHostDimensionViewsItAndNeverReportsItErased)
{
    host::solid_dimension* dimension = host.add_dimension(KSV3_DISTANCE, 7.0);
    auto* d = new KSV3_d_node(&graph_globals, line(0), line(1), &dimensions, DISTANCE);
    d->make_dimension_data(dimension, DISTANCE, &frustum);
    KSV3_d_node* copy = d->duplicate(line(2), line(3));
    const KSV3_dimension_data* data = copy->dimension_data();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->external(), nullptr);
    ASSERT_NE(data->internal(), nullptr);
    ASSERT_TRUE(data->internal()->a_copy_dimension());
    EXPECT_EQ(data->internal()->copy_dimension()->data().get(), d->dimension_data());
    EXPECT_DOUBLE_EQ(data->internal()->value(), 7.0);
    EXPECT_EQ(data->internal()->geom1(), copy->gact()->geometry());
    copy->erase();
    EXPECT_FALSE(dimension->erased) << "the copy is not the host's node";
    d->erase();
    EXPECT_TRUE(dimension->erased);
}

} // namespace

namespace {

TEST_F(help_parameters, EqualParametersAreGradedByTheDistanceOfTheirHelpPoints)
{
    const double resabs = graph_globals.resabs();
    struct row {
        double apart; // in resabs
        KSV3_accuracy grade;
        bool satisfied;
    };
    for (const row r : {row{0.005, 0, true}, row{0.5, 1, true}, row{2.0, 2, false}}) {
        // Two equal ellipses, the second raised by the distance asked.
        const double dz = r.apart * resabs;
        KSV3_g_node* a = ellipse();
        KSV3_g_node* b = node(host.add_ellipse({0, 0, dz}, {0, 0, 1}, {1, 0, 0}, 4, 2), KSV3_GT_ELLIPSE);
        KSV3_d_node* first = distance_from(a, {4, 0, 0});
        KSV3_d_node* second = distance_from(b, {4, 0, dz});
        auto* node = dynamic_cast<KSV3_equal_parameter_d_node*>(first->make_equal_p_node(a, b, second));
        ASSERT_NE(node, nullptr);
        EXPECT_NEAR(node->parameter_point_distance(), dz, 1e-3 * resabs) << r.apart;
        EXPECT_EQ(node->check_computation(nullptr, nullptr, 0, 0), r.grade) << r.apart;
        EXPECT_EQ(node->satisfied(false, nullptr), r.satisfied) << r.apart;
    }
}

} // namespace
