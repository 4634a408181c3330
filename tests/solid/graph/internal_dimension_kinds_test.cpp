// Internal dimension parts and kinds: neutral answers of the base, the
// alias chosen by dimension type, which part answers when two could, half
// spaces, copied values, per-end help points and copies of every kind.

#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"
#include "solid/graph/help_point.h"
#include "solid/graph/int_dim_kinds.h"
#include "solid/graph/int_dim_pat.h"
#include "solid/graph/int_dim_uber.h"
#include "solid/graph/v_node_list.h"
#include "solid/journal/call_back_enums.h"
#include "solid/solve/partition.h"
#include "tests/solid/geometry/geometry_host_fixture.h"
#include "tests/solid/graph/d_node_host_fixture.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <typeinfo>

namespace {

using dimension_ptr = std::unique_ptr<KSV3_internal_dimension>;
KSV3_g3_globals* const some_globals = reinterpret_cast<KSV3_g3_globals*>(0x1000);

struct int_dim_kinds_fixture : test_support::geometry_host_fixture {
    std::unique_ptr<KSV3_geometry> circle = on(host.add_circle({0, 0, 0}, {0, 0, 1}, 1.0), KSV3_GT_CIRCLE);
    std::unique_ptr<KSV3_geometry> line = on(host.add_line({0, 0, 5}, {1, 0, 0}), KSV3_GT_LINE);
    std::unique_ptr<KSV3_geometry> plane = on(host.add_plane({0, 0, 0}, {0, 0, 1}), KSV3_GT_PLANE);
    std::unique_ptr<KSV3_geometry> torus = on(host.add_torus({0, 0, 0}, {0, 0, 1}, 3.0, 1.0), KSV3_GT_TORUS);
    std::unique_ptr<KSV3_geometry> cylinder = on(host.add_cylinder({0, 0, 0}, {0, 0, 1}, 2.0), KSV3_GT_CYLINDER);
    std::unique_ptr<KSV3_geometry> ellipse =
        on(host.add_ellipse({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2.0, 1.0), KSV3_GT_ELLIPSE);
};

TEST_F(int_dim_kinds_fixture, BaseAnswersNeutrallyWithoutTypeOrValue)
{
    const KSV3_int_dim_g g(circle.get(), line.get());
    const KSV3_internal_dimension& d = g;
    EXPECT_EQ(d.alias_type_of(true, torus.get()), KSV3_ALIAS_CENTRE);
    EXPECT_TRUE(d.dimension_rigid());
    EXPECT_EQ(d.tan_alignment(), KSV3_TAN_ALIGNMENT_FREE);
    EXPECT_EQ(d.spline_cp_index(), -1);
    EXPECT_EQ(d.alignment(), KSV3_ALIGNMENT_NOT_SPECIFIED);
    EXPECT_EQ(d.cached_raw_half_space(nullptr, true), KSV3_HALF_SPACE_NOT_SPECIFIED);
    EXPECT_EQ(d.surface_orientation(), KSV3_SURFACE_ORIENTATION_NOT_SPECIFIED);
    EXPECT_EQ(d.directed_distance(), KSV3_NOT_DIRECTED);
    EXPECT_EQ(d.application_dimension_point(true), KSV3_DIM_TO_HELP_POINT);
    EXPECT_FALSE(d.has_help_data() || d.tvhp() || d.has_angle_axis());
    EXPECT_EQ(d.n_multiplier(), 0);
    EXPECT_EQ(d.replaced(), nullptr);
    const KSV3_vec_3d zero = d.help_vector(true);
    EXPECT_EQ(zero.x, 0.0);
    EXPECT_EQ(zero.z, 0.0);
    bool has_lower = true;
    d.bounds(&has_lower, nullptr, nullptr, nullptr);
    EXPECT_TRUE(has_lower) << "no bounds: nothing written";
}

TEST_F(int_dim_kinds_fixture, AliasByDimensionType)
{
    struct row {
        int type;
        KSV3_geometry* geometry;
        KSV3_alias_type alias;
    };
    const row rows[] = {
        {53, torus.get(), KSV3_ALIAS_RIGID},     {53, cylinder.get(), KSV3_ALIAS_WHOLE},
        {100, ellipse.get(), KSV3_ALIAS_WHOLE},  {100, line.get(), KSV3_ALIAS_CENTRE},
        {100, circle.get(), KSV3_ALIAS_CENTRE},  {100, plane.get(), KSV3_ALIAS_CENTRE},
        {0, circle.get(), KSV3_ALIAS_CENTRE},    {2, circle.get(), KSV3_ALIAS_CENTRE},
        {1, circle.get(), KSV3_ALIAS_WHOLE},     {62, circle.get(), KSV3_ALIAS_WHOLE},
        {103, circle.get(), KSV3_ALIAS_WHOLE},   {112, circle.get(), KSV3_ALIAS_CENTRE},
        {115, circle.get(), KSV3_ALIAS_WHOLE},   {116, circle.get(), KSV3_ALIAS_CENTRE},
        {128, circle.get(), KSV3_ALIAS_CENTRE},  {132, circle.get(), KSV3_ALIAS_WHOLE},
        {133, circle.get(), KSV3_ALIAS_CENTRE},
    };
    for (const row& r : rows) {
        const KSV3_int_dim_tv d(some_globals, static_cast<dimension_type>(r.type), 0.0);
        EXPECT_EQ(d.alias_type_of(true, r.geometry), r.alias) << "type " << r.type;
        EXPECT_EQ(d.alias_type_of(false, r.geometry), r.alias) << "type " << r.type;
    }
    // Aliases of their own: stored ones, the planes, contacts' whole geometries.
    const KSV3_int_dim_tvl tvl(DISTANCE, 1.0, KSV3_ALIAS_PLANE, KSV3_ALIAS_RIGID, circle.get(), torus.get());
    EXPECT_EQ(tvl.alias_type_of(true, torus.get()), KSV3_ALIAS_PLANE) << "whatever the geometry";
    EXPECT_EQ(tvl.alias_type_of(false, circle.get()), KSV3_ALIAS_RIGID);
    const KSV3_int_dim_tvpl tvpl(some_globals, DISTANCE, 1.0);
    EXPECT_EQ(tvpl.alias_type_of(true, circle.get()), KSV3_ALIAS_PLANE);
    EXPECT_EQ(tvpl.alias_type_of(false, line.get()), KSV3_ALIAS_PLANE);
    const KSV3_lnk_dim_tvhp link(DISTANCE, 0.0, circle.get(), line.get(), nullptr, nullptr);
    const KSV3_int_dim_tvhp plain(DISTANCE, 0.0, circle.get(), line.get(), nullptr, nullptr);
    EXPECT_EQ(link.alias_type_of(true, circle.get()), KSV3_ALIAS_WHOLE);
    EXPECT_EQ(plain.alias_type_of(true, circle.get()), KSV3_ALIAS_CENTRE);
    EXPECT_FALSE(link.dimension_rigid());
    EXPECT_FALSE(plain.dimension_rigid());
}

TEST_F(int_dim_kinds_fixture, RigidityAndOwnAnswersOfCombinedParts)
{
    const KSV3_int_dim_tvr rigid(some_globals, ANGLE, 0.5, KSV3_DIMENSION_RIGID);
    const KSV3_int_dim_tvr loose(some_globals, ANGLE, 0.5, KSV3_DIMENSION_NON_RIGID);
    EXPECT_TRUE(rigid.dimension_rigid()) << "the rigidity part wins over the type-value part";
    EXPECT_FALSE(loose.dimension_rigid());
    const KSV3_int_dim_tvlhhr implied(some_globals, 2.0, KSV3_ALIAS_WHOLE, KSV3_ALIAS_CENTRE,
                                      KSV3_HALF_SPACE_POSITIVE, KSV3_HALF_SPACE_NEGATIVE);
    EXPECT_TRUE(implied.dimension_rigid());
    EXPECT_EQ(implied.type(), DISTANCE);
    EXPECT_EQ(implied.value(), 2.0);
    EXPECT_EQ(implied.cached_raw_half_space(nullptr, true), KSV3_HALF_SPACE_POSITIVE);
    EXPECT_EQ(implied.cached_raw_half_space(nullptr, false), KSV3_HALF_SPACE_NEGATIVE);
    EXPECT_EQ(implied.alias_type_of(false, circle.get()), KSV3_ALIAS_CENTRE);

    const KSV3_int_dim_cp cp(circle.get(), line.get(), 4);
    EXPECT_EQ(cp.type(), SPLINE_CP_COI);
    EXPECT_EQ(cp.spline_cp_index(), 4);
    EXPECT_EQ(cp.globals(), circle->globals());

    const KSV3_int_dim_tval tval(PARALLEL, KSV3_ALIGNMENT_ANTI_ALIGN, KSV3_ALIAS_WHOLE, KSV3_ALIAS_PLANE,
                                 line.get(), plane.get());
    EXPECT_TRUE(tval.has_alignment());
    EXPECT_EQ(tval.alignment(), KSV3_ALIGNMENT_ANTI_ALIGN);
    EXPECT_EQ(tval.value(), 0.0);
    EXPECT_EQ(tval.geom2(), plane.get());
    const KSV3_int_dim_tvsol tvsol(TANGENT, KSV3_SURFACE_ORIENTATION_ALIGN, KSV3_ALIAS_WHOLE, KSV3_ALIAS_WHOLE,
                                   cylinder.get(), plane.get());
    EXPECT_TRUE(tvsol.has_surface_orientation());
    EXPECT_EQ(tvsol.surface_orientation(), KSV3_SURFACE_ORIENTATION_ALIGN);

    const KSV3_int_dim_ta current(some_globals, KSV3_TAN_ALIGNMENT_CURRENT);
    const KSV3_int_dim_ta equal(some_globals, KSV3_TAN_ALIGNMENT_EQUAL);
    EXPECT_TRUE(current.tan_alignment_current());
    EXPECT_FALSE(equal.tan_alignment_current());
    const KSV3_int_dim_ma major(some_globals, KSV3_ALIGNMENT_ALIGN);
    EXPECT_TRUE(major.has_major_axes_alignment());
    EXPECT_EQ(major.major_axes_alignment(), KSV3_ALIGNMENT_ALIGN);
    EXPECT_FALSE(major.has_alignment());

    const KSV3_int_dim_bound bound(some_globals, true, -1.0, false, 4.0);
    bool has_lower = false;
    bool has_upper = true;
    double lower = 0.0;
    double upper = 0.0;
    bound.bounds(&has_lower, &lower, &has_upper, &upper);
    EXPECT_TRUE(has_lower);
    EXPECT_FALSE(has_upper);
    EXPECT_EQ(lower, -1.0);
    EXPECT_EQ(upper, 4.0);
    bound.bounds(nullptr, nullptr, nullptr, nullptr); // skips what is not asked for
}

TEST(InternalDimensionKinds, OneHalfSpaceDecodesForItsEndOnly)
{
    struct row {
        KSV3_ihalf_space stored;
        KSV3_half_space first;
        KSV3_half_space second;
    };
    const row rows[] = {
        {KSV3_IHALF_SPACE_NONE, KSV3_HALF_SPACE_NOT_SPECIFIED, KSV3_HALF_SPACE_NOT_SPECIFIED},
        {KSV3_IHALF_SPACE_FIRST_POSITIVE, KSV3_HALF_SPACE_POSITIVE, KSV3_HALF_SPACE_NOT_SPECIFIED},
        {KSV3_IHALF_SPACE_FIRST_NEGATIVE, KSV3_HALF_SPACE_NEGATIVE, KSV3_HALF_SPACE_NOT_SPECIFIED},
        {KSV3_IHALF_SPACE_SECOND_POSITIVE, KSV3_HALF_SPACE_NOT_SPECIFIED, KSV3_HALF_SPACE_POSITIVE},
        {KSV3_IHALF_SPACE_SECOND_NEGATIVE, KSV3_HALF_SPACE_NOT_SPECIFIED, KSV3_HALF_SPACE_NEGATIVE},
    };
    for (const row& r : rows) {
        const KSV3_int_dim_tvah d(some_globals, DISTANCE, 1.0, KSV3_ALIGNMENT_ALIGN, r.stored);
        EXPECT_EQ(d.half_space(), r.stored);
        EXPECT_EQ(d.cached_raw_half_space(nullptr, true), r.first) << r.stored;
        EXPECT_EQ(d.cached_raw_half_space(nullptr, false), r.second) << r.stored;
        EXPECT_EQ(d.alignment(), KSV3_ALIGNMENT_ALIGN);
    }
}

struct int_dim_node_kinds : graph_test::d_node_host_fixture {
    KSV3_g_node* a = node(host.add_line({0, 0, 0}, {1, 0, 0}), KSV3_GT_LINE);
    KSV3_g_node* b = node(host.add_line({0, 0, 1}, {0, 1, 0}), KSV3_GT_LINE);
};

TEST_F(int_dim_node_kinds, CopiedValueFollowsItsSourceNode)
{
    constexpr double pi = std::numbers::pi;
    auto* angle = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, ANGLE, 0.5), a, b, &dimensions);
    auto* distance = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, DISTANCE, 2.0), a, b, &dimensions);

    const KSV3_int_dim_cv reversed_angle(angle, -1);
    const KSV3_int_dim_cv same_angle(angle, 0);
    const KSV3_int_dim_cv reversed_distance(distance, -1);
    EXPECT_NEAR(reversed_angle.value(), 0.5 - pi, 1e-12) << "half a circle on, back in range";
    EXPECT_NEAR(same_angle.value(), 0.5, 1e-12);
    EXPECT_NEAR(reversed_distance.value(), 2.0, 1e-12) << "only angles turn";
    EXPECT_EQ(reversed_angle.replaced(), angle);
    EXPECT_EQ(reversed_angle.globals(), static_cast<KSV3_g3_globals*>(&graph_globals));

    // The repeat takes the source's value whatever it was given, its own rigidity.
    KSV3_int_dim_tv_a_hh_r_cv repeat(DISTANCE, 9.0, KSV3_ALIGNMENT_ALIGN, KSV3_HALF_SPACE_POSITIVE,
                                     KSV3_HALF_SPACE_NOT_SPECIFIED, KSV3_DIMENSION_RIGID, distance);
    EXPECT_NEAR(repeat.value(), 2.0, 1e-12);
    EXPECT_TRUE(repeat.dimension_rigid());
    EXPECT_EQ(repeat.cached_raw_half_space(nullptr, true), KSV3_HALF_SPACE_POSITIVE);

    // A dimension node on the repeat is rigid, and its solved value goes back to the source.
    auto* copy = new KSV3_d_node(&graph_globals, repeat, a, b, &dimensions);
    ASSERT_NE(copy->dimension_data(), nullptr);
    EXPECT_EQ(copy->dimension_data()->dimension_rigid(), KSV3_DIMENSION_RIGID);
    copy->dimension_data()->set_variable_value(3.5);
    double v = 0.0;
    ASSERT_TRUE(distance->value(&v));
    EXPECT_NEAR(v, 3.5, 1e-12);
}

