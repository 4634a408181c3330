#pragma once
// KSV3_sph_3d: a sphere, a centre and a radius. Spheres are tested for
// coincidence and symmetry, intersected with lines, mirrored, and give the
// nearest and turning points between a sphere and other geometry.

#include "solid/foundation/geo_3d.h"
#include "solid/foundation/pos_3d.h"
#include "solid/geometry/current_accuracy.h"
#include "solid/geometry/root1.h"

#include <limits>

class KSV3_dir_3d;

class KSV3_sph_3d : public KSV3_geo_3d {
public:
    // NaN centre; the radius must be assigned before use.
    KSV3_sph_3d() noexcept = default;
    // The radius is stored as its absolute value.
    KSV3_sph_3d(const KSV3_vec_3d& centre, double radius) noexcept;
    KSV3_sph_3d(const KSV3_sph_3d&) noexcept = default;
    KSV3_sph_3d& operator=(const KSV3_sph_3d&) noexcept = default;
    ~KSV3_sph_3d() override = default;
    // Deletes the sphere; nothing for null.
    void erase() const { delete this; }

    const KSV3_pos_3d& centre() const noexcept { return m_centre; }
    double radius() const noexcept { return m_radius; }

    // Type 6.
    KSV3_geometry_type type() const override;
    const KSV3_geo_3d* centre_geo() const override { return &m_centre; }
    const KSV3_geo_3d* rigid_geo() const override { return &m_centre; }
    const KSV3_pos_3d* vec() const override { return &m_centre; }
    const KSV3_sph_3d* sph() const override { return this; }
    const double* if1() const override { return &m_radius; }
    using KSV3_geo_3d::coincident;
    bool coincident(KSV3_g3_globals*, const KSV3_pla_3d&, KSV3_current_accuracy, KSV3_residual*) const override
    {
        return false;
    }
    // The help point's position less the centre, not normalised.
    bool surface_normal_vector(KSV3_g3_globals* g, KSV3_help_point* help, KSV3_vec_3d* normal) const override;
    // c + r (p - c)/|p - c|; the top pole for p = c.
    KSV3_vec_3d projected_vec(KSV3_g3_globals* g, const KSV3_vec_3d& p) const override;
    bool turning_point(KSV3_g3_globals* g, KSV3_help_point* h1, const KSV3_geo_3d& other, KSV3_help_point* h2,
                       KSV3_help_point* h3, KSV3_help_point* h4, KSV3_nr_info* info, bool flag,
                       KSV3_nr_data_manager* data) const override;
    bool near_point(KSV3_g3_globals* g, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other, const KSV3_geo_3d& other,
                    bool flag) const override;
    using KSV3_geo_3d::near_point;

    bool coincident(KSV3_g3_globals* g, const KSV3_sph_3d& other, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    bool coincident(KSV3_g3_globals* g, const KSV3_vec_3d& point, KSV3_current_accuracy accuracy,
                    KSV3_residual* residual) const;
    // A sphere never coincides with a line.
    bool coincident(KSV3_g3_globals*, const KSV3_ray_3d&, KSV3_current_accuracy, KSV3_residual*) const { return false; }
    // -1 the line misses (point: the sphere point nearest the line), 0 a
    // meeting point written (tangent, or of two the one chosen by the root or
    // by the incoming point).
    int intersect_ray(KSV3_g3_globals* g, KSV3_vec_3d* point, const KSV3_ray_3d& line, const KSV3_root1* root,
                      KSV3_current_accuracy accuracy) const;
    KSV3_sph_3d mirror(KSV3_g3_globals* g, const KSV3_pla_3d& plane) const;
    // s is this sphere's mirror image in the plane.
    bool symmetric(KSV3_g3_globals* g, const KSV3_sph_3d& s, const KSV3_pla_3d& plane, KSV3_residual* residual) const;

private:
    // Of two candidates the one nearer to reference; a tie keeps the second.
    static const KSV3_vec_3d& nearer(const KSV3_vec_3d& first, const KSV3_vec_3d& second, const KSV3_vec_3d& reference);
    // The nearest of the pairs (p, q), (p', q), (p, q'), (p', q'); false when
    // the nearest is not unique.
    bool choose_pair(KSV3_g3_globals* g, const KSV3_vec_3d& p, const KSV3_vec_3d& p2, const KSV3_vec_3d& q,
                     const KSV3_vec_3d& q2, KSV3_vec_3d* near_this, KSV3_vec_3d* near_other) const;

    KSV3_pos_3d m_centre;
    double m_radius = std::numeric_limits<double>::quiet_NaN(); // to be assigned before use
};
