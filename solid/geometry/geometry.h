#pragma once
// KSV3_geometry: the solver's own object for one geometry of the model. It
// wraps a host geometry (read and written through the frustum), keeps the
// rigid transforms the solve computes for it (its base), owns the per-kind
// cache through which every kind-specific question is answered, and carries
// the class numbers and type classes with which preprocessing groups
// geometries. A geometry that moves rigidly with its set reads its transform
// from the set's geometry instead of its own.

#include "solid/geometry/geometry_type.h"
#include "solid/geometry/geometry_type_tables.h"
#include "solid/resolve/undoable_transform.h"

#include <array>
#include <cstdint>
#include <memory>

class KSV3_application_geometry;
class KSV3_base_frustum;
class KSV3_g_node;
class KSV3_gtype_classes;
class KSV3_i_geom_data;
class KSV3_set_g_node;
class KSV3_vec_3d;
enum KSV3_discontinuity_side : int;

// One type-class object per kind of types table.
inline constexpr int KSV3_TYPE_CLASS_KINDS = 7;

class KSV3_geometry : public KSV3_undoable_transform {
public:
    // A geometry on a host geometry (null for none); type KSV3_GT_TO_IDENTIFY
    // asks the host for the type. The cache is chosen from the type given.
    KSV3_geometry(KSV3_g3_globals* globals, KSV3_application_geometry* host, std::int32_t type,
                  KSV3_base_frustum* frustum);
    // An empty geometry with no cache and no type classes, to be filled later.
    explicit KSV3_geometry(KSV3_g3_globals* globals) noexcept;
    KSV3_geometry(const KSV3_geometry&) = delete;
    KSV3_geometry& operator=(const KSV3_geometry&) = delete;
    ~KSV3_geometry() override;

    // Whether this is the geometry of a super set.
    virtual bool a_superset() const { return false; }

    // Frees the type classes, the coplanar classes and the cache.
    void clean_up() noexcept;

    // Builds the cache for host and the current type.
    void initialise_cache(KSV3_application_geometry* host);
    // Settles the type (from the host when identify is set) and its bit.
    void cache_type(bool identify);

    // Decides where the transform is read: the set's geometry while the set
    // moves as one rigid body (and sets are not solved apart), else here.
    void set_current_transformp_and_rigidity(bool no_set);
    // False only while the geometry moves rigidly with its set.
    bool independent_transform() const;
    // The set still holding the node, null when none.
    KSV3_set_g_node* my_set() const;
    // The node's original set, null when none.
    KSV3_set_g_node* set() const;
    // Set here, or on the geometry of a set it lies in.
    bool solved_for_snaps() const;
    void set_solved_for_snaps(bool on) noexcept { m_solved_for_snaps = on; }
    void set_globals_from_partition(KSV3_g3_globals* globals);

    KSV3_g3_globals* globals() const noexcept { return m_globals; }
    KSV3_base_frustum* frustum() const noexcept { return m_frustum; }
    KSV3_i_geom_data* cache() const noexcept { return m_cache.get(); }
    // Replaces the cache, for geometry whose kind supplies its own.
    void set_cache(std::unique_ptr<KSV3_i_geom_data> cache) noexcept;
    std::int32_t type() const noexcept { return m_type; }
    KSV3_geometry_type_bp type_bp() const noexcept { return m_type_bp; }
    // A spline curve declared planar takes the planar spline bit.
    void set_type_planar(bool planar) noexcept;
    KSV3_g_node* my_gnode() const noexcept { return m_gnode; }
    void set_my_gnode(KSV3_g_node* node) noexcept { m_gnode = node; }
    KSV3_undoable_transform* current_transformp() const noexcept { return m_current_transformp; }
    bool rigidity() const noexcept { return m_rigidity; }

    // The type-class object for the partition's kind of types table.
    KSV3_gtype_classes* gtype_classes() const;
    KSV3_gtype_classes* type_classes(int kind) const noexcept { return m_type_classes[kind].get(); }

    // classes holds count numbers; a trailing 0 is added.
    void set_coplanar_data(int count, const std::int32_t* classes, int plane_class);
    int coplanar_class_count() const noexcept { return m_coplanar_class_count; }
    const std::int32_t* coplanar_classes() const noexcept { return m_coplanar_classes.get(); }
    int plane_coplanar_class() const noexcept { return m_plane_coplanar_class; }

    int identity_class() const noexcept { return m_identity_class; }
    void set_identity_class(int c) noexcept { m_identity_class = c; }
    int centre_class() const noexcept { return m_centre_class; }
    void set_centre_class(int c) noexcept { m_centre_class = c; }
    int parallel_class() const noexcept { return m_parallel_class; }
    void set_parallel_class(int c) noexcept { m_parallel_class = c; }
    int internal_freedom_1_class() const noexcept { return m_internal_freedom_1_class; }
    void set_internal_freedom_1_class(int c) noexcept { m_internal_freedom_1_class = c; }
    int internal_freedom_2_class() const noexcept { return m_internal_freedom_2_class; }
    void set_internal_freedom_2_class(int c) noexcept { m_internal_freedom_2_class = c; }
    // The curve point and derivatives at t from the geometry data (each
    // output may be null; flag is passed on); with apply set the position is
    // transformed and the derivatives rotated by the current transform.
    void parametric_curve_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                    KSV3_vec_3d* third, KSV3_discontinuity_side side, bool flag, bool apply) const;
    // The surface point and derivatives at (u, v) from the geometry data, in
    // the same way.
    void uv_evaluator(double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv, KSV3_vec_3d* puu,
                      KSV3_vec_3d* puv, KSV3_vec_3d* pvv, KSV3_discontinuity_side u_side,
                      KSV3_discontinuity_side v_side, bool flag, bool apply) const;
    // Only parametric and spline curves, sweeps, spins and parametric and
    // spline surfaces have discontinuities.
    bool can_have_discontinuity() const noexcept;

    // Every class number 0, the coplanar data cleared, the type classes reset.
    void reset_class_numbers();

private:
    void clear_coplanar_data() noexcept;

    std::int32_t m_type = KSV3_GT_TO_IDENTIFY;
    KSV3_geometry_type_bp m_type_bp = type_bp_of_type(KSV3_GT_TO_IDENTIFY);
    KSV3_base_frustum* m_frustum = nullptr; // not owned; null for internal geometry
    int m_coplanar_class_count = 0;
    std::unique_ptr<std::int32_t[]> m_coplanar_classes; // count numbers then 0, or null
    int m_plane_coplanar_class = 0;
    KSV3_g_node* m_gnode = nullptr;                       // the owning node; not owned
    KSV3_undoable_transform* m_current_transformp = this; // not owned
    bool m_rigidity = false;
    bool m_solved_for_snaps = false;
    std::unique_ptr<KSV3_i_geom_data> m_cache;
    int m_identity_class = 0;
    int m_centre_class = 0;
    int m_parallel_class = 0;
    int m_internal_freedom_1_class = 0;
    int m_internal_freedom_2_class = 0;
    std::array<std::unique_ptr<KSV3_gtype_classes>, KSV3_TYPE_CLASS_KINDS> m_type_classes;
};
