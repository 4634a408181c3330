#pragma once
// The internal parametric curves, sweeps and parametric surfaces: geometry
// that only an outside party can evaluate. Each keeps the party's call-back
// table, the discontinuities it reported (built on first use) and a small
// cache of the last evaluated position and of one position set from outside,
// so that repeated position-only evaluations call back once.

#include "solid/foundation/vec_3d.h"
#include "solid/geometry/dir_3d.h"
#include "solid/geometry/discontinuity_data.h"
#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/par_3d.h"

#include <memory>

class KSV3_pla_3d;

// The call-backs of an internal parametric surface; every call gets the
// client data back as its first argument.
struct KSV3_parametric_surface_function_ptrs {
    using limits_fn = void (*)(void* client, KSV3_parametric_type* u_type, double* u_lower, double* u_upper,
                               KSV3_parametric_type* v_type, double* v_lower, double* v_upper);
    using evaluator_fn = void (*)(void* client, double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* du, KSV3_vec_3d* dv,
                                  KSV3_vec_3d* duu, KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side u_side,
                                  KSV3_discontinuity_side v_side);
    using discontinuity_counts_fn = void (*)(void* client, int* nu, int* nv);
    using discontinuity_values_fn = void (*)(void* client, double* u_values, double* v_values, int nu, int nv);

    void* client_data = nullptr;
    limits_fn limits = nullptr;
    evaluator_fn evaluator = nullptr;
    discontinuity_counts_fn discontinuity_counts = nullptr;
    discontinuity_values_fn discontinuity_values = nullptr;
};

// The call-backs of an internal sweep: the profile curve's entries, an entry
// these kinds carry but never call, and whether the sweep runs in u.
struct KSV3_sweep_function_ptrs {
    using limits_fn = KSV3_parametric_type (*)(void* client, double* lower, double* upper);
    using evaluator_fn = void (*)(void* client, double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                  KSV3_discontinuity_side side);
    using discontinuity_count_fn = int (*)(void* client);
    using discontinuity_values_fn = void (*)(void* client, double* values, int count);
    using swept_in_u_fn = bool (*)(void* client);

    void* client_data = nullptr;
    limits_fn limits = nullptr;
    evaluator_fn evaluator = nullptr;
    void (*unused)() = nullptr;
    discontinuity_count_fn discontinuity_count = nullptr;
    discontinuity_values_fn discontinuity_values = nullptr;
    swept_in_u_fn swept_in_u = nullptr;
};

// One cached position at a curve parameter; NaN until written.
struct KSV3_curve_cache_slot {
    double t;
    KSV3_vec_3d position;
    KSV3_curve_cache_slot() noexcept;
};

// One cached position at a surface parameter pair; NaN until written.
struct KSV3_surface_cache_slot {
    double u;
    double v;
    KSV3_vec_3d position;
    KSV3_surface_cache_slot() noexcept;
};

class KSV3_internal_parametric_curve : public KSV3_internal_geometry {
public:
    explicit KSV3_internal_parametric_curve(KSV3_g3_globals* globals) noexcept : KSV3_internal_geometry(globals) {}
    // The copy takes the call-backs and the position caches; it builds its
    // own discontinuities on first use.
    KSV3_internal_parametric_curve(const KSV3_internal_parametric_curve& other);
    KSV3_internal_parametric_curve& operator=(const KSV3_internal_parametric_curve& other);
    ~KSV3_internal_parametric_curve() override;

    KSV3_geometry_type identify() const override { return KSV3_GT_PARAMETRIC_CURVE; }
    // The cached positions move with the curve.
    void concatenate_transform(const KSV3_transform_3d* t) override;
    // Such geometry cannot be copied this way.
    KSV3_internal_geometry* copy() const override { return nullptr; }
    KSV3_discontinuity_data* discons(KSV3_geometry* geometry) override;
    // A position-only evaluation at a cached parameter answers from the
    // cache; everything else calls back. The third derivative is left to
    // the caller.
    void parametric_curve_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                    KSV3_vec_3d* third, KSV3_discontinuity_side side) override;

    void set_function_ptrs(const KSV3_parametric_curve_function_ptrs& functions) noexcept { m_functions = functions; }
    KSV3_parametric_type parametric_curve_limits(double* lower, double* upper) const;
    bool curve_planar(KSV3_pla_3d* plane) const;
    int n_discons() const;
    void discon_values(double* values, int n) const;
    bool simple_geometry() const noexcept { return false; }
    // The position at t is known: the next position-only evaluation at
    // another parameter calls back.
    void set_cache(double t, const KSV3_vec_3d& position) noexcept;

