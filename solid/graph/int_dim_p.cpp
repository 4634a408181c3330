#include "solid/graph/int_dim_p.h"

#include "solid/geometry/geometry.h"
#include "solid/graph/dimension_data.h"

namespace {

KSV3_g3_globals* globals_of(const KSV3_shared_dimension_data& data) noexcept
{
    return data && data->internal() != nullptr ? data->internal()->globals() : nullptr;
}

KSV3_g3_globals* globals_of(const KSV3_geometry* geometry) noexcept
{
    return geometry != nullptr ? geometry->globals() : nullptr;
}

} // namespace

KSV3_int_dim_p::KSV3_int_dim_p(const KSV3_shared_dimension_data& data)
    : KSV3_internal_dimension(globals_of(data)), m_data(data)
{
}

KSV3_int_dim_p::KSV3_int_dim_p(const KSV3_int_dim_p& other) : KSV3_internal_dimension(other), m_data(other.m_data) {}

KSV3_int_dim_p& KSV3_int_dim_p::operator=(const KSV3_int_dim_p& other)
{
    m_data = other.m_data;
    return *this;
}

KSV3_int_dim_p::~KSV3_int_dim_p() = default;

int KSV3_int_dim_p::n_help_points() const
{
    return m_data ? m_data->n_help_points() : 0;
}

bool KSV3_int_dim_p::help_point_available(bool first) const
{
    return m_data && m_data->help_point_available(first);
}

bool KSV3_int_dim_p::enquire_help_point(bool first, KSV3_help_point& point) const
{
    return m_data && m_data->enquire_help_point(first, point);
}

const KSV3_dd_help_point* KSV3_int_dim_p::enquire_help_point(bool first) const
{
    return m_data ? m_data->enquire_help_point(first) : nullptr;
}

bool KSV3_int_dim_p::help_parameter(bool first, double* parameter, KSV3_vec_3d* point, bool* counted) const
{
    return m_data && m_data->help_parameter(first, parameter, point, counted);
}

KSV3_vec_3d KSV3_int_dim_p::help_vector(bool first) const
{
    return m_data ? m_data->help_vector(first) : KSV3_vec_3d(0.0, 0.0, 0.0);
}

void KSV3_int_dim_p::set_help_point(bool first, const KSV3_help_point* point, bool without_geometry)
{
    if (m_data)
        m_data->set_help_point(first, point, without_geometry);
}

void KSV3_int_dim_p::set_help_vector(bool first, const KSV3_vec_3d& vector)
{
    if (m_data)
        m_data->set_help_vector(first, vector);
}

void KSV3_int_dim_p::set_help_parameter(bool first, double parameter)
{
    if (m_data)
        m_data->set_help_parameter(first, parameter);
}

void KSV3_int_dim_p::set_help_uv_parameters(bool first, double u, double v, KSV3_geometry* on)
{
    if (m_data)
        m_data->set_help_uv_parameters(first, u, v, on);
}

void KSV3_int_dim_p::update_help_point(const KSV3_vec_3d& vector, KSV3_geometry* geometry, bool first)
{
    if (m_data)
        m_data->update_help_point(vector, geometry, first);
}

double KSV3_int_dim_p::parameter_value(KSV3_geometry* geometry) const
{
    return m_data ? m_data->parameter_value(geometry) : 0.0;
}

bool KSV3_int_dim_p::help_uv_parameters(KSV3_geometry* geometry, double* u, double* v, KSV3_geometry* on) const
{
    return m_data && m_data->help_uv_parameters(geometry, u, v, on);
}

void KSV3_int_dim_p::add_curve_length_ref(KSV3_geometry* geometry)
{
    if (m_data)
        m_data->add_curve_length_ref(geometry);
}

void KSV3_int_dim_p::remove_curve_length_ref(KSV3_geometry* geometry)
{
    if (m_data)
        m_data->remove_curve_length_ref(geometry);
}

void KSV3_int_dim_p::reset_help_for_resolve(KSV3_geometry* geometry)
{
    if (m_data)
        m_data->reset_help_for_resolve(geometry);
}

void KSV3_int_dim_p::use_dynamic_undo()
{
    if (m_data)
        m_data->use_dynamic_undo();
}

KSV3_int_dim_pp::KSV3_int_dim_pp(KSV3_geometry* first, KSV3_geometry* second,
                                 const KSV3_shared_dimension_data& first_data,
                                 const KSV3_shared_dimension_data& second_data, bool first_side, bool second_side)
    : KSV3_internal_dimension(globals_of(first)), KSV3_int_dim_g(first, second), m_data{first_data, second_data},
      m_side{first_side, second_side}
{
}

KSV3_int_dim_pp::KSV3_int_dim_pp(const KSV3_int_dim_pp& other)
    : KSV3_internal_dimension(other), KSV3_int_dim_g(other), m_data{other.m_data[0], other.m_data[1]},
      m_side{other.m_side[0], other.m_side[1]}
{
}

KSV3_int_dim_pp& KSV3_int_dim_pp::operator=(const KSV3_int_dim_pp& other)
{
    KSV3_int_dim_g::operator=(other);
    for (int i = 0; i < 2; ++i) {
        m_data[i] = other.m_data[i];
        m_side[i] = other.m_side[i];
    }
    return *this;
}

KSV3_int_dim_pp::~KSV3_int_dim_pp() = default;

