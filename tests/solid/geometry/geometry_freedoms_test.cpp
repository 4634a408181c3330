#include "geometry_host_fixture.h"
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/dimension_type.h"

#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

struct freedoms_fixture : test_support::geometry_host_fixture {
    KSV3_geometry make(std::int32_t type) { return KSV3_geometry(&globals, nullptr, type, nullptr); }
};

TEST_F(freedoms_fixture, CountsByType)
{
    struct row {
        std::int32_t type;
        int dof, internal, move_eval;
    } rows[] = {
        {KSV3_GT_POINT, 3, 0, 0},
        {KSV3_GT_PLANE, 3, 0, 0},
        {KSV3_GT_SPHERE, 3, 1, 1},
        {KSV3_GT_LINE, 4, 0, 0},
        {KSV3_GT_CYLINDER, 4, 1, 1},
        {KSV3_GT_CIRCULAR_PATTERN, 4, 1, 1},
        {KSV3_GT_CIRCLE, 5, 1, 1},
        {KSV3_GT_TORUS, 5, 2, 2},
        {KSV3_GT_CONE, 5, 1, 2},
        {KSV3_GT_SWEEP_SURFACE, 5, 0, 0},
        {KSV3_GT_ELLIPSE, 6, 2, 2},
        {KSV3_GT_SET, 6, 0, 0},
        {KSV3_GT_LINEAR_PATTERN, 2, 1, 1},
        {24, 1, 0, 0},
        {KSV3_GT_POSITIONED_FRAME, 0, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        const KSV3_geometry g = make(r.type);
        EXPECT_EQ(g.degrees_of_freedom(), r.dof);
        EXPECT_EQ(g.n_internal_dof(), r.internal);
        EXPECT_EQ(g.n_internal_dof_move_eval(), r.move_eval);
    }
}

TEST_F(freedoms_fixture, CountsUnderAnAlias)
{
    struct row {
        std::int32_t type;
        KSV3_alias_type alias;
        int positional, angular, parameters;
    } rows[] = {
        {KSV3_GT_SPHERE, KSV3_ALIAS_SELF, 3, 0, 0},     // its centre point
        {KSV3_GT_CYLINDER, KSV3_ALIAS_CENTRE, 2, 2, 0}, // its axis
        {KSV3_GT_CIRCLE, KSV3_ALIAS_PLANE, 1, 2, 0},    // its plane
        {KSV3_GT_POINT, KSV3_ALIAS_PLANE, 1, 0, 0},     // every alias 2 has one position
        {KSV3_GT_CIRCLE, KSV3_ALIAS_WHOLE, 3, 2, 0},        {KSV3_GT_TORUS, KSV3_ALIAS_WHOLE, 3, 2, 2},
        {KSV3_GT_ELLIPSE, KSV3_ALIAS_WHOLE, 3, 3, 1},       {KSV3_GT_ELLIPSE, KSV3_ALIAS_CENTRE, 2, 2, 0},
        {KSV3_GT_SET, KSV3_ALIAS_WHOLE, 3, 3, 0},           {KSV3_GT_LINEAR_PATTERN, KSV3_ALIAS_WHOLE, 0, 2, 0},
        {KSV3_GT_SWEEP_SURFACE, KSV3_ALIAS_WHOLE, 2, 3, 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " alias " << r.alias);
        const KSV3_geometry g = make(r.type);
        EXPECT_EQ(g.n_positional_dofs(r.alias), r.positional);
        EXPECT_EQ(g.n_angular_dofs(r.alias), r.angular);
        EXPECT_EQ(g.n_parameters(r.alias), r.parameters);
    }
}

TEST_F(freedoms_fixture, InternalFreedomsCompareWithTheirResolution)
{
    const double resnor = globals.resnor();
    auto cone_a = on(host.add_cone({0, 0, 0}, {0, 0, 1}, 1, 0.5), KSV3_GT_CONE);
    auto cone_b = on(host.add_cone({0, 0, 0}, {0, 0, 1}, 7, 0.5 + 2 * resnor), KSV3_GT_CONE);
    auto cone_c = on(host.add_cone({0, 0, 0}, {0, 0, 1}, 7, 0.5 + resnor / 2), KSV3_GT_CONE);
    EXPECT_FALSE(cone_a->equal_internal_freedoms(*cone_b));
    EXPECT_TRUE(cone_a->equal_internal_freedoms(*cone_c)); // the radius is not compared
    EXPECT_DOUBLE_EQ(cone_a->measured_internal_freedom(HALF_ANGLE), 0.5);

    auto circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 2), KSV3_GT_CIRCLE);
    auto other = on(host.add_circle({5, 0, 0}, {1, 0, 0}, 2 + globals.resabs() / 2), KSV3_GT_CIRCLE);
    EXPECT_TRUE(circle->equal_internal_freedoms(*other));
    other->set_radius(2 + 2 * globals.resabs());
    EXPECT_FALSE(circle->equal_internal_freedoms(*other));
    EXPECT_DOUBLE_EQ(circle->measured_internal_freedom(RADIUS), 2.0);

    auto a = on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    auto b = on(host.add_point({1, 0, 0}), KSV3_GT_POINT);
    EXPECT_TRUE(a->equal_internal_freedoms(*b));
    EXPECT_FALSE(circle->impossible_user_geometry());
}

