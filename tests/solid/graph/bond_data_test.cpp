#include "solid/graph/bond_data.h"

#include "solid/foundation/pos_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_test_globals.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/int_dim_tv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Stand-ins for solver geometries: bonds only keep and compare their addresses.
struct geometries {
    alignas(8) char storage[4] = {};
    KSV3_geometry* at(int i) { return reinterpret_cast<KSV3_geometry*>(storage + i); }
    KSV3_set_g_node* set(int i) { return reinterpret_cast<KSV3_set_g_node*>(storage + i); }
};

KSV3_dir_3d unit(double x, double y, double z)
{
    KSV3_dir_3d d;
    normal(KSV3_vec_3d(x, y, z), &d);
    return d;
}

TEST(bond_data, StartsWithTheInitialValueOfEveryField)
{
    const KSV3_bond_data bond;
    EXPECT_EQ(bond.applies_to(), 28);
    EXPECT_EQ(bond.applies_to_f(), 28);
    EXPECT_EQ(bond.to(), 5);
    EXPECT_EQ(bond.to_f(), 5);
    EXPECT_EQ(bond.dtype(), DISTANCE);
    EXPECT_EQ(bond.original_dtype(), DISTANCE);
    EXPECT_EQ(bond.n_constraints(), -1);
    EXPECT_EQ(bond.spline_cp_index(), -1);
    EXPECT_EQ(bond.stored_tan_alignment(), KSV3_TAN_ALIGNMENT_FREE);
    EXPECT_TRUE(bond.ord());
    EXPECT_FALSE(bond.minimum());
    EXPECT_EQ(bond.daxis(), nullptr);
    EXPECT_EQ(bond.pgeo(), nullptr);
    EXPECT_EQ(bond.n_support_relationships(), 0);
    EXPECT_TRUE(std::isnan(bond.working_plane().point().x));
    EXPECT_EQ(bond.working_plane().dir()->par_class(), -1);
    KSV3_bond_data copy = bond;
    EXPECT_EQ(copy.positioning_transform().rot()(0, 0), 1.0);
    EXPECT_EQ(copy.offset().x, 0.0);
}

TEST(bond_data, ConstructorsStoreTypeRootMinimumAndValue)
{
    const struct {
        dimension_type type;
        bool minimum;
        double value;
    } cases[] = {{DISTANCE, false, 2.5}, {COINCIDENT, true, 0.0}, {ANGLE, true, -1.25}, {TANGENT, false, 7.0}};
    KSV3_droot positive;
    positive.positive_distance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Without geometries: no values and no types (bonds on geometries are
        // tested on the reference host).
        const KSV3_bond_data typed(nullptr, nullptr, c.type);
        KSV3_bond_data valued(nullptr, nullptr, c.type, c.minimum, c.value);
        EXPECT_EQ(typed.pgeo(), nullptr);
        EXPECT_EQ(typed.pgeo_f(), nullptr);
        EXPECT_EQ(typed.applies_to(), KSV3_bond_data::no_geometry);
        EXPECT_EQ(typed.value(), 0.0);
        EXPECT_EQ(valued.dtype(), c.type);
        EXPECT_EQ(valued.original_dtype(), c.type);
        EXPECT_EQ(valued.minimum(), c.minimum);
        EXPECT_EQ(valued.droot().word(), c.type == COINCIDENT ? positive.word() : 0);
        for (double v : {valued.application_value(), valued.value(), valued.effective_value(), valued.circum_value()})
            EXPECT_EQ(v, c.value);
    }
}

TEST(bond_data, ValueConstructorOwnsCopiesOfBothValues)
{
    const KSV3_pos_3d point(1.0, 2.0, 3.0);
    const KSV3_sph_3d sphere(KSV3_vec_3d(4.0, 5.0, 6.0), 2.0);
    const KSV3_bond_data bond(point, sphere, DISTANCE, 3.0);
    ASSERT_NE(bond.pgeo(), nullptr);
    EXPECT_NE(bond.pvec(), &point);
    EXPECT_EQ(bond.vec().z, 3.0);
    EXPECT_EQ(bond.psph(), nullptr);
    EXPECT_EQ(bond.sph_f().vec()->x, 4.0);
    EXPECT_EQ(bond.pray_f(), nullptr);
}

