#pragma once
// KSV3_copy_geometry: a geometry that reads the same host or internal
// geometry as another one, kept as a temporary for tests of a transform or as
// a working copy; it binds its data to the original the other's data names.

#include "solid/geometry/geometry.h"

class KSV3_copy_geometry : public KSV3_geometry {
public:
    explicit KSV3_copy_geometry(KSV3_g3_globals* globals) noexcept : KSV3_geometry(globals) {}
    explicit KSV3_copy_geometry(const KSV3_geometry* other);
    ~KSV3_copy_geometry() override = default;
};
