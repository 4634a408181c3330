#pragma once
// KSV3_relative_transform_geom: the cache of a relative-transform geometry:
// the transform the host gives it, the identity until first read.

#include "solid/geometry/geom_cache.h"
#include "solid/geometry/transform_3d.h"

class KSV3_relative_transform_geom : public KSV3_geom_cache {
public:
    using KSV3_geom_cache::KSV3_geom_cache;

    // Reads the host's transform again; no change is reported.
    bool update_cache(bool report_change, bool second) override;
    KSV3_transform_3d relative_transform() const override { return m_transform; }

private:
    KSV3_transform_3d m_transform;
};
