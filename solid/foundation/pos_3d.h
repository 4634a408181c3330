#pragma once
// KSV3_pos_3d: a point in space as a geometry value, so that points join
// in the operations of every geometry value.

#include "solid/foundation/geo_3d.h"
#include "solid/foundation/vec_3d.h"

class KSV3_pos_3d : public KSV3_geo_3d, public KSV3_vec_3d {
public:
    // NaN coordinates.
    KSV3_pos_3d() noexcept = default;
    KSV3_pos_3d(double x, double y, double z) noexcept : KSV3_vec_3d(x, y, z) {}
    explicit KSV3_pos_3d(const KSV3_vec_3d& position) noexcept : KSV3_vec_3d(position) {}
    KSV3_pos_3d(const KSV3_pos_3d& other) noexcept : KSV3_geo_3d(), KSV3_vec_3d(other) {}
    KSV3_pos_3d(KSV3_pos_3d&& other) noexcept : KSV3_geo_3d(), KSV3_vec_3d(other) {}
    KSV3_pos_3d& operator=(const KSV3_pos_3d& other) noexcept;
    ~KSV3_pos_3d() override = default;

    // The point type, 0.
    KSV3_geometry_type type() const override;
    const KSV3_pos_3d* vec() const override { return this; }
};
