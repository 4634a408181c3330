#pragma once
// The kind of a debug plot at a trace point of the solve. This system
// draws no plots, so no kind is named; a plotting tool behind the hook
// gives the values their meaning.

#include <cstdint>

enum KSV3_debug_plot_type : std::int32_t {};
