#pragma once
// How a regeneration of dependent geometry was started, and which undo it
// belongs to. Regeneration states 0 and 2 start from zero motion; undo
// states: 0 none, 1 back to the start, 2 back to the previous evaluation,
// 3 back to the start of an undone partition.

#include <cstdint>

using KSV3_regen_state = std::int32_t;
using KSV3_undo_state = std::int32_t;