TEST_F(int_dim_node_kinds, EverythingKindValueComesFromItsSourceWhenSet)
{
    auto* distance = new KSV3_d_node(&graph_globals, KSV3_int_dim_tv(nullptr, DISTANCE, 2.0), a, b, &dimensions);
    KSV3_int_dim_uber::fields f{DISTANCE, distance, a->geometry(), KSV3_ALIAS_WHOLE, b->geometry(),
                                KSV3_ALIAS_PLANE, nullptr, nullptr, KSV3_ALIGNMENT_ALIGN, KSV3_TAN_ALIGNMENT_CURRENT,
                                KSV3_ALIGNMENT_ANTI_ALIGN, KSV3_SURFACE_ORIENTATION_ALIGN, 0, KSV3_DIMENSION_RIGID,
                                KSV3_HALF_SPACE_NEGATIVE, KSV3_HALF_SPACE_POSITIVE, a};

    KSV3_int_dim_uber sourced(&globals, f);
    EXPECT_NEAR(sourced.value(), 2.0, 1e-12);
    sourced.set_value(5.0);
    EXPECT_NEAR(sourced.value(), 2.0, 1e-12) << "the source node's value still";
    EXPECT_TRUE(sourced.dimension_rigid());
    EXPECT_TRUE(sourced.tan_alignment_current());
    EXPECT_EQ(sourced.major_axes_alignment(), KSV3_ALIGNMENT_ANTI_ALIGN);
    EXPECT_EQ(sourced.alias_type_of(false, nullptr), KSV3_ALIAS_PLANE);
    EXPECT_EQ(sourced.cached_raw_half_space(nullptr, true), KSV3_HALF_SPACE_NEGATIVE);
    EXPECT_EQ(sourced.angle_axis(), a);
    EXPECT_EQ(sourced.geom2(), b->geometry());

    KSV3_int_dim_inequality_rep inequality(&globals, f, 7.0);
    EXPECT_EQ(inequality.value(), 7.0) << "its own value although it has a source";
    EXPECT_EQ(inequality.angle_axis(), nullptr);
    inequality.set_value(8.0);
    EXPECT_EQ(inequality.value(), 8.0);

    f.source = nullptr;
    KSV3_int_dim_uber stored(&globals, f);
    EXPECT_EQ(stored.value(), 0.0);
    stored.set_value(5.0);
    EXPECT_EQ(stored.value(), 5.0);
    stored.set_variable_value(6.0); // no source: goes nowhere

    f.source = distance;
    const KSV3_int_dim_bd bounded(&globals, true, 1.0, false, 0.0, f);
    EXPECT_EQ(bounded.replaced(), nullptr);
    EXPECT_EQ(bounded.tan_alignment(), KSV3_TAN_ALIGNMENT_FREE);
    EXPECT_EQ(bounded.major_axes_alignment(), KSV3_ALIGNMENT_NOT_SPECIFIED);
    EXPECT_EQ(bounded.angle_axis(), nullptr);
    EXPECT_EQ(bounded.surface_orientation(), KSV3_SURFACE_ORIENTATION_ALIGN);
    double lower = 0.0;
    bounded.bounds(nullptr, &lower, nullptr, nullptr);
    EXPECT_EQ(lower, 1.0);
    const dimension_ptr copy(bounded.copy());
    EXPECT_EQ(typeid(*copy), typeid(KSV3_int_dim_bd));
    EXPECT_TRUE(copy->dimension_rigid());
}