TEST(bond_data, DirectionIsTheValueNormal)
{
    const KSV3_pla_3d plane(KSV3_vec_3d(0), unit(0, 3, 4));
    const KSV3_pla_3d other(KSV3_vec_3d(0), unit(1, 0, 0));
    const KSV3_bond_data bond(plane, other, PARALLEL, 0.0);
    EXPECT_DOUBLE_EQ(bond.dir().y(), 0.6);
    EXPECT_DOUBLE_EQ(bond.dir().z(), 0.8);
    EXPECT_EQ(bond.dir_f().x(), 1.0);
}

struct bond_copy : ::testing::Test {
    geometries g;
    KSV3_bond_data* source = nullptr;

    void SetUp() override
    {
        source = new KSV3_bond_data(KSV3_pos_3d(1.0, 1.0, 1.0), KSV3_pla_3d(KSV3_vec_3d(0), unit(0, 0, 1)), ANGLE, 0.5);
        source->load_applies_to(KSV3_GT_LINE);
        source->load_applies_to_f(KSV3_GT_PLANE);
        source->load_gtype_e(KSV3_GT_CIRCLE);
        source->load_set_split(g.set(2));
        source->load_daxis(KSV3_dir_3d(unit(1, 0, 0), 4, 7));
        source->load_multiplier(3);
        source->load_list_position(9);
        source->replace_dtype(PERPENDICULAR);
        KSV3_transform_3d shift;
        shift.set_translation(KSV3_vec_3d(1.0, 2.0, 3.0));
        source->load_positioning_transform(shift);
        KSV3_support_relationship r;
        r.value = 4.0;
        source->support_relationships().push(r);
    }
    void TearDown() override { delete source; }
};

TEST_F(bond_copy, CopyTakesFieldsButNotTheSourcesOriginalTypesSetOrOwnType)
{
    KSV3_bond_data copy(*source);
    EXPECT_EQ(copy.orig_gtype(), KSV3_GT_LINE);
    EXPECT_EQ(copy.orig_gtype_f(), KSV3_GT_PLANE);
    EXPECT_EQ(source->orig_gtype(), KSV3_GT_POINT);
    EXPECT_EQ(copy.gtype_e(), KSV3_GT_POINT);
    EXPECT_EQ(copy.rigid_set(), nullptr);
    EXPECT_EQ(copy.multiplier(), 3);
    EXPECT_EQ(copy.list_position(), 9);
    EXPECT_EQ(copy.dtype(), PERPENDICULAR);
    EXPECT_EQ(copy.original_dtype(), ANGLE);
    EXPECT_EQ(copy.n_support_relationships(), 1);
    EXPECT_EQ(copy.support_relationships().top().value, 4.0);
    EXPECT_EQ(copy.positioning_transform().translation().y, 2.0);
}

TEST_F(bond_copy, CopyOwnsItsDirectionAxisAndValues)
{
    KSV3_bond_data copy(*source);
    ASSERT_NE(copy.daxis(), nullptr);
    EXPECT_NE(copy.daxis(), source->daxis());
    EXPECT_EQ(copy.daxis()->x(), 1.0);
    EXPECT_EQ(copy.daxis()->par_class(), 4);
    EXPECT_NE(copy.pgeo(), source->pgeo());
    delete source;
    source = nullptr;
    EXPECT_EQ(copy.vec().y, 1.0);
    EXPECT_EQ(copy.pla_f().dir()->z(), 1.0);
}

TEST_F(bond_copy, AssignmentReplacesTheTargetAndSelfAssignmentKeepsIt)
{
    KSV3_bond_data target(KSV3_sph_3d(KSV3_vec_3d(0), 1.0), KSV3_pos_3d(0.0, 0.0, 0.0), RADIUS, 9.0);
    target = *source;
    EXPECT_EQ(target.psph(), nullptr);
    EXPECT_EQ(target.vec().x, 1.0);
    EXPECT_EQ(target.value(), 0.5);
    KSV3_bond_data& alias = target;
    target = alias;
    EXPECT_EQ(target.vec().x, 1.0);
    EXPECT_EQ(target.orig_gtype(), KSV3_GT_LINE);
}

