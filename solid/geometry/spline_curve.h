#pragma once
// KSV3_spline_curve: the solver's own B-spline curve: order, weights, knots
// and control points in a KSV3_bs3_curve, its parameter range and
// discontinuities, and copies of its control points and knots that the
// solver keeps for undo and for comparing the states of one solve.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/bs3_wvec.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/pla_3d.h"

#include <array>
#include <memory>
#include <vector>

class KSV3_bs3_curve;
class KSV3_bs3_evec;
class KSV3_g3_globals;
class KSV3_geometry;
class KSV3_transform_3d;
enum KSV3_discontinuity_side : int;
enum KSV3_parametric_type : int;

class KSV3_spline_curve {
public:
    // The kept copies of control points and knots.
    enum copy_kind : int { undo_copy = 0, last_step_copy = 1, normal_copy = 2, jiggled_copy = 3, jiggled_dim_copy = 4 };
    static constexpr int copy_count = 5;

    // Bounded, not rational, no B-spline.
    explicit KSV3_spline_curve(KSV3_g3_globals* globals);
    // A copy of other's curve, range, plane and kept copies (not its
    // records), its discontinuities rebuilt for owner.
    KSV3_spline_curve(KSV3_g3_globals* globals, KSV3_geometry* owner, const KSV3_spline_curve& other);
    KSV3_spline_curve(const KSV3_spline_curve&) = delete;
    KSV3_spline_curve& operator=(const KSV3_spline_curve&) = delete;
    ~KSV3_spline_curve();

    void set_globals(KSV3_g3_globals* globals) noexcept { m_globals = globals; }
    KSV3_g3_globals* globals() const noexcept { return m_globals; }
    // Makes the B-spline of degree order - 1 on the knots with the count
    // control points and weights; sets the range (and the parameter scaling
    // of a range above 100), the discontinuities at knots of full
    // multiplicity and the sizes of the kept copies. The unused flag is
    // accepted for the callers' sake.
    void update_spline_geometry(KSV3_geometry* owner, bool periodic, bool rational, bool unused, int order, int count,
                                const std::vector<KSV3_vec_3d>& points, const std::vector<double>& weights,
                                const std::vector<double>& knots);
    // Point and derivatives (each may be null) at t wrapped or clamped into
    // the range, from below for KSV3_DS_LOWER, else from above.
    void evaluate(double t, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d* third,
                  KSV3_discontinuity_side side) const;
    // The point and derivatives 1..k, three doubles each, those above the
    // degree zero; false for a null array or a negative k.
    bool external_evaluate(double t, int k, double* values, KSV3_discontinuity_side side) const;
    // Either output may be null.
    KSV3_parametric_type limits(double* lower, double* upper) const;
    // The value of basis function i at t.
    double basis_function_evaluator(int i, double t) const;
    // The number of knots within tolerance of value.
    int knot_multiplicity(double value, double tolerance) const;
    // Knots of multiplicity at least degree - continuity + 1.
    void spline_discontinuities(int continuity, int* count, std::vector<double>* values) const;
    // Rebuilt from the knots of full multiplicity; none without any.
    void get_parametric_discontinuities(KSV3_geometry* owner);
    KSV3_discontinuity_data* discontinuities() const noexcept { return m_discontinuities.get(); }

    std::vector<double> knot_vector() const;
    double my_knot(int i) const;
    double my_weight(int i) const;
    // Degree + 1; control point count; knot count (0 without a B-spline).
    int my_order() const;
    int n_points() const;
    int n_knots() const;
    // Control point i divided by its weight; zero for a weight not positive.
    KSV3_vec_3d my_control_point(int i) const;
    void update_control_point(int i, const KSV3_vec_3d& point);
    void update_weight(int i, double weight);
    void update_knot_vector(const std::vector<double>& knots);

