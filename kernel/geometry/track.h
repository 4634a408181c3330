#pragma once
// QV_track: a curve that is marched: it keeps its parameter bounds, the
// parameters of its march steps with their chordal error, its discontinuity
// record and a lock around the caches that tasks fill lazily.

#include "kernel/foundation/analytic_values.h"
#include "kernel/foundation/mutex.h"
#include "kernel/geometry/curve.h"

struct QV_track_discontinuity_info;

class QV_track : public QV_curve {
public:
    explicit QV_track(QV_world* world) : QV_curve(world) {}
    ~QV_track() override;
    QV_track(const QV_track&) = delete;
    QV_track& operator=(const QV_track&) = delete;

    QV_geometry_type identify() const override { return QV_TRACK; }
    bool is_analytic() const override { return false; }
    // A copy of the curve for a replica; none by default.
    virtual QV_curve* replicate_curve() const { return nullptr; }
    virtual bool can_cache_sinx() const { return true; }
    virtual bool check_chord_interior() const { return true; }
    bool self_intersection_possible() const override { return true; }
    // From the track's own parameter to the host's.
    virtual double param_scale() const { return 1.0; }
    // The curve's parameter distance, in the host's parameter.
    double Rparameter(const QV_cvec* first, const QV_cvec* second) const override;

    void set_bounds(double t0, double t1);
    double start_t() const override { return m_t0; }
    double end_t() const override { return m_t1; }

    double chordal_error() const { return m_chordal_error; }
    int number_of_march_steps() const { return m_step_count; }
    // The parameter of march step i; callers stay below number_of_march_steps.
    double march_t(int i) const { return m_steps[i]; }
    // Keeps a copy of the march parameters and their chordal error; false
    // when the memory functions give no block (the old steps stay).
    bool set_march_steps(const double* t, int count, double chordal_error);
    QV_track_discontinuity_info* get_track_discontinuity_info() const { return m_discontinuities; }

    void lock_track_cache() { m_cache_mutex.lock(); }
    void unlock_track_cache() { m_cache_mutex.unlock(); }

    void xmit_dependencies() override {}
    virtual void xmit_continuity_data() {}

private:
    double m_t0 = 0.0;
    double m_t1 = 0.0;
    double m_chordal_error = 0.0;
    double* m_steps = nullptr; // counted array, owned
    int m_step_count = 0;
    QV_track_discontinuity_info* m_discontinuities = nullptr;
    TPX_mutex m_cache_mutex;
};

// An ellipse about its centre, angle 0 on the major direction.
class QV_ellipse final : public QV_track {
public:
    QV_ellipse(QV_world* world, const QV_vec3& centre, const QV_vec3& axis, const QV_vec3& major_direction,
               const double& major_radius, const double& minor_radius);

    QV_geometry_type identify() const override { return QV_ELLIPSE; }
    QV_ell3 local_ell() const { return m_ellipse; }
    // The value placed by the geometry's transform.
    QV_ell3 ell() const;
    double param_scale() const override { return m_ellipse.param_scale; }
    bool set_track_discontinuity_info() { return false; }
    bool evaluate(double t, int order, QV_vec3* out) const override;
    bool periodic(double* period) const override;
    // The parameter of the ellipse point nearest the point's position.
    bool parameterise_cvec(QV_cvec& point) const override;

private:
    QV_ell3 m_ellipse;
};

// A helix about an axis through a reference point. It keeps the linear map
// from its own parameter to the host's edge parameter (host = scale t +
// offset), which the model definition sets once it has found the edge's
// interval.
class QV_helix final : public QV_track {
public:
    QV_helix(QV_world* world, const QV_vec3& axis_point, const QV_vec3& axis_direction, const QV_vec3& reference_point,
             int hand, double pitch, double taper);

    QV_geometry_type identify() const override { return QV_HELIX; }
    void set_parameter_map(double scale, double offset)
    {
        m_scale = scale;
        m_offset = offset;
    }
    double param_scale() const override { return m_scale; }
    double parameter_offset() const { return m_offset; }
    const QV_ray3& axis() const { return m_axis; }
    const QV_vec3& reference_point() const { return m_reference; }
    int hand() const { return m_hand; }
    double pitch() const { return m_pitch; }
    double taper() const { return m_taper; }

    // P(t) = A + rho (U cos t + V sin t) + pitch t / 2pi D, rho = R + taper
    // t / 2pi: A the reference point's foot on the axis, U towards it, V
    // the hand's turn from U about the axis D.
    bool evaluate(double t, int order, QV_vec3* out) const override;
    // From the axial position, or for a flat spiral the radial one.
    bool parameterise_cvec(QV_cvec& point) const override;

private:
    // The helix's frame: foot A, radius R, radial U and tangential V.
    struct frame {
        QV_vec3 foot;
        double radius;
        QV_vec3 radial;
        QV_vec3 tangential;
    };
    frame helix_frame() const;

    QV_ray3 m_axis; // a point and the unit direction
    QV_vec3 m_reference;
    int m_hand;
    double m_pitch;
    double m_taper;
    double m_scale = 1.0;
    double m_offset = 0.0;
};
