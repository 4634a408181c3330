#pragma once
// TPX_bspline_curve: the host's B-spline curve of an edge, loaded from the
// host once and evaluated here (rational when it has weights). The knot
// vector is kept expanded by the multiplicities.

#include "kernel/api/tpx_enums.h"
#include "kernel/foundation/core_allocator.h"
#include "kernel/geometry/track.h"

struct TPX_AG;
struct TPX_BSPLINE_CURVE_INFO;
struct TPX_BSPLINE_CURVE_DATA;

class TPX_bspline_curve final : public QV_track {
public:
    TPX_bspline_curve(QV_world* world, double t0, double t1);

    QV_geometry_type identify() const override { return QV_BSPLINE_CURVE; }

    // Reads the curve's header and data through the checked call-backs and
    // validates them: FRUSTUM_ERROR when a call-back fails, ERROR (with a
    // journal warning) when the data cannot describe a curve over the range.
    TPX_OUTCOME set_from_frustum(TPX_AG* ag);
    // A copy of the loaded curve over [t0, t1]; null when the memory
    // functions give none.
    TPX_bspline_curve* copy_over(double t0, double t1) const;

    int degree() const { return m_degree; }
    bool rational() const { return !m_weights.empty(); }
    // The distinct knot values, in increasing order.
    TPX_vector<double> break_parameters() const;

    // Position and up to two derivatives at t, within the knots' range.
    bool evaluate(double t, int order, QV_vec3* out) const override;
    bool periodic(double* period) const override;

private:
    // Reports a data problem as a journal warning and answers ERROR.
    TPX_OUTCOME invalid(const char* problem) const;
    TPX_OUTCOME validate(const TPX_BSPLINE_CURVE_INFO& info, const TPX_BSPLINE_CURVE_DATA& data);

    int m_degree = 0;
    bool m_periodic = false;
    TPX_vector<QV_vec3> m_points;
    TPX_vector<double> m_weights; // empty for a polynomial curve
    TPX_vector<double> m_knots;   // expanded
};

// The non-zero B-spline basis functions of the degree over the knot span and
// their derivatives up to the order: out[k * (degree + 1) + j] is the k-th
// derivative of the j-th function of the span (functions span - degree to
// span).
TPX_vector<double> TPX_bspline_basis(const double* knots, int span, double t, int degree, int order);

// The knot span of t among n control points: knots[span] <= t < knots[span
// + 1], the last span for the end of the range.
int TPX_bspline_span(const double* knots, int n, int degree, double t);
