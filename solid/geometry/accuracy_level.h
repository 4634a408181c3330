#pragma once
// The accuracy level of one placement and the joined root. The comp
// dispatcher holds the level (5 exact, 4 a solution chosen or constructed,
// 2 a test passed only within the resolutions) and hands the placement a
// KSV3_current_accuracy on it; these free functions apply the same two
// lowering rules to a level held directly, and join two roots.

#include "solid/foundation/root.h"

#include <cstdint>

class KSV3_geometry;

// Sets level to value and returns it; the geometry is not read.
std::int32_t KSV3_accuracy_level_init(const KSV3_geometry* geometry, std::int32_t* level, std::int32_t value);
// A level above 4 becomes 4.
void KSV3_cap_accuracy_level(std::int32_t* level);
// When flag is set, a level above 2 becomes 2.
void KSV3_limit_accuracy_level(std::int32_t* level, bool flag);
// The status a successful comp reports for its final level: 2 for level 4,
// 3 for level 2, else the status itself. Failures keep their status.
std::int32_t KSV3_status_for_accuracy_level(std::int32_t status, std::int32_t level);
// first's bits above second's, bit counts added, a negative root winning as
// the smaller value, no split point.
KSV3_root KSV3_joined_root(const KSV3_root& first, const KSV3_root& second);
