#pragma once
// The Newton-Raphson solvers of the geometric searches, one per shape of
// system. Each returns true when it delivers a usable result; the status in
// the data's info record, when there is one, tells how the solve ended:
//   1 converged, 2 not converged but the start was acceptable (returned),
//   3 not converged but the final point is acceptable, 4 and 5 clamped to the
//   lower or upper bound twice, 6 the line search failed after a clamped step
//   (two equations: also two successive clamped steps), 7 iteration limit or
//   no success, 8 the line search failed, 9 the derivative stayed too small,
//   12 an evaluation at a start failed.
// Every solver stops within 40 Newton iterations and does not allocate on
// its normal path.

#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/nr_data.h"

class KSV3_g3_globals;

bool KSV3_newton_raphson(double* x, KSV3_nr1_data* data, double start);
bool KSV3_newton_raphson(double* x1, double* x2, KSV3_nr1x2_data* data, double start1, double start2);
bool KSV3_newton_raphson(double* x1, double* x2, KSV3_nr2_data* data, double start1, double start2,
                         KSV3_current_accuracy accuracy);
// The globals are not used.
bool KSV3_newton_raphson(KSV3_g3_globals* g, KSV3_nr3_data::vector& x, KSV3_nr3_data* data,
                         const KSV3_nr3_data::vector& start);
bool KSV3_newton_raphson(KSV3_nr4_data::vector& x, KSV3_nr4_data* data, const KSV3_nr4_data::vector& start);

// The one-unknown step limit: a quarter of the range when bounded, a
// twelfth when periodic (a quarter of the period), shortened at a
// discontinuity and, when bounded, clamped to the range (telling which bound
// it hit).
void KSV3_nr1_limit_step(const KSV3_nr1_data& data, double* dt, double t, bool* hits_lower, bool* hits_upper);

// The step of one parameter that exactly one of two residuals gives (the
// other's derivative too small, or its step longer than the range); false
// when both or neither give one.
bool KSV3_nr_single_parameter_step(double f1, double f2, double p1, double p2, double lower, double upper,
                                   double* step);

// The step of a singular two-equation Jacobian [[a, b], [c, d]] when one
// unknown has no usable derivatives: false when there is none.
bool KSV3_nr2_singular_step(KSV3_nr2_data* data, double x1, double x2, double f1, double f2, double a, double b,
                            double c, double d, double* d1, double* d2);
