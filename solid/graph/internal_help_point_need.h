#pragma once
// Whether an end of a dimension is measured at an internal help point.

class KSV3_dimension_data;

// The dimension data lets the end (first: end a) carry an internal help
// point and the host puts its dimension point there.
bool KSV3_needs_internal_help_point(const KSV3_dimension_data& data, bool first);
