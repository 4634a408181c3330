#pragma once
// KSV3_spl_3d: the value of a spline curve. It evaluates as any parametric
// curve through its solver geometry, and tests mirror symmetry on the
// control points of two splines.

#include "solid/geometry/par_3d.h"

class KSV3_residual;

class KSV3_spl_3d : public KSV3_par_3d {
public:
    // On value's solver geometry; the plane is read from the geometry again.
    explicit KSV3_spl_3d(const KSV3_geo_3d& value);
    KSV3_spl_3d(const KSV3_spl_3d& other) : KSV3_spl_3d(static_cast<const KSV3_geo_3d&>(other)) {}
    KSV3_spl_3d& operator=(const KSV3_spl_3d&) = default;
    ~KSV3_spl_3d() override = default;

    // 10, the spline curve.
    KSV3_geometry_type type() const override;
    const KSV3_spl_3d* spl() const override { return this; }

    // Whether the spline of other is this one's mirror image in the plane,
    // control point by control point; splines that cannot be equivalent are
    // not (the residual's linear part then marked misaligned). With a
    // residual every pair is tested.
    bool symmetric(KSV3_g3_globals* g, KSV3_geometry* other, const KSV3_pla_3d& plane, KSV3_residual* residual) const;
    bool symmetric(KSV3_g3_globals* g, const KSV3_spl_3d& other, const KSV3_pla_3d& plane,
                   KSV3_residual* residual) const;
};
