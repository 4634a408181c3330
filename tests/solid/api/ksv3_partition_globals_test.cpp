#include "solid/api/ksv3_partition_globals.h"
#include "solid/api/model_errors.h"
#include "solid/journal/call_back_enums.h"
#include "solid/journal/interface_enums.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

KSV3_rigid_error warning(int i)
{
    auto* first = reinterpret_cast<KSV3_g_node*>(static_cast<std::uintptr_t>(0x20000 + 64 * i));
    auto* second = reinterpret_cast<KSV3_g_node*>(static_cast<std::uintptr_t>(0x20040 + 64 * i));
    return {first, nullptr, KSV3_DIMENSION_TO_EXTERIOR, second, nullptr, KSV3_DIMENSION_TO_AXIS,
            KSV3_RAW_NEAR_PARALLEL, 0.25};
}

KSV3_i_solver_globals* fake_solver() { return reinterpret_cast<KSV3_i_solver_globals*>(std::uintptr_t{0x4000}); }

TEST(Ksv3PartitionGlobals, StartsWithTheDocumentedSettings)
{
    const KSV3_ksv3_partition_globals g;
    EXPECT_EQ(g.solver_globals(), nullptr);
    EXPECT_FALSE(g.no_available_stack_left());
    EXPECT_FALSE(g.stack_overflow());
    EXPECT_FALSE(g.vkt_abort_numerics());
    EXPECT_FALSE(g.unambiguous_decision_watermark());
    EXPECT_EQ(g.solving_mode(), 0);
    EXPECT_EQ(g.apply_biases(), 3); // strong and weak biases both applied
    EXPECT_FALSE(g.allow_wild_transforms());
    EXPECT_EQ(g.model_errors(), nullptr);
    EXPECT_TRUE(g.level_n_heap_checks_pass());
    EXPECT_FALSE(g.correct_sorting());
    EXPECT_TRUE(g.update_type_classes());
    EXPECT_TRUE(g.form_ladder_classes());
    EXPECT_TRUE(g.allow_super_sets());
}

TEST(Ksv3PartitionGlobals, OverflowOfTheStackBudgetIsKeptAfterItIsGivenBack)
{
    KSV3_ksv3_partition_globals g;
    g.increment_available_stack(-1000000); // exactly zero left: not yet overflowed
    EXPECT_FALSE(g.no_available_stack_left());
    EXPECT_FALSE(g.stack_overflow());
    g.increment_available_stack(-1);
    EXPECT_TRUE(g.no_available_stack_left());
    EXPECT_TRUE(g.stack_overflow());
    g.increment_available_stack(2);
    EXPECT_FALSE(g.no_available_stack_left());
    EXPECT_TRUE(g.stack_overflow());
}

TEST(Ksv3PartitionGlobals, ACopyKeepsEverySettingButNotTheErrorRecord)
{
    KSV3_ksv3_partition_globals master;
    master.set_solver_globals(fake_solver());
    master.increment_available_stack(-1000005);
    master.set_vkt_abort_numerics(true);
    master.set_unambiguous_decision_watermark(true);
    master.set_solving_mode(5);
    master.set_apply_biases(1);
    master.set_allow_wild_transforms(true);
    master.set_level_n_heap_checks_pass(false);
    master.set_correct_sorting(true);
    master.set_update_type_classes(false);
    master.set_form_ladder_classes(false);
    master.set_allow_super_sets(false);
    master.clear_errors(true);
    ASSERT_TRUE(master.model_errors()->add(warning(0)));

    const KSV3_ksv3_partition_globals copy(master);
    EXPECT_EQ(copy.model_errors(), nullptr);
    EXPECT_EQ(copy.solver_globals(), fake_solver());
    EXPECT_TRUE(copy.no_available_stack_left());
    EXPECT_TRUE(copy.stack_overflow());
    EXPECT_TRUE(copy.vkt_abort_numerics());
    EXPECT_TRUE(copy.unambiguous_decision_watermark());
    EXPECT_EQ(copy.solving_mode(), 5);
    EXPECT_EQ(copy.apply_biases(), 1);
    EXPECT_TRUE(copy.allow_wild_transforms());
    EXPECT_FALSE(copy.level_n_heap_checks_pass());
    EXPECT_TRUE(copy.correct_sorting());
    EXPECT_FALSE(copy.update_type_classes());
    EXPECT_FALSE(copy.form_ladder_classes());
    EXPECT_FALSE(copy.allow_super_sets());
    EXPECT_TRUE(copy.equivalent_solving(master));
    EXPECT_EQ(master.model_errors()->count(), 1); // the original keeps its record
}

TEST(Ksv3PartitionGlobals, ClearingErrorsResetsKeepsOrFreesTheRecord)
{
    KSV3_ksv3_partition_globals g;
    g.clear_errors(false);
    EXPECT_EQ(g.model_errors(), nullptr);

    g.clear_errors(true);
    KSV3_model_errors* const record = g.model_errors();
    ASSERT_NE(record, nullptr);
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(record->add(warning(2 * i)));
    ASSERT_EQ(record->bucket_count(), 53u); // grown past 23 entries

    g.clear_errors(true);
    EXPECT_EQ(g.model_errors(), record);
    EXPECT_EQ(record->count(), 0);
    EXPECT_EQ(record->errors().size(), 0);
    EXPECT_EQ(record->bucket_count(), 23u);
    EXPECT_TRUE(record->add(warning(0))); // emptied: a warning held before is new again

    g.clear_errors(false);
    EXPECT_EQ(g.model_errors(), nullptr);
}

TEST(Ksv3PartitionGlobals, EquivalenceForSolvingIgnoresOnlySolverBudgetAndWildTransforms)
{
    using change = std::function<void(KSV3_ksv3_partition_globals&)>;
    struct row {
        const char* what;
        change apply;
        bool equivalent;
    };
    const row rows[] = {
        {"solver", [](auto& g) { g.set_solver_globals(fake_solver()); }, true},
        {"stack", [](auto& g) { g.increment_available_stack(-2000000); }, true},
        {"wild transforms", [](auto& g) { g.set_allow_wild_transforms(true); }, true},
        {"error record", [](auto& g) { g.clear_errors(true); }, true},
        {"apply biases", [](auto& g) { g.set_apply_biases(2); }, false},
        {"vkt abort numerics", [](auto& g) { g.set_vkt_abort_numerics(true); }, false},
        {"watermark", [](auto& g) { g.set_unambiguous_decision_watermark(true); }, false},
        {"solving mode", [](auto& g) { g.set_solving_mode(1); }, false},
        {"ladder classes", [](auto& g) { g.set_form_ladder_classes(false); }, false},
        {"type classes", [](auto& g) { g.set_update_type_classes(false); }, false},
        {"super sets", [](auto& g) { g.set_allow_super_sets(false); }, false},
        {"heap checks", [](auto& g) { g.set_level_n_heap_checks_pass(false); }, false},
        {"correct sorting", [](auto& g) { g.set_correct_sorting(true); }, false},
    };
    for (const row& r : rows) {
        const KSV3_ksv3_partition_globals plain;
        KSV3_ksv3_partition_globals changed;
        r.apply(changed);
        EXPECT_EQ(plain.equivalent_solving(changed), r.equivalent) << r.what;
        EXPECT_EQ(changed.equivalent_solving(plain), r.equivalent) << r.what;
    }
}

} // namespace
