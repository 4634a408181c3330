#pragma once
// QV_resolution: the tolerances against which every geometric decision of the
// kernel is taken. resabs is a length, resnor an angle (resabs divided by the
// model size); the rest derive from them or are constants. Every test
// compares strictly: a value exactly at the tolerance passes neither the
// test nor its negation.

struct QV_vec3;
struct QV_vec2;

class QV_resolution {
public:
    QV_resolution() { reset_to(1e-6, 1e-9); }

    // Setters; each keeps the squares, the trigonometric values and finfinity current.
    void reset_defaults() { reset_to(1e-6, 1e-9); }
    void reset_to(double linear, double angle);
    void global_resabs(double x);
    void resabs(double x);
    // Also sets silres, unclamped.
    void resnor(double a);
    void global_surface_normal_res(double x);
    void surface_normal_res(double x);
    void set_infinity();
    void set_measured_size(double size) { m_linear_accuracy = size * m_smallest_delta; }
    // Scales all three tolerances by x / resabs, keeping the model size.
    void update(double x);
    // Undoes update.
    void reset();
    void print_all_members() const;

    double global_resabs() const { return m_global_resabs; }
    double resabs() const { return m_resabs; }
    double resnor() const { return m_resnor; }
    double infinity() const { return m_finfinity; }
    double global_surface_normal_res() const { return m_global_silres; }
    double surface_normal_res() const { return m_silres; }
    double resabs_squared() const { return m_resabs_squared; }
    double resnor_squared() const { return m_resnor_squared; }
    double cos_resnor() const { return m_cos_resnor; }
    double sin_resnor() const { return m_sin_resnor; }
    double tan_resnor() const { return m_tan_resnor; }
    double smallest_delta() const { return m_smallest_delta; }
    double angular_accuracy() const { return m_smallest_delta; }
    double linear_accuracy() const { return m_linear_accuracy; }
    double lnk_near_touching_threshold() const { return m_resabs; }
    double linear_accuracy2() const { return m_linear_accuracy * m_linear_accuracy; }
    double ressize() const { return m_resabs / m_resnor; }
    double rescurvature() const { return m_resnor * 0.001 / m_resabs; }
    double res_svec_cvec() const { return 100.0 * m_resabs; }
    double resabs_confactor() const;
    double resabs_cucuconfactor() const { return 1e-12; }
    double min_resabs() const;
    double tangent_length_res() const { return min_resabs(); }
    double resmachine() const { return 1e-16; }
    double small_angle(bool fine) const { return fine ? m_smallest_delta : m_resnor; }
    // A larger local linear resolution is in force.
    bool local_mode() const { return m_resabs - m_global_resabs > 1e-16; }

    bool zero_length(double x) const { return -m_resabs < x && x < m_resabs; }
    bool zero_length(const QV_vec3& v) const;
    bool not_zero_length(double x) const;
    bool zero_angle(double a) const { return -m_resnor < a && a < m_resnor; }
    bool not_zero_angle(double a) const;
    bool coincident(const QV_vec3& p, const QV_vec3& q) const;
    // The vectors are used as they are; callers pass unit vectors.
    bool parallel(const QV_vec3& u, const QV_vec3& v) const;
    bool roughly_parallel(const QV_vec3& u, const QV_vec3& v) const;
    bool perpendicular(const QV_vec3& u, const QV_vec3& v) const;
    bool roughly_perpendicular(const QV_vec3& u, const QV_vec3& v) const;
    bool not_perpendicular(const QV_vec3& u, const QV_vec3& v) const;
    bool unit_vector(const QV_vec3& v) const;
    bool unit_vector(const QV_vec2& v) const;
    // +1 above tol, -1 below -tol, else 0.
    static int sign_local(double x, double tol) { return x > tol ? 1 : (x < -tol ? -1 : 0); }
    int length_sign(double x) const { return sign_local(x, m_resabs); }
    int angle_sign(double a) const { return sign_local(a, m_resnor); }

private:
    void set_resabs_only(double x);

    double m_global_resabs;
    double m_resabs;
    double m_resnor;
    double m_finfinity;
    double m_global_silres;
    double m_silres;
    double m_resabs_squared;
    double m_resnor_squared;
    double m_cos_resnor;
    double m_sin_resnor;
    double m_tan_resnor;
    double m_smallest_delta;
    double m_linear_accuracy;
    double m_old_resabs;
    double m_old_resnor;
    double m_old_silres;
    bool m_local_mode;
};
