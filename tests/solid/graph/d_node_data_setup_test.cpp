// The dimension data a node is given between two geometry nodes, the flags
// it takes from them, and what initialising does with an inconsistent root.

#include "d_node_host_fixture.h"
#include "solid/graph/cached_dimension_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/node_status.h"

#include <gtest/gtest.h>

namespace {

struct data_setup : graph_test::d_node_host_fixture {
    KSV3_g_node* of_type(std::int32_t type)
    {
        switch (type) {
        case KSV3_GT_POINT:
            return node(host.add_point({1, 2, 3}), type);
        case KSV3_GT_LINE:
            return node(host.add_line({0, 0, 0}, {1, 0, 0}), type);
        case KSV3_GT_CIRCLE:
            return node(host.add_circle({0, 0, 0}, {0, 0, 1}, 2), type);
        default:
            return node(host.add_plane({0, 0, 0}, {0, 0, 1}), type);
        }
    }
    // A bare node between two geometries of type given internal data of kind.
    KSV3_d_node* internal_between(std::int32_t type, dimension_type kind)
    {
        KSV3_g_node* a = of_type(type);
        KSV3_g_node* o = of_type(type);
        auto* d = new KSV3_d_node(&graph_globals, a, o, &dimensions, kind);
        d->make_dimension_data(KSV3_int_dim_tv(nullptr, kind, 0.0), a, o, false);
        return d;
    }
};

TEST_F(data_setup, InternalDataBetweenGeometriesTakesTheDimensionFlagsAndTheirType)
{
    struct row {
        std::int32_t geometry;
        dimension_type kind;
        dimension_type type; // what the flags make of it
        bool identity, same_centre, parallel, concentric;
    };
    const row rows[] = {
        {KSV3_GT_POINT, COINCIDENT, COINCIDENT, true, true, false, false},
        {KSV3_GT_LINE, COINCIDENT, COINCIDENT, true, true, true, false},
        {KSV3_GT_CIRCLE, COINCIDENT, COINCIDENT, true, false, true, true},
        // Concentric planes are one plane: an identity.
        {KSV3_GT_PLANE, CONCENTRIC, COINCIDENT, true, true, true, false},
    };
    for (const row& r : rows) {
        const KSV3_d_node* d = internal_between(r.geometry, r.kind);
        EXPECT_EQ(d->type(), r.type) << r.geometry;
        EXPECT_EQ(d->identity(), r.identity) << r.geometry;
        EXPECT_EQ(d->same_centre(), r.same_centre) << r.geometry;
        EXPECT_EQ(d->implies_parallel(), r.parallel) << r.geometry;
        EXPECT_EQ(d->implies_concentric(), r.concentric) << r.geometry;
        EXPECT_EQ(d->dimension_data()->owner(), d);
    }
}

TEST_F(data_setup, WithoutASecondGeometryTheFlagsAreClearedButTheEndCodesStay)
{
    KSV3_g_node* a = of_type(KSV3_GT_LINE);
    auto* d = new KSV3_d_node(&graph_globals, a, of_type(KSV3_GT_LINE), &dimensions, COINCIDENT);
    d->set_end_alias_codes(1, 2);
    d->set_implies_parallel();
    d->make_dimension_data(KSV3_int_dim_tv(nullptr, COINCIDENT, 0.0), a, nullptr, false);
    EXPECT_FALSE(d->implies_parallel());
    EXPECT_FALSE(d->identity());
    EXPECT_EQ(d->end_a_alias_code(), 1);
    EXPECT_EQ(d->end_o_alias_code(), 2);
}

TEST_F(data_setup, HostDataBetweenGeometriesIsCachedAndFlagged)
{
    host::solid_dimension* coincident = host.add_dimension(KSV3_COINCIDENT, 0.0);
    KSV3_g_node* a = of_type(KSV3_GT_LINE);
    KSV3_g_node* o = of_type(KSV3_GT_LINE);
    auto* d = new KSV3_d_node(&graph_globals, a, o, &dimensions, COINCIDENT);
    d->make_dimension_data(coincident, a, o, COINCIDENT, &frustum, -1, -1, false);
    const auto* data = dynamic_cast<const KSV3_cached_dimension_data*>(d->dimension_data());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->external(), coincident);
    EXPECT_EQ(data->frustum(), &frustum);
    EXPECT_TRUE(d->identity());
    EXPECT_TRUE(d->implies_parallel());
    EXPECT_DOUBLE_EQ(data->value(), 0.0);
}

