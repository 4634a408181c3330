#include "solid/geometry/abort_controller_factory.h"

#include "solid/foundation/idimsys_abort_controller.h"
#include "solid/foundation/last_chance_abort_controller.h"
#include "solid/foundation/subdiagram_abort_controller.h"
#include "solid/foundation/timed_abort_controller.h"
#include "solid/solve/event_timer.h"
#include "solid/solve/event_timer_record.h"
#include "tests/solid/foundation/abort_test_support.h"

#include <gtest/gtest.h>

namespace {

// Assembly information that can answer either way about classic solves.
class classic_switch : public test_support::scripted_vkt_information {
public:
    bool solving_for_vkt_classic() const override { return classic; }
    bool classic = false;
};

class abort_controller_factory_test : public ::testing::Test {
protected:
    KSV3_abort_controller_factory make() { return {&application, &frustum, &stage, &information, &timer}; }

    void* application_object = nullptr;
    void* const application = &application_object;
    test_support::scripted_abort_frustum frustum;
    test_support::fixed_stage stage;
    classic_switch information;
    KSV3_event_timer timer;
};

TEST_F(abort_controller_factory_test, idimsys_class_follows_the_assembly_information)
{
    KSV3_abort_controller_factory factory = make();
    auto plain = factory.make_idimsys_controller();
    EXPECT_EQ(plain.get(), factory.current_idimsys_controller());
    EXPECT_EQ(dynamic_cast<KSV3_vkt_classic_idimsys_abort_controller*>(plain.get()), nullptr);

    information.classic = true;
    auto classic = factory.make_idimsys_controller();
    EXPECT_NE(dynamic_cast<KSV3_vkt_classic_idimsys_abort_controller*>(classic.get()), nullptr);
    EXPECT_EQ(classic.get(), factory.current_idimsys_controller());
}

// A subdiagram controller reaches the latest idimsys controller through the
// holder, even one made after it.
TEST_F(abort_controller_factory_test, subdiagram_controllers_follow_the_current_idimsys)
{
    KSV3_abort_controller_factory factory = make();
    EXPECT_EQ(factory.make_subdiagram_controller(), nullptr);
    auto first = factory.make_idimsys_controller();
    auto sub = factory.make_subdiagram_controller();
    ASSERT_NE(sub, nullptr);
    auto second = factory.make_idimsys_controller();
    first->abort();
    EXPECT_FALSE(sub->aborted());
    second->abort();
    EXPECT_TRUE(sub->aborted());
}

// The last-chance class by mode and stage: true where the subdiagram
// numerics are left uninterrupted.
TEST_F(abort_controller_factory_test, last_chance_class_by_mode_and_stage)
{
    using stage_t = KSV3_i_current_solver_stage::stage;
    const struct {
        std::uint32_t mode;
        stage_t stage;
        bool no_subdiagram;
    } cases[] = {
        {0, KSV3_i_current_solver_stage::compute, false},   {0, KSV3_i_current_solver_stage::status_compute, false},
        {1, KSV3_i_current_solver_stage::compute, true},    {1, KSV3_i_current_solver_stage::status_compute, false},
        {1, KSV3_i_current_solver_stage::resolving, false}, {2, KSV3_i_current_solver_stage::status_compute, true},
        {2, KSV3_i_current_solver_stage::compute, false},   {3, KSV3_i_current_solver_stage::none, true},
        {3, KSV3_i_current_solver_stage::compute, true},    {4, KSV3_i_current_solver_stage::compute, false},
    };
    KSV3_abort_controller_factory factory = make();
    EXPECT_EQ(factory.make_last_chance_controller(nullptr), nullptr);
    auto idimsys = factory.make_idimsys_controller();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", stage " << c.stage);
        factory.set_last_chance_mode(c.mode);
        stage.value = c.stage;
        auto made = factory.make_last_chance_controller(nullptr);
        ASSERT_NE(dynamic_cast<KSV3_last_chance_abort_controller*>(made.get()), nullptr);
        EXPECT_EQ(dynamic_cast<KSV3_no_subdiagram_nr_last_chance_abort_controller*>(made.get()) != nullptr,
                  c.no_subdiagram);
    }
}

// Once the timer holds a record every controller comes wrapped.
TEST_F(abort_controller_factory_test, timing_wraps_every_controller)
{
    KSV3_abort_controller_factory factory = make();
    timer.push(std::make_unique<KSV3_event_timer_record>("start"));
    auto idimsys = factory.make_idimsys_controller();
    EXPECT_NE(dynamic_cast<KSV3_timed_idimsys_abort_controller*>(idimsys.get()), nullptr);
    EXPECT_NE(idimsys.get(), factory.current_idimsys_controller());
    auto sub = factory.make_subdiagram_controller();
    EXPECT_NE(dynamic_cast<KSV3_timed_subdiagram_abort_controller*>(sub.get()), nullptr);
    factory.set_last_chance_mode(3);
    auto last = factory.make_last_chance_controller(idimsys.get());
    EXPECT_NE(dynamic_cast<KSV3_timed_last_chance_abort_controller*>(last.get()), nullptr);
    // The wrapped idimsys controller still answers for the subdiagram one.
    idimsys->abort();
    EXPECT_TRUE(sub->aborted());
}

} // namespace