    bool rational() const noexcept { return m_rational; }
    KSV3_parametric_type para_type() const noexcept { return m_para_type; }
    void set_para_type(KSV3_parametric_type type) noexcept { m_para_type = type; }
    bool parameters_scaled() const noexcept { return m_parameters_scaled; }
    double scaling_factor() const noexcept { return m_scaling_factor; }
    KSV3_bs3_curve* curve() const noexcept { return m_curve.get(); }

    // The control points (divided by their weights) and knots into copy k.
    void cache_data(copy_kind k);
    // Control point i from the undo, last-step or normal copy, its weight
    // kept; with swap the copy first receives the replaced point.
    void undo_control_point(int i, bool swap);
    void undo_control_point_last_step(int i, bool swap);
    void undo_control_point_to_normal(int i);
    // The knots from the undo copy (with swap, exchanged), exchanged with
    // the last-step copy, or from the normal copy.
    void undo_knot_vector(bool swap);
    void undo_knot_vector_last_step();
    void undo_knot_vector_to_normal();
    // Whether the knot copies kept for two apply-transforms statuses differ
    // beyond rounding.
    bool knots_differ(int status_a, int status_b) const;
    // Whether a control point moved by transform lies farther than the
    // linear accuracy from the last-step copy (flag set) or the undo copy,
    // or a knot differs from that copy's by more.
    bool has_changed(bool flag, const KSV3_transform_3d& transform) const;
    // Whether the copies kept for two statuses, each moved by the owner's
    // transform of that status, differ by more than tolerance.
    bool control_points_differ_res(int status_a, int status_b, double tolerance, KSV3_geometry* owner) const;

    // The plane a planar spline lies in.
    const KSV3_pla_3d& plane() const noexcept { return m_plane; }
    // The given plane moved back by the inverse of transform.
    void update_plane(const KSV3_pla_3d& plane, const KSV3_transform_3d& transform);
    // The curve and its plane moved by a 3 by 4 matrix (rotation columns,
    // then the translation) or by a transform.
    void transform_curve(const double (&matrix)[3][4]);
    void transform_curve(const KSV3_transform_3d& transform);
    // Homogeneous control points, knots and plane into record r (1 to 4)
    // and back; other records do nothing.
    void save_control_points(int record);
    void restore_control_points(int record);

private:
    // Wrapped into a periodic range, clamped into a bounded one.
    double map_into_range(double t) const;
    // The point and derivatives 1..count of the B-spline at t on the side.
    std::vector<KSV3_bs3_evec> derivatives(double t, int count, KSV3_discontinuity_side side) const;
    void replace_control_point(int i, std::vector<KSV3_vec_3d>& copy, bool swap);
    void replace_knots(std::vector<double>& copy, bool swap);
    void transform_by(const double (&m)[4][4]);
    // The copy kept for an apply-transforms status.
    static copy_kind copy_for(int status) noexcept;

    KSV3_g3_globals* m_globals; // not owned
    KSV3_parametric_type m_para_type;
    bool m_rational = false;
    std::unique_ptr<KSV3_bs3_curve> m_curve;
    double m_lower = 0.0;
    double m_upper = 0.0;
    bool m_parameters_scaled = false;
    double m_scaling_factor = 1.0;
    std::unique_ptr<KSV3_discontinuity_data> m_discontinuities;
    std::array<std::vector<KSV3_vec_3d>, copy_count> m_cached_points;
    std::array<std::vector<double>, copy_count> m_cached_knots;
    KSV3_pla_3d m_plane;
    static constexpr int record_count = 4;
    std::array<std::vector<KSV3_bs3_wvec>, record_count> m_records;
    std::array<KSV3_pla_3d, record_count> m_record_planes;
};

// Knot vectors equal within rounding: |k1 - k2| at most max(|k1|, |k2|, 1)
// times the rounding limit (Euclidean norms).
bool KSV3_equal_knots(const std::vector<double>& k1, const std::vector<double>& k2);
// |k| times the rounding limit.
double KSV3_knot_tolerance(const std::vector<double>& k);
