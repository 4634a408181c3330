#pragma once
// Working objects for one question about a conic held as a rational quadratic
// Bezier arc (control points P0, P1, P2, weights 1, w, 1 with w = rho/(1 − rho)).
// KSV2_qc_base holds the implicit equation in a local frame (origin P0, scaled by
// the largest control-polygon side) and reads its tolerances from the owning
// KSV2_cc_curve; KSV2_qc_bezier evaluates, classifies and measures the conic.
// Both are built on the stack per question.

#include "flat/utility/rxs_vec2.h"

class KSV2_cc_curve;

// Kind of conic from rho and a tolerance; 1 and 4 are not produced.
enum KSV2_qc_type : int {
    KSV2_QC_TYPE_CHORD = 0, // collapses onto the chord P0 P2
    KSV2_QC_TYPE_ELLIPSE = 2,
    KSV2_QC_TYPE_HYPERBOLA = 3,
    KSV2_QC_TYPE_POLYGON = 5, // collapses onto the polygon P0 P1 P2
    KSV2_QC_TYPE_PARABOLA = 6,
};

enum KSV2_qc_degenerate_type : int {
    KSV2_QC_DEGENERATE_POINT = 0,    // all three points coincide
    KSV2_QC_DEGENERATE_CLOSED = 1,   // P0 and P2 coincide
    KSV2_QC_DEGENERATE_STRAIGHT = 2, // P1 on the line P0 P2
    KSV2_QC_DEGENERATE_POLYGON = 3,  // hugs the control polygon
    KSV2_QC_DEGENERATE_CHORD = 4,    // hugs the chord
    KSV2_QC_DEGENERATE_NONE = 5,     // a proper conic
};

enum KSV2_qc_ellipse_type : int {
    KSV2_QC_ELLIPSE_NONE = 0,
    KSV2_QC_ELLIPSE_GENERAL = 1,         // no symmetry that gives the axes directly
    KSV2_QC_ELLIPSE_MAJOR_SYMMETRIC = 2, // symmetric about its major axis
    KSV2_QC_ELLIPSE_MINOR_SYMMETRIC = 3, // symmetric about its minor axis
    KSV2_QC_ELLIPSE_CIRCLE = 4,
};

// Implicit equation Kxx·x² + 2Kxy·xy + Kyy·y² + 2Kx·x + 2Ky·y + K0 = 0 in the local
// frame, where a point p has local coordinates (p − origin)/s.
class KSV2_qc_base {
public:
    explicit KSV2_qc_base(const KSV2_cc_curve* owner) : m_owner(owner) {}

    // Coefficient i in the order Kxx, Kxy, Kyy, Kx, Ky, K0.
    double term(int i) const { return m_terms[i]; }
    const KSV2_cc_curve* cc_curve() const { return m_owner; }
    double machine_accuracy() const;
    double resabs() const;
    double resnor() const;

    // Principal direction of the quadratic terms; a circle keeps dir as given.
    bool direction(double tol, RXS_dir2* dir) const;
    // Centre, semi-axes (a the larger), eccentricity, and the vertex and focus on
    // the −dir side (ellipse) or +dir side (hyperbola), for the axis direction dir.
    bool get_ellipse(const RXS_dir2& dir, RXS_vec2* centre, double* a, double* b, double* e, RXS_vec2* vertex,
                     RXS_vec2* focus) const;
    bool get_hyperbola(const RXS_dir2& dir, RXS_vec2* centre, double* a, double* b, double* e, RXS_vec2* vertex,
                       RXS_vec2* focus) const;

protected:
    RXS_vec2 to_plane(const RXS_vec2& local) const { return m_origin + local * m_scale; }

    const KSV2_cc_curve* m_owner;
    double m_scale = 1.0;
    RXS_vec2 m_origin;
    double m_terms[6] = {}; // Kxx, Kxy, Kyy, Kx, Ky, K0

private:
    // λ and μ: the quadratic terms along dir and across it; g and h the linear terms.
    struct axis_frame {
        double lambda, mu, g, h;
    };
    axis_frame frame(const RXS_dir2& dir) const;
};

class KSV2_qc_bezier : public KSV2_qc_base {
public:
    KSV2_qc_bezier(const RXS_vec2 points[3], double rho, const KSV2_cc_curve* owner);

    RXS_vec2 control_point(int i) const { return m_P[i]; }
    double rho() const { return m_rho; }

    // With the owner's machine accuracy as tolerance.
    KSV2_qc_type type() const;
    KSV2_qc_type type(double tol) const;
    // Point and first three derivatives at t; false with (0, 0) outputs for a degenerate rho.
    bool evaluate(double t, RXS_vec2* point, RXS_vec2* first, RXS_vec2* second, RXS_vec2* third) const;
    // Both legs longer than tol and of equal length within tol.
    bool symmetric(double tol) const;
    bool centre(RXS_vec2* c) const;
    KSV2_qc_degenerate_type degenerate_type() const;
    KSV2_qc_ellipse_type ellipse_type(double tol) const;
    // The principal (axis) direction of the conic, oriented towards the curve's inside.
    bool direction(RXS_dir2* dir);
    // Near vertex, near focus and eccentricity for the principal direction dir;
    // answers the mask of KSV_conic_data_mask bits of the outputs that hold.
    unsigned conic_information(const RXS_dir2& dir, RXS_vec2* near_vertex, RXS_vec2* near_focus, double* eccentricity);

private:
    bool implicitized() const { return m_implicitized; }
    void set_implicitized() { m_implicitized = true; }
    bool evaluator(double t, RXS_vec2* point, RXS_vec2* first, RXS_vec2* second, RXS_vec2* third) const;
    bool simple_direction(RXS_dir2* dir) const;
    void implicitize();
    bool consistent_info(const RXS_dir2& dir, const RXS_vec2& vertex, const RXS_vec2& focus, double e) const;
    RXS_vec2 mid_chord() const { return (m_P[0] + m_P[2]) * 0.5; }
    RXS_vec2 shoulder() const { return mid_chord() * (1.0 - m_rho) + m_P[1] * m_rho; }
    RXS_vec2 point_at(double t) const;

    bool m_implicitized = false;
    RXS_vec2 m_P[3];
    double m_rho;
};

bool KSV2_qc_points_coincide(const RXS_vec2& P0, const RXS_vec2& P1, const RXS_vec2& P2, double tol);
// The polygon P0 P1 P2 is straight: P1 within `lin` of the chord, or the legs run on within `ang`.
bool KSV2_qc_straight_polygon(const RXS_vec2& P0, const RXS_vec2& P1, const RXS_vec2& P2, double lin, double ang);
// Rho of the circular arc tangent to both legs; `fallback` when P0 and P2 coincide.
bool KSV2_qc_circular_rho(const RXS_vec2& P0, const RXS_vec2& P1, const RXS_vec2& P2, double lin, double ang,
                          double fallback, double* rho);
// How far p is from the ellipse with the given centre, semi-axes and major direction.
double KSV2_qc_focal_residual(const RXS_vec2& p, const RXS_vec2& centre, const RXS_dir2& dir, double a, double b);
