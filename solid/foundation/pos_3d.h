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
    // The solver geometry's current position, alone or moved by offset.
    explicit KSV3_pos_3d(const KSV3_geometry* geometry) : KSV3_vec_3d(geometry) {}
    KSV3_pos_3d(const KSV3_geometry* geometry, const KSV3_vec_3d& offset) : KSV3_vec_3d(geometry, offset) {}
    KSV3_pos_3d(const KSV3_pos_3d& other) noexcept : KSV3_geo_3d(), KSV3_vec_3d(other) {}
    KSV3_pos_3d(KSV3_pos_3d&& other) noexcept : KSV3_geo_3d(), KSV3_vec_3d(other) {}
    KSV3_pos_3d& operator=(const KSV3_pos_3d& other) noexcept;
    ~KSV3_pos_3d() override = default;

    // The point type, 0.
    KSV3_geometry_type type() const override;
    const KSV3_pos_3d* vec() const override { return this; }
    // The point lies in the plane within the linear resolution.
    bool coincident(KSV3_g3_globals* globals, const KSV3_pla_3d& plane, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const override;
    // The distance to another point; other kinds measure from their side.
    bool measured_distance(KSV3_g3_globals* globals, const KSV3_geo_3d& other, double* distance) const override;
    // The point itself, whatever vector is given.
    KSV3_vec_3d projected_vec(KSV3_g3_globals*, const KSV3_vec_3d&) const override { return *this; }
    bool turning_point(KSV3_g3_globals* globals, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                       KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool flag,
                       KSV3_nr_data_manager* data) const override;
    bool near_point(KSV3_g3_globals* globals, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other, const KSV3_geo_3d& other,
                    bool flag) const override;
    using KSV3_geo_3d::near_point;
    // Whether m is as far from this point as from the position of g, which
    // must be a point or a sphere; the difference raises the residual's
    // linear part.
    bool midpoint(KSV3_g3_globals* globals, const KSV3_geometry& g, const KSV3_vec_3d& m,
                  KSV3_residual* residual) const;
};
