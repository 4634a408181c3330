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

class KSV3_cir_3d;
class KSV3_geo_3d;
class KSV3_par_3d;
class KSV3_ray_3d;
class KSV3_swp_3d;

// Curve parameter searches: bounds from the curve, evaluation on the
// parameter's side, convergence within the partition's linear accuracy and
// acceptance within resabs, steps shortened at the curve's discontinuities.
class KSV3_pcurve_data : public KSV3_nr1_data {
public:
    KSV3_pcurve_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_geo_3d& curve);

    bool converged(double f) const override;
    bool acceptable(double f) const override;
    // The curve's own factor for the step.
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
    // 2.0 for a curve without a solver geometry, else the curve's own factor.
    double step_factor(double x, double dx) const override;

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

// Where the curve's tangent lies in a plane: f = T·N, f' = T'·N, converged
// at the floating-point limit and acceptable within resnor.
class KSV3_pcurve_plane_data : public KSV3_pcurve_data {
public:
    KSV3_pcurve_plane_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_vec_3d& point, const KSV3_dir_3d& normal,
                           const KSV3_geo_3d& curve)
        : KSV3_pcurve_data(g, info, curve), m_point(point), m_normal(normal)
    {
    }
    bool evaluate(double* f, double* df, double t) override;
    bool converged(double f) const override;
    bool acceptable(double f) const override;

private:
    KSV3_vec_3d m_point;
    KSV3_dir_3d m_normal;
};

// The closest approach of the curve to a line: with e = p - c from the curve
// point c to its foot p on the line, f = e·e' (half the derivative of |e|²).
// It is judged at the point reached: e perpendicular to the curve.
class KSV3_pc_ray_int_data : public KSV3_pcurve_data {
public:
    KSV3_pc_ray_int_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_geo_3d& curve, const KSV3_ray_3d& line)
        : KSV3_pcurve_data(g, info, curve), m_line(line)
    {
    }
    bool evaluate(double* f, double* df, double t) override;
    bool converged(double) const override { return false; }
    bool acceptable(double) const override { return false; }
    bool converged_at(double t) const override;
    bool acceptable_at(double t) const override;

private:
    // |e·T| and |e·d| both below the tolerance at t.
    bool perpendicular_at(double t, double tolerance) const;

    const KSV3_ray_3d& m_line;
};

// The parameter at a given arc length from t0: f is the length from t0 to t
// less the target (from t to t0 when reversed), f' the curve's speed
// (negated when reversed). An evaluation whose length fails fails.
class KSV3_pcurve_length_data : public KSV3_pcurve_data {
public:
    KSV3_pcurve_length_data(KSV3_g3_globals* g, KSV3_nr_info* info, double t0, double length, const KSV3_par_3d& curve,
                            bool reverse);
    bool evaluate(double* f, double* df, double t) override;

private:
    double m_t0;
    double m_length;
    const KSV3_par_3d& m_par;
    bool m_reverse;
};

// The closest approach of the curve to a circle: with E from the circle's
// nearest point to the curve point c, f = E·E' (half the derivative of
// |E|²). It is judged at the point reached: E perpendicular to both
// tangents. The evaluation fails where c lies on the circle's axis.
class KSV3_pc_ci_int_data : public KSV3_pcurve_data {
public:
    KSV3_pc_ci_int_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_geo_3d& curve, const KSV3_cir_3d& circle)
        : KSV3_pcurve_data(g, info, curve), m_circle(circle)
    {
    }
    bool evaluate(double* f, double* df, double t) override;
    bool converged(double) const override { return false; }
    bool acceptable(double) const override { return false; }
    bool converged_at(double t) const override;
    bool acceptable_at(double t) const override;

private:
    bool perpendicular_at(double t, double tolerance) const;

    const KSV3_cir_3d& m_circle;
};

// Two curves A (parameter u) and B (parameter v), each with its bounds.
class KSV3_pc_pair_data : public KSV3_nr2_data {
public:
    KSV3_pc_pair_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_geo_3d& a, const KSV3_geo_3d& b);

protected:
    // Position, derivatives and unit tangent (with its derivative) of a curve
    // on the side of its parameter (0 for A, 1 for B).
    void derivatives(int which, double t, KSV3_vec_3d* c, KSV3_vec_3d* c1, KSV3_vec_3d* c2, KSV3_dir_3d* tangent,
                     KSV3_vec_3d* tangent1) const;

    const KSV3_geo_3d& m_a;
    const KSV3_geo_3d& m_b;
};

// The closest approach of two curves: with e = b - a, f1 = -a'·e and
// f2 = b'·e, the halves of the derivatives of |e|²; judged at the point
// reached, e perpendicular to both tangents. The evaluation fails where the
// curves meet.
class KSV3_pc_pc_int_data : public KSV3_pc_pair_data {
public:
    using KSV3_pc_pair_data::KSV3_pc_pair_data;
    bool evaluate(double* f1, double* f2, double* a, double* b, double* c, double* d, double u, double v) override;
    bool converged(double, double) const override { return false; }
    bool acceptable(double, double) const override { return false; }
    bool converged_at(double u, double v) const override;
    bool acceptable_at(double u, double v) const override;

private:
    bool perpendicular_at(double u, double v, double tolerance) const;
};

// A turning point of the distance between two curves: with D = a - b,
// f1 = D·Ta and f2 = D·Tb. Converged within the linear accuracy, or where
// the curves touch with parallel tangents; steps of at most a fortieth of a
// bounded range (a sixtieth of a periodic one) that stop at either curve's
// discontinuities.
class KSV3_pc_pc_tp_data : public KSV3_pc_pair_data {
public:
    KSV3_pc_pc_tp_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_geo_3d& a, const KSV3_geo_3d& b,
                       double start_u, double start_v)
        : KSV3_pc_pair_data(g, info, a, b), m_start_u(start_u), m_start_v(start_v)
    {
    }
    bool evaluate(double* f1, double* f2, double* a, double* b, double* c, double* d, double u, double v) override;
    bool converged(double f1, double f2) const override;
    bool converged_at(double u, double v) const override;
    bool acceptable(double f1, double f2) const override;
    double max_step_1() const override;
    double max_step_2() const override;
    double step_factor(double u, double v, double du, double dv) const override;
    bool stop_on_repeated_clamp() const override { return false; }

    double start_u() const noexcept { return m_start_u; }
    double start_v() const noexcept { return m_start_v; }

private:
    double m_start_u; // kept for the caller; the search does not read them
    double m_start_v;
};

// A turning point between a curve (u) and a sweep (v): the curve tangent
// across the sweep normal n at the profile point, and the chord across the
// in-surface direction D x n, scaled by the size of the pair's box. The
// evaluation fails where the profile runs along D.
class KSV3_pc_sw_tp_data : public KSV3_pc_pair_data {
public:
    KSV3_pc_sw_tp_data(KSV3_g3_globals* g, KSV3_nr_info* info, const KSV3_geo_3d& curve, const KSV3_swp_3d& sweep);
    bool evaluate(double* f1, double* f2, double* a, double* b, double* c, double* d, double u, double v) override;
    bool converged(double f1, double f2) const override;
    bool acceptable(double f1, double f2) const override;
    double step_factor(double u, double v, double du, double dv) const override;
    bool stop_on_repeated_clamp() const override { return true; }

private:
    const KSV3_swp_3d& m_sweep;
    double m_size;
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
