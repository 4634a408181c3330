#include "solid/graph/rigid_freedoms.h"

#include <gtest/gtest.h>

namespace {

TEST(rigid_freedoms, StartsFullyFreeAndKeepsItsTolerance)
{
    const KSV3_rigid_freedoms freedoms(nullptr, 0.25);
    EXPECT_EQ(freedoms.pos().x, 0.0);
    EXPECT_EQ(freedoms.pos().z, 0.0);
    EXPECT_EQ(freedoms.dir().z(), 1.0);
    EXPECT_EQ(freedoms.dir2().z(), 1.0);
    EXPECT_EQ(freedoms.transform().rot()(1, 1), 1.0);
    EXPECT_EQ(freedoms.transform().translation().y, 0.0);
    EXPECT_EQ(freedoms.effective_geometry(), 28);
    EXPECT_EQ(freedoms.extra_directions(), 0);
    EXPECT_FALSE(freedoms.singular_direction());
    EXPECT_EQ(freedoms.stability(), 1.0);
    EXPECT_EQ(freedoms.tolerance(), 0.25);
    EXPECT_FALSE(freedoms.frame_reversed());
}

// A record that has fixed something, so that copies and comparisons have
// fields to tell apart.
class fixed_freedoms : public KSV3_rigid_freedoms {
public:
    fixed_freedoms(KSV3_geometry_type type, std::int32_t extra, double x) : KSV3_rigid_freedoms(nullptr, 0.5)
    {
        m_effective_geometry = type;
        m_extra_directions = extra;
        m_pos = KSV3_vec_3d(x, 0.0, 0.0);
        m_stability = 0.125;
    }
};

TEST(rigid_freedoms, CompareByEffectiveGeometryAndDirectionCountOnly)
{
    const struct {
        KSV3_geometry_type type_a;
        std::int32_t extra_a;
        KSV3_geometry_type type_b;
        std::int32_t extra_b;
        bool equal;
    } cases[] = {{KSV3_GT_LINE, 0, KSV3_GT_LINE, 0, true},
                 {KSV3_GT_LINE, 1, KSV3_GT_LINE, 0, false},
                 {KSV3_GT_POINT, 0, KSV3_GT_LINE, 0, false}};
    for (const auto& c : cases) {
        const fixed_freedoms a(c.type_a, c.extra_a, 1.0);
        const fixed_freedoms b(c.type_b, c.extra_b, -7.0); // positions differ
        EXPECT_EQ(a == b, c.equal);
        EXPECT_EQ(a != b, !c.equal);
    }
}

TEST(rigid_freedoms, CopyResetAndFlip)
{
    fixed_freedoms source(KSV3_GT_PLANE, 1, 3.0);
    source.flip_frame();
    KSV3_rigid_freedoms copy = source;
    EXPECT_EQ(copy.pos().x, 3.0);
    EXPECT_EQ(copy.stability(), 0.125);
    EXPECT_TRUE(copy.frame_reversed());
    copy.flip_frame();
    EXPECT_FALSE(copy.frame_reversed());
    KSV3_rigid_freedoms& self = copy;
    copy = self;
    EXPECT_EQ(copy.effective_geometry(), KSV3_GT_PLANE);
    copy.reset();
    EXPECT_EQ(copy.pos().x, 0.0);
    EXPECT_EQ(copy.effective_geometry(), 28);
    EXPECT_EQ(copy.stability(), 1.0);
    EXPECT_EQ(copy.tolerance(), 0.5);
}

} // namespace
