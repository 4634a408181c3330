#pragma once
// Guarded evaluators of freeform host geometry. Each calls the host's
// evaluator and, when data checking asks for it (or a debug transmit is
// being written), estimates the derivatives by one-sided finite differences
// and reports each supplied derivative whose length, direction or sign
// disagrees. A report never changes the values returned.

enum KSV3_discontinuity_side : int;
class KSV3_g3_globals;
class KSV3_geometry;
class KSV3_vec_3d;

// The finite-difference step at t: the square root of the machine epsilon,
// relative beyond 1, at least the accuracy, made exact, and signed by the
// side (forward when there is room for no side). False when it would leave
// [lower, upper].
bool finite_difference_step(double t, double lower, double upper, double accuracy, KSV3_discontinuity_side side,
                            double* h);
// Compares a supplied derivative with its estimate; false when it reported.
bool compare_derivative(const KSV3_g3_globals* globals, const KSV3_vec_3d& estimate, const KSV3_vec_3d& supplied,
                        const char* name, int call);
// Into the transmit file while it checks derivatives, else the journal.
void report_derivative_warning(const KSV3_g3_globals* globals, const char* message, int call);

// Curve, sweep and spin profile evaluations at t; null outputs are not
// wanted. The spin is never compared.
void guarded_parametric_curve_evaluator(const KSV3_g3_globals* globals, KSV3_vec_3d* point, KSV3_vec_3d* first,
                                        KSV3_vec_3d* second, const KSV3_geometry& geometry, double t);
void guarded_sweep_evaluator(const KSV3_g3_globals* globals, KSV3_vec_3d* point, KSV3_vec_3d* first,
                             KSV3_vec_3d* second, const KSV3_geometry& geometry, double t);
void guarded_spin_evaluator(const KSV3_g3_globals* globals, KSV3_vec_3d* point, KSV3_vec_3d* first, KSV3_vec_3d* second,
                            const KSV3_geometry& geometry, double t);

// One side of discontinuity index (counted from 0; the host counts from 1)
// of a curve or sweep profile at t, compared on that side.
void guarded_parametric_curve_discon_data(const KSV3_g3_globals* globals, KSV3_vec_3d* point, KSV3_vec_3d* first,
                                          KSV3_vec_3d* second, const KSV3_geometry& geometry, int index, double t,
                                          KSV3_discontinuity_side side);
void guarded_sweep_discon_data(const KSV3_g3_globals* globals, KSV3_vec_3d* point, KSV3_vec_3d* first,
                               KSV3_vec_3d* second, const KSV3_geometry& geometry, int index, double t,
                               KSV3_discontinuity_side side);

// Surface evaluation at (u, v): point, d/du, d/dv, d2/du2, d2/dudv, d2/dv2,
// each output null when not wanted. Compared only under data checking.
void guarded_para_surface_evaluator(const KSV3_g3_globals* globals, KSV3_vec_3d* point, KSV3_vec_3d* du,
                                    KSV3_vec_3d* dv, KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv,
                                    const KSV3_geometry& geometry, double u, double v);
// One side combination at surface discontinuities u_index, v_index (counted
// from 0; the host counts from 1); a side of no discontinuity means that
// direction is off every discontinuity.
void guarded_para_surface_discon_data(const KSV3_g3_globals* globals, KSV3_vec_3d* point, KSV3_vec_3d* du,
                                      KSV3_vec_3d* dv, KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv,
                                      const KSV3_geometry& geometry, int u_index, int v_index, double u, double v,
                                      KSV3_discontinuity_side u_side, KSV3_discontinuity_side v_side);
