// Help points, circle roots, half spaces and surface orientations of a
// dimension node, its status setters and its links to type-class
// definitions, user-defined constraints and set instances.

#include "solid/geometry/geometry.h"
#include "solid/graph/cached_dimension_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/droot.h"
#include "solid/graph/g_node.h"
#include "solid/graph/help_point.h"
#include "solid/graph/dim_end.h"
#include "solid/graph/int_dim_hp.h"
#include "solid/graph/int_dim_tv.h"
#include "solid/graph/v_node_list.h"
#include "solid/solve/partition.h"
#include "tests/solid/graph/d_node_host_fixture.h"

#include <array>
#include <cmath>

namespace {

constexpr double resabs = 1e-8; // the default linear resolution

struct help_point_fixture : graph_test::d_node_host_fixture {
    KSV3_g_node* point(std::array<double, 3> p) { return node(host.add_point(p), KSV3_GT_POINT); }
    KSV3_g_node* plane(std::array<double, 3> p, std::array<double, 3> n)
    {
        return node(host.add_plane(p, n), KSV3_GT_PLANE);
    }
    // A unit circle about the origin in the xy plane.
    KSV3_g_node* unit_circle() { return node(host.add_circle({0, 0, 0}, {0, 0, 1}, 1.0), KSV3_GT_CIRCLE); }
    KSV3_d_node* internal(KSV3_g_node* a, KSV3_g_node* b, dimension_type type, double value)
    {
        auto* d = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, type, value), a, b, &dimensions);
        d->set_end_alias_codes(2, 2);
        return d;
    }
    // A host distance whose value the data reads and caches.
    KSV3_d_node* hosted(KSV3_g_node* a, KSV3_g_node* b, dimension_type type, double value)
    {
        host::solid_dimension* h = host.add_dimension(type == ANGLE ? KSV3_ANGLE : KSV3_DISTANCE, value);
        auto* d = new KSV3_d_node(&graph_globals, a, b, &dimensions, type);
        auto* data = new KSV3_cached_dimension_data(&graph_globals, h, type, &frustum);
        d->set_dimension_data(KSV3_dimension_data_ptr(data));
        d->set_end_alias_codes(2, 2);
        data->initialise();
        return d;
    }
    static KSV3_cached_dimension_data* cached(KSV3_d_node* d)
    {
        return dynamic_cast<KSV3_cached_dimension_data*>(d->dimension_data());
    }
};

TEST_F(help_point_fixture, VirtualHelpPointIsTheNearestPointOfTheEndItLiesOn)
{
    // A point at (0, 3, 0) and the unit circle: the circle's dimension point
    // nearest to it is (0, 1, 0).
    KSV3_g_node* p = point({0, 3, 0});
    KSV3_g_node* c = unit_circle();
    KSV3_d_node* d = internal(p, c, DISTANCE, 2.0);
    KSV3_vec_3d on_circle(7, 7, 7);
    d->virtual_help_point(c, on_circle);
    EXPECT_NEAR(on_circle.x, 0.0, 1e-6);
    EXPECT_NEAR(on_circle.y, 1.0, 1e-6);
    EXPECT_NEAR(on_circle.z, 0.0, 1e-6);
    KSV3_vec_3d on_point(7, 7, 7);
    d->virtual_help_point(p, on_point);
    EXPECT_NEAR(on_point.y, 3.0, 1e-6);

    KSV3_g_node* stranger = point({5, 5, 5});
    KSV3_vec_3d elsewhere(7, 7, 7);
    d->virtual_help_point(stranger, elsewhere);
    EXPECT_EQ(length(elsewhere), 0.0) << "a node at neither end gets the zero vector";
}

TEST_F(help_point_fixture, SetCircleRootChoosesARootForTheSideThePointIsOn)
{
    KSV3_g_node* c = unit_circle();
    KSV3_d_node* outside = internal(point({0, 3, 0}), c, DISTANCE, 2.0);
    KSV3_d_node* inside = internal(point({0, 0.5, 0}), c, DISTANCE, 0.5);
    ASSERT_EQ(outside->dimension_data()->croot().croot(), 0) << "no root before it is set";
    outside->set_circle_root();
    inside->set_circle_root();
    const KSV3_dimension_data& out_data = *outside->dimension_data();
    EXPECT_NE(out_data.croot().croot(), 0);
    EXPECT_EQ(out_data.croot(), out_data.initial_croot()) << "the first root found is also the initial one";
    EXPECT_NE(inside->dimension_data()->croot(), out_data.croot()) << "inside and outside are other roots";

    KSV3_d_node* bare = new KSV3_d_node(&graph_globals, c, point({1, 1, 1}), &dimensions, DISTANCE);
    bare->set_circle_root(); // no dimension data: nothing happens
    EXPECT_EQ(bare->dimension_data(), nullptr);
}