TEST_F(int_dim_node_kinds, AxisKindsTakeTheAxisNodesGlobals)
{
    const KSV3_int_dim_tvrx rx(a, ANGLE, KSV3_DIMENSION_RIGID, 1.25);
    const KSV3_int_dim_tvx x(b, ANGLE, 0.75);
    EXPECT_TRUE(rx.has_angle_axis());
    EXPECT_EQ(rx.angle_axis(), a);
    EXPECT_TRUE(rx.dimension_rigid());
    EXPECT_EQ(rx.value(), 1.25);
    EXPECT_EQ(x.angle_axis(), b);
    EXPECT_FALSE(x.dimension_rigid());
    EXPECT_EQ(x.globals(), static_cast<KSV3_g3_globals*>(&graph_globals));
}

struct int_dim_help_kinds : int_dim_kinds_fixture {
    KSV3_help_point on_circle{&globals, *circle, KSV3_ALIAS_WHOLE};
    KSV3_help_point on_line{&globals, *line, KSV3_ALIAS_WHOLE};
    int_dim_help_kinds()
    {
        on_circle.set_value(0.75);
        on_line.set_value(KSV3_vec_3d(3, 0, 5));
    }
};

TEST_F(int_dim_help_kinds, OneHelpPointOnTheSecondEnd)
{
    KSV3_int_dim_tvhp d(DISTANCE, 1.0, circle.get(), line.get(), nullptr, &on_line);
    EXPECT_EQ(d.n_help_points(), 1);
    EXPECT_FALSE(d.help_point_available(true));
    EXPECT_TRUE(d.help_point_available(false));
    EXPECT_EQ(d.parameter_value(circle.get()), 0.0);
    double t = -1.0;
    EXPECT_FALSE(d.help_parameter(true, &t, nullptr, nullptr));
    EXPECT_EQ(t, -1.0);
    const KSV3_vec_3d v = d.help_vector(false);
    EXPECT_EQ(v.x, 3.0);
    EXPECT_EQ(v.z, 5.0);

    d.set_help_vector(false, KSV3_vec_3d(-2, 0, 5));
    EXPECT_EQ(d.help_vector(false).x, -2.0);
    d.set_help_vector(true, KSV3_vec_3d(9, 9, 9)); // no help point there: nothing
    EXPECT_EQ(d.n_help_points(), 1);
}

