#include "solid/geometry/geometry.h"

#include "solid/freedom/temp_apply_transforms.h"
#include "solid/geometry/analytic_geom.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/base_geom_data.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/copy_geom_data.h"
#include "solid/geometry/discontinuity_side.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/gtype_classes.h"
#include "solid/geometry/internal_geom_data.h"
#include "solid/geometry/internal_geometry.h"
#include "solid/geometry/internal_parametric.h"
#include "solid/geometry/internal_spline_curve.h"
#include "solid/geometry/para_surface_geom.h"
#include "solid/geometry/parametric_curve_geom.h"
#include "solid/geometry/pattern_geom.h"
#include "solid/geometry/relative_transform_geom.h"
#include "solid/geometry/spin_spline_surface_geom.h"
#include "solid/geometry/spin_surface_geom.h"
#include "solid/geometry/spline_curve_geom.h"
#include "solid/geometry/spline_surface_geom.h"
#include "solid/geometry/sweep_spline_surface_geom.h"
#include "solid/geometry/sweep_surface_geom.h"
#include "solid/geometry/set_in_instance_position.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/transform_3d.h"
#include "solid/graph/g_node.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

KSV3_geometry::KSV3_geometry(KSV3_g3_globals* globals, KSV3_application_geometry* host, KSV3_internal_handle internal,
                             std::int32_t type, KSV3_base_frustum* frustum)
    : KSV3_undoable_transform(globals), m_type(type), m_frustum(frustum)
{
    // The cache is chosen from the type as given, before the host is asked.
    initialise_cache(host, std::move(internal), nullptr);
    cache_type(type == KSV3_GT_TO_IDENTIFY);
    make_type_classes();
    reset_class_numbers();
}

KSV3_geometry::KSV3_geometry(KSV3_g3_globals* globals, KSV3_application_geometry* host, std::int32_t type,
                             KSV3_base_frustum* frustum)
    : KSV3_geometry(globals, host, KSV3_internal_handle(), type, frustum)
{
}

KSV3_geometry::KSV3_geometry(KSV3_g3_globals* globals) noexcept : KSV3_undoable_transform(globals) {}

KSV3_geometry::KSV3_geometry(const KSV3_geometry* other) : KSV3_undoable_transform(other->m_globals)
{
    copy_most(other);
    KSV3_application_geometry* host = other->m_cache ? other->m_cache->external() : nullptr;
    initialise_cache(host, other->internal(), other);
    m_cache->set_external_pointer(host);
}

void KSV3_geometry::make_type_classes()
{
    for (auto& classes : m_type_classes)
        classes.reset(KSV3_new_gtype_classes(static_cast<KSV3_geometry_type>(m_type)));
}

KSV3_geometry::~KSV3_geometry()
{
    clean_up();
}

void KSV3_geometry::clean_up() noexcept
{
    for (auto& classes : m_type_classes)
        classes.reset();
    clear_coplanar_data();
    m_cache.reset();
}

void KSV3_geometry::clear_coplanar_data() noexcept
{
    m_coplanar_classes.reset();
    m_coplanar_class_count = 0;
    m_plane_coplanar_class = 0;
}

// Each kind's own cache replaces the neutral one as that kind is built; a
// type with no cache of its own, or no host geometry, answers neutrally.
void KSV3_geometry::initialise_cache(KSV3_application_geometry* host, KSV3_internal_handle internal,
                                     const KSV3_geometry* source)
{
    KSV3_geometry* original = const_cast<KSV3_geometry*>(source); // bound, never changed through the cache
    // A spline curve is copied into a spline the solver keeps itself.
    if (original != nullptr && original->m_type == KSV3_GT_SPLINE_CURVE)
        internal = KSV3_internal_handle(new KSV3_internal_spline_curve(m_globals, original));
    if (internal) {
        m_cache = std::make_unique<KSV3_internal_geom_data>(this, host, std::move(internal));
        if (original != nullptr)
            m_cache->set_original(original);
    } else if (host != nullptr && original != nullptr) {
        m_cache = std::make_unique<KSV3_copy_geom_data>(this);
        m_cache->set_original(original);
    } else if (host != nullptr) {
        m_cache = new_analytic_cache(host);
    } else {
        m_cache = std::make_unique<KSV3_base_geom_data>(this, nullptr);
    }
}

