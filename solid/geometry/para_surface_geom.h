#pragma once
// KSV3_para_surface_geom: the cache of a surface the host evaluates. It
// keeps the parametric types and limits in u and v, the discontinuities in
// each direction, the values at the four corners of the parameter rectangle
// and a ring of the last ten evaluations, which the solver asks for again
// within one iteration.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/geom_cache.h"

#include <array>
#include <cstdint>
#include <memory>

class KSV3_para_surface_geom : public KSV3_geom_cache {
public:
    KSV3_para_surface_geom(KSV3_geometry* geometry, KSV3_application_geometry* host);

    // Reads the limits (unless immutable), the corner values and the
    // discontinuities; empties the ring. Always true.
    bool update_cache(bool report_change, bool second) override;
    void get_parametric_discontinuities() override;
    KSV3_discontinuity_data* my_u_discons() const override { return m_u_discontinuities.get(); }
    KSV3_discontinuity_data* my_v_discons() const override { return m_v_discontinuities.get(); }
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) override;
    bool u_periodic() const override;
    bool v_periodic() const override;
    void parasurface_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                                 KSV3_vec_3d* duv, KSV3_vec_3d* dvv, int u_index, int v_index, double u, double v,
                                 KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side) override;
    // From a discontinuity (only when a derivative is wanted), a corner, the
    // ring or the host, in that order; with the jiggle flag during
    // jiggled-dimension evaluation, from a tiny sphere touching the surface
    // at the jiggled help parameters.
    void uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                      KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side u_side,
                      KSV3_discontinuity_side v_side, bool jiggle, bool) override;
    bool immutable_cache() const override;

    static constexpr int ring_size = 10;

private:
    // Point, d/du, d2/du2, d/dv, d2/dudv, d2/dv2.
    struct values {
        KSV3_vec_3d point, du, duu, dv, duv, dvv;
    };
    const values* lookup(double u, double v) const;
    const values& evaluate_into_ring(double u, double v);
    void evaluate(double u, double v, values* into);
    bool jiggled_sphere(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                        KSV3_vec_3d* duv, KSV3_vec_3d* dvv);

    KSV3_parametric_type m_u_type;
    KSV3_parametric_type m_v_type;
    double m_u_upper;
    double m_u_lower;
    double m_v_upper;
    double m_v_lower;
    std::array<std::array<double, 2>, ring_size> m_ring_parameters;
    std::int32_t m_ring_next = 0;
    std::unique_ptr<KSV3_discontinuity_data> m_u_discontinuities;
    std::unique_ptr<KSV3_discontinuity_data> m_v_discontinuities;
    // (u upper, v upper), (u lower, v upper), (u upper, v lower), (u lower, v lower).
    std::array<values, 4> m_corners;
    std::array<values, ring_size> m_ring_values;
};
