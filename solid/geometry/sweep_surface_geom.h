#pragma once
// KSV3_sweep_surface_geom: the cache of a sweep surface, a host curve (the
// sweep curve) moved along a fixed direction. The host evaluates only the
// curve; the cache keeps the direction, the curve's limits and
// discontinuities, its values at both limits and a ring of its last ten
// evaluations, and builds the surface from the curve.

#include "solid/geometry/curve_value_ring.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/geom_cache.h"

#include <memory>

class KSV3_sweep_surface_geom : public KSV3_geom_cache {
public:
    KSV3_sweep_surface_geom(KSV3_geometry* geometry, KSV3_application_geometry* host);

    // Reads type and limits (unless immutable) and the direction, the curve
    // values at both limits and the discontinuities; empties the ring.
    bool update_cache(bool report_change, bool second) override;
    void get_parametric_discontinuities() override;
    KSV3_discontinuity_data* discons() const override { return m_discontinuities.get(); }
    KSV3_dir_3d sweep_direction() const override { return m_direction; }
    KSV3_parametric_type sweep_limits(double* lower, double* upper) override;
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) override;
    bool periodic() const override;
    // The sweep curve from a discontinuity, a limit, the ring or the host, in
    // that order; with the jiggle flag during jiggled-dimension evaluation,
    // from a tiny circle touching the curve at the jiggled help parameter.
    void sweep_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d* third,
                         KSV3_discontinuity_side side, bool jiggle, bool) override;
    // The sweep curve, jiggled where jiggling is in force.
    void parametric_curve_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                    KSV3_vec_3d* third, KSV3_discontinuity_side side, bool jiggle) override;
    void parametric_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, int index, double t,
                                KSV3_discontinuity_side side) override;
    // u is the curve parameter, v the distance along the direction.
    void uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                      KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side u_side,
                      KSV3_discontinuity_side v_side, bool jiggle, bool) override;
    // v runs from minus to plus the model size, bounded.
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) override;
    bool immutable_cache() const override;

private:
    bool jiggled_circle(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second);

    KSV3_parametric_type m_sweep_type;
    KSV3_dir_3d m_direction;
    double m_upper;
    double m_lower;
    std::unique_ptr<KSV3_discontinuity_data> m_discontinuities;
    KSV3_curve_value_ring m_values;
};
