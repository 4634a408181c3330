#pragma once
// The length of a spline curve between two parameters: its speed integrated
// knot span by knot span with Gauss-Legendre quadrature and adaptive
// bisection; with the user's multithreaded curve length on and at least
// five spans, the spans are shared out among tasks the host may run.

class KSV3_curve_length_info;
class KSV3_geometry;
class KSV3_gl_integral;
class KSV3_spline_curve;

// Length from t0 to t1 (t0 <= t1) of the spline of owner, the ends of spans
// matched to knots within accuracy; false when an integration fails.
bool KSV3_spline_curve_length(const KSV3_spline_curve& spline, KSV3_geometry* owner, double accuracy, double t0,
                              double t1, double* length, KSV3_curve_length_info* info);
// The integral's estimate over [t0, t1], then its adaptive bisection with
// tolerance at least the estimate's rounding; false when either fails.
bool KSV3_integrate_then_refine(const KSV3_gl_integral& integral, double t0, double t1, KSV3_curve_length_info* info,
                                double tolerance, double* length);