KSV3_dimension_data* KSV3_int_dim_pp::data_of(const KSV3_geometry* geometry) const
{
    if (is_g1(geometry))
        return data(true);
    return is_g2(geometry) ? data(false) : nullptr;
}

int KSV3_int_dim_pp::n_help_points() const
{
    return (help_point_available(true) ? 1 : 0) + (help_point_available(false) ? 1 : 0);
}

bool KSV3_int_dim_pp::help_point_available(bool first) const
{
    const KSV3_dimension_data* d = data(first);
    return d != nullptr && d->help_point_available(side(first));
}

bool KSV3_int_dim_pp::enquire_help_point(bool first, KSV3_help_point& point) const
{
    const KSV3_dimension_data* d = data(first);
    return d != nullptr && d->enquire_help_point(side(first), point);
}

const KSV3_dd_help_point* KSV3_int_dim_pp::enquire_help_point(bool first) const
{
    const KSV3_dimension_data* d = data(first);
    return d != nullptr ? d->enquire_help_point(side(first)) : nullptr;
}

bool KSV3_int_dim_pp::help_parameter(bool first, double* parameter, KSV3_vec_3d* point, bool* counted) const
{
    const KSV3_dimension_data* d = data(first);
    return d != nullptr && d->help_parameter(side(first), parameter, point, counted);
}

KSV3_vec_3d KSV3_int_dim_pp::help_vector(bool first) const
{
    const KSV3_dimension_data* d = data(first);
    return d != nullptr ? d->help_vector(side(first)) : KSV3_vec_3d(0.0, 0.0, 0.0);
}

void KSV3_int_dim_pp::set_help_point(bool first, const KSV3_help_point* point, bool without_geometry)
{
    if (KSV3_dimension_data* d = data(first))
        d->set_help_point(side(first), point, without_geometry);
}

void KSV3_int_dim_pp::set_help_vector(bool first, const KSV3_vec_3d& vector)
{
    if (KSV3_dimension_data* d = data(first))
        d->set_help_vector(side(first), vector);
}

void KSV3_int_dim_pp::set_help_parameter(bool first, double parameter)
{
    if (KSV3_dimension_data* d = data(first))
        d->set_help_parameter(side(first), parameter);
}

void KSV3_int_dim_pp::set_help_uv_parameters(bool first, double u, double v, KSV3_geometry* on)
{
    if (KSV3_dimension_data* d = data(first))
        d->set_help_uv_parameters(side(first), u, v, on);
}

void KSV3_int_dim_pp::update_help_point(const KSV3_vec_3d& vector, KSV3_geometry* geometry, bool first)
{
    if (first && is_g1(geometry) && data(true) != nullptr)
        data(true)->update_help_point(vector, geometry, true);
    else if (!first && is_g2(geometry) && data(false) != nullptr)
        data(false)->update_help_point(vector, geometry, false);
}

double KSV3_int_dim_pp::parameter_value(KSV3_geometry* geometry) const
{
    const KSV3_dimension_data* d = data_of(geometry);
    return d != nullptr ? d->parameter_value(geometry) : 0.0;
}

bool KSV3_int_dim_pp::help_uv_parameters(KSV3_geometry* geometry, double* u, double* v, KSV3_geometry* on) const
{
    const KSV3_dimension_data* d = data_of(geometry);
    return d != nullptr && d->help_uv_parameters(geometry, u, v, on);
}

void KSV3_int_dim_pp::add_curve_length_ref(KSV3_geometry* geometry)
{
    if (KSV3_dimension_data* d = data_of(geometry))
        d->add_curve_length_ref(geometry);
}

void KSV3_int_dim_pp::remove_curve_length_ref(KSV3_geometry* geometry)
{
    if (KSV3_dimension_data* d = data_of(geometry))
        d->remove_curve_length_ref(geometry);
}

void KSV3_int_dim_pp::reset_help_for_resolve(KSV3_geometry* geometry)
{
    if (KSV3_dimension_data* d = data_of(geometry))
        d->reset_help_for_resolve(geometry);
}

void KSV3_int_dim_pp::use_dynamic_undo()
{
    for (const bool first : {true, false})
        if (KSV3_dimension_data* d = data(first))
            d->use_dynamic_undo();
}

KSV3_int_dim_tvp::KSV3_int_dim_tvp(dimension_type type, double value, const KSV3_shared_dimension_data& data)
    : KSV3_internal_dimension(globals_of(data)), KSV3_int_dim_tv(globals_of(data), type, value), KSV3_int_dim_p(data)
{
}

KSV3_int_dim_tvlp::KSV3_int_dim_tvlp(dimension_type type, const KSV3_shared_dimension_data& data,
                                     KSV3_alias_type first_alias, KSV3_alias_type second_alias)
    : KSV3_internal_dimension(globals_of(data)), KSV3_int_dim_tvp(type, 0.0, data),
      KSV3_int_dim_l(globals_of(data), first_alias, second_alias)
{
}

KSV3_int_dim_tvpp::KSV3_int_dim_tvpp(dimension_type type, double value, KSV3_geometry* first, KSV3_geometry* second,
                                     const KSV3_shared_dimension_data& first_data,
                                     const KSV3_shared_dimension_data& second_data, bool first_side,
                                     bool second_side)
    : KSV3_internal_dimension(globals_of(first)), KSV3_int_dim_tv(globals_of(first), type, value),
      KSV3_int_dim_pp(first, second, first_data, second_data, first_side, second_side)
{
}
