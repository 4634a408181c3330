#pragma once
// KSV3_ppl_3d: a positioned frame: a centre, an axis direction through it
// and the in-plane x and y directions. The placement of circles,
// ellipses, tori and spin surfaces. Writing the centre or the axis keeps the
// plane (centre, normal = axis) in step; when the frame derives x or y
// itself it makes a right-handed orthonormal frame with y = axis x x.

#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"

class KSV3_rotation_3d;

class KSV3_ppl_3d : public KSV3_geo_3d {
public:
    // NaN components; no direction given yet.
    KSV3_ppl_3d() noexcept = default;
    KSV3_ppl_3d(const KSV3_ppl_3d&) noexcept = default;
    KSV3_ppl_3d& operator=(const KSV3_ppl_3d&) noexcept = default;
    ~KSV3_ppl_3d() override = default;
    // Stored as given; nothing is checked.
    KSV3_ppl_3d(const KSV3_vec_3d& centre, const KSV3_dir_3d& axis, const KSV3_dir_3d& x,
                const KSV3_dir_3d& y) noexcept;
    // y = normal of axis x x.
    KSV3_ppl_3d(KSV3_g3_globals* g, const KSV3_vec_3d& centre, const KSV3_dir_3d& axis, const KSV3_dir_3d& x);
    // x = orthogonal of the axis, y = normal of axis x x.
    KSV3_ppl_3d(KSV3_g3_globals* g, const KSV3_vec_3d& centre, const KSV3_dir_3d& axis);

    void set_centre(const KSV3_vec_3d& centre) noexcept;
    // Turns the whole frame about R; the centre stays.
    void rotate(KSV3_g3_globals* g, const KSV3_rotation_3d& r);
    // No effect.
    void verify_dirs(KSV3_g3_globals*) const noexcept {}

    KSV3_ray_3d axis() const { return m_axis; }
    KSV3_vec_3d centre() const { return m_axis.point(); }
    KSV3_dir_3d direction() const { return *m_axis.dir(); }
    KSV3_dir_3d x_axis() const { return m_x_axis; }
    KSV3_dir_3d y_axis() const { return m_y_axis; }

    // Type 27.
    KSV3_geometry_type type() const override;
    const KSV3_geo_3d* centre_geo() const override { return &m_axis; }
    const KSV3_geo_3d* rigid_geo() const override { return this; }
    const KSV3_pos_3d* vec() const override { return &m_axis.point(); }
    const KSV3_ray_3d* ray() const override { return &m_axis; }
    const KSV3_ppl_3d* ppl() const override { return this; }
    const KSV3_pla_3d* pla() const override { return &m_plane; }
    const KSV3_dir_3d* dir2() const override { return &m_x_axis; }
    void set_x_axis(const KSV3_dir_3d& x) override { m_x_axis = x; }
    void set_y_axis(const KSV3_dir_3d& y) override { m_y_axis = y; }
    const KSV3_dir_3d* dir() const override { return m_axis.dir(); }
    // A frame with a direction turns with it; a new frame derives x and y.
    void set_direction(KSV3_g3_globals* g, const KSV3_dir_3d& d) override;
    // The centre, whatever the argument.
    KSV3_vec_3d projected_vec(KSV3_g3_globals*, const KSV3_vec_3d&) const override { return m_axis.point(); }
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
    // Axis d, x orthogonal to it, y = axis x x.
    void derive_frame(KSV3_g3_globals* g, const KSV3_dir_3d& d);
    void set_axis_direction(KSV3_g3_globals* g, const KSV3_dir_3d& d);

    KSV3_ray_3d m_axis;   // centre and axis direction
    KSV3_pla_3d m_plane;  // centre and normal = axis direction
    KSV3_dir_3d m_x_axis; // in-plane x
    KSV3_dir_3d m_y_axis; // in-plane y
    bool m_frame_set = false;
};
