#pragma once
// KSV3_pla_3d: an unbounded plane, a point P on it and a unit normal n; the
// set of X with (X - P) . n = 0. The value of plane geometry, the plane of a
// circle or ellipse, and the mirror of symmetry constraints. The normal's
// sense is kept for signed offsets; coincidence and parallelism ignore it.

#include "solid/foundation/geo_3d.h"
#include "solid/foundation/pos_3d.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/dir_3d.h"

class KSV3_pla_3d : public KSV3_geo_3d {
public:
    // NaN point and normal, no classes.
    KSV3_pla_3d() noexcept = default;
    KSV3_pla_3d(const KSV3_vec_3d& point, const KSV3_dir_3d& normal) noexcept : m_point(point), m_dir(normal) {}
    KSV3_pla_3d(const KSV3_pla_3d&) noexcept = default;
    // The normal is stored by the class-keeping copy.
    KSV3_pla_3d& operator=(const KSV3_pla_3d&) noexcept = default;
    ~KSV3_pla_3d() override = default;

    const KSV3_pos_3d& point() const noexcept { return m_point; }

    // Type 4.
    KSV3_geometry_type type() const override;
    const KSV3_pos_3d* vec() const override { return &m_point; }
    const KSV3_pla_3d* pla() const override { return this; }
    // The planes coincide: parallel normals and this plane's point on other.
    bool coincident(KSV3_g3_globals* g, const KSV3_pla_3d& other, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const override;
    bool measured_distance(KSV3_g3_globals* g, const KSV3_geo_3d& other, double* distance) const override;
    // The normal; the help point is not read.
    bool surface_normal_vector(KSV3_g3_globals* g, KSV3_help_point* help, KSV3_vec_3d* normal) const override;
    bool surface_normal(KSV3_g3_globals* g, KSV3_help_point* help, KSV3_dir_3d* normal) const override;
    const KSV3_dir_3d* dir() const override { return &m_dir; }
    void set_direction(KSV3_g3_globals*, const KSV3_dir_3d& normal) override { m_dir = normal; }
    // The foot of the perpendicular from q: q + n ((P - q) . n).
    KSV3_vec_3d projected_vec(KSV3_g3_globals* g, const KSV3_vec_3d& q) const override;
    bool turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                       KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool flag,
                       KSV3_nr_data_manager* data) const override;
    bool near_point(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other, const KSV3_geo_3d& other,
                    bool flag) const override;
    using KSV3_geo_3d::near_point;

    // |(q - P) . n|.
    double distance_to_vec(KSV3_g3_globals* g, const KSV3_vec_3d& q) const;
    // 0 for a line crossing the plane, else the line's offset.
    double distance_to_ray(KSV3_g3_globals* g, const KSV3_ray_3d& line) const;
    // 0 for crossing planes, else the other plane's offset.
    double distance_to_plane(KSV3_g3_globals* g, const KSV3_pla_3d& other) const;
    // 1 the line lies in the plane, 0 one crossing point (written), -1
    // parallel and apart.
    int intersect_ray(KSV3_g3_globals* g, KSV3_vec_3d* point, const KSV3_ray_3d& line,
                      KSV3_current_accuracy accuracy) const;
    // 2 the planes coincide, 1 they cross in the line (written), -1 parallel
    // and apart.
    int intersect_pla(KSV3_g3_globals* g, KSV3_ray_3d* line, const KSV3_pla_3d& other,
                      KSV3_current_accuracy accuracy) const;
    bool coincident(KSV3_g3_globals* g, const KSV3_vec_3d& point, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    bool coincident(KSV3_g3_globals* g, const KSV3_ray_3d& line, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // Moves the plane along its normal so that q lies at signed distance x.
    void from_one_point(KSV3_g3_globals* g, const KSV3_vec_3d& q, double x);
    KSV3_pla_3d mirror(KSV3_g3_globals* g, const KSV3_pla_3d& mirror_plane) const;
    // other is this plane's mirror image, within twice the resolutions.
    bool symmetric(KSV3_g3_globals* g, const KSV3_pla_3d& other, const KSV3_pla_3d& mirror_plane,
                   KSV3_residual* residual) const;

private:
    KSV3_pos_3d m_point; // P
    KSV3_dir_3d m_dir;   // n
};
