#pragma once
// KSV3_parametric_curve_geom: the cache of a curve the host evaluates. It
// keeps the curve's type and limits, the plane of a planar curve, its
// discontinuities, the values at both limits and a ring of the last ten
// evaluations, which the solver asks for again within one iteration.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/curve_value_ring.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/geom_cache.h"
#include "solid/geometry/pla_3d.h"

#include <memory>

class KSV3_parametric_curve_geom : public KSV3_geom_cache {
public:
    KSV3_parametric_curve_geom(KSV3_geometry* geometry, KSV3_application_geometry* host);

    // Reads type, limits (unless immutable) and planarity, the values at
    // both limits and the discontinuities; empties the ring. Always true.
    bool update_cache(bool report_change, bool second) override;
    void get_parametric_discontinuities() override;
    KSV3_discontinuity_data* discons() const override { return m_discontinuities.get(); }
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) override;
    bool periodic() const override;
    KSV3_dir_3d pcurve_direction() const override { return *m_plane->dir(); }
    KSV3_vec_3d pcurve_plane_point() const override { return m_plane->point(); }
    void parametric_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, int index, double t,
                                KSV3_discontinuity_side side) override;
    // From a discontinuity, a limit, the ring or the host, in that order;
    // with the jiggle flag during jiggled-dimension evaluation, from a tiny
    // circle touching the curve at the jiggled help parameter.
    void parametric_curve_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                    KSV3_vec_3d* third, KSV3_discontinuity_side side, bool jiggle) override;
    bool immutable_cache() const override;

    static constexpr int ring_size = KSV3_curve_value_ring::ring_size;

private:
    // The cached entry for exactly t, or null.
    const KSV3_curve_value_ring::values* lookup(double t) const;
    // The next ring entry, filled from the host at t.
    const KSV3_curve_value_ring::values& evaluate_into_ring(double t);
    bool jiggled_circle(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second);

    KSV3_parametric_type m_para_type;
    double m_upper;
    double m_lower;
    std::unique_ptr<KSV3_pla_3d> m_plane;
    std::unique_ptr<KSV3_discontinuity_data> m_discontinuities;
    KSV3_curve_value_ring m_values;
};