TEST_F(data_setup, CurveLengthStarMembersKeepSolvedValuesOutOfTheirInternalDimension)
{
    for (const dimension_type kind : {CLSTAR_CURVE, DISTANCE}) {
        KSV3_g_node* a = of_type(KSV3_GT_LINE);
        KSV3_g_node* o = of_type(KSV3_GT_POINT);
        auto* d = new KSV3_d_node(&graph_globals, a, o, &dimensions, kind);
        d->make_dimension_data(KSV3_int_dim_tv(nullptr, kind, 1.0), a, o, false);
        KSV3_dimension_data* data = d->dimension_data();
        data->make_variable();
        data->set_variable_value(5.0);
        EXPECT_DOUBLE_EQ(data->var_value(), 5.0) << kind;
        EXPECT_DOUBLE_EQ(data->internal()->value(), kind == CLSTAR_CURVE ? 1.0 : 5.0) << kind;
    }
}

TEST_F(data_setup, AnInconsistentRootMarksTheNodeAndItsEndsNotResolvable)
{
    struct row {
        dimension_type kind;
        bool marked;
    };
    for (const row r : {row{DISTANCE, true}, row{SYMMETRIC, false}}) {
        KSV3_g_node* a = of_type(KSV3_GT_PLANE);
        KSV3_g_node* o = of_type(KSV3_GT_PLANE);
        auto* d = new KSV3_d_node(&graph_globals, a, o, &dimensions, r.kind);
        d->make_dimension_data(KSV3_int_dim_tv(nullptr, r.kind, 1.0));
        d->dimension_data()->sroot().set_failed_values();
        d->initialise();
        const KSV3_node_status expected = r.marked ? KSV3_NS_NOT_RESOLVABLE : KSV3_NS_UNRESOLVED;
        EXPECT_EQ(d->status(), expected) << r.kind;
        EXPECT_EQ(a->status(), r.marked ? KSV3_NS_NOT_RESOLVABLE : a->status()) << r.kind;
        EXPECT_EQ(o->status() == KSV3_NS_NOT_RESOLVABLE, r.marked) << r.kind;
    }
}

TEST_F(data_setup, ANodeMadeInsideAPlacedSetIsComputedWithIt)
{
    struct row {
        bool resolved_end;
        bool computed;
    };
    for (const row r : {row{true, true}, row{false, false}}) {
        auto* set = new KSV3_set_g_node(&graph_globals, &geometry);
        KSV3_g_node* a = of_type(KSV3_GT_POINT);
        KSV3_g_node* o = of_type(KSV3_GT_POINT);
        set->add_member(a);
        set->add_member(o);
        if (r.resolved_end)
            o->set_status(KSV3_NS_RESOLVED);
        auto* d = new KSV3_d_node(&graph_globals, a, o, &dimensions, DISTANCE);
        d->make_dimension_data(KSV3_int_dim_tv(nullptr, DISTANCE, 1.0));
        d->just_constructed(true);
        EXPECT_EQ(d->status() == KSV3_NS_RESOLVED, r.computed) << r.resolved_end;
        EXPECT_EQ(d->double_passive(), r.computed) << r.resolved_end;
        EXPECT_EQ(d->active_active(), !r.computed) << r.resolved_end;
    }
}

} // namespace
