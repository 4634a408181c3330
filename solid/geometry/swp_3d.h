#pragma once
// KSV3_swp_3d: the value of a sweep surface, a profile curve W(s) swept
// along a fixed unit direction D; its surface is the rulings W(s) + h D. The
// profile is evaluated through the solver geometry with its transform; D is
// kept in the value. KSV3_sws_3d is the sweep of a spline profile.

#include "solid/foundation/geo_3d.h"
#include "solid/geometry/dir_3d.h"

class KSV3_sws_3d;

class KSV3_swp_3d : public KSV3_geo_3d {
public:
    // D from the geometry's sweep direction (NaN without a geometry).
    explicit KSV3_swp_3d(KSV3_geometry* geometry);
    KSV3_swp_3d(const KSV3_swp_3d& other) = default;
    KSV3_swp_3d& operator=(const KSV3_swp_3d& other) = default;
    ~KSV3_swp_3d() override = default;

    // The step fraction to the geometry's next discontinuity; 2.0 for none.
    double parametric_step_factor(double s, double step, KSV3_discontinuity_side side, int* index) const override;
    // 12, the sweep surface.
    KSV3_geometry_type type() const override;
    const KSV3_swp_3d* swp() const override { return this; }
    KSV3_geometry* geometry() const override { return m_geometry; }
    // D x W' at the help point's parameter: opposite to surface_normal.
    bool surface_normal_vector(KSV3_g3_globals* g, KSV3_help_point* help, KSV3_vec_3d* normal_vector) const override;
    // The common normal of the profile tangent and D; false (the normal still
    // written) where the profile hardly moves.
    bool surface_normal(KSV3_g3_globals* g, KSV3_help_point* help, KSV3_dir_3d* direction) const override;
    const KSV3_dir_3d* dir() const override { return &m_direction; }
    bool turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                       KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool flag,
                       KSV3_nr_data_manager* data) const override;
    // A sweep gives no near point.
    bool near_point(KSV3_g3_globals*, KSV3_vec_3d*, KSV3_vec_3d*, const KSV3_geo_3d&, bool) const override
    {
        return false;
    }
    using KSV3_geo_3d::near_point;
    // The profile through the geometry's sweep evaluator, transformed.
    void curve_evaluator(KSV3_g3_globals* g, double s, KSV3_vec_3d* w, KSV3_vec_3d* w1, KSV3_vec_3d* w2,
                         KSV3_vec_3d* w3, KSV3_discontinuity_side side) const override;
    KSV3_parametric_type parametric_limits(double* lower, double* upper) const override;
    double parametric_accuracy() const override;
    // The unit part of W'(lower) perpendicular to D.
    KSV3_dir_3d sweep_orthogonal_direction(KSV3_g3_globals* g) const override;

    void sweep_evaluator(double s, KSV3_vec_3d* w, KSV3_vec_3d* w1, KSV3_vec_3d* w2, KSV3_vec_3d* w3,
                         KSV3_discontinuity_side side, bool flag) const;
    // W, W', W'', T and dT at s (any may be null); false when T is asked
    // for and lies within resnor of D.
    bool profile_derivatives(KSV3_g3_globals* g, double s, KSV3_vec_3d* w, KSV3_vec_3d* w1, KSV3_vec_3d* w2,
                             KSV3_dir_3d* tangent, KSV3_vec_3d* tangent1, KSV3_discontinuity_side side) const;
    // N = common normal of T and D, M = common normal of D and N, X = dT x D
    // and Y = dT without its part along D; false when T lies along D.
    bool sweep_frame(KSV3_g3_globals* g, double s, KSV3_dir_3d* n, KSV3_dir_3d* m, KSV3_vec_3d* x, KSV3_vec_3d* y,
                     KSV3_discontinuity_side side) const;
    // W(lower), or with away the first of the samples at 5/12 to 9/12 of the
    // range farther than resabs from it (the last when none is).
    KSV3_vec_3d sweep_special_point(KSV3_g3_globals* g, bool away) const;
    // Whether v (the profile's W'') is small for the range: the profile is
    // locally straight.
    bool profile_straight(KSV3_g3_globals* g, const KSV3_vec_3d& v) const;

protected:
    KSV3_geometry* m_geometry; // not owned
    KSV3_dir_3d m_direction;
};

class KSV3_sws_3d : public KSV3_swp_3d {
public:
    using KSV3_swp_3d::KSV3_swp_3d;
    // D is read again from the geometry.
    KSV3_sws_3d(const KSV3_sws_3d& other) : KSV3_swp_3d(other.geometry()) {}
    KSV3_sws_3d& operator=(const KSV3_sws_3d& other) = default;

    // 16, the sweep spline surface.
    KSV3_geometry_type type() const override;
    const KSV3_sws_3d* sws() const override { return this; }
};

// n = common normal of a and b and m = common normal of b and n (when
// asked); false when a lies within resnor of b.
bool sweep_normal_frame(KSV3_g3_globals* g, const KSV3_dir_3d& a, const KSV3_dir_3d& b, KSV3_dir_3d* n, KSV3_dir_3d* m);
// The same, with w x b and w without its part along b when asked.
bool sweep_normal_frame(KSV3_g3_globals* g, const KSV3_dir_3d& a, const KSV3_dir_3d& b, KSV3_dir_3d* n, KSV3_dir_3d* m,
                        const KSV3_vec_3d& w, KSV3_vec_3d* w_cross_b, KSV3_vec_3d* w_across_b);
