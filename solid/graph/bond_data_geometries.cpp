// The bond's values read from its solver geometries: this end in the form the
// dimension acts on, the far end in the form placement computes with, with
// the far value's reversal and offset applied where its form has them.

#include "solid/graph/bond_data.h"

#include "solid/foundation/pos_3d.h"
#include "solid/geometry/cir_3d.h"
#include "solid/geometry/con_3d.h"
#include "solid/geometry/cyl_3d.h"
#include "solid/geometry/ell_3d.h"
#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geo_3d_dispatch.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/par_3d.h"
#include "solid/geometry/pla_3d.h"
#include "solid/geometry/ray_3d.h"
#include "solid/geometry/sph_3d.h"
#include "solid/geometry/tor_3d.h"

#include <memory>
#include <new>

namespace {

// The geometry's type as a geometry type; no geometry has none.
KSV3_geometry_type type_of(const KSV3_geometry* geometry) noexcept
{
    return geometry != nullptr ? static_cast<KSV3_geometry_type>(geometry->type()) : KSV3_bond_data::no_geometry;
}

KSV3_dir_3d turned(const KSV3_dir_3d& d, bool reverse)
{
    return reverse ? -d : d;
}

KSV3_geo_3d* new_value(KSV3_geometry* g, KSV3_geometry_type type, bool reverse, const KSV3_vec_3d& offset)
{
    switch (type) {
    case KSV3_GT_POINT:
        return new KSV3_pos_3d(g->value() + offset);
    case KSV3_GT_LINE:
    case KSV3_GT_LINEAR_PATTERN:
    case KSV3_GT_CIRCULAR_PATTERN:
        return new KSV3_ray_3d(g->value() + offset, turned(g->direction(), reverse));
    case KSV3_GT_CIRCLE: {
        auto* circle = new KSV3_cir_3d(g);
        if (reverse)
            circle->set_direction(g->globals(), -circle->direction());
        circle->set_centre(circle->centre() + offset);
        return circle;
    }
    case KSV3_GT_ELLIPSE:
        return new KSV3_ell_3d(g);
    case KSV3_GT_PLANE:
        // The direction keeps the geometry's classes.
        return new KSV3_pla_3d(g->value() + offset, turned(g->direction(), reverse));
    case KSV3_GT_CYLINDER:
        return new KSV3_cyl_3d(g, reverse, offset);
    case KSV3_GT_SPHERE:
        return new KSV3_sph_3d(g->value() + offset, g->radius());
    case KSV3_GT_TORUS:
        return new KSV3_tor_3d(g);
    case KSV3_GT_CONE:
        return new KSV3_con_3d(g);
    case KSV3_GT_PARAMETRIC_CURVE:
    case KSV3_GT_SPLINE_CURVE:
        return new KSV3_par_3d(g);
    default:
        // Sweeps, spins, parametric and spline surfaces, sets and relative
        // transforms have no value class of their own yet.
        return nullptr;
    }
}

} // namespace

