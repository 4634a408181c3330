#pragma once
// Geometry-level globals standing for a dimension system's own globals: an
// internal dimension system that journals.

#include "solid/geometry/geometry_test_globals.h"

namespace test_support {

class system_geometry_globals : public geometry_globals {
public:
    void* idim_sys() const override { return const_cast<int*>(&system_identity); }

    int system_identity = 0;
};

} // namespace test_support
