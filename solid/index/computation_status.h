#pragma once
// The status of one placement (computation_status): positive on success (2
// or 3 when it held only within the resolutions), not positive on failure
// (-4 a configuration that is not handled, -6 a degenerate one, -7 no
// solution). A placement made in parts joins the parts' statuses.

#include <cstdint>

// a when a < 0 < b, b when b < 0 < a, otherwise the one of larger
// magnitude, b on a tie: any failure beats any success and zero loses to
// anything.
std::int32_t KSV3_combine_status(std::int32_t a, std::int32_t b) noexcept;
