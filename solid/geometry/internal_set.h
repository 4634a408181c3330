#pragma once
// KSV3_internal_set: a rigid set the solver makes itself. It keeps an
// instance transform; once the host has supplied a transform for any set, a
// new internal set starts with the identity as its host transform.

#include "solid/geometry/instance_transform.h"
#include "solid/geometry/internal_geometry.h"

class KSV3_internal_set : public KSV3_internal_geometry {
public:
    explicit KSV3_internal_set(KSV3_g3_globals* globals);
    // The transform becomes the instance transform's host transform.
    KSV3_internal_set(KSV3_g3_globals* globals, const KSV3_transform_3d& transform);

    KSV3_geometry_type identify() const override { return KSV3_GT_SET; }
    // The copy owns a host transform of its own.
    KSV3_internal_geometry* copy() const override { return new KSV3_internal_set(*this); }

    const KSV3_instance_transform& instance() const noexcept { return m_instance; }
    KSV3_instance_transform& instance() noexcept { return m_instance; }

private:
    KSV3_instance_transform m_instance;
};