TEST_F(int_dim_help_kinds, HelpParametersAndCurveLengthReferences)
{
    KSV3_int_dim_tvhpa d(DISTANCE, 1.0, circle.get(), line.get(), &on_circle, nullptr, KSV3_ALIGNMENT_ALIGN);
    EXPECT_FALSE(d.tvhp()) << "an aligned kind";
    EXPECT_TRUE(d.has_help_data());
    double t = 0.0;
    KSV3_vec_3d p(0, 0, 0);
    bool counted = true;
    ASSERT_TRUE(d.help_parameter(true, &t, &p, &counted));
    EXPECT_NEAR(t, 0.75, 1e-12);
    EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, 1e-9) << "a point of the unit circle";
    EXPECT_NEAR(p.z, 0.0, 1e-9);
    EXPECT_FALSE(counted);
    EXPECT_NEAR(d.parameter_value(circle.get()), 0.75, 1e-12);
    EXPECT_EQ(d.parameter_value(plane.get()), 0.0) << "not an end";

    d.set_help_parameter(true, 1.5);
    EXPECT_NEAR(d.parameter_value(circle.get()), 1.5, 1e-12);

    // A geometry on the same host object counts as the end.
    const std::unique_ptr<KSV3_geometry> same(new KSV3_geometry(circle.get()));
    d.add_curve_length_ref(same.get());
    ASSERT_TRUE(d.help_parameter(true, &t, nullptr, &counted));
    EXPECT_TRUE(counted);

    // Enquiry gives an empty point one reference, and no more to one that has it.
    KSV3_help_point read(&globals, *circle, KSV3_ALIAS_WHOLE);
    ASSERT_TRUE(d.enquire_help_point(true, read));
    EXPECT_TRUE(read.unmapped());
    read.remove_curve_length_ref();
    EXPECT_FALSE(read.unmapped()) << "exactly one reference was added";
    read.add_curve_length_ref();
    ASSERT_TRUE(d.enquire_help_point(true, read));
    read.remove_curve_length_ref();
    EXPECT_FALSE(read.unmapped());

    d.remove_curve_length_ref(circle.get());
    ASSERT_TRUE(d.help_parameter(true, &t, nullptr, &counted));
    EXPECT_FALSE(counted);
}

