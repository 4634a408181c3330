#include "d_node_host_fixture.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/bounded_d_node.h"
#include "solid/graph/cached_n_constraints.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_component.h"
#include "solid/graph/h_node.h"
#include "solid/graph/int_dim_tv.h"

#include <array>

namespace {

struct bond_lookups : graph_test::d_node_host_fixture {
    KSV3_g_node* point(std::array<double, 3> p) { return node(host.add_point(p), KSV3_GT_POINT); }
    KSV3_g_node* line(std::array<double, 3> p, std::array<double, 3> d)
    {
        return node(host.add_line(p, d), KSV3_GT_LINE);
    }
    KSV3_g_node* circle() { return node(host.add_circle({0, 0, 0}, {0, 0, 1}, 1), KSV3_GT_CIRCLE); }
    // A solver dimension between a and o, seen at codes (0: the centre, 2:
    // the circumference).
    KSV3_d_node* dim(KSV3_g_node* a, KSV3_g_node* o, dimension_type type, std::uint8_t code_a = 0,
                     std::uint8_t code_o = 0)
    {
        auto* d = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, type, 1.0), a, o, &dimensions);
        d->set_end_alias_codes(code_a, code_o);
        return d;
    }
};

TEST_F(bond_lookups, CoincidenceAndAngleBetweenTwoNodes)
{
    KSV3_g_node* p = point({0, 0, 0});
    KSV3_g_node* l = line({0, 0, 0}, {1, 0, 0});
    KSV3_g_node* m = line({0, 1, 0}, {0, 1, 0});
    EXPECT_EQ(p->coincident_bond(*l), nullptr);
    dim(p, l, DISTANCE);
    auto* bounded = new KSV3_bounded_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, COINCIDENT, 0.0), p, l,
                                            &dimensions, true, false);
    EXPECT_EQ(p->coincident_bond(*l), nullptr) << "a bounded coincidence is none";
    bounded->set_end_alias_codes(0, 0);
    KSV3_d_node* on_line = dim(p, l, COINCIDENT);
    // The line's end is its axis: direction and axis position (65).
    EXPECT_EQ(on_line->end_o()->calculate_applies_to().bits(), KSV3_GC_DIRECTION | KSV3_GC_AXIS);
    EXPECT_EQ(p->coincident_bond(*l), on_line);
    EXPECT_EQ(p->coincident_bond(*l, KSV3_GC_DIRECTION), nullptr);
    EXPECT_EQ(p->coincident_bond(*m), nullptr);

    KSV3_d_node* parallel = dim(l, m, PARALLEL);
    EXPECT_EQ(l->angled_to(*m, false, true), nullptr);
    EXPECT_EQ(l->angled_to(*m, true, false), parallel);
    KSV3_d_node* perpendicular = dim(m, l, PERPENDICULAR);
    EXPECT_EQ(m->angled_to(*l, false, true), perpendicular);
    EXPECT_EQ(m->angled_to(*l, false, false), nullptr);
    EXPECT_EQ(l->angled_to(*p, true, true), nullptr) << "a distance is not angular";
}

TEST_F(bond_lookups, DimensionedToAcrossTheSameCentreClass)
{
    KSV3_g_node* a = circle();
    KSV3_g_node* b = circle();
    KSV3_g_node* x = point({3, 0, 0});
    KSV3_g_node* y = point({4, 0, 0});
    KSV3_d_node* ab = dim(a, b, CONCENTRIC);
    ab->fake_same_centre();
    KSV3_d_node* to_rim = dim(b, x, DISTANCE, 2, 0);
    KSV3_d_node* centre = dim(b, y, DISTANCE);
    for (KSV3_g_node* g : {a, b})
        g->geometry()->set_identity_class(1);
    for (KSV3_g_node* g : {x, y})
        g->geometry()->set_centre_class(0);

    struct row {
        const char* what;
        dimension_type type;
        KSV3_g_node* other;
        bool by_kind;
        KSV3_d_node* expected;
    };
    const row rows[] = {
        {"a distance from b's centre reaches y", DISTANCE, y, false, centre},
        {"from b's circumference, on a member identical with a", DISTANCE, x, false, to_rim},
        {"no angle at all", ANGLE, x, true, nullptr},
        {"no coincidence at all", COINCIDENT, x, false, nullptr},
        {"by kind: any distance to y", DISTANCE, y, true, centre},
    };
    for (const row& r : rows) {
        KSV3_d_node* out = nullptr;
        EXPECT_EQ(a->dimensioned_to(r.type, *r.other, &out, false, r.by_kind, false), r.expected != nullptr)
            << r.what;
        EXPECT_EQ(out, r.expected) << r.what;
    }
    // Seen from a member not identical with a, the circumference does not count.
    b->geometry()->set_identity_class(2);
    EXPECT_FALSE(a->dimensioned_to(DISTANCE, *x, nullptr, false, false, false));
    EXPECT_TRUE(a->dimensioned_to(DISTANCE, *y, nullptr, false, false, false));
}

TEST_F(bond_lookups, WhereTheBondsMeetTheNode)
{
    KSV3_g_node* c = circle();
    EXPECT_TRUE(c->only_centre_bonds());
    EXPECT_FALSE(c->has_circumference_bond());
    dim(c, point({0, 0, 0}), COINCIDENT);
    EXPECT_TRUE(c->only_centre_bonds());
    EXPECT_FALSE(c->has_circumference_bond());
    dim(c, point({1, 0, 0}), DISTANCE, 2, 0);
    EXPECT_FALSE(c->only_centre_bonds());
    EXPECT_TRUE(c->has_circumference_bond());

    // A point-point distance of one equation holds one positional freedom.
    KSV3_g_node* q = point({0, 0, 0});
    EXPECT_FALSE(q->necessary_position_constraint());
    KSV3_d_node* distance = dim(q, point({2, 0, 0}), DISTANCE, 2, 2);
    distance->set_n_constraints(1, KSV3_cached_n_constraints::not_computed, KSV3_cached_n_constraints::not_computed);
    EXPECT_TRUE(q->necessary_position_constraint());
    distance->end_a()->passify();
    EXPECT_FALSE(q->necessary_position_constraint()) << "only active dimensions";
}

} // namespace
