#pragma once
// KSV3_pts_3d: a point set: up to five points sampled from a curve or a
// surface (with, for spin and sweep surfaces, their axis or sweep direction)
// so that two curves or surfaces can be compared without comparing their
// definitions. Made on the heap by make and deleted by erase; it answers the
// type of the geometry it was sampled from.

#include "solid/foundation/zq_stl_stack.h"
#include "solid/geometry/geometry_type.h"
#include "solid/geometry/ray_3d.h"

class KSV3_pts_3d : public KSV3_geo_3d {
public:
    using point_stack = Tarvo::ksv3::zq_stl::stack<KSV3_vec_3d*, 4>;

    KSV3_pts_3d(const KSV3_pts_3d&) = default;
    KSV3_pts_3d& operator=(const KSV3_pts_3d&) = default;
    ~KSV3_pts_3d() override = default;

    // A point set of the given type from the points on the stack (the last
    // pushed becomes point 0; at most five are kept; the stack is emptied).
    // A spin set takes the line as its axis, a sweep set only its direction.
    static KSV3_pts_3d* make(KSV3_geometry_type type, point_stack& points, bool first_periodic, bool second_periodic,
                             const KSV3_ray_3d& line);
    // Deletes the point set; nothing for null.
    void erase() const { delete this; }

    // The same kind, periodicity and count, and the points (and axis) agree.
    bool coincident(KSV3_g3_globals* g, const KSV3_pts_3d& other, KSV3_residual* residual) const;
    // Equal flags and counts, and every point coincident.
    bool coincident_pts(KSV3_g3_globals* g, const KSV3_pts_3d& other) const;
    void set_param_limits(double lower, double upper) noexcept;
    void set_param_limits(double first_lower, double first_upper, double second_lower, double second_upper) noexcept;
    void get_param_limits(double* lower, double* upper) const noexcept;
    void get_param_limits(double* first_lower, double* first_upper, double* second_lower,
                          double* second_upper) const noexcept;

    int count() const noexcept { return m_count; }
    const KSV3_vec_3d& point(int i) const noexcept { return m_points[i]; }

    KSV3_geometry_type type() const override { return m_source_type; }
    const KSV3_pts_3d* pts() const override { return this; }
    KSV3_vec_3d projected_vec(KSV3_g3_globals*, const KSV3_vec_3d&) const override { return KSV3_vec_3d(0); }
    using KSV3_geo_3d::coincident;
    bool coincident(KSV3_g3_globals*, const KSV3_pla_3d&, KSV3_current_accuracy, KSV3_residual*) const override
    {
        return false;
    }
    bool turning_point(KSV3_g3_globals*, KSV3_help_point*, const KSV3_geo_3d&, KSV3_help_point*, KSV3_help_point*,
                       KSV3_help_point*, KSV3_nr_info*, bool, KSV3_nr_data_manager*) const override
    {
        return false;
    }
    bool near_point(KSV3_g3_globals*, KSV3_vec_3d*, KSV3_vec_3d*, const KSV3_geo_3d&, bool) const override
    {
        return false;
    }
    using KSV3_geo_3d::near_point;

private:
    explicit KSV3_pts_3d(KSV3_geometry_type type) noexcept : m_source_type(type) {}
    // Every point is coincident with the other's of the same index; with a
    // residual all are compared.
    bool points_coincide(KSV3_g3_globals* g, const KSV3_pts_3d& other, KSV3_residual* residual) const;

    int m_count = 0;
    KSV3_vec_3d m_points[5];
    KSV3_geometry_type m_source_type;
    bool m_first_periodic = false;
    bool m_second_periodic = false;
    KSV3_ray_3d m_axis;
    bool m_first_limits_set = false;
    bool m_second_limits_set = false;
    double m_first_lower = std::numeric_limits<double>::quiet_NaN();
    double m_first_upper = std::numeric_limits<double>::quiet_NaN();
    double m_second_lower = std::numeric_limits<double>::quiet_NaN();
    double m_second_upper = std::numeric_limits<double>::quiet_NaN();
};
