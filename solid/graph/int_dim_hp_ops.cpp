// The geometry identity of the geometries part and the per-end help-point
// operations of the help-points part.
#include "solid/foundation/vec_3d.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/internal_geometry.h"
#include "solid/graph/help_point.h"
#include "solid/graph/int_dim_hp.h"

namespace {

// Host geometries are the same when they name the same host object;
// otherwise the internal geometries must be one object.
bool same_geometry(const KSV3_geometry* a, const KSV3_geometry* b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    if (a->external() != nullptr)
        return a->external() == b->external();
    if (b->external() != nullptr)
        return false;
    return a->internal().get() == b->internal().get();
}

} // namespace

bool KSV3_int_dim_g::is_g1(const KSV3_geometry* geometry) const
{
    return geometry != nullptr && same_geometry(geometry, m_geometries[0]);
}

bool KSV3_int_dim_g::is_g2(const KSV3_geometry* geometry) const
{
    return geometry != nullptr && same_geometry(geometry, m_geometries[1]);
}

int KSV3_int_dim_hp::n_help_points() const
{
    return (m_help[0] != nullptr ? 1 : 0) + (m_help[1] != nullptr ? 1 : 0);
}

void KSV3_int_dim_hp::set_geometry_data(bool first, KSV3_geometry* geometry)
{
    KSV3_int_dim_g::set_geometry_data(first, geometry);
    if (KSV3_dd_help_point* r = record(first))
        r->set_geometry(geometry);
}

bool KSV3_int_dim_hp::help_parameter(bool first, double* parameter, KSV3_vec_3d* point, bool* counted) const
{
    const KSV3_dd_help_point* held = help_point(first);
    double t = 0.0;
    if (held == nullptr || !held->current_parameter(&t))
        return false;
    *parameter = t;
    if (point != nullptr)
        *point = held->current_vector();
    if (counted != nullptr)
        *counted = held->curve_length_refs() > 0;
    return true;
}

KSV3_vec_3d KSV3_int_dim_hp::help_vector(bool first) const
{
    const KSV3_dd_help_point* held = help_point(first);
    return held != nullptr ? held->current_vector() : KSV3_vec_3d(0.0, 0.0, 0.0);
}

void KSV3_int_dim_hp::set_help_point(bool first, const KSV3_help_point* point, bool without_geometry)
{
    KSV3_dd_help_point* held = record(first);
    if (held != nullptr && point != nullptr)
        held->set_from(*point, without_geometry ? nullptr : (first ? geom1() : geom2()));
}

void KSV3_int_dim_hp::set_help_vector(bool first, const KSV3_vec_3d& vector)
{
    if (KSV3_dd_help_point* held = record(first))
        held->set_vector(vector, first ? geom1() : geom2());
}

void KSV3_int_dim_hp::set_help_parameter(bool first, double parameter)
{
    if (KSV3_dd_help_point* held = record(first))
        held->set_parameter(parameter);
}

void KSV3_int_dim_hp::set_help_uv_parameters(bool first, double u, double v, KSV3_geometry* on)
{
    if (KSV3_dd_help_point* held = record(first))
        held->set_uv_values(u, v, on);
}

void KSV3_int_dim_hp::update_help_point(const KSV3_vec_3d& vector, KSV3_geometry* /*geometry*/, bool first)
{
    if (KSV3_dd_help_point* held = record(first))
        held->set_vector(vector, nullptr);
}

double KSV3_int_dim_hp::parameter_value(KSV3_geometry* geometry) const
{
    const KSV3_dd_help_point* held = is_g1(geometry) ? help_point(true) : is_g2(geometry) ? help_point(false) : nullptr;
    double t = 0.0;
    return held != nullptr && held->current_parameter(&t) ? t : 0.0;
}

bool KSV3_int_dim_hp::help_uv_parameters(KSV3_geometry* geometry, double* u, double* v, KSV3_geometry* on) const
{
    const KSV3_dd_help_point* held = is_g1(geometry) ? help_point(true) : is_g2(geometry) ? help_point(false) : nullptr;
    return held != nullptr && held->current_uv_parameters(u, v, on);
}

void KSV3_int_dim_hp::add_curve_length_ref(KSV3_geometry* geometry)
{
    if (is_g1(geometry) && m_help[0] != nullptr)
        m_help[0]->add_curve_length_ref();
    if (is_g2(geometry) && m_help[1] != nullptr)
        m_help[1]->add_curve_length_ref();
}

void KSV3_int_dim_hp::remove_curve_length_ref(KSV3_geometry* geometry)
{
    if (is_g1(geometry) && m_help[0] != nullptr)
        m_help[0]->remove_curve_length_ref();
    if (is_g2(geometry) && m_help[1] != nullptr)
        m_help[1]->remove_curve_length_ref();
}

void KSV3_int_dim_hp::reset_help_for_resolve(KSV3_geometry* geometry)
{
    if (is_g1(geometry) && m_help[0] != nullptr)
        m_help[0]->reset_all_transforms();
    if (is_g2(geometry) && m_help[1] != nullptr)
        m_help[1]->reset_all_transforms();
}

void KSV3_int_dim_hp::re_init()
{
    each_record([](KSV3_dd_help_point& r) { r.reset_all_transforms(); });
}

void KSV3_int_dim_hp::init()
{
    each_record([](KSV3_dd_help_point& r) { r.reset_all_transforms(); });
}

void KSV3_int_dim_hp::toggle_with_start()
{
    each_record([](KSV3_dd_help_point& r) { r.toggle_with_start(); });
}

void KSV3_int_dim_hp::toggle_with_inter()
{
    each_record([](KSV3_dd_help_point& r) { r.toggle_with_inter(); });
}

void KSV3_int_dim_hp::set_inter_from_current()
{
    each_record([](KSV3_dd_help_point& r) { r.set_inter_from_current(); });
}

void KSV3_int_dim_hp::reset_all_transforms()
{
    each_record([](KSV3_dd_help_point& r) { r.reset_all_transforms(); });
}

void KSV3_int_dim_hp::set_at_identity()
{
    each_record([](KSV3_dd_help_point& r) { r.set_at_identity(); });
}

void KSV3_int_dim_hp::reset_help_points()
{
    each_record([](KSV3_dd_help_point& r) { r.reset_all_transforms(); });
}

void KSV3_int_dim_hp::use_dynamic_undo()
{
    each_record([](KSV3_dd_help_point& r) { r.use_dynamic_undo(); });
}

KSV3_alias_type KSV3_lnk_dim_tvhp::alias_type_of(bool, KSV3_geometry*) const
{
    return KSV3_ALIAS_WHOLE;
}