TEST_F(help_point_fixture, SatisfiedValueIsKeptOnlyWhenItSatisfies)
{
    // An internal distance of 3 between points 3 apart holds as measured.
    KSV3_d_node* holds = internal(point({0, 0, 0}), point({3, 0, 0}), DISTANCE, 3.0);
    EXPECT_TRUE(holds->set_at_satisfied_value());

    // The host asks 5 of points 3 apart; its value is what the test reads,
    // so the measured value does not satisfy and none is left imposed.
    KSV3_d_node* d = hosted(point({0, 0, 0}), point({3, 0, 0}), DISTANCE, 5.0);
    EXPECT_FALSE(d->set_at_satisfied_value());
    EXPECT_FALSE(cached(d)->already_set_use_value());
    double asked = 0.0;
    ASSERT_TRUE(d->dimension_data()->value(&asked));
    EXPECT_NEAR(asked, 5.0, 1e-12);

    // A parallel between lines that are not parallel cannot be made satisfied.
    KSV3_g_node* l1 = node(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    KSV3_g_node* l2 = node(host.add_line({0, 0, 1}, {0, 1, 0}), KSV3_GT_LINE);
    KSV3_d_node* parallel = hosted(l1, l2, PARALLEL, 0.0);
    EXPECT_FALSE(parallel->set_at_satisfied_value());
    EXPECT_FALSE(cached(parallel)->already_set_use_value());
}

TEST_F(help_point_fixture, TurningOffLockingLetsTheCacheRefresh)
{
    KSV3_d_node* d = hosted(point({0, 0, 0}), point({3, 0, 0}), DISTANCE, 5.0);
    cached(d)->lock_immutable_cache();
    d->turn_off_locking_on_cache();
    EXPECT_FALSE(cached(d)->immutable_cached_data_locked());
    KSV3_d_node* plain = internal(point({0, 0, 0}), point({1, 0, 0}), DISTANCE, 1.0);
    plain->turn_off_locking_on_cache(); // data without a cache: nothing to do
    EXPECT_EQ(plain->dimension_data()->type(), DISTANCE);
}

TEST_F(help_point_fixture, TypeClassDefinitionNodesAreKeptPerTypesTableKind)
{
    KSV3_d_node* d = internal(point({0, 0, 0}), point({1, 0, 0}), DISTANCE, 1.0);
    auto* first = reinterpret_cast<KSV3_tc_def_node*>(&host);
    auto* second = reinterpret_cast<KSV3_tc_def_node*>(&partition);
    graph_globals.set_tt_type(2);
    d->set_tc_def_node(first);
    d->set_tc_def_node(second, 5);
    EXPECT_EQ(d->tc_def_node(), first);
    EXPECT_EQ(d->tc_def_node(2), first);
    EXPECT_EQ(d->tc_def_node(5), second);
    EXPECT_EQ(d->tc_def_node(0), nullptr);
    d->set_tc_def_node(first, 7); // out of range: kept nowhere
    EXPECT_EQ(d->tc_def_node(7), nullptr);
    EXPECT_EQ(d->tc_def_node(-1), nullptr);

    KSV3_g_node* set_instance = point({2, 0, 0});
    d->set_sgi_node(set_instance);
    d->set_udm_constraint(d);
    EXPECT_EQ(d->sgi_node(), set_instance);
    EXPECT_EQ(d->udm_constraint(), d);
    graph_globals.set_tt_type(0);
}

TEST_F(help_point_fixture, HalfSpaceOfAnEndIsTheSideTheOtherEndLiesOn)
{
    // The plane z = 0 facing +z: a point above it is on the positive side.
    struct row {
        double z;
        KSV3_half_space expected;
    };
    const row rows[] = {{2.0, KSV3_HALF_SPACE_POSITIVE},
                        {-2.0, KSV3_HALF_SPACE_NEGATIVE},
                        {0.5 * resabs, KSV3_HALF_SPACE_NOT_SPECIFIED}};
    for (const row& r : rows) {
        KSV3_g_node* p = plane({0, 0, 0}, {0, 0, 1});
        KSV3_g_node* q = point({1, 1, r.z});
        KSV3_d_node* d = internal(p, q, DISTANCE, std::fabs(r.z));
        EXPECT_EQ(d->measure_half_space_of_end(p, false, 0.0), r.expected) << r.z;
        EXPECT_EQ(d->measured_half_space(true), r.expected) << r.z;
        EXPECT_EQ(d->measure_half_space_of_end(point({0, 0, 9}), false, 0.0), KSV3_HALF_SPACE_NOT_SPECIFIED)
            << "a node at neither end has no half space";
    }
}

TEST_F(help_point_fixture, ChiralityGradesTheSideAStoredHalfSpaceAsks)
{
    // End o must lie on the positive side of end a's plane: within resabs
    // of the wrong side passes, beyond fails; a negative value reverses it.
    struct row {
        double z;
        double value;
        KSV3_accuracy grade;
    };
    const row rows[] = {{1.0, 1.0, 0},  {-0.5 * resabs, 0.0, 0}, {-1.5 * resabs, 0.0, 2},
                        {-1.0, 1.0, 2}, {-1.0, -1.0, 0},         {1.0, -1.0, 2}};
    for (const row& r : rows) {
        KSV3_g_node* p = plane({0, 0, 0}, {0, 0, 1});
        KSV3_g_node* q = point({0, 0, r.z});
        KSV3_d_node* d = internal(p, q, DISTANCE, r.value);
        d->dimension_data()->set_surface_root(p->geometry(), q->geometry(), KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED,
                                              KSV3_HALF_SPACE_POSITIVE, KSV3_HALF_SPACE_NOT_SPECIFIED);
        ASSERT_EQ(d->half_space(), 1);
        EXPECT_EQ(d->check_chiralities(p, q, 0, r.value), r.grade) << r.z << " " << r.value;
    }
    KSV3_g_node* p = plane({0, 0, 0}, {0, 0, 1});
    KSV3_d_node* free_side = internal(p, point({0, 0, -1}), DISTANCE, 1.0);
    EXPECT_EQ(free_side->half_space(), 0);
    EXPECT_EQ(free_side->check_chiralities(p, free_side->goth(), 0, 1.0), 0) << "no half space asks nothing";
}

TEST_F(help_point_fixture, SurfaceOrientationIsMeasuredFromTheNormals)
{
    KSV3_g_node* base = plane({0, 0, 0}, {0, 0, 1});
    KSV3_d_node* same = internal(base, plane({0, 0, 3}, {0, 0, 1}), DISTANCE, 3.0);
    KSV3_d_node* facing = internal(base, plane({0, 0, 3}, {0, 0, -1}), DISTANCE, 3.0);
    EXPECT_EQ(same->measure_surface_orientation(same->gact(), same->goth(), false), KSV3_SURFACE_ORIENTATION_ALIGN);
    EXPECT_EQ(facing->measure_surface_orientation(facing->gact(), facing->goth(), false),
              KSV3_SURFACE_ORIENTATION_ANTI_ALIGN);
    // Nodes that carry no orientation ask nothing of it.
    EXPECT_TRUE(facing->check_surface_orientation());
    EXPECT_EQ(facing->preferred_surface_orientation(), KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED);
}

TEST_F(help_point_fixture, BoundaryHelpDataIsTheEndsDimensionPoint)
{
    // The plane z = 0 and the point (1, 2, 5): the plane's dimension point
    // is the foot of the perpendicular, (1, 2, 0).
    KSV3_g_node* p = plane({0, 0, 0}, {0, 0, 1});
    KSV3_g_node* q = point({1, 2, 5});
    KSV3_d_node* d = internal(p, q, DISTANCE, 5.0);
    KSV3_help_point foot(&graph_globals);
    d->boundary_help_data(p, foot);
    ASSERT_NE(foot.help(), nullptr);
    EXPECT_NEAR(foot.vector().x, 1.0, 1e-9);
    EXPECT_NEAR(foot.vector().y, 2.0, 1e-9);
    EXPECT_NEAR(foot.vector().z, 0.0, 1e-9);
    KSV3_help_point untouched(&graph_globals);
    d->boundary_help_data(point({0, 0, 0}), untouched);
    EXPECT_EQ(untouched.help(), nullptr) << "a node at neither end fills nothing";
}

TEST_F(help_point_fixture, DimensionRootFromEndAIsThePartnerOfTheOneFromEndO)
{
    // A point above a plane with the half space asked: a root is recorded.
    KSV3_g_node* p = plane({0, 0, 0}, {0, 0, 1});
    KSV3_g_node* q = point({0, 0, 2});
    KSV3_d_node* d = internal(p, q, DISTANCE, 2.0);
    d->dimension_data()->set_surface_root(p->geometry(), q->geometry(), KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED,
                                          KSV3_HALF_SPACE_POSITIVE, KSV3_HALF_SPACE_NOT_SPECIFIED);
    const KSV3_droot from_o = d->dimension_root(q);
    EXPECT_EQ(d->dimension_root(p).word(), from_o.partner().word());
    EXPECT_EQ(d->dimension_plane_root(p).word(), d->dimension_plane_root(q).partner().word());
    KSV3_d_node* bare = new KSV3_d_node(&graph_globals, p, q, &dimensions, DISTANCE);
    EXPECT_EQ(bare->dimension_root(p).word(), KSV3_droot().word()) << "no data: an empty root";
    EXPECT_EQ(bare->circle_root(), KSV3_croot());
}

// A distance whose ends may carry internal help points.
class internal_point_distance : public KSV3_int_dim_tvhp {
public:
    internal_point_distance(double value, KSV3_geometry* a, KSV3_geometry* o, const KSV3_help_point* ha,
                            const KSV3_help_point* ho)
        : KSV3_internal_dimension(a->globals()), KSV3_int_dim_tvhp(DISTANCE, value, a, o, ha, ho)
    {
    }
    KSV3_internal_dimension* copy() const override { return new internal_point_distance(*this); }
    bool internal_help_point_allowed(bool, bool* allowed) const override
    {
        *allowed = true;
        return true;
    }
};

struct internal_help_fixture : help_point_fixture {
    KSV3_g_node* line(std::array<double, 3> p, std::array<double, 3> d)
    {
        return node(host.add_line(p, d), KSV3_GT_LINE);
    }
    // End a: the line through the origin along (1, 1, 0); end o: the line
    // z = 5 along x with its help point at (3, 0, 5).
    KSV3_d_node* diagonal_to_raised(std::array<double, 3> a_help)
    {
        KSV3_g_node* a = line({0, 0, 0}, {1, 1, 0});
        KSV3_g_node* o = line({0, 0, 5}, {1, 0, 0});
        KSV3_help_point ha(&globals, *a->geometry(), KSV3_ALIAS_WHOLE);
        ha.set_value(KSV3_vec_3d(a_help[0], a_help[1], a_help[2]));
        KSV3_help_point ho(&globals, *o->geometry(), KSV3_ALIAS_WHOLE);
        ho.set_value(KSV3_vec_3d(3, 0, 5));
        const internal_point_distance dim(5.0, a->geometry(), o->geometry(), &ha, &ho);
        return new KSV3_d_node(&graph_globals, dim, a, o, &dimensions);
    }
};

void expect_at(const KSV3_vec_3d& v, double x, double y, double z)
{
    EXPECT_NEAR(v.x, x, 1e-9);
    EXPECT_NEAR(v.y, y, 1e-9);
    EXPECT_NEAR(v.z, z, 1e-9);
}

TEST_F(internal_help_fixture, InternalEndTakesTheProjectionOfTheOtherEndsHelpPoint)
{
    KSV3_d_node* d = diagonal_to_raised({9, 9, 0});
    KSV3_vec_3d pa, po;
    // (3, 0, 5) projected onto the diagonal through the origin: (1.5, 1.5, 0).
    EXPECT_TRUE(d->find_internal_help_point_vecs(true, false, &pa, &po, nullptr, nullptr));
    expect_at(pa, 1.5, 1.5, 0);
    expect_at(po, 3, 0, 5);
    // A given help point stands in for the data's.
    KSV3_help_point given(&globals, *d->goth()->geometry(), KSV3_ALIAS_WHOLE);
    given.set_value(KSV3_vec_3d(-1, 0, 5));
    d->find_internal_help_point_vecs(true, false, &pa, &po, nullptr, &given);
    expect_at(pa, -0.5, -0.5, 0);
    expect_at(po, -1, 0, 5);
    // End o internal: end a's help point (9, 9, 0) onto the line z = 5.
    d->find_internal_help_point_vecs(false, true, &pa, &po, nullptr, nullptr);
    expect_at(pa, 9, 9, 0);
    expect_at(po, 9, 0, 5);
    // Both internal: the common perpendicular of the two lines.
    d->find_internal_help_point_vecs(true, true, &pa, &po, nullptr, nullptr);
    expect_at(pa, 0, 0, 0);
    expect_at(po, 0, 0, 5);
}

TEST_F(internal_help_fixture, SetInternalHelpPointsWritesOnlyEndsTheHostPlacesInternally)
{
    KSV3_d_node* d = diagonal_to_raised({9, 9, 0});
    const KSV3_internal_dimension& internal = *d->dimension_data()->internal();
    d->set_internal_help_points();
    expect_at(internal.help_vector(true), 9, 9, 0); // the host places no point internally

    auto end = std::make_unique<KSV3_dim_end>();
    end->host_point = true;
    end->point_status = KSV3_DIM_TO_INTERNAL_HELP_POINT;
    d->dimension_data()->set_end(true, std::move(end));
    d->set_internal_help_points();
    expect_at(internal.help_vector(true), 1.5, 1.5, 0);
    expect_at(internal.help_vector(false), 3, 0, 5);
}

} // namespace