TEST_F(bond_copy, InitialiseKeepsOwnerAndTransformAndClearsTheRest)
{
    KSV3_geo_data* owner = reinterpret_cast<KSV3_geo_data*>(g.at(3));
    source->set_owner(owner);
    source->set_not_singular_for_lnk();
    source->initialise();
    EXPECT_EQ(source->owner(), owner);
    EXPECT_EQ(source->positioning_transform().translation().z, 3.0);
    EXPECT_EQ(source->pgeo(), nullptr);
    EXPECT_EQ(source->pgeo_f(), nullptr);
    EXPECT_EQ(source->daxis(), nullptr);
    EXPECT_EQ(source->dtype(), DISTANCE);
    EXPECT_EQ(source->original_dtype(), DISTANCE);
    EXPECT_EQ(source->applies_to(), 28);
    EXPECT_FALSE(source->not_singular_for_lnk());
    EXPECT_EQ(source->n_support_relationships(), 0);
}

TEST(bond_data, ValueSwitchesAndTypeReplacement)
{
    KSV3_bond_data bond;
    bond.load_effective_value(1.5);
    bond.load_circum_value(4.5);
    bond.use_circum_value();
    EXPECT_EQ(bond.value(), 4.5);
    bond.use_effective_value();
    EXPECT_EQ(bond.value(), 1.5);
    bond.load_dtype(TANGENT);
    bond.replace_dtype(COINCIDENT);
    bond.replace_dtype(DISTANCE);
    EXPECT_EQ(bond.dtype(), DISTANCE);
    EXPECT_EQ(bond.original_dtype(), COINCIDENT);
}

TEST(bond_data, RigidSetPartnersShareASetThatIsSet)
{
    geometries g;
    KSV3_bond_data a, b, c;
    EXPECT_FALSE(a.rigid_set_partner(b)); // both unset
    a.load_set_split(g.set(0));
    b.load_set_split(g.set(0));
    c.load_set_split(g.set(1));
    EXPECT_TRUE(a.rigid_set_partner(b));
    EXPECT_FALSE(a.rigid_set_partner(c));
}

TEST(bond_data, ComponentConstraintsSumTheFixedComponents)
{
    // Bit 2: 3, bit 4: 2, bits 5 and 6: 1 each, bit 0: 2, bit 8: 1; others none.
    const struct {
        std::uint32_t code;
        std::int32_t constraints;
    } cases[] = {{0u, 0},
                 {1u << 2, 3},
                 {1u << 4, 2},
                 {1u << 5 | 1u << 6, 2},
                 {1u << 0, 2},
                 {1u << 8, 1},
                 {1u << 1 | 1u << 3 | 1u << 7, 0},
                 {0x175u, 10}};
    for (const auto& c : cases) {
        KSV3_bond_data bond;
        bond.load_components_code(c.code);
        EXPECT_EQ(bond.n_component_constraints(), c.constraints) << c.code;
    }
}

TEST(support_relationship, OneStaysInlineASecondMovesToTheHeapNewestOnTop)
{
    KSV3_bond_data bond;
    KSV3_support_relationship first, second;
    first.value = 1.0;
    second.value = 2.0;
    bond.support_relationships().push(first);
    EXPECT_EQ(bond.support_relationships().capacity(), 1u);
    bond.support_relationships().push(second);
    EXPECT_EQ(bond.support_relationships().capacity(), 2u);
    EXPECT_EQ(bond.n_support_relationships(), 2);
    EXPECT_EQ(bond.support_relationships()[0].value, 2.0);
    EXPECT_EQ(bond.support_relationships()[1].value, 1.0);
}

TEST(support_relationship, EqualityIgnoresDimensionAndEndOrder)
{
    const KSV3_support_relationship base;
    EXPECT_EQ(base.dtype, RADIUS);
    EXPECT_FALSE(base.rigid);
    EXPECT_EQ(base.value, -1.0);
    KSV3_support_relationship other = base;
    other.dim_data = reinterpret_cast<KSV3_dimension_data*>(&other);
    other.ord = !base.ord;
    EXPECT_TRUE(other == base);
    other.applies_to = KSV3_GT_PLANE;
    EXPECT_FALSE(other == base);
    other = base;
    other.rigid = true;
    EXPECT_FALSE(other == base);
}

} // namespace

