#include "solid/foundation/null_help.h"

#include <gtest/gtest.h>

namespace {

// The smallest kind: a point that remembers a position.
class point_kind : public KSV3_null_help {
public:
    explicit point_kind(KSV3_vec_3d at) : KSV3_null_help(nullptr), at(at) {}
    point_kind(const point_kind&) = default;
    KSV3_help_point* clone() const override { return new point_kind(*this); }
    KSV3_vec_3d vector() const override { return at; }
    bool has_vector() const override { return true; }
    void set_value(const KSV3_vec_3d& position) override { at = position; }
    type identify() const override { return HELP_VECTOR; }
    KSV3_vec_3d at;
};

TEST(NullHelp, AnswersNoValueAndNoView)
{
    const point_kind kind(KSV3_vec_3d(1, 2, 3));
    const KSV3_null_help& null_part = kind;
    EXPECT_FALSE(null_part.has_parameter());
    EXPECT_FALSE(null_part.has_uv_parameters());
    EXPECT_FALSE(null_part.defined_by_parameter());
    EXPECT_EQ(null_part.KSV3_null_help::clone(), nullptr);
    EXPECT_EQ(null_part.parametric(), nullptr);
    EXPECT_EQ(null_part.parameter(), 0.0);
    EXPECT_EQ(null_part.parameter_tol(true), 2.220446049250313e-15);
    EXPECT_FALSE(null_part.equal(kind, false, static_cast<KSV3_which_params>(0)));
    EXPECT_EQ(null_part.help_vector(), nullptr);
    EXPECT_EQ(null_part.uv_help(), nullptr);
    EXPECT_EQ(null_part.help_iso_parameter(), nullptr);
    double u = 5.0, v = 6.0;
    null_part.uv_parameters(&u, &v);
    EXPECT_EQ(u, 5.0);
    EXPECT_EQ(v, 6.0);
    EXPECT_FALSE(null_part.locked());
}

TEST(HelpPoint, HandleForwardsToItsKind)
{
    KSV3_help_point handle(nullptr);
    handle.set_help(new point_kind(KSV3_vec_3d(1, 2, 3)));
    EXPECT_TRUE(handle.has_vector());
    EXPECT_EQ(handle.identify(), KSV3_help_point::HELP_VECTOR);
    EXPECT_EQ(handle.vector().y, 2.0);
    EXPECT_EQ(handle.clone(), nullptr);
    handle.set_value(KSV3_vec_3d(4, 5, 6));
    EXPECT_EQ(handle.vector().z, 6.0);

    handle.lock_u_for_compute();
    handle.add_curve_length_ref();
    const KSV3_help_point copy(handle);
    EXPECT_NE(copy.help(), handle.help()); // the kind is cloned
    EXPECT_EQ(copy.vector().x, 4.0);
    EXPECT_TRUE(copy.locked());
    EXPECT_TRUE(copy.unmapped());
    EXPECT_TRUE(handle.help()->unmapped()); // references reach the kind too
    handle.unlock_for_compute();
    EXPECT_FALSE(handle.locked());
    handle.lock();
    EXPECT_TRUE(handle.locked());
    handle.remove_curve_length_ref();
    EXPECT_FALSE(handle.unmapped());
    EXPECT_FALSE(handle.help()->unmapped());
}

TEST(HelpPoint, EmptyHandleCanBeLockedAndCopied)
{
    KSV3_help_point handle(nullptr);
    handle.lock();
    const KSV3_help_point copy(handle);
    EXPECT_EQ(copy.help(), nullptr);
    EXPECT_TRUE(copy.locked());
}

} // namespace
