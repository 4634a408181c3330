#pragma once
// KSV3_spin_spline_surface_geom: the cache of a spin spline surface, the
// generator spline curve turned about an axis. It keeps the axis and the
// x and y axes the angle v is measured in; u is the curve parameter. The
// generator is taken to lie in the half-plane of the axis and x: only its
// components along those two are used.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/generated_surface_geom.h"

class KSV3_spin_spline_surface_geom : public KSV3_generated_surface_geom {
public:
    using KSV3_generated_surface_geom::KSV3_generated_surface_geom;

    // Recomputes the axes from the generator's current shape, then locks.
    bool update_cache(bool report_change, bool second) override;
    // The axis direction; the axes are recomputed.
    void set_direction(const KSV3_dir_3d& direction) override;
    // Both set the axis point.
    void set_spin_centre(const KSV3_vec_3d& centre) override { m_axis_point = centre; }
    void set_spin_special_point(const KSV3_vec_3d& point) override { m_axis_point = point; }
    KSV3_vec_3d spin_centre() const override { return m_axis_point; }
    KSV3_vec_3d spin_special_point(bool) override { return m_axis_point; }
    KSV3_dir_3d spin_direction() const override { return m_axis_direction; }
    KSV3_dir_3d x_axis() const override { return m_x_axis; }
    KSV3_dir_3d y_axis() const override { return m_y_axis; }
    // The generator's curve with the jiggle flag set.
    void spin_evaluator(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d* third,
                        KSV3_discontinuity_side side, bool) override;
    KSV3_parametric_type spin_limits(double* lower, double* upper) override;
    void uv_evaluator(double u, double v, KSV3_vec_3d* point, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                      KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side u_side, KSV3_discontinuity_side,
                      bool jiggle, bool) override;
    // v is periodic from 0 to 2 pi; each output may be null.
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) override;

private:
    void find_axes();

    KSV3_vec_3d m_axis_point{0, 0, 0};
    KSV3_dir_3d m_axis_direction;
    KSV3_dir_3d m_x_axis;
    KSV3_dir_3d m_y_axis;
};
