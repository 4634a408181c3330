#pragma once
// Turning points of the distance from a parametric curve to a point or a
// line, found by one-unknown Newton searches on the curve parameter t. The
// data classes state the residual and its derivative from the curve's
// position c, derivative c', unit tangent T and its derivative T' at t:
//   towards a point P:  f = (P - c)·T, the point's offset along the tangent;
//   towards a line:     f = w·T with w the perpendicular from c to the line
//                       (or, in tangency mode, the unit of w against T);
//   line tangency:      f = n·T for a fixed unit perpendicular n of the line.
// A bounded curve is searched over its range, a periodic one a period beyond
// each end.

#include "solid/geometry/dir_3d.h"
#include "solid/geometry/nr_data.h"

class KSV3_geo_3d;
class KSV3_ray_3d;

// Curve parameter searches: bounds from the curve, evaluation on the
// parameter's side, convergence within the partition's linear accuracy and
// acceptance within resabs, steps shortened at the curve's discontinuities.
class KSV3_pcurve_data : public KSV3_nr1_data {
public:
    KSV3_pcurve_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_geo_3d& curve);

    bool converged(double f) const override;
    bool acceptable(double f) const override;
    // 2.0 for a curve without a solver geometry, else the curve's own factor.
    double step_factor(double x, double dx) const override;

protected:
    // c, c' (either may be null), T and T' at t on the parameter's side.
    void tangent_at(double t, KSV3_vec_3d* c, KSV3_vec_3d* c1, KSV3_dir_3d* tangent, KSV3_vec_3d* tangent1) const;

    const KSV3_geo_3d& m_curve;
};

class KSV3_pcurve_point_data : public KSV3_pcurve_data {
public:
    KSV3_pcurve_point_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_vec_3d& target, const KSV3_geo_3d& curve)
        : KSV3_pcurve_data(g, info, curve), m_target(target)
    {
    }
    // f = (P - c)·T, f' = (P - c)·T' - c'·T.
    bool evaluate(double* f, double* df, double t) override;

private:
    KSV3_vec_3d m_target;
};

class KSV3_pcurve_line_data : public KSV3_pcurve_data {
public:
    KSV3_pcurve_line_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_geo_3d& curve, const KSV3_ray_3d& line);
    bool evaluate(double* f, double* df, double t) override;
    void set_tangency_mode(bool on) noexcept { m_tangency_mode = on; }

protected:
    // The perpendicular from the curve point c to the line.
    KSV3_vec_3d perpendicular(const KSV3_vec_3d& c) const;

    bool m_tangency_mode = false;
    KSV3_vec_3d m_point;     // a point of the line
    KSV3_dir_3d m_direction; // the line's direction
};

class KSV3_pcurve_line_tangency_data : public KSV3_pcurve_line_data {
public:
    KSV3_pcurve_line_tangency_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_geo_3d& curve,
                                   const KSV3_ray_3d& line);
    // f = n·T, f' = n·T' for the fixed perpendicular n.
    bool evaluate(double* f, double* df, double t) override;
    // Whether t3, found by this data from t1, is the better turning point:
    // T·w and |w| both strictly smaller there, with T·w converged.
    bool accept(double t1, double t3) const;

private:
    KSV3_vec_3d m_normal; // the line's fixed unit perpendicular
};

// Searches from t0 for the turning point of the distance to the point. On
// success (or a stop at a bound the caller asked to hear of) writes the
// curve point and its parameter (when t is given); otherwise the point
// itself and t0, and answers false.
bool pcurve_point_turning_point(KSV3_g3_globals* g, const KSV3_vec_3d& point, double t0, const KSV3_geo_3d& curve,
                                KSV3_vec_3d* position, KSV3_nr_info* info, double* t);

// Searches from t0 for the turning point of the distance to the line: by the
// perpendicular and by its unit against the tangent, keeping the nearer
// answer, then refined by the tangency search when that is better. Writes
// the curve point and its parameter; on failure the point at t0 and t0.
bool pcurve_line_turning_point(KSV3_g3_globals* g, const KSV3_ray_3d& line, double t0, const KSV3_geo_3d& curve,
                               KSV3_vec_3d* position, KSV3_nr_info* info, double* t);
