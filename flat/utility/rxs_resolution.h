#pragma once
// RXS_resolution: the linear and angular tolerances with which every 2D
// geometric comparison is made. All comparisons are strict: a distance of
// exactly resabs is not zero. An `exact` test swaps the tolerance for the
// machine resolution 1e-16. Vector tests compare squared lengths with the
// stored squares, so no square root is taken.

class RXS_vec2;

class RXS_resolution {
public:
    // The smallest 0.1^k for which 1 + 0.1^k == 1 in double arithmetic.
    static constexpr double machine_resolution = 1e-16;

    RXS_resolution(double resabs, double resnor);

    void set_resabs(double r);
    void set_resnor(double r);

    double resabs() const { return m_resabs; }
    double resnor() const { return m_resnor; }
    double resabs_squared() const { return m_resabs_squared; }
    double resabs_cucuconfactor() const { return m_resabs_squared; }
    double resnor_squared() const { return m_resnor_squared; }
    double min_resabs() const;
    double respar() const { return min_resabs(); }
    double tangent_length_res() const { return min_resabs(); }
    double res_svec_cvec() const { return 100.0 * m_resabs; }
    double rescurvature() const { return m_resnor / m_resabs * 0.001; }
    // The model size.
    double ressize() const { return m_resabs / m_resnor; }
    double resmachine() const { return machine_resolution; }
    double resabs_confactor() const;

    bool coincident(const RXS_vec2& v, const RXS_vec2& w, bool exact) const;
    bool zero_length(const RXS_vec2& v, bool exact) const;
    bool zero_length(double d, bool exact) const;
    // |v x w| against resnor squared (not resnor).
    bool parallel(const RXS_vec2& v, const RXS_vec2& w, bool exact) const;
    bool perpendicular(const RXS_vec2& v, const RXS_vec2& w, bool exact) const;
    bool zero_angle(double a, bool exact) const;

    int length_sign(double d) const;
    int angle_sign(double a) const;

    // Finds the machine resolution by trial; it agrees with machine_resolution.
    static double calculate_RXS_RES_MACHINE();

private:
    double m_resabs;
    double m_resnor;
    double m_resabs_squared;
    double m_resnor_squared;
};