TEST_F(int_dim_help_kinds, EveryKindCopiesWithItsFields)
{
    KSV3_int_dim_tvhpl tvhpl(some_globals, DISTANCE, 2.0, circle.get(), line.get(), KSV3_ALIAS_CENTRE,
                             KSV3_ALIAS_PLANE, &on_circle, &on_line);
    EXPECT_TRUE(tvhpl.tvhp());
    EXPECT_EQ(tvhpl.globals(), some_globals);
    EXPECT_EQ(tvhpl.alias_type_of(false, line.get()), KSV3_ALIAS_PLANE);

    std::unique_ptr<KSV3_internal_dimension> kinds[] = {
        std::make_unique<KSV3_int_dim_tvl>(ANGLE, 0.5, KSV3_ALIAS_PLANE, KSV3_ALIAS_RIGID, circle.get(), line.get()),
        std::make_unique<KSV3_int_dim_tva>(some_globals, PARALLEL, KSV3_ALIGNMENT_ALIGN),
        std::make_unique<KSV3_int_dim_tvso>(some_globals, TANGENT, KSV3_SURFACE_ORIENTATION_ANTI_ALIGN),
        std::make_unique<KSV3_int_dim_tvahhl>(some_globals, DISTANCE, 3.0, KSV3_ALIGNMENT_ANTI_ALIGN,
                                              KSV3_HALF_SPACE_NEGATIVE, KSV3_HALF_SPACE_POSITIVE, KSV3_ALIAS_WHOLE,
                                              KSV3_ALIAS_PLANE),
        std::make_unique<KSV3_int_dim_tvr>(some_globals, ANGLE, 0.25, KSV3_DIMENSION_RIGID),
        std::make_unique<KSV3_int_dim_tvpl>(some_globals, DISTANCE, 4.0),
        std::make_unique<KSV3_int_dim_cp>(circle.get(), line.get(), 7),
        std::make_unique<KSV3_int_dim_bound>(some_globals, true, 1.0, true, 2.0),
        std::make_unique<KSV3_int_dim_tvhpa>(DISTANCE, 1.0, circle.get(), line.get(), &on_circle, &on_line,
                                             KSV3_ALIGNMENT_ALIGN),
    };
    for (auto& source : kinds) {
        source->set_persistent();
        const dimension_ptr copy(source->copy());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(typeid(*copy), typeid(*source));
        EXPECT_TRUE(copy->persistent());
        EXPECT_EQ(copy->globals(), source->globals());
        EXPECT_EQ(copy->type(), source->type());
        EXPECT_EQ(copy->value(), source->value());
        EXPECT_EQ(copy->dimension_rigid(), source->dimension_rigid());
        EXPECT_EQ(copy->alignment(), source->alignment());
        EXPECT_EQ(copy->surface_orientation(), source->surface_orientation());
        EXPECT_EQ(copy->spline_cp_index(), source->spline_cp_index());
        EXPECT_EQ(copy->n_help_points(), source->n_help_points());
        EXPECT_EQ(copy->geom1(), source->geom1());
        for (bool first : {true, false}) {
            EXPECT_EQ(copy->alias_type_of(first, circle.get()), source->alias_type_of(first, circle.get()));
            EXPECT_EQ(copy->cached_raw_half_space(nullptr, first), source->cached_raw_half_space(nullptr, first));
        }
    }
    // Help points are the copy's own: the source's may go.
    const dimension_ptr copy(kinds[8]->copy());
    kinds[8].reset();
    double t = 0.0;
    ASSERT_TRUE(copy->help_parameter(true, &t, nullptr, nullptr));
    EXPECT_NEAR(t, 0.75, 1e-12);
    EXPECT_EQ(copy->help_vector(false).x, 3.0);
}

} // namespace
