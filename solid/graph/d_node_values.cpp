#include "solid/graph/d_node.h"

#include "solid/geometry/geometry.h"
#include "solid/graph/g_node.h"

#include <numbers>

namespace {

const KSV3_geometry* geometry_of(const KSV3_g_node* node)
{
    return node != nullptr ? node->geometry() : nullptr;
}

// The geometry's direction sign under alias; 0 for a geometry without one.
int sign_of(const KSV3_geometry* g, KSV3_alias_type alias)
{
    return g != nullptr ? g->direction_alignment_sign(alias) : 0;
}

} // namespace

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
    double v = 0.0;
    if (data != nullptr)
        data->value(&v);
    return v;
}

bool KSV3_d_node::value(double* value) const
{
    const KSV3_dimension_data* data = dimension_data();
    if (data == nullptr) {
        *value = 0.0;
        return false;
    }
    switch (m_type) {
    case DISTANCE:
    case CURVE_LENGTH:
        return data->value(value);
    case ANGLE:
        if (!data->value(value))
            return false;
        if (add_pi())
            *value += std::numbers::pi;
        return true;
    case CONCENTRIC:
    case PARALLEL:
    case COINCIDENT:
    case TANGENT:
    case COINCIDENT_AROUND_SPINE:
    case COINCIDENT_WITH_SPINE:
    case INTERSECT:
    case COPLANAR:
        *value = 0.0;
        return true;
    case PERPENDICULAR:
        *value = std::numbers::pi / 2;
        return true;
    case RADIUS:
        return false;
    default:
        *value = 0.0;
        return false;
    }
}

bool KSV3_d_node::signed_value() const
{
    if (an_angle())
        return true;
    const KSV3_dimension_data* data = dimension_data();
    if (data == nullptr)
        return m_type == CURVE_LENGTH;
    // The data names no directed distance yet.
    const KSV3_geometry* a = geometry_of(gact());
    const KSV3_geometry* o = geometry_of(goth());
    return (a != nullptr && o != nullptr && data->allowed_signed_distance(a, o, false)) || m_type == CURVE_LENGTH;
}

KSV3_dimension_sign KSV3_d_node::sign_type() const
{
    if (!a_distance())
        return 2;
    auto surface = [](KSV3_geometry_type t) { return (t >= 4 && t <= 8) || (t >= 12 && t <= 17); };
    auto curve = [](KSV3_geometry_type t) { return (t >= 1 && t <= 3) || t == 9 || t == 10; };
    const KSV3_geometry_type a = dimensioned_to(true);
    const KSV3_geometry_type o = dimensioned_to(false);
    if (surface(a) || surface(o))
        return 0;
    return curve(a) && curve(o) ? 1 : 2;
}

dimension_type KSV3_d_node::sorter_type() const
{
    const KSV3_dimension_data* data = dimension_data();
    return data != nullptr ? data->type() : m_type;
}

std::int32_t KSV3_d_node::wanted_direction_alignment() const
{
    switch (alignment()) {
    case KSV3_ALIGNMENT_ALIGN:
        return 1;
    case KSV3_ALIGNMENT_ANTI_ALIGN:
        return -1;
    default:
        return 0;
    }
}

bool KSV3_d_node::effective_value(double* value, bool raw) const
{
    *value = 0.0;
    const KSV3_dimension_data* data = dimension_data();
    if (data == nullptr)
        return false;
    switch (effective_type()) {
    case DISTANCE: {
        const KSV3_geometry* a = geometry_of(gorig_a());
        const KSV3_geometry* o = geometry_of(gorig_o());
        if (a == nullptr || o == nullptr)
            return false;
        return data->effective_distance(value, a, o, raw);
    }
    case ANGLE: {
        const int sa = sign_of(geometry_of(gact()), to_alias_type(bgact()));
        const int so = sign_of(geometry_of(goth()), to_alias_type(bgoth()));
        if (!data->effective_angle(value, sa == 0 || so == 0 || sa == so))
            return false;
        if (m_type != PARALLEL && add_pi())
            *value += std::numbers::pi;
        return true;
    }
    default:
        return true;
    }
}

bool KSV3_d_node::fixed_value(double* value) const
{
    if (!constraint() && !rigid())
        return false;
    return value == nullptr || effective_value(value, false);
}

bool KSV3_d_node::add_pi() const
{
    const KSV3_geometry* orig_a = geometry_of(gorig_a());
    const KSV3_geometry* orig_o = geometry_of(gorig_o());
    if (orig_a == nullptr || orig_o == nullptr || !orig_a->directed() || !orig_o->directed())
        return false;
    // An end counts when it moved to a geometry whose sign opposes its original's.
    auto reversed = [this](const KSV3_geometry* original, const KSV3_g_node* current) {
        const KSV3_geometry* now = geometry_of(current);
        if (now == nullptr || now == original)
            return false;
        const KSV3_alias_type alias = to_alias_type(current);
        const int s_now = now->direction_alignment_sign(alias);
        const int s_orig = original->direction_alignment_sign(alias);
        return s_now != 0 && s_orig != 0 && s_now != s_orig;
    };
    return reversed(orig_a, gact()) != reversed(orig_o, goth());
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