// The cache of the type as given; other kinds answer neutrally.
std::unique_ptr<KSV3_i_geom_data> KSV3_geometry::new_analytic_cache(KSV3_application_geometry* host)
{
    switch (m_type) {
    case KSV3_GT_POINT:
        return std::make_unique<KSV3_point_geom>(this, host);
    case KSV3_GT_LINE:
        return std::make_unique<KSV3_line_geom>(this, host);
    case KSV3_GT_CIRCLE:
        return std::make_unique<KSV3_circle_geom>(this, host);
    case KSV3_GT_PLANE:
        return std::make_unique<KSV3_plane_geom>(this, host);
    case KSV3_GT_CYLINDER:
        return std::make_unique<KSV3_cylinder_geom>(this, host);
    case KSV3_GT_SPHERE:
        return std::make_unique<KSV3_sphere_geom>(this, host);
    case KSV3_GT_CONE:
        return std::make_unique<KSV3_cone_geom>(this, host);
    case KSV3_GT_TORUS:
        return std::make_unique<KSV3_torus_geom>(this, host);
    case KSV3_GT_ELLIPSE:
        return std::make_unique<KSV3_ellipse_geom>(this, host);
    case KSV3_GT_SET:
        return std::make_unique<KSV3_set_geom>(this, host, m_globals);
    case KSV3_GT_PARAMETRIC_CURVE:
        return std::make_unique<KSV3_parametric_curve_geom>(this, host);
    case KSV3_GT_SPLINE_CURVE:
        return std::make_unique<KSV3_spline_curve_geom>(this, host);
    case KSV3_GT_SWEEP_SURFACE:
        return std::make_unique<KSV3_sweep_surface_geom>(this, host);
    case KSV3_GT_SPIN_SURFACE:
        return std::make_unique<KSV3_spin_surface_geom>(this, host);
    case KSV3_GT_PARAMETRIC_SURFACE:
        return std::make_unique<KSV3_para_surface_geom>(this, host);
    case KSV3_GT_SPLINE_SURFACE:
        return std::make_unique<KSV3_spline_surface_geom>(this, host);
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        return std::make_unique<KSV3_sweep_spline_surface_geom>(this, host);
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return std::make_unique<KSV3_spin_spline_surface_geom>(this, host);
    case KSV3_GT_RELATIVE_TRANSFORM:
        return std::make_unique<KSV3_relative_transform_geom>(this, host);
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN:
        return std::make_unique<KSV3_pattern_geom>(this, false, host);
    default:
        return std::make_unique<KSV3_base_geom_data>(this, host);
    }
}

void KSV3_geometry::cache_type(bool identify)
{
    if (m_cache && m_cache->an_internal()) {
        m_type = m_cache->internal()->identify();
    } else {
        KSV3_application_geometry* host = m_cache ? m_cache->external() : nullptr;
        if (host != nullptr && identify && m_frustum != nullptr)
            m_type = m_frustum->g_identify(host);
    }
    m_type_bp = type_bp_of_type(m_type);
    if (m_type == KSV3_GT_PARAMETRIC_CURVE && m_cache && m_cache->an_internal()) {
        const auto* curve = dynamic_cast<const KSV3_internal_parametric_curve*>(m_cache->internal().get());
        KSV3_pla_3d plane;
        if (curve != nullptr && curve->curve_planar(&plane))
            m_type_bp = KSV3_BP_PLANAR_PARAMETRIC_CURVE;
    }
}

KSV3_internal_handle KSV3_geometry::internal() const
{
    return m_cache ? m_cache->internal() : KSV3_internal_handle();
}

