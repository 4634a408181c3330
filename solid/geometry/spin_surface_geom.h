#pragma once
// KSV3_spin_surface_geom: the cache of a spin surface, a host curve (the
// spin curve) turned about an axis. The host evaluates only the curve; the
// cache keeps the axis, the surface's x and y axes (x towards a point of the
// curve off the axis, the special point), the curve's limits and an empty
// discontinuity set, and builds the surface from the curve. It keeps no
// evaluations.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/geom_cache.h"

#include <memory>

class KSV3_spin_surface_geom : public KSV3_geom_cache {
public:
    KSV3_spin_surface_geom(KSV3_geometry* geometry, KSV3_application_geometry* host);

    // Reads type and limits (unless immutable) and the axis, then finds the
    // special point and the x and y axes.
    bool update_cache(bool report_change, bool second) override;
    void get_parametric_discontinuities() override;
    KSV3_discontinuity_data* discons() const override { return m_discontinuities.get(); }
    KSV3_discontinuity_data* my_u_discons() const override { return discons(); }
    KSV3_dir_3d spin_direction() const override { return m_axis_direction; }
    KSV3_vec_3d spin_centre() const override { return m_axis_point; }
    KSV3_dir_3d x_axis() const override { return m_x_axis; }
    KSV3_dir_3d y_axis() const override { return m_y_axis; }
    KSV3_vec_3d spin_special_point(bool) override { return m_special_point; }
    KSV3_parametric_type spin_limits(double* lower, double* upper) override;
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) override;
    // The host's spin curve; no discontinuity handling and no cache.
    void spin_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d* third,
                        KSV3_discontinuity_side side, bool) override;
    void parametric_curve_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                    KSV3_vec_3d* third, KSV3_discontinuity_side side, bool) override;
    // u is the curve parameter, v the angle from the x axis; with the jiggle
    // flag during jiggled-dimension evaluation, a tiny torus touching the
    // surface at the jiggled help parameters.
    void uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                      KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side u_side,
                      KSV3_discontinuity_side v_side, bool jiggle, bool) override;
    // v is periodic from 0 to 2 pi.
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) override;
    bool immutable_cache() const override;

private:
    void surface(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                 KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side u_side);
    bool jiggled_torus(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                       KSV3_vec_3d* duv, KSV3_vec_3d* dvv);
    // x towards the first curve point off the axis, halving from the middle
    // of the range towards the lower limit; y = axis x x.
    void find_axes();

    KSV3_parametric_type m_spin_type;
    KSV3_vec_3d m_axis_point;
    KSV3_dir_3d m_axis_direction;
    KSV3_dir_3d m_x_axis;
    KSV3_dir_3d m_y_axis;
    double m_upper;
    double m_lower;
    KSV3_vec_3d m_special_point;
    std::unique_ptr<KSV3_discontinuity_data> m_discontinuities;
};
