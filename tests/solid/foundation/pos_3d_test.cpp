#include "solid/foundation/null_help.h"
#include "solid/foundation/pos_3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A help point kind that keeps the position it is given.
class position_kind : public KSV3_null_help {
public:
    position_kind() : KSV3_null_help(nullptr) {}
    KSV3_vec_3d vector() const override { return at; }
    void set_value(const KSV3_vec_3d& position) override { at = position; }
    using KSV3_null_help::set_value;
    type identify() const override { return HELP_VECTOR; }
    KSV3_vec_3d at;
};

// A value of another kind that records how the point hands calls over.
class other_kind : public KSV3_pos_3d {
public:
    explicit other_kind(std::int32_t code) : KSV3_pos_3d(9, 9, 9), code(code) {}
    KSV3_geometry_type type() const override { return static_cast<KSV3_geometry_type>(code); }
    bool measured_distance(KSV3_g3_globals*, const KSV3_geo_3d& from, double* distance) const override
    {
        seen_other = &from;
        *distance = 42.0;
        return true;
    }
    bool near_point(KSV3_g3_globals*, KSV3_vec_3d* first, KSV3_vec_3d* second, const KSV3_geo_3d& from,
                    bool) const override
    {
        seen_other = &from;
        *first = KSV3_vec_3d(1, 1, 1); // near point on this kind
        *second = KSV3_vec_3d(2, 2, 2);
        return true;
    }
    bool near_point(KSV3_g3_globals*, KSV3_help_point* first, KSV3_help_point* second, const KSV3_geo_3d& from,
                    bool) const override
    {
        seen_other = &from;
        seen_first = first;
        seen_second = second;
        return false;
    }
    bool turning_point(KSV3_g3_globals*, KSV3_help_point* h1, const KSV3_geo_3d& from, KSV3_help_point* h2,
                       KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info*, bool,
                       KSV3_nr_data_manager* data) const override
    {
        seen_other = &from;
        seen_first = h1;
        seen_second = h2;
        seen_third = h3;
        seen_fourth = h4;
        seen_data = data;
        return true;
    }
    std::int32_t code;
    mutable const KSV3_geo_3d* seen_other = nullptr;
    mutable KSV3_help_point *seen_first = nullptr, *seen_second = nullptr, *seen_third = nullptr,
                            *seen_fourth = nullptr;
    mutable KSV3_nr_data_manager* seen_data = nullptr;
};

TEST(Pos3d, BetweenTwoPoints)
{
    const KSV3_pos_3d a(0, 0, 0), b(3, 4, 12);
    double distance = 0.0;
    EXPECT_TRUE(a.measured_distance(nullptr, b, &distance));
    EXPECT_DOUBLE_EQ(distance, 13.0);
    KSV3_vec_3d near_a, near_b;
    EXPECT_TRUE(a.near_point(nullptr, &near_a, &near_b, b, false));
    EXPECT_EQ(near_a.x, 0.0);
    EXPECT_EQ(near_b.z, 12.0);
    position_kind h1, h2, h3, h4;
    EXPECT_TRUE(a.turning_point(nullptr, &h1, b, &h2, &h3, &h4, nullptr, false, nullptr));
    EXPECT_EQ(h3.at.x, 0.0);
    EXPECT_EQ(h4.at.y, 4.0);
    EXPECT_TRUE(std::isnan(h1.at.x)); // the first two are not written
    const KSV3_vec_3d projected = b.projected_vec(nullptr, KSV3_vec_3d(100, 100, 100));
    EXPECT_EQ(projected.z, 12.0);
    // The help-point form through the vector form.
    EXPECT_TRUE(a.near_point(nullptr, static_cast<KSV3_help_point*>(&h1), &h2, b, false));
    EXPECT_EQ(h1.at.x, 0.0);
    EXPECT_EQ(h2.at.x, 3.0);
}

TEST(Pos3d, OtherKindsAnswerFromTheirSide)
{
    const KSV3_pos_3d point(0, 0, 0);
    const other_kind other(5);
    double distance = 0.0;
    EXPECT_TRUE(point.measured_distance(nullptr, other, &distance));
    EXPECT_EQ(distance, 42.0);
    EXPECT_EQ(other.seen_other, &point);

    KSV3_vec_3d near_point_out, near_other_out;
    EXPECT_TRUE(point.near_point(nullptr, &near_point_out, &near_other_out, other, false));
    EXPECT_EQ(near_other_out.x, 1.0); // the other kind's first output is its own near point
    EXPECT_EQ(near_point_out.x, 2.0);

    position_kind h1, h2, h3, h4;
    EXPECT_TRUE(point.turning_point(nullptr, &h1, other, &h2, &h3, &h4, nullptr, true,
                                    reinterpret_cast<KSV3_nr_data_manager*>(&h1)));
    EXPECT_EQ(other.seen_first, &h2);
    EXPECT_EQ(other.seen_second, &h1);
    EXPECT_EQ(other.seen_third, &h4);
    EXPECT_EQ(other.seen_fourth, &h3);
    EXPECT_EQ(other.seen_data, nullptr);
}

TEST(Geo3d, HelpPointNearPointHandsToriAndConesOver)
{
    const KSV3_pos_3d point(0, 0, 0);
    position_kind mine, theirs;
    for (std::int32_t code : {7, 8}) {
        const other_kind surface(code);
        EXPECT_FALSE(point.near_point(nullptr, static_cast<KSV3_help_point*>(&mine), &theirs, surface, false));
        EXPECT_EQ(surface.seen_first, &theirs) << code;
        EXPECT_EQ(surface.seen_second, &mine) << code;
        EXPECT_EQ(surface.seen_other, &point) << code;
    }
    const other_kind line(1);
    EXPECT_TRUE(point.near_point(nullptr, static_cast<KSV3_help_point*>(&mine), &theirs, line, false));
    EXPECT_EQ(mine.at.x, 2.0);
    EXPECT_EQ(theirs.at.x, 1.0);
}

} // namespace
