#pragma once
// KSV3_internal_geometry: the base of geometry the solver makes itself (a
// construction line, a mirror image, a set's own frame). It answers its
// geometry type and the reason it was made; solver geometries hold it
// through a shared handle (KSV3_internal_handle).

#include "solid/geometry/geometry_type.h"

#include <cstdint>

class KSV3_transform_3d;

class KSV3_internal_geometry {
public:
    explicit KSV3_internal_geometry(std::int32_t watermark) noexcept : m_watermark(watermark) {}
    KSV3_internal_geometry(const KSV3_internal_geometry&) noexcept = default;
    KSV3_internal_geometry& operator=(const KSV3_internal_geometry&) = delete;
    virtual ~KSV3_internal_geometry() = default;

    virtual KSV3_geometry_type type() const = 0;
    // Moves the geometry by t.
    virtual void apply_transform(const KSV3_transform_3d& t) = 0;
    // Changes internal freedom index (0 or 1: radius, major or minor radius,
    // half angle, pattern value) by offset.
    virtual void move_internal_freedom(int index, double offset) = 0;
    // Why the solver made it.
    std::int32_t watermark() const noexcept { return m_watermark; }

private:
    std::int32_t m_watermark;
};
