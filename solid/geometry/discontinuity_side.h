#pragma once
// KSV3_discontinuity_side: which side of a discontinuity an evaluation of a
// curve or surface takes.

enum KSV3_discontinuity_side : int { KSV3_DS_LOWER = 0, KSV3_DS_UPPER = 1, KSV3_DS_NO_DISCONTINUITY = 2 };
