#pragma once
// KSV3_generated_surface_geom: the cache of a surface generated from a
// spline curve geometry of the solver (its generator) rather than from a
// host curve. Every curve question goes to the generator; until one is set
// the neutral answers stand.

#include "solid/geometry/geom_cache.h"

class KSV3_generated_surface_geom : public KSV3_geom_cache {
public:
    using KSV3_geom_cache::KSV3_geom_cache;

    void set_generator(KSV3_geometry* generator) override { m_generator = generator; }
    // The generator's curve, untransformed.
    void parametric_curve_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                    KSV3_vec_3d* third, KSV3_discontinuity_side side, bool jiggle) override;
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) override;
    void parametric_discon_data(KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, int index, double t,
                                KSV3_discontinuity_side side) override;
    // Nothing is rebuilt here: the generator keeps the discontinuities.
    void get_parametric_discontinuities() override {}
    KSV3_discontinuity_data* discons() const override;
    bool periodic() const override;
    bool immutable_cache() const override;

protected:
    KSV3_geometry* generator() const noexcept { return m_generator; }
    // The generator geometry's limits; 0 and 0, periodic, without a generator.
    KSV3_parametric_type generator_limits(double* lower, double* upper) const;

private:
    KSV3_geometry* m_generator = nullptr; // not owned
};