// Which components two solutions of one geometry differ in.
TEST_F(freedoms_fixture, UnderdefinedComponents)
{
    const double a = 1e-6;
    const double b = 1e-6;
    struct row {
        const char* what;
        host::solid_geometry* first;
        host::solid_geometry* second;
        std::int32_t type;
        int bits;
    } rows[] = {
        {"point same", host.add_point({1, 2, 3}), host.add_point({1, 2, 3}), KSV3_GT_POINT, 0},
        {"point moved", host.add_point({1, 2, 3}), host.add_point({1, 2, 4}), KSV3_GT_POINT, 2},
        {"plane along its normal", host.add_plane({0, 0, 0}, {0, 0, 1}), host.add_plane({3, 0, 1}, {0, 0, 1}),
         KSV3_GT_PLANE, 4},
        {"plane in itself", host.add_plane({0, 0, 0}, {0, 0, 1}), host.add_plane({3, 4, 0}, {0, 0, 1}), KSV3_GT_PLANE,
         0},
        {"plane flipped", host.add_plane({0, 0, 0}, {0, 0, 1}), host.add_plane({0, 0, 0}, {0, 0, -1}), KSV3_GT_PLANE,
         5},
        {"line along itself", host.add_line({0, 0, 0}, {1, 0, 0}), host.add_line({5, 0, 0}, {1, 0, 0}), KSV3_GT_LINE,
         0},
        {"line shifted", host.add_line({0, 0, 0}, {1, 0, 0}), host.add_line({0, 1, 0}, {1, 0, 0}), KSV3_GT_LINE, 2},
        {"line turned", host.add_line({0, 0, 0}, {1, 0, 0}), host.add_line({0, 0, 0}, {0, 1, 0}), KSV3_GT_LINE, 3},
        {"circle radius", host.add_circle({0, 0, 0}, {0, 0, 1}, 1), host.add_circle({0, 0, 0}, {0, 0, 1}, 2),
         KSV3_GT_CIRCLE, 32},
        {"circle lifted", host.add_circle({0, 0, 0}, {0, 0, 1}, 1), host.add_circle({0, 0, 1}, {0, 0, 1}, 1),
         KSV3_GT_CIRCLE, 4},
        {"circle turned", host.add_circle({0, 0, 0}, {0, 0, 1}, 1), host.add_circle({0, 0, 0}, {0, 1, 0}, 1),
         KSV3_GT_CIRCLE, 7},
        {"cylinder across", host.add_cylinder({0, 0, 0}, {0, 0, 1}, 1), host.add_cylinder({1, 0, 5}, {0, 0, 1}, 3),
         KSV3_GT_CYLINDER, 34},
        {"sphere", host.add_sphere({0, 0, 0}, 1), host.add_sphere({0, 0, 0}, 1.5), KSV3_GT_SPHERE, 32},
        {"cone angle", host.add_cone({0, 0, 0}, {0, 0, 1}, 1, 0.5), host.add_cone({0, 0, 0}, {0, 0, 1}, 1, 0.6),
         KSV3_GT_CONE, 256 | 4},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        auto g = on(r.first, r.type);
        auto other = on(r.second, r.type);
        EXPECT_EQ(g->underdefined_components(*other, a, b), r.bits);
    }
}

TEST_F(freedoms_fixture, SetsDifferByTheirTransforms)
{
    KSV3_geometry set = make(KSV3_GT_SET);
    KSV3_geometry other = make(KSV3_GT_SET);
    EXPECT_EQ(set.underdefined_components(other, 1e-6, 1e-6), 0);
    KSV3_transform_3d shift;
    shift.set_translation(KSV3_vec_3d(0, 1, 0));
    other.set_transform(shift);
    EXPECT_EQ(set.underdefined_components(other, 1e-6, 1e-6), 8);
    KSV3_transform_3d turn;
    turn.set_rotation(&globals, KSV3_vec_3d(0), x_dir(), y_dir());
    other.set_transform(turn);
    EXPECT_EQ(set.underdefined_components(other, 1e-6, 1e-6), 24);
}

TEST_F(freedoms_fixture, ChangedUnderdefinedStatusReachesTheHost)
{
    static int told[2];
    table.new_underdefined_status = [](int old_status, int new_status, void*) {
        told[0] = old_status;
        told[1] = new_status;
    };
    frustum.set_functions(&table);
    auto g = on(host.add_point({0, 0, 0}), KSV3_GT_POINT);
    told[0] = told[1] = -1;
    g->apply_changed_underdefined_status(3, 3);
    EXPECT_EQ(told[1], -1);
    g->apply_changed_underdefined_status(3, 5);
    EXPECT_EQ(told[0], 3);
    EXPECT_EQ(told[1], 5);
}

} // namespace