KSV3_geometry& KSV3_geometry::copy_most(const KSV3_geometry* other)
{
    m_rigidity = false;
    const KSV3_set_g_node* other_set = other->my_set();
    if (other->independent_transform() || other_set == nullptr || other_set->geometry() == nullptr)
        KSV3_undoable_transform::operator=(*other);
    else
        KSV3_undoable_transform::operator=(*other_set->geometry());
    m_current_transformp = this;
    const bool type_changed = m_type != other->m_type;
    m_type = other->m_type;
    m_type_bp = other->m_type_bp;
    m_frustum = other->m_frustum;
    m_identity_class = other->m_identity_class;
    m_centre_class = other->m_centre_class;
    m_parallel_class = other->m_parallel_class;
    m_internal_freedom_1_class = other->m_internal_freedom_1_class;
    m_internal_freedom_2_class = other->m_internal_freedom_2_class;
    set_coplanar_data(other->m_coplanar_classes ? other->m_coplanar_class_count : 0, other->m_coplanar_classes.get(),
                      other->m_plane_coplanar_class);
    if (type_changed || !m_type_classes[0] || !m_type_classes[1] || !m_type_classes[2])
        make_type_classes();
    for (std::size_t kind = 0; kind < m_type_classes.size(); ++kind)
        if (m_type_classes[kind] && other->m_type_classes[kind])
            m_type_classes[kind]->copy_classes(*other->m_type_classes[kind]);
    return *this;
}

void KSV3_geometry::set_original(KSV3_geometry* other)
{
    if (!m_cache || !m_cache->a_copy())
        m_cache = std::make_unique<KSV3_copy_geom_data>(this);
    m_cache->set_original(other);
    copy_most(other);
}

void KSV3_geometry::setup_internal(KSV3_internal_handle internal)
{
    m_cache = std::make_unique<KSV3_internal_geom_data>(this, nullptr, std::move(internal));
    cache_type(true);
}

void KSV3_geometry::set_type_planar(bool planar) noexcept
{
    if (m_type == KSV3_GT_SPLINE_CURVE)
        m_type_bp = planar ? KSV3_BP_PLANAR_SPLINE_CURVE : type_bp_of_type(KSV3_GT_SPLINE_CURVE);
    else if (m_type == KSV3_GT_PARAMETRIC_CURVE)
        m_type_bp = planar ? KSV3_BP_PLANAR_PARAMETRIC_CURVE : type_bp_of_type(KSV3_GT_PARAMETRIC_CURVE);
}

KSV3_set_g_node* KSV3_geometry::my_set() const
{
    if (m_gnode == nullptr || !m_gnode->still_in_set())
        return nullptr;
    return m_gnode->original_set();
}

KSV3_set_g_node* KSV3_geometry::set() const
{
    return m_gnode == nullptr ? nullptr : m_gnode->original_set();
}

void KSV3_geometry::set_current_transformp_and_rigidity(bool no_set)
{
    KSV3_set_g_node* rigid_set = no_set ? nullptr : my_set();
    if (rigid_set != nullptr && !m_globals->g3_partition_globals()->independent_set_members() &&
        rigid_set->solved_as_rigid_body() && rigid_set->geometry() != nullptr) {
        m_current_transformp = rigid_set->geometry();
        m_rigidity = true;
    } else {
        m_current_transformp = this;
        m_rigidity = false;
    }
}

bool KSV3_geometry::independent_transform() const
{
    const KSV3_set_g_node* rigid_set = my_set();
    return m_globals->g3_partition_globals()->independent_set_members() || !m_rigidity || rigid_set == nullptr ||
           !rigid_set->solved_as_rigid_body();
}

bool KSV3_geometry::solved_for_snaps() const
{
    for (const KSV3_geometry* g = this; g != nullptr;) {
        if (g->m_solved_for_snaps)
            return true;
        const KSV3_set_g_node* outer = g->set();
        g = outer == nullptr ? nullptr : outer->geometry();
    }
    return false;
}

void KSV3_geometry::set_globals_from_partition(KSV3_g3_globals* globals)
{
    m_globals = globals;
    if (m_cache)
        m_cache->set_globals_from_partition(globals);
}

KSV3_gtype_classes* KSV3_geometry::gtype_classes() const
{
    return m_type_classes[static_cast<std::size_t>(m_globals->tt_type())].get();
}

void KSV3_geometry::set_coplanar_data(int count, const std::int32_t* classes, int plane_class)
{
    clear_coplanar_data();
    if (count > 0) {
        m_coplanar_classes = std::make_unique<std::int32_t[]>(static_cast<std::size_t>(count) + 1);
        std::copy(classes, classes + count, m_coplanar_classes.get());
        m_coplanar_classes[static_cast<std::size_t>(count)] = 0;
        m_coplanar_class_count = count;
    }
    m_plane_coplanar_class = plane_class;
}