private:
    KSV3_parametric_curve_function_ptrs m_functions;
    std::unique_ptr<KSV3_discontinuity_data> m_discons;
    KSV3_curve_cache_slot m_set;
    bool m_valid = false;
    KSV3_curve_cache_slot m_last;
};

class KSV3_internal_sweep : public KSV3_internal_geometry {
public:
    explicit KSV3_internal_sweep(KSV3_g3_globals* globals) noexcept;
    // As for the parametric curve; the sweep direction is copied too.
    KSV3_internal_sweep(const KSV3_internal_sweep& other);
    KSV3_internal_sweep& operator=(const KSV3_internal_sweep& other);
    ~KSV3_internal_sweep() override;

    KSV3_geometry_type identify() const override { return KSV3_GT_SWEEP_SURFACE; }
    // The sweep direction turns; the cached positions move.
    void concatenate_transform(const KSV3_transform_3d* t) override;
    KSV3_internal_geometry* copy() const override { return nullptr; }
    KSV3_discontinuity_data* discons(KSV3_geometry* geometry) override;
    // The profile, cached as the parametric curve's evaluation.
    void sweep_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second, KSV3_vec_3d* third,
                         KSV3_discontinuity_side side) override;

    void set_function_ptrs(const KSV3_sweep_function_ptrs& functions) noexcept { m_functions = functions; }
    KSV3_parametric_type sweep_limits(double* lower, double* upper) const;
    int n_discons() const;
    void discon_values(double* values, int n) const;
    // False without the call-back.
    bool swept_in_u() const;
    const KSV3_dir_3d& sweep_direction() const noexcept { return m_direction; }
    void set_cache(double t, const KSV3_vec_3d& position, const KSV3_dir_3d& direction) noexcept;

private:
    KSV3_sweep_function_ptrs m_functions;
    std::unique_ptr<KSV3_discontinuity_data> m_discons;
    KSV3_dir_3d m_direction;
    KSV3_curve_cache_slot m_set;
    bool m_valid = false;
    KSV3_curve_cache_slot m_last;
};

class KSV3_internal_parametric_surface : public KSV3_internal_geometry {
public:
    explicit KSV3_internal_parametric_surface(KSV3_g3_globals* globals) noexcept;
    // The copy takes the call-backs, the position caches and the direction;
    // it builds its own discontinuities on first use.
    KSV3_internal_parametric_surface(const KSV3_internal_parametric_surface& other);
    KSV3_internal_parametric_surface& operator=(const KSV3_internal_parametric_surface& other);
    ~KSV3_internal_parametric_surface() override;

    KSV3_geometry_type identify() const override { return KSV3_GT_PARAMETRIC_SURFACE; }
    // The cached positions move; a direction turns.
    void concatenate_transform(const KSV3_transform_3d* t) override;
    KSV3_internal_geometry* copy() const override { return nullptr; }
    KSV3_discontinuity_data* u_discons(KSV3_geometry* geometry) override;
    KSV3_discontinuity_data* v_discons(KSV3_geometry* geometry) override;

    void set_function_ptrs(const KSV3_parametric_surface_function_ptrs& functions) noexcept
    {
        m_functions = functions;
    }
    void uv_limits(KSV3_parametric_type* u_type, double* u_lower, double* u_upper, KSV3_parametric_type* v_type,
                   double* v_lower, double* v_upper) const;
    void n_discons(int* nu, int* nv) const;
    void discon_values(double* u_values, double* v_values, int nu, int nv) const;
    bool has_direction() const noexcept { return m_has_direction; }
    const KSV3_dir_3d& parametric_surface_direction() const noexcept { return m_direction; }
    void set_direction(const KSV3_dir_3d& direction) noexcept;
    void set_cache(double u, double v, const KSV3_vec_3d& position) noexcept;
    // A position-only evaluation at a cached pair with no sides answers from
    // the cache; everything else calls back.
    void uv_evaluator(double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* du, KSV3_vec_3d* dv, KSV3_vec_3d* duu,
                      KSV3_vec_3d* duv, KSV3_vec_3d* dvv, KSV3_discontinuity_side u_side,
                      KSV3_discontinuity_side v_side);

private:
    // Builds both discontinuity sets once the limits call-back exists.
    void build_discons(KSV3_geometry* geometry);

    KSV3_parametric_surface_function_ptrs m_functions;
    std::unique_ptr<KSV3_discontinuity_data> m_u_discons;
    std::unique_ptr<KSV3_discontinuity_data> m_v_discons;
    KSV3_dir_3d m_direction;
    bool m_has_direction = false;
    KSV3_surface_cache_slot m_set;
    bool m_valid = false;
    KSV3_surface_cache_slot m_last;
};
