#pragma once
// The result of the 3D solver's outcome members.

enum KSV3_outcome : int { KSV3_OUTCOME_SUCCEEDED = 0, KSV3_OUTCOME_INVALID_PARAMETERS = 1, KSV3_OUTCOME_FAILED = 2 };
