#include "solid/graph/motor.h"

#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"

#include <cmath>

KSV3_motor::KSV3_motor(KSV3_d_node* dimension, double target) noexcept : m_dimension(dimension), m_target(target) {}

double KSV3_motor::target() const noexcept
{
    return std::fabs(m_target);
}

bool KSV3_motor::an_angle() const
{
    return m_dimension->an_angle();
}

bool KSV3_motor::exact() const
{
    if (an_angle())
        return true;
    if (!m_dimension->a_distance())
        return false;
    const KSV3_g_node* a = m_dimension->gact();
    const KSV3_g_node* o = m_dimension->goth();
    if (a == nullptr || o == nullptr)
        return false;
    return (a->a_point() && (o->a_point() || o->a_line())) || (a->a_line() && o->a_point());
}

bool KSV3_motor::set_value(double value) const
{
    KSV3_dimension_data* data = m_dimension->dimension_data();
    KSV3_internal_dimension* internal = data != nullptr ? data->internal() : nullptr;
    return internal != nullptr && internal->set_value(value);
}
