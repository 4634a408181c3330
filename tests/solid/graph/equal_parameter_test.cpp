// Help-point parameters made equal: the equal-radius classes they join, the
// parameter nodes made for ends without one, and the equal-parameter node.

#include "g_node_test_fixture.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/equal_parameter_d_node.h"
#include "solid/graph/h_node.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/node_status.h"
#include "solid/graph/p_node.h"
#include "solid/preprocess/equal_size.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct equal_parameters : graph_test::g_node_fixture {
    ~equal_parameters() override { dimensions.erase_list_members(); }

    // A dimension from a geometry node of type to a line; its end on that node.
    KSV3_h_node* end_on(std::int32_t type)
    {
        auto* d = new KSV3_d_node(&globals, &node(type), &node(1), &dimensions, DISTANCE);
        return d->end_a();
    }
    KSV3_p_node* p_node_on(std::int32_t type, void* application = nullptr)
    {
        KSV3_h_node* end = end_on(type);
        return new KSV3_p_node(&globals, application, end, partition.unknown_list(), false);
    }
    // The classes on the partition's unknown list.
    std::vector<KSV3_equal_size*> classes() const
    {
        std::vector<KSV3_equal_size*> found;
        for (KSV3_node_iter it(const_cast<KSV3_partition&>(partition).unknown_list()); it.cur() != nullptr; it.next())
            if (auto* c = dynamic_cast<KSV3_equal_size*>(it.cur()))
                found.push_back(c);
        return found;
    }

    KSV3_v_node_list dimensions{"dimension_list", &partition};
};

TEST_F(equal_parameters, EndsWithoutParameterNodesGetInternalOnesAndShareAClassPerParameter)
{
    KSV3_h_node* a = end_on(KSV3_GT_TORUS);
    KSV3_h_node* b = end_on(KSV3_GT_TORUS);
    a->make_equal_p_node(b);
    ASSERT_NE(a->p_node(), nullptr);
    ASSERT_NE(b->p_node(), nullptr);
    EXPECT_TRUE(a->p_node()->internal());
    EXPECT_EQ(a->p_node()->h_node(), a);
    EXPECT_EQ(a->p_node()->n_freedoms(), 2);
    ASSERT_EQ(classes().size(), 2u);
    for (std::int32_t p : {0, 1}) {
        KSV3_equal_size* c = a->p_node()->equal_size(p);
        ASSERT_NE(c, nullptr) << p;
        EXPECT_EQ(b->p_node()->equal_size(p), c) << p;
        EXPECT_EQ(c->size(), 2) << p;
        EXPECT_EQ(a->p_node()->equal_r_node(p)->type(), p == 1 ? PARAMETER2 : PARAMETER1);
    }
    EXPECT_NE(a->p_node()->equal_size(0), a->p_node()->equal_size(1));
}

TEST_F(equal_parameters, ParameterCountsOfTheEndGeometry)
{
    struct row {
        std::int32_t type;
        std::size_t classes;
    };
    const row rows[] = {{KSV3_GT_ELLIPSE, 1}, {KSV3_GT_LINE, 0}};
    for (const row& r : rows) {
        KSV3_h_node* a = end_on(r.type);
        KSV3_h_node* b = end_on(r.type);
        a->make_equal_p_node(b);
        EXPECT_EQ(classes().size(), r.classes) << r.type;
        EXPECT_EQ(a->p_node() != nullptr, r.classes > 0) << "no parameter node for a geometry without parameters";
        partition.unknown_list()->erase_list_members();
    }
}

TEST_F(equal_parameters, JoiningKeepsOneClassAndMergesTwo)
{
    KSV3_p_node* p1 = p_node_on(KSV3_GT_ELLIPSE);
    KSV3_p_node* p2 = p_node_on(KSV3_GT_ELLIPSE);
    KSV3_p_node* p3 = p_node_on(KSV3_GT_ELLIPSE);
    KSV3_p_node* p4 = p_node_on(KSV3_GT_ELLIPSE);
    KSV3_p_node* p5 = p_node_on(KSV3_GT_ELLIPSE);

    KSV3_equal_size* first = p1->make_equal(p2, 0);
    KSV3_equal_r_node* l1 = nullptr;
    KSV3_equal_r_node* l2 = nullptr;
    EXPECT_EQ(p1->make_equal(p2, 0, &l1, &l2), first) << "already equal";
    EXPECT_EQ(l1, p1->equal_r_node(0));
    EXPECT_EQ(l2, p2->equal_r_node(0));
    EXPECT_EQ(first->size(), 2) << "no new link";
    EXPECT_EQ(classes().size(), 1u);

    EXPECT_EQ(p5->make_equal(p1, 0), first) << "the other's class";
    EXPECT_EQ(first->size(), 3);

    KSV3_equal_size* second = p3->make_equal(p4, 0);
    ASSERT_NE(second, first);
    EXPECT_EQ(p3->make_equal(p1, 0), second) << "the first node's class absorbs the other's";
    EXPECT_EQ(classes(), std::vector<KSV3_equal_size*>{second});
    EXPECT_EQ(second->size(), 5);
    for (KSV3_p_node* p : {p1, p2, p3, p4, p5})
        EXPECT_EQ(p->equal_size(0), second);

    p2->erase();
    EXPECT_EQ(second->size(), 4) << "an erased node leaves its class";
}

