#pragma once
// A solver geometry whose data give a curve in closed form, with its range,
// its plane (for planar kinds and cones) and optional discontinuities, and
// the surface P(u, v) = (cos u, sin u, v²) for iso-parameter curves.

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/geometry.h"

#include <cmath>
#include <functional>
#include <memory>

namespace test_support {

using curve_fn = std::function<void(double, KSV3_vec_3d*, KSV3_vec_3d*, KSV3_vec_3d*)>;

// Geometry data of a curve given by curve (position, first and second
// derivatives at t) over [lower, upper].
class closed_form_data : public KSV3_base_geom_data {
public:
    closed_form_data(KSV3_geometry* g, curve_fn curve, KSV3_parametric_type type, double lower, double upper)
        : KSV3_base_geom_data(g, nullptr), m_curve(std::move(curve)), m_type(type), m_lower(lower), m_upper(upper)
    {
    }
    void parametric_curve_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                    KSV3_vec_3d* third, KSV3_discontinuity_side, bool) override
    {
        m_curve(t, p, first, second);
        if (third != nullptr && third_derivative)
            *third = third_derivative(t);
    }
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) override
    {
        *lower = m_lower;
        *upper = m_upper;
        return m_type;
    }
    void uv_evaluator(double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv, KSV3_vec_3d* puu,
                      KSV3_vec_3d* puv, KSV3_vec_3d* pvv, KSV3_discontinuity_side, KSV3_discontinuity_side, bool,
                      bool) override
    {
        if (p != nullptr)
            *p = KSV3_vec_3d(std::cos(u), std::sin(u), v * v);
        if (pu != nullptr)
            *pu = KSV3_vec_3d(-std::sin(u), std::cos(u), 0);
        if (pv != nullptr)
            *pv = KSV3_vec_3d(0, 0, 2 * v);
        if (puu != nullptr)
            *puu = KSV3_vec_3d(-std::cos(u), -std::sin(u), 0);
        if (puv != nullptr)
            *puv = KSV3_vec_3d(0, 0, 0);
        if (pvv != nullptr)
            *pvv = KSV3_vec_3d(0, 0, 2);
    }
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) override
    {
        *u_type = KSV3_PARAMETRIC_PERIODIC;
        *u_lower = 0.0;
        *u_upper = 2 * M_PI;
        *v_type = KSV3_PARAMETRIC_BOUNDED;
        *v_lower = -1.0;
        *v_upper = 3.0;
    }
    KSV3_vec_3d pcurve_plane_point() const override { return {1, 2, 3}; }
    KSV3_dir_3d pcurve_direction() const override { return z_dir(); }
    KSV3_vec_3d cone_centre() const override { return {4, 5, 6}; }
    KSV3_dir_3d cone_axis_dir() const override { return y_dir(); }
    KSV3_discontinuity_data* discons() const override { return m_discons.get(); }
    KSV3_discontinuity_data* my_u_discons() const override { return m_discons.get(); }

    double circle_radius() const override { return radius; }
    double ellipse_major_radius() const override { return major_radius; }
    double ellipse_minor_radius() const override { return minor_radius; }

    std::unique_ptr<KSV3_discontinuity_data> m_discons;
    std::function<KSV3_vec_3d(double)> third_derivative; // left unwritten when empty
    double radius = 0.0;
    double major_radius = 0.0;
    double minor_radius = 0.0;

private:
    curve_fn m_curve;
    KSV3_parametric_type m_type;
    double m_lower;
    double m_upper;
};

// A solver geometry of the type with closed-form data.
struct bound_curve {
    bound_curve(KSV3_g3_globals* globals, std::int32_t type, curve_fn curve, KSV3_parametric_type range_type,
                double lower, double upper)
        : geometry(globals, nullptr, type, nullptr)
    {
        auto owned = std::make_unique<closed_form_data>(&geometry, std::move(curve), range_type, lower, upper);
        data = owned.get();
        geometry.set_cache(std::move(owned));
    }
    void add_discontinuity(double t) { add_discontinuities(&t, 1); }
    // count ascending parameters.
    void add_discontinuities(const double* t, int count)
    {
        double lower = 0.0;
        double upper = 0.0;
        const KSV3_parametric_type type = data->parametric_curve_limits(&lower, &upper);
        data->m_discons = std::make_unique<KSV3_discontinuity_data>(&geometry, type, count, t, upper, lower, 1e-12);
    }

    KSV3_geometry geometry;
    closed_form_data* data = nullptr;
};

} // namespace test_support
