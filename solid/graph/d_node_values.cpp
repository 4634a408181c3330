#include "solid/graph/d_node.h"

dimension_type KSV3_d_node::effective_type() const
{
    const KSV3_dimension_data* data = dimension_data();
    if (data == nullptr)
        return dependence() ? DEPENDENCE : DISTANCE;
    // An internal dimension carries its own type; a node on the host's
    // dimension was given the host's type.
    const KSV3_internal_dimension* internal = data->internal();
    return KSV3_effective_type(internal != nullptr ? internal->type() : type());
}

double KSV3_d_node::desired_value(double /*measured*/) const
{
    if (!a_variable() && m_type != DISTANCE && m_type != ANGLE && m_type != CURVE_LENGTH)
        return 0.0;
    const KSV3_dimension_data* data = dimension_data();
    const KSV3_internal_dimension* internal = data != nullptr ? data->internal() : nullptr;
    return internal != nullptr ? internal->value() : 0.0;
}

bool KSV3_d_node::get_help_parameter(double* parameter) const
{
    *parameter = 0.0;
    return false;
}

bool KSV3_d_node::get_help_parameters(double* first, double* second) const
{
    *first = 0.0;
    *second = 0.0;
    return false;
}
