#pragma once
// The component a dimension measures to on a geometry when the host is not
// asked: the exterior by default, the axis of a circular pattern, and a
// few kinds that fix the component of a type themselves.

#include <cstdint>

enum KSV3_dimension_to : int;

// Writes the default component for a dimension of the kind on a geometry of
// the internal type, and answers whether it stands without asking the host.
bool KSV3_default_component(std::int32_t kind, std::int32_t type, KSV3_dimension_to& component);
