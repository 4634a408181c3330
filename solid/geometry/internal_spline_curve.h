#pragma once
// KSV3_internal_spline_curve: a spline curve the solver keeps itself (a copy
// of a spline-curve geometry, or a spline the host adds without an object of
// its own). It owns its spline data and evaluates from it; rigid moves and
// relocation leave it where it is.

#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/spline_curve.h"

class KSV3_internal_spline_curve : public KSV3_internal_geometry {
public:
    // Spline data with its defaults.
    explicit KSV3_internal_spline_curve(KSV3_g3_globals* globals);
    // A copy of source's spline data on these globals, its discontinuities
    // rebuilt for source; the defaults when source keeps none.
    KSV3_internal_spline_curve(KSV3_g3_globals* globals, KSV3_geometry* source);
    KSV3_internal_spline_curve(const KSV3_internal_spline_curve&) = delete;
    KSV3_internal_spline_curve& operator=(const KSV3_internal_spline_curve&) = delete;

    KSV3_geometry_type identify() const override { return KSV3_GT_SPLINE_CURVE; }
    // The base and the spline data both take the globals.
    void set_globals_from_partition(KSV3_g3_globals* globals) noexcept override;
    // Not copyable this way.
    KSV3_internal_geometry* copy() const override { return nullptr; }
    // The spline data's discontinuities, whatever geometry is given.
    KSV3_discontinuity_data* discons(KSV3_geometry*) override { return m_spline.discontinuities(); }
    // Third derivative included, on the side given.
    void parametric_curve_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                    KSV3_vec_3d* third, KSV3_discontinuity_side side) override
    {
        m_spline.evaluate(t, p, first, second, third, side);
    }

    KSV3_spline_curve& spline() noexcept { return m_spline; }
    const KSV3_spline_curve& spline() const noexcept { return m_spline; }

private:
    KSV3_spline_curve m_spline;
};