namespace {

TEST(bond_data, TangentAlignmentComesFromTheDimensionOfATangency)
{
    KSV3_dimension_data data(std::make_unique<KSV3_int_dim_tv>(nullptr, TANGENT, 0.0));
    data.set_tan_alignment(KSV3_TAN_ALIGNMENT_OPPOSITE);
    struct row {
        bool with_data;
        dimension_type type;
        KSV3_tan_alignment stored;
        KSV3_tan_alignment answer;
    };
    const row rows[] = {
        {true, TANGENT, KSV3_TAN_ALIGNMENT_EQUAL, KSV3_TAN_ALIGNMENT_OPPOSITE},
        {true, DISTANCE, KSV3_TAN_ALIGNMENT_EQUAL, KSV3_TAN_ALIGNMENT_FREE},
        {false, TANGENT, KSV3_TAN_ALIGNMENT_EQUAL, KSV3_TAN_ALIGNMENT_EQUAL},
        {false, DISTANCE, KSV3_TAN_ALIGNMENT_CURRENT, KSV3_TAN_ALIGNMENT_CURRENT},
    };
    for (const row& r : rows) {
        KSV3_bond_data bond(nullptr, nullptr, r.type);
        bond.load_tan_alignment(r.stored);
        if (r.with_data)
            bond.load_dim_data(&data);
        EXPECT_EQ(bond.tan_alignment(), r.answer) << r.with_data << " " << r.type;
        EXPECT_EQ(bond.tangent_alignment_equal(), r.answer == KSV3_TAN_ALIGNMENT_EQUAL);
        EXPECT_EQ(bond.tangent_alignment_fixed(), r.answer != KSV3_TAN_ALIGNMENT_FREE);
    }
}

TEST(bond_data, TangentAlignmentSignAndTheLineAndCircleQueries)
{
    KSV3_dimension_data data(std::make_unique<KSV3_int_dim_tv>(nullptr, TANGENT, 0.0));
    const struct {
        KSV3_tan_alignment alignment;
        std::int32_t sign;
    } signs[] = {{KSV3_TAN_ALIGNMENT_FREE, 0},
                 {KSV3_TAN_ALIGNMENT_EQUAL, 1},
                 {KSV3_TAN_ALIGNMENT_OPPOSITE, -1},
                 {KSV3_TAN_ALIGNMENT_CURRENT, -1}};
    // A copy of a bond takes its applies-to types as its original types.
    KSV3_bond_data line_circle(KSV3_ray_3d(KSV3_vec_3d(0), unit(1, 0, 0)), KSV3_pos_3d(0, 0, 0), TANGENT, 0.0);
    line_circle.load_applies_to(KSV3_GT_LINE);
    line_circle.load_applies_to_f(KSV3_GT_CIRCLE);
    KSV3_bond_data circles = line_circle;
    circles.load_applies_to(KSV3_GT_CIRCLE);
    const KSV3_bond_data line_to_circle = line_circle;
    const KSV3_bond_data circle_to_circle = circles;
    EXPECT_FALSE(line_to_circle.ta_line_from_circle()); // no dimension data
    EXPECT_FALSE(line_to_circle.ta_not_circle_from_circle());
    for (const auto& r : signs) {
        SCOPED_TRACE(r.alignment);
        data.set_tan_alignment(r.alignment);
        KSV3_bond_data a = line_to_circle;
        KSV3_bond_data b = circle_to_circle;
        a.load_dim_data(&data);
        b.load_dim_data(&data);
        EXPECT_EQ(a.ta_sign(), r.sign);
        const bool fixed = r.alignment != KSV3_TAN_ALIGNMENT_FREE;
        EXPECT_EQ(a.ta_line_from_circle(), fixed);
        EXPECT_EQ(a.ta_not_circle_from_circle(), fixed);
        EXPECT_FALSE(b.ta_line_from_circle());
        EXPECT_FALSE(b.ta_not_circle_from_circle());
    }
}

TEST(bond_data, GtypeWithoutAGeometryIsNone)
{
    EXPECT_EQ(KSV3_bond_data().gtype(), KSV3_bond_data::no_geometry);
}

} // namespace