TEST_F(equal_parameters, NewClassesAreNumberedOnceTypeClassesAreSet)
{
    KSV3_p_node* p1 = p_node_on(KSV3_GT_ELLIPSE);
    KSV3_p_node* p2 = p_node_on(KSV3_GT_ELLIPSE);
    EXPECT_EQ(p1->make_equal(p2, 0)->class_number(), 0);
    partition.add_evaluate_state(KSV3_partition::type_classes_set_bit);
    const std::int32_t next = partition.next_equal_size_class() + 1;
    EXPECT_EQ(p1->make_equal(p2, 1)->class_number(), next);
}

TEST_F(equal_parameters, TheConstraintLinksEveryParameterAndIsResolvedAtOnce)
{
    partition.add_evaluate_state(KSV3_partition::type_classes_set_bit);
    int host_first = 0;
    int host_second = 0;
    KSV3_p_node* p1 = p_node_on(KSV3_GT_TORUS, &host_first);
    KSV3_p_node* p2 = p_node_on(KSV3_GT_TORUS, &host_second);
    auto* d =
        new KSV3_equal_parameter_d_node(&globals, KSV3_int_dim_tv(nullptr, EQUAL_PARAMETER, 0.0), p1, p2, &dimensions);
    d->initialise();
    for (std::int32_t p : {0, 1}) {
        EXPECT_EQ(d->first_link(p), p1->equal_r_node(p)) << p;
        EXPECT_EQ(d->second_link(p), p2->equal_r_node(p)) << p;
        ASSERT_NE(d->first_link(p), nullptr);
    }
    EXPECT_LT(p1->equal_size(1)->class_number(), p1->equal_size(0)->class_number()) << "the second parameter first";
    EXPECT_EQ(d->status(), KSV3_NS_RESOLVED);
    EXPECT_TRUE(d->pruned());

    KSV3_p_node* nodes[2] = {};
    void* application[2] = {};
    EXPECT_EQ(d->get_assoc_p_nodes(2, nodes, application), 2);
    EXPECT_EQ(nodes[1], p2);
    EXPECT_EQ(application[0], &host_first);

    d->clean_up();
    EXPECT_EQ(d->first_link(0), nullptr);
    EXPECT_EQ(p1->equal_r_node(0)->equal_size()->size(), 2) << "the classes keep their members";
}

TEST_F(equal_parameters, NoParametersNoLinks)
{
    KSV3_p_node* p1 = p_node_on(KSV3_GT_LINE);
    KSV3_p_node* p2 = p_node_on(KSV3_GT_LINE);
    auto* d =
        new KSV3_equal_parameter_d_node(&globals, KSV3_int_dim_tv(nullptr, EQUAL_PARAMETER, 0.0), p1, p2, &dimensions);
    d->initialise();
    EXPECT_EQ(d->first_link(0), nullptr);
    EXPECT_TRUE(classes().empty());
}

// A parameter node the host fixed.
class fixed_p_node : public KSV3_p_node {
public:
    using KSV3_p_node::KSV3_p_node;
    KSV3_fixed_type fixed_type(bool) const override { return KSV3_FT_HOST_FIXED; }
};

TEST_F(equal_parameters, OnlyTwoFixedParametersWithoutPreferenceMayBeIgnored)
{
    auto fixed_on = [&](std::int32_t type) {
        return new fixed_p_node(&globals, nullptr, end_on(type), partition.unknown_list(), false);
    };
    auto constraint = [&](KSV3_p_node* a, KSV3_p_node* b) {
        return new KSV3_equal_parameter_d_node(&globals, KSV3_int_dim_tv(nullptr, EQUAL_PARAMETER, 0.0), a, b,
                                               &dimensions);
    };
    KSV3_p_node* a = fixed_on(KSV3_GT_TORUS);
    KSV3_p_node* b = fixed_on(KSV3_GT_TORUS);
    EXPECT_TRUE(constraint(a, b)->ignorable(false));
    EXPECT_FALSE(constraint(a, p_node_on(KSV3_GT_TORUS))->ignorable(false)) << "one free";
    b->set_long_lived_logical(KSV3_basic_g_node::imported_preference_fixed_bit);
    EXPECT_FALSE(constraint(a, b)->ignorable(false)) << "fixed by preference";

    // Resetting for a compute keeps the node resolved.
    KSV3_equal_parameter_d_node* d = constraint(a, p_node_on(KSV3_GT_TORUS));
    d->initialise();
    d->reset_for_compute();
    EXPECT_EQ(d->status(), KSV3_NS_RESOLVED);
}

} // namespace
