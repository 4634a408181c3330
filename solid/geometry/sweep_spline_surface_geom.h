#pragma once
// KSV3_sweep_spline_surface_geom: the cache of a sweep spline surface, the
// generator spline curve moved along a fixed direction. It keeps only the
// direction; u is the curve parameter, v the distance along the direction.

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/generated_surface_geom.h"

class KSV3_sweep_spline_surface_geom : public KSV3_generated_surface_geom {
public:
    using KSV3_generated_surface_geom::KSV3_generated_surface_geom;

    // Only locks the cache: the generator holds the shape.
    bool update_cache(bool report_change, bool second) override;
    void set_direction(const KSV3_dir_3d& direction) override { m_direction = direction; }
    KSV3_dir_3d sweep_direction() const override { return m_direction; }
    // The generator's curve with its transform applied, read with the
    // apply-transforms status 0.
    void sweep_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d* third,
                         KSV3_discontinuity_side side, bool jiggle, bool) override;
    KSV3_parametric_type sweep_limits(double* lower, double* upper) override;
    void uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                      KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side u_side, KSV3_discontinuity_side,
                      bool jiggle, bool) override;
    // v spans minus to plus the model size; each output may be null.
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) override;

private:
    KSV3_dir_3d m_direction;
};
