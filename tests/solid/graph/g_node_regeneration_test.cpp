#include "g_node_host_fixture.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/d_node.h"
#include "solid/numerical/numerical_g_node.h"
#include "solid/numerical/subdiagram.h"

#include <memory>
#include <vector>

namespace {

struct g_node_regeneration : graph_test::g_node_host_fixture {
    ~g_node_regeneration() override { dimensions.erase_list_members(); }

    // A host point node; the host point is h.
    KSV3_g_node& point(host::solid_geometry*& h, double x)
    {
        h = host.add_point({x, 1, 1});
        return node_on(h, KSV3_GT_POINT);
    }
    // Times the host was asked to regenerate h.
    int regenerations(const host::solid_geometry* h) const
    {
        int n = 0;
        for (const host::solid_call& call : host.calls())
            n += call.entry == "parametric_regenerate" && call.object == h;
        return n;
    }
    KSV3_d_node& bond(KSV3_g_node& first, KSV3_g_node& second, dimension_type type)
    {
        return *new KSV3_d_node(&graph_globals, &first, &second, &dimensions, type);
    }

    KSV3_v_node_list dimensions{"dimension_list", &partition};
};

TEST_F(g_node_regeneration, OnlyGeometryDrivenByADependenceRegeneratesByItsShape)
{
    struct regeneration_case {
        const char* what;
        std::int32_t type;          // the node's internal type
        bool driven;                // first end of a dependence
        bool dependee;              // second end of a dependence
        bool resolving;             // first end of an internal resolving dependence
        std::int32_t root;          // root number
        int expected;               // host regenerations
    };
    const regeneration_case cases[] = {
        {"driven point", KSV3_GT_POINT, true, false, false, -1, 1},
        {"driven point with a root", KSV3_GT_POINT, true, false, false, 3, 1},
        {"spline curve", KSV3_GT_SPLINE_CURVE, true, false, false, -1, 0},
        {"sweep spline surface", KSV3_GT_SWEEP_SPLINE_SURFACE, true, false, false, -1, 0},
        {"spin spline surface", KSV3_GT_SPIN_SPLINE_SURFACE, true, false, false, -1, 0},
        {"no dependence", KSV3_GT_POINT, false, false, false, -1, 0},
        {"the dependee only", KSV3_GT_POINT, false, true, false, -1, 0},
        {"resolving dependence", KSV3_GT_POINT, false, false, true, -1, 0},
        {"not regenerated root", KSV3_GT_POINT, true, false, false, -2, 0},
    };
    for (const regeneration_case& c : cases) {
        SCOPED_TRACE(c.what);
        host::solid_geometry* h = nullptr;
        host::solid_geometry* other_h = nullptr;
        KSV3_g_node& node = point(h, 0);
        KSV3_g_node& other = point(other_h, 9);
        if (c.driven)
            bond(node, other, DEPENDENCE);
        if (c.dependee)
            bond(other, node, DEPENDENCE);
        if (c.resolving)
            bond(node, other, RESOLVING_DEPENDENCE);
        node.set_geometry_type(c.type);
        node.set_root_number(c.root);
        host.clear_calls();

        list.regenerate_dependents(1, 0);
        EXPECT_EQ(regenerations(h), c.expected);
        EXPECT_EQ(node.currently_regenerating(), c.driven);
        dimensions.erase_list_members();
        list.erase_list_members();
    }
}

TEST_F(g_node_regeneration, TransformReturnsToZeroMotionUnlessTransformsAreOff)
{
    struct zero_case {
        const char* what;
        KSV3_at_status at;     // apply-transforms status while regenerating
        KSV3_regen_state state;
        double x;              // solved x of the point (host x is 1)
    };
    const zero_case cases[] = {
        {"transforms on", KSV3_AT_STATUS_1, 1, 1.0},
        {"transforms off", KSV3_AT_STATUS_0, 1, 6.0},
        {"transforms off, regeneration from zero", KSV3_AT_STATUS_0, 0, 6.0},
    };
    for (const zero_case& c : cases) {
        SCOPED_TRACE(c.what);
        host::solid_geometry* h = nullptr;
        host::solid_geometry* other_h = nullptr;
        KSV3_g_node& node = point(h, 1);
        bond(node, point(other_h, 9), DEPENDENCE);
        node.geometry()->set_transform(shift(5));
        host.clear_calls();

        graph_globals.set_apply_transforms(c.at);
        list.regenerate_dependents(c.state, 0);
        graph_globals.set_apply_transforms(KSV3_AT_STATUS_1);
        EXPECT_EQ(regenerations(h), 1);
        EXPECT_NEAR(length(node.geometry()->value() - KSV3_vec_3d(c.x, 1, 1)), 0.0, 1e-12);
        dimensions.erase_list_members();
        list.erase_list_members();
    }
}

TEST_F(g_node_regeneration, RegenerationStatesZeroAndTwoStartFromZeroMotion)
{
    for (KSV3_regen_state state : {0, 1, 2, 3}) {
        SCOPED_TRACE(state);
        host::solid_geometry* h = nullptr;
        KSV3_g_node& node = point(h, 1);
        node.geometry()->set_transform(shift(5));
        EXPECT_TRUE(node.apply_shape_change(state, 0));
        const double x = state == 0 || state == 2 ? 1.0 : 6.0;
        EXPECT_NEAR(length(node.geometry()->value() - KSV3_vec_3d(x, 1, 1)), 0.0, 1e-12);
        EXPECT_EQ(regenerations(h), 1);
        list.erase_list_members();
        host.clear_calls();
    }
}

TEST_F(g_node_regeneration, NumericalNodeRegeneratesThroughItsSubdiagramOrItsSecondary)
{
    struct numerical_case {
        const char* what;
        KSV3_at_status at;
        bool further_flag;
        bool has_secondary;
        bool secondary_used;
    };
    const numerical_case cases[] = {
        {"normal", KSV3_AT_STATUS_1, false, true, false},
        {"jiggled", KSV3_AT_STATUS_3, false, true, true},
        {"jiggled without secondary", KSV3_AT_STATUS_3, false, false, false},
        {"jiggled dimension", KSV3_AT_STATUS_4, false, true, false},
        {"jiggled dimension, flag set", KSV3_AT_STATUS_4, true, true, true},
        {"normal, flag set", KSV3_AT_STATUS_1, true, true, false},
    };
    for (const numerical_case& c : cases) {
        SCOPED_TRACE(c.what);
        host::solid_geometry* own_h = nullptr;
        host::solid_geometry* secondary_h = nullptr;
        KSV3_subdiagram subdiagram;
        // Neither node is driven by a dependence: only the subdiagram regenerates them.
        subdiagram.add_node(&point(own_h, 1));
        if (c.has_secondary) {
            auto secondary = std::make_unique<KSV3_subdiagram>();
            secondary->add_node(&point(secondary_h, 2));
            subdiagram.set_secondary_subdiagram(std::move(secondary));
        }
        new KSV3_numerical_g_node(&graph_globals, &subdiagram, &list);
        host.clear_calls();

        graph_globals.g3_partition.set_further_flag(c.further_flag);
        graph_globals.set_apply_transforms(c.at);
        list.regenerate_dependents(1, 0);
        graph_globals.set_apply_transforms(KSV3_AT_STATUS_1);
        graph_globals.g3_partition.set_further_flag(false);
        EXPECT_EQ(regenerations(own_h), c.secondary_used ? 0 : 1);
        if (c.has_secondary) {
            EXPECT_EQ(regenerations(secondary_h), c.secondary_used ? 1 : 0);
        }
        list.erase_list_members();
    }
}

TEST_F(g_node_regeneration, SubdiagramRegeneratesDependeesFirstFromTheStartNode)
{
    host::solid_geometry* h[3] = {};
    KSV3_subdiagram subdiagram;
    KSV3_g_node* nodes[3];
    for (int i = 0; i < 3; ++i) {
        nodes[i] = &point(h[i], i);
        subdiagram.add_node(nodes[i]);
    }
    subdiagram.regenerate_in_dependence_order(nullptr, nodes[1], false);
    std::vector<const void*> order;
    for (const host::solid_call& call : host.calls())
        if (call.entry == "parametric_regenerate")
            order.push_back(call.object);
    EXPECT_EQ(order, (std::vector<const void*>{h[1], h[2]}));

    host.clear_calls();
    subdiagram.regenerate_in_dependence_order(nullptr, nullptr, false);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(regenerations(h[i]), 1);
}

TEST_F(g_node_regeneration, DynamicCastFindsEveryGeometryNodeKind)
{
    host::solid_geometry* h = nullptr;
    KSV3_g_node& node = point(h, 0);
    EXPECT_EQ(node.dynamic_cast_gnode(), &node);
    EXPECT_FALSE(node.a_numerical_g_node());
    auto* plain = new KSV3_basic_g_node(&graph_globals, &list);
    EXPECT_EQ(plain->dynamic_cast_gnode(), nullptr);
    EXPECT_FALSE(plain->a_numerical_g_node());
}

TEST_F(g_node_regeneration, PartitionRegeneratesItsUnknownResolvedAndUnresolvedLists)
{
    KSV3_node_list* lists[] = {partition.unknown_list(), partition.resolved_list(), partition.unresolved_list(),
                               partition.unresolvable_list()};
    host::solid_geometry* h[4] = {};
    for (int i = 0; i < 4; ++i) {
        h[i] = host.add_point({double(i), 0, 0});
        host::solid_geometry* other_h = nullptr;
        KSV3_g_node& node = node_on(h[i], KSV3_GT_POINT);
        bond(node, point(other_h, 9), DEPENDENCE);
        node.move_to_list(lists[i], nullptr);
    }
    host.clear_calls();
    partition.regenerate_dependents(1, 0);
    std::vector<const void*> order;
    for (const host::solid_call& call : host.calls())
        if (call.entry == "parametric_regenerate")
            order.push_back(call.object);
    EXPECT_EQ(order, (std::vector<const void*>{h[0], h[1], h[2]}));
    for (KSV3_node_list* l : lists)
        l->erase_list_members();
}

TEST_F(g_node_regeneration, ComputationRegeneratesWithItsDependeeCopiesSubstituted)
{
    host::solid_geometry* h = nullptr;
    host::solid_geometry* other_h = nullptr;
    host::solid_geometry* original_h = nullptr;
    KSV3_g_node& node = point(h, 1);
    KSV3_g_node& original = point(original_h, 7);
    KSV3_g_node& copy = *original.create_superset_copy(); // stands for original
    bond(node, copy, DEPENDENCE);
    bond(node, point(other_h, 4), DEPENDENCE); // its own original: no substitute

    node.set_regeneration_transform_subs();
    EXPECT_EQ(partition.find_transform_substitute(&original), &copy);
    EXPECT_EQ(partition.find_transform_substitute(&node), &node);
    partition.clear_transform_substitutions();

    node.geometry()->set_transform(shift(5));
    host.clear_calls();
    EXPECT_TRUE(node.regenerate_during_compute(true));
    EXPECT_EQ(regenerations(h), 1);
    // Regeneration state 0 starts from zero motion; the substitutes are gone.
    EXPECT_NEAR(length(node.geometry()->value() - KSV3_vec_3d(1, 1, 1)), 0.0, 1e-12);
    EXPECT_EQ(partition.find_transform_substitute(&original), &original);
}

} // namespace
