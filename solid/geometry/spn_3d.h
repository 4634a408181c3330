#pragma once
// KSV3_spn_3d: the value of a spin surface (a profile turned about an axis),
// and KSV3_sps_3d the same for a spin spline surface. The profile stays with
// the solver geometry; the value adds the frame: the spin centre and axis,
// and the x and y directions from which its angle v is measured. u is the
// profile parameter.

#include "solid/geometry/ppl_3d.h"
#include "solid/geometry/sur_3d.h"

class KSV3_spn_3d : public KSV3_sur_3d {
public:
    KSV3_spn_3d() noexcept = default;
    KSV3_spn_3d(const KSV3_spn_3d&) noexcept = default;
    KSV3_spn_3d& operator=(const KSV3_spn_3d&) noexcept = default;
    // The frame from the geometry's value, direction and axes (none for null).
    explicit KSV3_spn_3d(KSV3_geometry* geometry);
    // For evaluation only: x and y set, centre and axis left unset.
    KSV3_spn_3d(KSV3_geometry* geometry, const KSV3_dir_3d& x_axis, const KSV3_dir_3d& y_axis);
    ~KSV3_spn_3d() override = default;

    // 13, the spin surface.
    KSV3_geometry_type type() const override;
    const KSV3_geo_3d* centre_geo() const override { return m_frame.ray(); }
    const KSV3_geo_3d* rigid_geo() const override { return &m_frame; }
    const KSV3_pos_3d* vec() const override { return m_frame.vec(); }
    const KSV3_ray_3d* ray() const override { return m_frame.ray(); }
    const KSV3_spn_3d* spn() const override { return this; }
    void set_x_axis(const KSV3_dir_3d& x) override { m_frame.set_x_axis(x); }
    void set_y_axis(const KSV3_dir_3d& y) override { m_frame.set_y_axis(y); }
    const KSV3_dir_3d* dir() const override { return m_frame.dir(); }
    void set_direction(KSV3_g3_globals* g, const KSV3_dir_3d& d) override { m_frame.set_direction(g, d); }
    // Coaxial points, spheres, lines, cylinders, planes across the axis,
    // circles, tori, cones and spins are searched along the meridian through
    // h1 (h3 keeps its v); anything else, and every failed search, falls to
    // the general surface search.
    bool turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                       KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool flag,
                       KSV3_nr_data_manager* manager) const override;
    // The geometry's surface at u and at the angle v measured in this frame.
    void uv_evaluator(KSV3_g3_globals* g, double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv,
                      KSV3_vec_3d* puu, KSV3_vec_3d* puv, KSV3_vec_3d* pvv, KSV3_discontinuity_side u_side,
                      KSV3_discontinuity_side v_side) const override;

    KSV3_dir_3d x_axis() const { return m_frame.x_axis(); }
    const KSV3_ppl_3d& frame() const noexcept { return m_frame; }
    // The solver geometry's special point, in its current position.
    KSV3_vec_3d special_point() const;
    void set_special_point(const KSV3_vec_3d& p) { m_frame.set_centre(p); }
    // The angle of p about the axis from x towards y, in [0, 2 pi); 0 on the axis.
    double v_param_of_point(KSV3_g3_globals* g, const KSV3_vec_3d& p) const;
    // The axes coincide and other's special point lies on the circle this
    // special point sweeps about the axis; the profiles are not compared.
    bool coincident(KSV3_g3_globals* g, const KSV3_spn_3d& other, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // The axes coincide and the circle lies on the surface: the turning
    // point from help (written back) to the circle is within resabs. With a
    // residual the distance is recorded even when the axes differ.
    bool coincident(KSV3_g3_globals* g, const KSV3_cir_3d& circle, KSV3_help_point* help,
                    KSV3_current_accuracy accuracy, KSV3_residual* residual) const;
    using KSV3_sur_3d::coincident;
    // The profile parameter u, searched from start, at which the profile lies
    // radius from the axis; a profile point on the axis never answers.
    bool find_param_at_radius(KSV3_g3_globals* g, double start, double radius, double* u) const;
    // Where a plane across the axis cuts the surface, searched along the
    // profile from the help point's u: the help point takes the u found (v
    // kept) and circle the cut. False, changing nothing, for a plane not
    // across the axis or when the search fails. The accuracy is not read.
    bool intersect_parallel_pla(KSV3_g3_globals* g, const KSV3_pla_3d& plane, KSV3_help_point* help,
                                KSV3_cir_3d* circle, KSV3_current_accuracy accuracy) const;

private:
    KSV3_ppl_3d m_frame;
};

class KSV3_sps_3d : public KSV3_spn_3d {
public:
    using KSV3_spn_3d::KSV3_spn_3d;
    ~KSV3_sps_3d() override = default;

    // 17, the spin spline surface.
    KSV3_geometry_type type() const override;
    const KSV3_sps_3d* sps() const override { return this; }
};