void KSV3_geometry::reset_class_numbers()
{
    m_identity_class = 0;
    m_centre_class = 0;
    m_parallel_class = 0;
    m_internal_freedom_1_class = 0;
    m_internal_freedom_2_class = 0;
    clear_coplanar_data();
    for (auto& classes : m_type_classes)
        if (classes)
            classes->reset_classes();
}

void KSV3_geometry::set_cache(std::unique_ptr<KSV3_i_geom_data> cache) noexcept
{
    m_cache = std::move(cache);
}

namespace {
// Moves a position and turns derivatives by the transform; null outputs are skipped.
void transform_point_and_vectors(const KSV3_transform_3d& transform, KSV3_vec_3d* p, std::initializer_list<KSV3_vec_3d*> vectors)
{
    if (p != nullptr)
        transform.apply(*p);
    for (KSV3_vec_3d* v : vectors)
        if (v != nullptr)
            *v = transform.rot() * *v;
}
} // namespace

void KSV3_geometry::parametric_curve_evaluator(double t, KSV3_vec_3d* p, KSV3_vec_3d* first, KSV3_vec_3d* second,
                                               KSV3_vec_3d* third, KSV3_discontinuity_side side, bool flag,
                                               bool apply) const
{
    // Circles, tori and ellipses evaluate their values in closed form; the
    // values read the geometry in place only while transforms apply.
    if (m_type == KSV3_GT_CIRCLE || m_type == KSV3_GT_TORUS || m_type == KSV3_GT_ELLIPSE) {
        std::optional<KSV3_temp_apply_transforms> untransformed;
        if (!apply)
            untransformed.emplace(m_globals, KSV3_AT_STATUS_0);
        KSV3_geometry* self = const_cast<KSV3_geometry*>(this);
        if (m_type == KSV3_GT_ELLIPSE)
            KSV3_ell_3d(self).curve_evaluator(m_globals, t, p, first, second, third, KSV3_DS_NO_DISCONTINUITY);
        else
            KSV3_cir_3d(this).curve_evaluator(m_globals, t, p, first, second, third, KSV3_DS_NO_DISCONTINUITY);
        return;
    }
    const bool instance_scope = KSV3_transform_optimisations_off(m_globals) && m_type == KSV3_GT_SPLINE_CURVE;
    const KSV3_set_in_instance_position scope(m_globals, false, instance_scope, true);
    m_cache->parametric_curve_evaluator(t, p, first, second, third, side, flag);
    if (apply)
        transform_point_and_vectors(m_current_transformp->transform(), p, {first, second, third});
}

void KSV3_geometry::uv_evaluator(double u, double v, KSV3_vec_3d* p, KSV3_vec_3d* pu, KSV3_vec_3d* pv, KSV3_vec_3d* puu,
                                 KSV3_vec_3d* puv, KSV3_vec_3d* pvv, KSV3_discontinuity_side u_side,
                                 KSV3_discontinuity_side v_side, bool flag, bool apply) const
{
    std::optional<KSV3_temp_apply_transforms> untransformed;
    if (!apply)
        untransformed.emplace(m_globals, KSV3_AT_STATUS_0);
    // Tori and cones evaluate their values, which read the geometry in place.
    KSV3_geometry* self = const_cast<KSV3_geometry*>(this);
    if (m_type == KSV3_GT_TORUS) {
        KSV3_tor_3d(self).uv_evaluator(m_globals, u, v, p, pu, pv, puu, puv, pvv, u_side, v_side);
        return;
    }
    if (m_type == KSV3_GT_CONE) {
        KSV3_con_3d(self).uv_evaluator(m_globals, u, v, p, pu, pv, puu, puv, pvv, u_side, v_side);
        return;
    }
    m_cache->uv_evaluator(u, v, p, pu, pv, puu, puv, pvv, u_side, v_side, flag, flag);
    if (apply)
        transform_point_and_vectors(m_current_transformp->transform(), p, {pu, pv, puu, puv, pvv});
}

bool KSV3_geometry::can_have_discontinuity() const noexcept
{
    switch (m_type) {
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
    case KSV3_GT_SWEEP_SURFACE:
    case KSV3_GT_SPIN_SURFACE:
    case KSV3_GT_PARAMETRIC_SURFACE:
    case KSV3_GT_SPLINE_SURFACE:
        return true;
    default:
        return false;
    }
}
