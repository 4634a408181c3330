#pragma once
// The backdoor settings shared by every dimension system of the process.
// Plain values without a lock: they are set while nothing evaluates.

#include <cstdint>

bool KSV3_within_analyse() noexcept;
void KSV3_store_within_analyse(bool on) noexcept;
std::int32_t KSV3_enable_motor_reference_sets() noexcept;
std::int32_t KSV3_graph_pictures_level() noexcept;
std::int32_t KSV3_solving_for_vkt_classic_setting() noexcept;

extern "C" {
// On only for the value 1.
void KSV3_set_within_analyse(int value);
void KSV3_set_enable_motor_reference_sets(int value);
void KSV3_set_graph_pictures_level(int value);
void KSV3_set_max_timing_depth(int value);
void KSV3_set_solving_for_vkt_classic(int value);
void KSV3_set_timing_level(int value);
}
