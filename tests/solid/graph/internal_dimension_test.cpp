// Internal dimensions: the type-value part, the contact marker and the
// contact kinds; geometries and owned help points on the reference host's
// geometry; pattern multipliers; copies, assignments and the persistent flag.
#include "solid/graph/help_point.h"
#include "solid/graph/int_dim_hp.h"
#include "solid/graph/int_dim_pat.h"
#include "solid/graph/int_dim_tv.h"
#include "tests/solid/graph/help_point_host_fixture.h"

#include <cmath>
#include <memory>
#include <typeinfo>

namespace {

using dimension_ptr = std::unique_ptr<KSV3_internal_dimension>;

KSV3_g3_globals* const some_globals = reinterpret_cast<KSV3_g3_globals*>(0x1000);

TEST(InternalDimension, TypeValuePartAndContactMarker)
{
    KSV3_lnk_dim_tv link(some_globals, TANGENT, 2.5);
    const KSV3_int_dim_tv plain(some_globals, DISTANCE, 1.0);
    KSV3_contact_constraint marker(some_globals);

    // A contact through either base of the contact kind, not as plain type-value.
    EXPECT_TRUE(static_cast<const KSV3_int_dim_tv&>(link).contact_constraint());
    EXPECT_TRUE(static_cast<const KSV3_contact_constraint&>(link).contact_constraint());
    EXPECT_TRUE(static_cast<const KSV3_internal_dimension&>(link).contact_constraint());
    EXPECT_FALSE(plain.contact_constraint());
    EXPECT_TRUE(marker.contact_constraint());

    EXPECT_TRUE(link.has_type() && link.has_value());
    EXPECT_EQ(link.type(), TANGENT);
    EXPECT_EQ(link.value(), 2.5);
    EXPECT_EQ(link.globals(), some_globals);
    // The marker alone has neither type nor value and answers as the base.
    EXPECT_FALSE(marker.has_type() || marker.has_value());
    EXPECT_TRUE(marker.dimension_rigid());
    EXPECT_FALSE(marker.set_value(3.0));
    EXPECT_EQ(marker.value(), 0.0);

    EXPECT_TRUE(link.set_value(4.0));
    EXPECT_EQ(link.value(), 4.0);
    EXPECT_FALSE(link.persistent());
}

TEST(InternalDimension, TypeValueIsNeverRigid)
{
    for (dimension_type type : {DISTANCE, ANGLE, PARALLEL, TANGENT, PATTERNED, EQUAL_RELATIVE_TRANSFORM}) {
        EXPECT_FALSE(KSV3_int_dim_tv(nullptr, type, 0.0).dimension_rigid()) << type;
        EXPECT_FALSE(KSV3_lnk_dim_tv(nullptr, type, 0.0).dimension_rigid()) << type;
        EXPECT_FALSE(KSV3_int_dim_ert(nullptr, type, true).dimension_rigid()) << type;
    }
}

TEST(InternalDimension, CopiesKeepKindFieldsAndPersistentFlag)
{
    KSV3_lnk_dim_tv link(some_globals, COINCIDENT, 1.0);
    link.set_value(7.0);
    KSV3_int_dim_tv tv(some_globals, ANGLE, 0.5);
    KSV3_contact_constraint marker(some_globals);
    KSV3_int_dim_ert ert(some_globals, EQUAL_RELATIVE_TRANSFORM, true);
    KSV3_int_dim_pat pat(some_globals, PATTERNED, 3);
    KSV3_int_dim_g g(nullptr, nullptr);
    KSV3_internal_dimension* const all[] = {&link, &tv, &marker, &ert, &pat, &g};
    for (bool persistent : {false, true}) {
        for (KSV3_internal_dimension* source : all) {
            if (persistent)
                source->set_persistent();
            const dimension_ptr copy(source->copy());
            ASSERT_NE(copy, nullptr);
            EXPECT_NE(copy.get(), source);
            EXPECT_EQ(typeid(*copy), typeid(*source));
            EXPECT_EQ(copy->persistent(), persistent) << typeid(*source).name();
            EXPECT_EQ(copy->globals(), source->globals());
            EXPECT_EQ(copy->contact_constraint(), source->contact_constraint());
            EXPECT_EQ(copy->type(), source->type());
            EXPECT_EQ(copy->value(), source->value());
        }
    }
    const dimension_ptr copy(link.copy());
    EXPECT_TRUE(copy->contact_constraint());
    EXPECT_EQ(copy->value(), 7.0) << "the changed value travels";
    EXPECT_TRUE(dynamic_cast<KSV3_int_dim_ert&>(*dimension_ptr(ert.copy())).defines_relative_transform());

    // Assignment carries the persistent flag both ways.
    KSV3_int_dim_tv fresh(nullptr, DISTANCE, 0.0);
    fresh = tv;
    EXPECT_TRUE(fresh.persistent());
    EXPECT_EQ(fresh.type(), ANGLE);
    EXPECT_EQ(fresh.value(), 0.5);
    EXPECT_EQ(fresh.globals(), some_globals);
    fresh = KSV3_int_dim_tv(nullptr, RADIUS, 2.0);
    EXPECT_FALSE(fresh.persistent());
    EXPECT_EQ(fresh.globals(), nullptr);
}

TEST(InternalDimension, PatternMultipliers)
{
    KSV3_int_dim_pat::multipliers twenty(20);
    for (int i = 0; i < 20; ++i)
        twenty[i] = 100 + i;
    KSV3_int_dim_pat many(some_globals, PATTERNED, twenty);
    KSV3_int_dim_pat few(nullptr, PATTERN_VALUE_FREEDOM, 5);
    EXPECT_EQ(few.n_multiplier(), 1);
    EXPECT_EQ(few.multiplier(0), 5);
    EXPECT_EQ(few.value(), 0.0);

    KSV3_int_dim_pat::multipliers three(3);
    KSV3_int_dim_pat target(nullptr, DISTANCE, three);
    target = many;
    EXPECT_EQ(target.n_multiplier(), 20);
    EXPECT_EQ(target.multiplier_vec(), twenty);
    EXPECT_GT(target.multiplier_vec().capacity(), 16) << "held on the heap";
    EXPECT_EQ(target.type(), PATTERNED);
    EXPECT_EQ(target.globals(), some_globals);

    auto& alias = target;
    target = alias;
    EXPECT_EQ(target.multiplier_vec(), twenty);

    // Moving copies: the source keeps its multipliers.
    KSV3_int_dim_pat moved(std::move(many));
    EXPECT_EQ(moved.multiplier_vec(), twenty);
    EXPECT_EQ(many.multiplier_vec(), twenty); // NOLINT(bugprone-use-after-move)

    // The copy owns its own storage: changing the source's leaves it alone.
    const dimension_ptr copy(moved.copy());
    moved = few;
    EXPECT_EQ(dynamic_cast<KSV3_int_dim_pat&>(*copy).multiplier_vec(), twenty);
    EXPECT_EQ(moved.n_multiplier(), 1);
}

// Help-point dimensions between a unit circle and a line of the host.
struct help_dimensions : test_support::circle_line_help_fixture {
    // The parameter the dimension's first-end help point holds; NaN without one.
    static double first_parameter(const KSV3_internal_dimension& d, KSV3_geometry& circle)
    {
        KSV3_help_point read(circle.globals(), circle, KSV3_ALIAS_WHOLE);
        return d.enquire_help_point(true, read) ? read.parameter() : std::nan("");
    }
    static KSV3_vec_3d second_vector(const KSV3_internal_dimension& d, KSV3_geometry& line)
    {
        KSV3_help_point read(line.globals(), line, KSV3_ALIAS_WHOLE);
        EXPECT_TRUE(d.enquire_help_point(false, read));
        return read.vector();
    }
};

TEST_F(help_dimensions, ContactWithHelpPointsCopiesIntoIndependentHelpPoints)
{
    auto source = std::make_unique<KSV3_lnk_dim_tvhp>(DISTANCE, 2.0, circle.get(), line.get(), &on_circle, &on_line);
    EXPECT_EQ(source->geom1(), circle.get());
    EXPECT_EQ(source->geom2(), line.get());
    EXPECT_EQ(source->globals(), circle->globals());
    EXPECT_NEAR(first_parameter(*source, *circle), 0.75, 1e-12);
    EXPECT_NE(source->help_point(true), nullptr) << "the dimension holds a record of its own";

    const dimension_ptr copy(source->copy());
    const auto& c = dynamic_cast<const KSV3_lnk_dim_tvhp&>(*copy);
    EXPECT_TRUE(copy->contact_constraint());
    EXPECT_EQ(copy->type(), DISTANCE);
    EXPECT_EQ(copy->value(), 2.0);
    EXPECT_EQ(copy->geom1(), circle.get());
    EXPECT_EQ(copy->geom2(), line.get());
    ASSERT_NE(c.help_point(true), nullptr);
    ASSERT_NE(c.help_point(false), nullptr);
    EXPECT_NE(c.help_point(true), source->help_point(true));
    EXPECT_NE(c.help_point(false), source->help_point(false));

    source.reset(); // the copy's help points outlive the source
    EXPECT_NEAR(first_parameter(*copy, *circle), 0.75, 1e-12);
    const KSV3_vec_3d v = second_vector(*copy, *line);
    EXPECT_EQ(v.x, 3.0);
    EXPECT_EQ(v.z, 5.0);
}

TEST_F(help_dimensions, DimensionsWithoutHelpPointsHoldNone)
{
    const dimension_ptr d(new KSV3_int_dim_tvhp(ANGLE, 0.5, circle.get(), line.get(), nullptr, &on_line));
    KSV3_help_point read(&globals, *circle, KSV3_ALIAS_WHOLE);
    read.set_value(0.25);
    EXPECT_FALSE(d->enquire_help_point(true, read));
    EXPECT_EQ(read.parameter(), 0.25) << "left alone";
    EXPECT_FALSE(d->contact_constraint());
    const dimension_ptr copy(d->copy());
    EXPECT_FALSE(copy->enquire_help_point(true, read));
    EXPECT_EQ(second_vector(*copy, *line).x, 3.0);
    // Deleting through the base pointer frees each held help point once
    // (the sanitiser reports a leak or a double free).

    // A geometry that takes no help point holds none, even when given one.
    const auto set = on(host.add_set(), KSV3_GT_SET);
    const KSV3_int_dim_hp kindless(set.get(), KSV3_ALIAS_WHOLE, line.get(), KSV3_ALIAS_WHOLE, &on_line, &on_line);
    EXPECT_EQ(kindless.help_point(true), nullptr);
    ASSERT_NE(kindless.help_point(false), nullptr);
    const dimension_ptr kindless_copy(kindless.copy());
    EXPECT_FALSE(kindless_copy->enquire_help_point(true, read));
    EXPECT_EQ(second_vector(*kindless_copy, *line).x, 3.0);
}

TEST_F(help_dimensions, AssignmentAndConstructionFromAnotherDimension)
{
    KSV3_int_dim_tvhp a(DISTANCE, 1.0, circle.get(), line.get(), &on_circle, &on_line);
    a.set_persistent();
    on_circle.set_value(1.5);
    KSV3_int_dim_tvhp b(TANGENT, 9.0, line.get(), circle.get(), nullptr, nullptr);
    b = a;
    EXPECT_EQ(b.type(), DISTANCE);
    EXPECT_EQ(b.value(), 1.0);
    EXPECT_EQ(b.geom1(), circle.get());
    EXPECT_TRUE(b.persistent());
    ASSERT_NE(b.help_point(true), nullptr);
    EXPECT_NE(b.help_point(true), a.help_point(true));
    EXPECT_NEAR(first_parameter(b, *circle), 0.75, 1e-12);
    auto& same = b;
    b = same;
    EXPECT_NEAR(first_parameter(b, *circle), 0.75, 1e-12);

    // From another internal dimension: what it reports, not its flag.
    const KSV3_int_dim_tvhp from(static_cast<const KSV3_internal_dimension&>(a));
    EXPECT_FALSE(from.persistent());
    EXPECT_EQ(from.type(), DISTANCE);
    EXPECT_EQ(from.geom2(), line.get());
    EXPECT_NE(from.help_point(true), a.help_point(true));
    EXPECT_NEAR(first_parameter(from, *circle), 0.75, 1e-12);
    EXPECT_EQ(second_vector(from, *line).x, 3.0);

    // A plain type-value dimension reports no help points or geometries.
    const KSV3_int_dim_tv tv(&globals, ANGLE, 0.1);
    const KSV3_int_dim_tvhp bare(static_cast<const KSV3_internal_dimension&>(tv));
    EXPECT_EQ(bare.geom1(), nullptr);
    EXPECT_EQ(bare.help_point(true), nullptr);
    EXPECT_EQ(bare.help_point(false), nullptr);
    EXPECT_EQ(bare.value(), 0.1);
}

} // namespace
