#include "solid/geometry/geo_3d_dispatch.h"

#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/spl_3d.h"
#include "solid/geometry/spn_3d.h"
#include "solid/geometry/sur_3d.h"
#include "solid/geometry/swp_3d.h"
#include "solid/geometry/tor_3d.h"
#include "solid/geometry/vec_3d_operations.h"

#include <cstdint>
#include <new>

namespace {

// One bit per type code up to 22.
constexpr std::uint32_t curve_types = 0x400E0E;

template <class Value> KSV3_geo_3d* copy_of(const Value* view)
{
    return view ? new (std::nothrow) Value(*view) : nullptr;
}

} // namespace

bool a_curve(const KSV3_geo_3d& value)
{
    const std::int32_t t = value.type();
    return t >= 0 && t <= 22 && ((curve_types >> t) & 1u) != 0;
}

bool analytic(const KSV3_geo_3d& value)
{
    const std::int32_t t = value.type();
    return (t >= 0 && t <= 8) || t == KSV3_GT_LINEAR_PATTERN || t == KSV3_GT_CIRCULAR_PATTERN;
}

KSV3_geometry_type alias_type(const KSV3_geo_3d& value, KSV3_alias_type alias)
{
    switch (alias) {
    case KSV3_ALIAS_CENTRE:
        return value.centre_geo()->type();
    case KSV3_ALIAS_PLANE:
        return KSV3_GT_PLANE;
    case KSV3_ALIAS_RIGID:
        return value.rigid_geo()->type();
    default:
        return value.type();
    }
}

bool analytic_coincident(const KSV3_geo_3d& value, KSV3_g3_globals* g, const KSV3_geo_3d& other)
{
    if (value.type() != other.type())
        return false;
    switch (value.type()) {
    case KSV3_GT_POINT:
        return coincident(*value.vec(), g, *other.vec(), KSV3_current_accuracy(), nullptr);
    case KSV3_GT_LINE:
    case KSV3_GT_CIRCULAR_PATTERN:
        return value.ray()->coincident(g, *other.ray(), KSV3_current_accuracy(), nullptr);
    case KSV3_GT_LINEAR_PATTERN:
        // A linear pattern has no line view; its own test compares
        // direction and step.
        return value.lpt()->coincident(g, *other.lpt(), nullptr);
    case KSV3_GT_PLANE:
        return value.pla()->coincident(g, *other.pla(), KSV3_current_accuracy(), nullptr);
    case KSV3_GT_SPHERE:
        return value.sph()->coincident(g, *other.sph(), KSV3_current_accuracy(), nullptr);
    case KSV3_GT_CIRCLE:
        return value.cir()->coincident(g, *other.cir(), KSV3_current_accuracy(), nullptr);
    case KSV3_GT_CYLINDER:
        return value.cyl()->coincident(g, *other.cyl(), KSV3_current_accuracy(), nullptr);
    case KSV3_GT_CONE:
        return value.con()->coincident(g, *other.con(), KSV3_current_accuracy(), nullptr);
    default:
        return false;
    }
}

bool symmetric(const KSV3_geo_3d& value, KSV3_g3_globals* g, const KSV3_pla_3d& plane, const KSV3_geo_3d& other,
               KSV3_residual* residual)
{
    switch (value.type()) {
    case KSV3_GT_POINT: {
        const KSV3_pos_3d* point = other.vec();
        return point && symmetric(*value.vec(), g, *point, plane, residual);
    }
    case KSV3_GT_LINE: {
        const KSV3_ray_3d* line = other.ray();
        return line && value.ray()->symmetric(g, *line, plane, residual);
    }
    case KSV3_GT_PLANE: {
        const KSV3_pla_3d* mirrored = other.pla();
        return mirrored && value.pla()->symmetric(g, *mirrored, plane, residual);
    }
    case KSV3_GT_SPHERE: {
        const KSV3_sph_3d* sphere = other.sph();
        return sphere && value.sph()->symmetric(g, *sphere, plane, residual);
    }
    case KSV3_GT_SPLINE_CURVE: {
        const KSV3_spl_3d* spline = other.spl();
        return spline && value.spl()->symmetric(g, *spline, plane, residual);
    }
    default:
        return false;
    }
}

KSV3_geo_3d* KSV3_new_geo_3d(const KSV3_geo_3d& value)
{
    return KSV3_new_geo_3d(value, value.type());
}

KSV3_geo_3d* KSV3_new_geo_3d(const KSV3_geo_3d& value, KSV3_geometry_type type)
{
    switch (type) {
    case KSV3_GT_POINT:
        return copy_of(value.vec());
    case KSV3_GT_LINE:
        return copy_of(value.ray());
    case KSV3_GT_CIRCLE:
        return copy_of(value.cir());
    case KSV3_GT_PLANE:
        return copy_of(value.pla());
    case KSV3_GT_CYLINDER:
        return copy_of(value.cyl());
    case KSV3_GT_SPHERE:
        return copy_of(value.sph());
    case KSV3_GT_CONE:
        return copy_of(value.con());
    case KSV3_GT_ELLIPSE:
        return copy_of(value.ell());
    case KSV3_GT_TORUS:
        return copy_of(value.tor());
    case KSV3_GT_LINEAR_PATTERN:
        return copy_of(value.lpt());
    case KSV3_GT_CIRCULAR_PATTERN:
        return copy_of(value.cpt());
    case KSV3_GT_SPLINE_CURVE:
        return copy_of(value.spl());
    case KSV3_GT_SWEEP_SURFACE:
        return copy_of(value.swp());
    case KSV3_GT_SWEEP_SPLINE_SURFACE:
        return copy_of(value.sws());
    case KSV3_GT_SPIN_SURFACE:
        return copy_of(value.spn());
    case KSV3_GT_SPIN_SPLINE_SURFACE:
        return copy_of(value.sps());
    case KSV3_GT_PARAMETRIC_SURFACE:
        return copy_of(value.sur());
    case KSV3_GT_SPLINE_SURFACE:
        return copy_of(value.ssf());
    default:
        return nullptr;
    }
}

KSV3_geo_3d* KSV3_new_geo_3d(KSV3_g3_globals*, KSV3_geometry_type type)
{
    const KSV3_vec_3d origin(0);
    switch (type) {
    case KSV3_GT_POINT:
        return new (std::nothrow) KSV3_pos_3d(origin);
    case KSV3_GT_LINE:
        return new (std::nothrow) KSV3_ray_3d(origin, z_dir());
    case KSV3_GT_PLANE:
        return new (std::nothrow) KSV3_pla_3d(origin, z_dir());
    case KSV3_GT_SPHERE:
        return new (std::nothrow) KSV3_sph_3d(origin, 1.0);
    case KSV3_GT_LINEAR_PATTERN:
        return new (std::nothrow) KSV3_lpt_3d(z_dir(), 1.0);
    case KSV3_GT_CIRCULAR_PATTERN:
        return new (std::nothrow) KSV3_cpt_3d(KSV3_ray_3d(origin, z_dir()), 1.0);
    default:
        return nullptr;
    }
}
