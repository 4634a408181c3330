#pragma once
// The 2D solver's conic: a rational quadratic Bezier arc from three control
// points and a shape value rho in (0, 1) (below 0.5 an ellipse, 0.5 a parabola,
// above a hyperbola; the middle weight is rho/(1 − rho)), with the tolerances its
// geometric questions use. It stores data only and answers every geometric
// question through a KSV2_qc_bezier built on the stack. Parameters run over [0, 1].

#include "flat/utility/rxs_vec2.h"

class KSV2_cc_curve {
public:
    KSV2_cc_curve() = default;
    KSV2_cc_curve(const KSV2_cc_curve& other);
    KSV2_cc_curve& operator=(const KSV2_cc_curve& other);
    ~KSV2_cc_curve() { delete[] m_points; }

    // Frees the points; the count is kept, so size them again before reading any.
    void clear();

    void set_accuracies(double machine_accuracy, double resabs, double resnor);
    double machine_accuracy() const { return m_machine_accuracy; }
    double resabs() const { return m_resabs; }
    double resnor() const { return m_resnor; }

    bool bezier() const { return m_bezier; }
    void set_bezier(bool flag) { m_bezier = flag; }
    bool circular() const { return m_circular; }
    void set_circular(bool flag) { m_circular = flag; }
    double bezier_rho() const { return m_rho; }
    void set_bezier_rho(double rho) { m_rho = rho; }

    // n points at (0, 0), replacing the old ones.
    void set_n_control_points(int n);
    int conic_n_points() const { return m_n; }
    int n_cp() const { return m_n; }
    RXS_vec2 conic_control_point(int i) const { return m_points[i]; }
    RXS_vec2 cp(int i) const { return m_points[i]; }
    void conic_update_control_point(int i, const RXS_vec2& p) { m_points[i] = p; }
    void set_control_point(int i, const RXS_vec2& p) { m_points[i] = p; }
    void set_cp(int i, const RXS_vec2& p) { m_points[i] = p; }
    const RXS_vec2* cp_array() const { return m_points; }
    // Copies conic_n_points() points from `points`.
    void update_control_point_positions(const RXS_vec2* points);

    // False, changing nothing, unless n is 3.
    bool create_bezier(double rho, int n, const RXS_vec2* points);

    // Point and derivatives at t (null outputs skipped); (0, 0) for a degenerate rho.
    void evaluate(double t, RXS_vec2* point, RXS_vec2* first, RXS_vec2* second, RXS_vec2* third) const;
    RXS_vec2 start() const;
    RXS_vec2 end() const;
    double startU() const { return 0.0; }
    double endU() const { return 1.0; }

    // Principal direction; see KSV2_qc_bezier::direction.
    bool direction(RXS_dir2* dir) const;
    // Mask of KSV_conic_data_mask bits for the outputs that hold; see KSV2_qc_bezier.
    unsigned conic_information(const RXS_dir2& dir, RXS_vec2* near_vertex, RXS_vec2* near_focus,
                               double* eccentricity) const;
    // Parameter of the curve point nearest to p, searched from both ends.
    void parameter(const RXS_vec2& p, double* t) const;

    // Scales every control point about the origin; rho unchanged.
    void scale(double s);
    // Moves every control point by the rotation and translation of the host matrix m.
    void transform(const double (&m)[3][3]);

private:
    void foot_from(const RXS_vec2& p, double t0, RXS_vec2* foot, double* t) const;

    double m_machine_accuracy = 0.0;
    double m_resabs = 0.0;
    double m_resnor = 0.0;
    bool m_bezier = false;
    bool m_circular = false;
    double m_rho = 0.0;
    int m_n = 0;
    RXS_vec2* m_points = nullptr; // owned, m_n points
};
