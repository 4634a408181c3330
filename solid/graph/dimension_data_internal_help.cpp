// The help-point operations of a dimension made inside the solver: each is
// its internal dimension's. An end record, where the data keeps one, answers
// for its end instead (see help_point_available); the setters leave end
// records alone.

#include "solid/graph/dimension_data.h"
#include "solid/graph/internal_dimension.h"

int KSV3_dimension_data::n_help_points() const
{
    return (help_point_available(true) ? 1 : 0) + (help_point_available(false) ? 1 : 0);
}

const KSV3_dd_help_point* KSV3_dimension_data::enquire_help_point(bool first) const
{
    return m_internal != nullptr ? m_internal->enquire_help_point(first) : nullptr;
}

void KSV3_dimension_data::set_help_point(bool first, const KSV3_help_point* point, bool without_geometry)
{
    if (m_internal != nullptr)
        m_internal->set_help_point(first, point, without_geometry);
}

void KSV3_dimension_data::set_help_vector(bool first, const KSV3_vec_3d& vector)
{
    if (m_internal != nullptr)
        m_internal->set_help_vector(first, vector);
}

void KSV3_dimension_data::set_help_parameter(bool first, double parameter)
{
    if (m_internal != nullptr)
        m_internal->set_help_parameter(first, parameter);
}

void KSV3_dimension_data::set_help_uv_parameters(bool first, double u, double v, KSV3_geometry* on)
{
    if (m_internal != nullptr)
        m_internal->set_help_uv_parameters(first, u, v, on);
}

void KSV3_dimension_data::update_help_point(const KSV3_vec_3d& vector, KSV3_geometry* geometry, bool first)
{
    if (m_internal != nullptr)
        m_internal->update_help_point(vector, geometry, first);
}

double KSV3_dimension_data::parameter_value(KSV3_geometry* geometry) const
{
    return m_internal != nullptr ? m_internal->parameter_value(geometry) : 0.0;
}

bool KSV3_dimension_data::help_uv_parameters(KSV3_geometry* geometry, double* u, double* v, KSV3_geometry* on) const
{
    return m_internal != nullptr && m_internal->help_uv_parameters(geometry, u, v, on);
}

void KSV3_dimension_data::add_curve_length_ref(KSV3_geometry* geometry)
{
    if (m_internal != nullptr)
        m_internal->add_curve_length_ref(geometry);
}

void KSV3_dimension_data::remove_curve_length_ref(KSV3_geometry* geometry)
{
    if (m_internal != nullptr)
        m_internal->remove_curve_length_ref(geometry);
}

void KSV3_dimension_data::reset_help_for_resolve(KSV3_geometry* geometry)
{
    if (m_internal != nullptr)
        m_internal->reset_help_for_resolve(geometry);
}

void KSV3_dimension_data::use_dynamic_undo()
{
    if (m_internal != nullptr)
        m_internal->use_dynamic_undo();
}
