#pragma once
// QV_cu_cu_view_intersector: where two curves cross in the picture, and on
// which side each passes the other. Both curve points are projected into
// the view with their first and second derivatives, each projected curve is
// replaced by its osculating parabola, the two parabolas are intersected in
// closed form and the step is repeated from the new curve points until the
// projected points agree. The object lives on the caller's stack for one
// question.

#include "kernel/geometry/cvec.h"
#include "kernel/hidden_line/tangency_test.h"

#include <cstdint>

class QV_interval;
class QV_view;

class QV_cu_cu_view_intersector {
public:
    // Result codes of a parabola step and of intersect.
    enum result : int {
        no_crossing = 0,  // or the new parameters leave the allowed ranges
        transversal = 1,  // the projections cross
        tangential = 2,   // they touch, or pass closest (the closest approach is taken)
        parallel = 3,     // parallel tangents with equal curvatures, or no curvature terms
        undecided = 4,    // iterate on; as a final result: not converged
        degenerate = 5,   // a cusp, or a zero projected tangent
    };

    // A tolerance of 0 means 1e-12.
    QV_cu_cu_view_intersector(const QV_view* view, double tolerance);

    // Iterates from the two points to where their projections meet; a null
    // range is the curve's own parameter range. The last pair holds the
    // final points.
    int intersect(const QV_cvec& first, const QV_cvec& second, const QV_interval* first_range,
                  const QV_interval* second_range);
    // The kind of contact at a common point and the sides: transversal
    // sides 2 and 3 with code 1, tangential sides 0 and 1 with code 2 (3
    // when the curvatures are too alike to tell); both sides start at 4.
    int crossing_sides(const QV_cvec& first, const QV_cvec& second, int* first_side, int* second_side);
    // The transversal sides without testing the kind of contact: 1 (5 when
    // a point cannot be projected).
    int transversal_sides(const QV_cvec& first, const QV_cvec& second, int* first_side, int* second_side);

    void last_pair(QV_cvec* first, QV_cvec* second) const;
    // False unless the first step found a second crossing in range.
    bool second_pair(QV_cvec* first, QV_cvec* second) const;

    // Allows one more iteration after a step that did not bring the points closer.
    void set_extra_try(bool on) { m_extra_try = on; }
    int result_code() const { return m_result; }
    double closeness_tolerance() const { return m_tolerance; }

private:
    struct range {
        double lo, hi;
        double length() const { return hi - lo; }
        bool holds(double t, double margin) const { return t >= lo - margin && t <= hi + margin; }
    };
    struct step_output {
        QV_cvec* first;
        QV_cvec* second;
        QV_cvec* second_first;  // the second solution, when wanted
        QV_cvec* second_second;
    };
    struct candidate {
        double t1, t2, d1, d2;
        bool clamped1 = false, clamped2 = false;
    };

    bool project_to_view(int order, QV_cvec& first, QV_cvec& second, QV_projected_point& p1,
                         QV_projected_point& p2);
    int parabola_step(const QV_cvec& first, const QV_cvec& second, const QV_projected_point& p1,
                      const QV_projected_point& p2, bool cusp1, bool cusp2, const step_output* out, bool bounded,
                      const range& r1, const range& r2);
    bool choose_pair(const QV_cvec& first, const QV_cvec& second, candidate a, candidate b, const step_output& out,
                     bool bounded, const range& r1, const range& r2);
    void refine_at_cusps(QV_cvec& first, QV_cvec& second, range r1, range r2);
    // The line of sight at a point: the view direction, or towards the eye.
    bool line_of_sight(const QV_vec3& point, QV_vec3& sight) const;
    void sides_transversal(const QV_projected_point& p1, const QV_projected_point& p2, const QV_vec3& sight,
                           int* first_side, int* second_side) const;
    int sides_tangential(const QV_projected_point& p1, const QV_projected_point& p2, const QV_vec3& sight,
                         int* first_side, int* second_side) const;
    bool within_extended_range(const QV_curve* curve, double t) const;

    double m_tolerance;
    QV_curve* m_first_curve = nullptr;
    QV_curve* m_second_curve = nullptr;
    const QV_view* m_view;
    std::int32_t m_result = degenerate;
    QV_cvec m_last_first;
    QV_cvec m_last_second;
    bool m_second_found = false;
    QV_cvec m_second_first;
    QV_cvec m_second_second;
    bool m_cusp_start1 = false, m_cusp_end1 = false, m_cusp_start2 = false, m_cusp_end2 = false;
    bool m_extra_try = false;
    std::int32_t m_cusp_depth = 0;
    QV_vec3 m_plane_normal; // the normal of the last projection plane
};
