#include "solid/api/backdoor_settings.h"

#include "solid/foundation/timer.h"

namespace {

bool within_analyse = false;
std::int32_t enable_motor_reference_sets = 1;
std::int32_t graph_pictures_level = 0;
std::int32_t solving_for_vkt_classic = 0;

} // namespace

bool KSV3_within_analyse() noexcept
{
    return within_analyse;
}

void KSV3_store_within_analyse(bool on) noexcept
{
    within_analyse = on;
}

std::int32_t KSV3_enable_motor_reference_sets() noexcept
{
    return enable_motor_reference_sets;
}

std::int32_t KSV3_graph_pictures_level() noexcept
{
    return graph_pictures_level;
}

std::int32_t KSV3_solving_for_vkt_classic_setting() noexcept
{
    return solving_for_vkt_classic;
}

void KSV3_set_within_analyse(int value)
{
    within_analyse = value == 1;
}

void KSV3_set_enable_motor_reference_sets(int value)
{
    enable_motor_reference_sets = value;
}

void KSV3_set_graph_pictures_level(int value)
{
    graph_pictures_level = value;
}

void KSV3_set_max_timing_depth(int value)
{
    KSV3_timer::set_max_timing_depth(value);
}

void KSV3_set_solving_for_vkt_classic(int value)
{
    solving_for_vkt_classic = value;
}

void KSV3_set_timing_level(int value)
{
    KSV3_timer::set_timing_level(value);
}
