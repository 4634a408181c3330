#pragma once
// KSV3_internal_point: a point the solver makes itself, at a position it
// keeps and moves.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/internal_geometry.h"

class KSV3_g3_globals;
class KSV3_geo_data;
class KSV3_geometry;

class KSV3_internal_point : public KSV3_internal_geometry {
public:
    // At NaN.
    explicit KSV3_internal_point(KSV3_g3_globals* globals) noexcept;
    KSV3_internal_point(KSV3_g3_globals* globals, const KSV3_vec_3d& position) noexcept
        : KSV3_internal_geometry(globals), m_position(position)
    {
    }

    KSV3_geometry_type identify() const override { return KSV3_GT_POINT; }
    void concatenate_transform(const KSV3_transform_3d* t) override;
    KSV3_internal_geometry* copy() const override { return new KSV3_internal_point(*this); }
    void overwrite_cache(KSV3_vec_3d v) override { m_position = v; }
    // A circle's centre, where two lines come nearest, where a line crosses
    // a plane, where three planes meet, or the first geometry's point.
    KSV3_internal_geometry_compute set_location(double* quality, const KSV3_transform_3d* transform) override;
    // Follows g1 to g3 from now on; answers the first location's quality.
    double construct(KSV3_geometry* g1, KSV3_geometry* g2, KSV3_geometry* g3);
    // Follows the far geometries of up to three coincident bonds (or
    // concentric ones to circles); 0, recording nothing, for other bonds.
    double construct(KSV3_geo_data& data);

    const KSV3_vec_3d& point() const noexcept { return m_position; }
    const KSV3_vec_3d& point_point() const noexcept { return m_position; }
    void set_point(const KSV3_vec_3d& position) noexcept { m_position = position; }

private:
    KSV3_vec_3d m_position;
};

// KSV3_point: a handle that makes and owns a point geometry on an internal
// point.
class KSV3_point {
public:
    // A point at the position.
    KSV3_point(KSV3_g3_globals* globals, const KSV3_vec_3d& position);
    // A point standing where g's value point stands: made at g's untransformed
    // value, with g's whole transform state.
    explicit KSV3_point(const KSV3_geometry& g);
    KSV3_point(const KSV3_point&) = delete;
    KSV3_point& operator=(const KSV3_point&) = delete;
    ~KSV3_point();

    operator KSV3_geometry*() const noexcept { return m_geometry; }

private:
    KSV3_geometry* m_geometry; // owned
};