KSV3_geo_3d* KSV3_bond_data::make_geo(KSV3_geometry* geometry, KSV3_geometry_type type, bool reverse,
                                      const KSV3_vec_3d& offset)
{
    if (geometry == nullptr)
        return nullptr;
    try {
        return new_value(geometry, type, reverse, offset);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void KSV3_bond_data::regenerate_geo_f()
{
    if (m_s.geom_f == nullptr)
        return;
    delete m_pgeo_f;
    m_pgeo_f = nullptr;
    if (m_s.to_f == alias_second_direction)
        m_pgeo_f = make_geo(m_s.geom_f, KSV3_GT_ELLIPSE, false, KSV3_vec_3d(0.0));
    else
        m_pgeo_f = make_geo(m_s.geom_f, m_s.gtype_f, m_s.ftype, m_s.offset);
}

void KSV3_bond_data::load_geometries(KSV3_geometry* own, KSV3_geometry* support, bool take_type)
{
    load_geometries(own, type_of(own), support, type_of(support), take_type);
}

void KSV3_bond_data::load_geometries(KSV3_geometry* own, KSV3_geometry_type a, KSV3_geometry* support,
                                     KSV3_geometry_type a_f, bool take_type)
{
    delete m_pgeo;
    m_pgeo = nullptr;
    delete m_pgeo_f;
    m_pgeo_f = nullptr;
    m_s.geom = m_s.orig_geom = own;
    m_s.geom_f = m_s.orig_geom_f = support;
    m_s.applies_to = m_s.orig_gtype = a;
    m_s.applies_to_f = m_s.orig_gtype_f = a_f;
    m_pgeo = make_geo(own, a, false, KSV3_vec_3d(0.0));
    if (take_type)
        m_s.gtype_f = a_f;
    regenerate_geo_f();
}

void KSV3_bond_data::update_geo(bool take_type)
{
    if (m_s.geom != nullptr)
        load_geometries(m_s.geom, m_s.applies_to, m_s.geom_f, m_s.applies_to_f, take_type);
}

void KSV3_bond_data::load_geometry(KSV3_geometry* own)
{
    delete m_pgeo;
    m_s.geom = own;
    m_pgeo = make_geo(own, type_of(own), false, KSV3_vec_3d(0.0));
}

void KSV3_bond_data::load_third(KSV3_geometry* third)
{
    delete m_pgeo3;
    m_s.third = third;
    m_pgeo3 = make_geo(third, type_of(third), false, KSV3_vec_3d(0.0));
}

void KSV3_bond_data::load_offset(const KSV3_vec_3d& offset)
{
    m_s.offset = offset;
    regenerate_geo_f();
}

void KSV3_bond_data::load_ftype(bool reverse)
{
    m_s.ftype = reverse;
    regenerate_geo_f();
}

void KSV3_bond_data::load_compute_type_f()
{
    if (effective_angle() && m_s.to_f != alias_second_direction) {
        m_s.gtype_f = KSV3_GT_PLANE;
    } else if (m_s.components_code == 1) {
        m_s.gtype_f = KSV3_GT_PLANE;
        regenerate_geo_f();
    } else {
        m_s.gtype_f = m_s.applies_to_f;
    }
}

void KSV3_bond_data::load_bond(KSV3_g3_globals* g, const KSV3_bond_data& b)
{
    if (this == &b) {
        const KSV3_bond_data source(b);
        load_bond(g, source);
        return;
    }
    copy_from(b);
    m_s.orig_geom = b.m_s.geom;
    m_s.orig_geom_f = b.m_s.geom_f;
    m_s.not_singular_for_lnk = fields{}.not_singular_for_lnk;
    m_s.spline_cp_index = fields{}.spline_cp_index;
    m_s.tan_alignment = fields{}.tan_alignment;
    if (m_s.geom != nullptr) {
        delete m_pgeo;
        m_pgeo = make_geo(m_s.geom, m_s.applies_to, false, KSV3_vec_3d(0.0));
    }
    if (m_s.geom_f == nullptr)
        return;
    const KSV3_geometry_type compute_type = m_s.gtype_f;
    const bool reverse = m_s.ftype;
    const KSV3_vec_3d offset = m_s.offset;
    m_s.gtype_f = m_s.applies_to_f;
    m_s.ftype = false;
    m_s.offset = KSV3_vec_3d(0.0);
    regenerate_geo_f();
    m_s.gtype_f = compute_type;
    m_s.ftype = reverse;
    m_s.offset = offset;
    if (reverse || length(offset) > g->resabs())
        regenerate_geo_f();
}

bool KSV3_bond_data::verify_geo() const
{
    bool same = true;
    if (m_s.geom != nullptr && m_pgeo != nullptr) {
        const std::unique_ptr<KSV3_geo_3d> fresh(make_geo(m_s.geom, m_pgeo->type(), false, KSV3_vec_3d(0.0)));
        same = fresh != nullptr && analytic_coincident(*m_pgeo, m_s.geom->globals(), *fresh);
    }
    if (m_s.geom_f != nullptr && m_pgeo_f != nullptr) {
        const std::unique_ptr<KSV3_geo_3d> fresh(make_geo(m_s.geom_f, m_pgeo_f->type(), m_s.ftype, m_s.offset));
        same = same && fresh != nullptr && analytic_coincident(*m_pgeo_f, m_s.geom_f->globals(), *fresh);
    }
    return same;
}
