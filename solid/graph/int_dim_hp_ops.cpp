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

bool KSV3_int_dim_hp::help_parameter(bool first, double* parameter, KSV3_vec_3d* point, bool* counted) const
{
    const KSV3_help_point* held = help_point(first);
    if (held == nullptr || !held->has_parameter())
        return false;
    *parameter = held->parameter();
    if (point != nullptr)
        *point = held->vector();
    if (counted != nullptr)
        *counted = held->unmapped();
    return true;
}

KSV3_vec_3d KSV3_int_dim_hp::help_vector(bool first) const
{
    const KSV3_help_point* held = help_point(first);
    return held != nullptr ? held->vector() : KSV3_vec_3d(0.0, 0.0, 0.0);
}

void KSV3_int_dim_hp::set_help_point(bool first, const KSV3_help_point* point, bool /*without_geometry*/)
{
    KSV3_help_point* held = m_help[first ? 0 : 1].get();
    if (held != nullptr && point != nullptr)
        held->set_value(*point);
}

void KSV3_int_dim_hp::set_help_vector(bool first, const KSV3_vec_3d& vector)
{
    if (KSV3_help_point* held = m_help[first ? 0 : 1].get())
        held->set_value(vector);
}

void KSV3_int_dim_hp::set_help_parameter(bool first, double parameter)
{
    KSV3_help_point* held = m_help[first ? 0 : 1].get();
    if (held != nullptr && held->has_parameter())
        held->set_value(parameter);
}

void KSV3_int_dim_hp::set_help_uv_parameters(bool first, double u, double v, KSV3_geometry* /*on*/)
{
    KSV3_help_point* held = m_help[first ? 0 : 1].get();
    if (held != nullptr && held->has_uv_parameters())
        held->set_uv_values(u, v);
}

void KSV3_int_dim_hp::update_help_point(const KSV3_vec_3d& vector, KSV3_geometry* /*geometry*/, bool first)
{
    set_help_vector(first, vector);
}

double KSV3_int_dim_hp::parameter_value(KSV3_geometry* geometry) const
{
    const KSV3_help_point* held = is_g1(geometry) ? help_point(true) : is_g2(geometry) ? help_point(false) : nullptr;
    return held != nullptr && held->has_parameter() ? held->parameter() : 0.0;
}

bool KSV3_int_dim_hp::help_uv_parameters(KSV3_geometry* geometry, double* u, double* v, KSV3_geometry* /*on*/) const
{
    const KSV3_help_point* held = is_g1(geometry) ? help_point(true) : is_g2(geometry) ? help_point(false) : nullptr;
    if (held == nullptr || !held->has_uv_parameters())
        return false;
    held->uv_parameters(u, v);
    return true;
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

KSV3_alias_type KSV3_lnk_dim_tvhp::alias_type_of(bool, KSV3_geometry*) const
{
    return KSV3_ALIAS_WHOLE;
}
