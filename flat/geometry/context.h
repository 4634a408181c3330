#pragma once
// context: the settings record of a 2D system manager. It holds the linear
// and angular resolutions with which fixed geometry is compared, and whether
// equivalence processing is on. The rest of the manager's settings (its
// journaller, its option table) join it with the code that uses them.

class context {
public:
    context(double linear_resolution, double angular_resolution)
        : m_linear_resolution(linear_resolution), m_angular_resolution(angular_resolution)
    {
    }

    double linear_resolution() const { return m_linear_resolution; }
    double angular_resolution() const { return m_angular_resolution; }
    bool equivalence_processing() const { return m_equivalence_processing; }
    void set_equivalence_processing(bool on) { m_equivalence_processing = on; }

private:
    double m_linear_resolution;
    double m_angular_resolution;
    bool m_equivalence_processing = true;
};
