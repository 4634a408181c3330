#include "solid/geometry/g3_globals.h"

#include "geometry_test_globals.h"

#include <gtest/gtest.h>

namespace {

TEST(g3_globals, LinearAccuracyComesFromTheModelSize)
{
    test_support::geometry_globals g; // resabs 1e-8, resnor 1e-11: model size 1000
    EXPECT_NEAR(g.linear_accuracy(), 1000 * 2.220446049250313e-15 * 0.2, 1e-27);
}

TEST(g3_globals, DirectionAlignmentTypesTable)
{
    test_support::geometry_globals g;
    const int off[] = {0, 0, 0, 0, 0, 5, 0, 7};
    const int on[] = {0, 1, 0, 0, 0, 5, 0, 7};
    for (int kind = 0; kind < 8; ++kind) {
        g.g3_partition.set_unambiguous_direction_alignments_active(false);
        EXPECT_EQ(g.direction_alignment_tt_type(kind), off[kind]) << kind;
        g.g3_partition.set_unambiguous_direction_alignments_active(true);
        EXPECT_EQ(g.direction_alignment_tt_type(kind), on[kind]) << kind;
    }
}

TEST(g3_partition_globals, CopyKeepsSettingsButNotTheSolvesOwnRecords)
{
    KSV3_g3_partition_globals a;
    EXPECT_TRUE(a.in_instance_position());
    EXPECT_TRUE(a.needs_transform());
    EXPECT_EQ(a.scale(3), 0.0);
    EXPECT_EQ(a.scale(4), 1.0);
    a.set_tt_type(2);
    a.set_apply_transforms(KSV3_AT_STATUS_3);
    a.set_last_apply_transforms(KSV3_AT_STATUS_2);
    a.set_last_solution_transform(KSV3_AT_STATUS_1);
    a.set_jig_para_act(reinterpret_cast<KSV3_jiggled_parametric*>(&a));
    a.set_linear_accuracy(0.25);
    a.set_scale(1, 3.0);
    a.set_independent_set_members(true);

    const KSV3_g3_partition_globals b(a);
    EXPECT_EQ(b.tt_type(), 2);
    EXPECT_EQ(b.apply_transforms(), KSV3_AT_STATUS_3);
    EXPECT_EQ(b.last_apply_transforms(), KSV3_AT_STATUS_0);
    EXPECT_EQ(b.last_solution_transform(), KSV3_AT_STATUS_0);
    EXPECT_EQ(b.jig_para_act(), nullptr);
    EXPECT_EQ(b.linear_accuracy(), 0.25);
    EXPECT_EQ(b.scale(1), 3.0);
    EXPECT_TRUE(b.independent_set_members());
    EXPECT_TRUE(a.equivalent_solving(b));
}

TEST(g3_partition_globals, EquivalentSolvingComparesTheSolveSwitches)
{
    using setter = void (*)(KSV3_g3_partition_globals&);
    const setter differing[] = {
        [](KSV3_g3_partition_globals& p) { p.set_tt_type(1); },
        [](KSV3_g3_partition_globals& p) { p.set_apply_transforms(KSV3_AT_STATUS_1); },
        [](KSV3_g3_partition_globals& p) { p.set_cache_check_allowed(true); },
        [](KSV3_g3_partition_globals& p) { p.set_independent_set_members(true); },
        [](KSV3_g3_partition_globals& p) { p.set_further_flag(true); },
        [](KSV3_g3_partition_globals& p) { p.set_jiggled_evaluation(true); },
        [](KSV3_g3_partition_globals& p) { p.set_unambiguous_direction_alignments_active(true); },
        [](KSV3_g3_partition_globals& p) { p.set_needs_transform(false); },
    };
    const setter ignored[] = {
        [](KSV3_g3_partition_globals& p) { p.set_linear_accuracy(1.0); },
        [](KSV3_g3_partition_globals& p) { p.set_in_instance_position(false); },
        [](KSV3_g3_partition_globals& p) { p.set_last_apply_transforms(KSV3_AT_STATUS_2); },
        [](KSV3_g3_partition_globals& p) { p.set_scale(0, 2.0); },
    };
    const KSV3_g3_partition_globals base;
    for (setter s : differing) {
        KSV3_g3_partition_globals p;
        s(p);
        EXPECT_FALSE(base.equivalent_solving(p));
    }
    for (setter s : ignored) {
        KSV3_g3_partition_globals p;
        s(p);
        EXPECT_TRUE(base.equivalent_solving(p));
    }
}

} // namespace
