// The dimension data's value and the distances and angles it asks for or
// measures. The data keeps no circle root, surface orientation, half space,
// directed direction or help points yet, so every rule below takes the
// branch that data without them takes.

#include "solid/graph/dimension_data.h"

#include "solid/api/ksv3_globals.h"

#include "solid/geometry/base_frustum.h"
#include "solid/geometry/geometry.h"

#include <cmath>
#include <numbers>

namespace {

bool round(KSV3_geometry_type type) noexcept
{
    return type == KSV3_GT_CIRCLE || type == KSV3_GT_CYLINDER || type == KSV3_GT_SPHERE;
}

bool line_or_cylinder(KSV3_geometry_type type) noexcept
{
    return type == KSV3_GT_LINE || type == KSV3_GT_CYLINDER;
}

} // namespace

dimension_type KSV3_dimension_data::type() const noexcept
{
    return m_internal != nullptr ? m_internal->type() : m_type;
}

bool KSV3_dimension_data::value(double* value) const
{
    if (m_internal != nullptr) {
        *value = m_internal->value();
        return true;
    }
    if (m_external != nullptr && m_frustum != nullptr) {
        *value = m_frustum->dimension_value(m_external);
        return true;
    }
    *value = 0.0;
    return false;
}

KSV3_alignment KSV3_dimension_data::alignment() const
{
    if (m_external != nullptr && m_frustum != nullptr)
        return m_frustum->dimension_align(m_external);
    return KSV3_ALIGNMENT_NOT_SPECIFIED;
}

bool KSV3_dimension_data::allowed_signed_distance(const KSV3_geometry*, const KSV3_geometry*, bool) const
{
    // Without a directed direction or a half space at either end only a
    // curve length keeps its sign.
    return type() == CURVE_LENGTH;
}

bool KSV3_dimension_data::effective_distance(double* value, const KSV3_geometry* g1, const KSV3_geometry* g2,
                                             bool raw) const
{
    *value = 0.0;
    const KSV3_geometry_type k1 = g1->alias_type(KSV3_ALIAS_WHOLE);
    const KSV3_geometry_type k2 = g2->alias_type(KSV3_ALIAS_WHOLE);
    // Adjusting a value needs a circle root or a surface orientation; data
    // without them leaves the value as it stands.
    switch (type()) {
    case DISTANCE:
        return this->value(value);
    case ANGLE:
    case PARALLEL:
    case PERPENDICULAR:
    case EQUAL_DIRECTION:
        return false;
    case TANGENT:
        if (k1 == KSV3_GT_PLANE && round(k2))
            *value = raw && k2 == KSV3_GT_CIRCLE ? 0.0 : g2->radius();
        else if (round(k1) && k2 == KSV3_GT_PLANE)
            *value = raw && k1 == KSV3_GT_CIRCLE ? 0.0 : g1->radius();
        return true;
    case INTERSECT:
        if (raw || (line_or_cylinder(k1) && line_or_cylinder(k2)))
            return true;
        if (line_or_cylinder(k1) && k2 == KSV3_GT_CIRCLE) {
            *value = g2->radius();
            return true;
        }
        if (k1 == KSV3_GT_CIRCLE && line_or_cylinder(k2)) {
            *value = g1->radius();
            return true;
        }
        if (k1 == KSV3_GT_CIRCLE && k2 == KSV3_GT_CIRCLE) {
            // Circle root 0 (none yet) takes the sum of the radii.
            *value = g1->radius() + g2->radius();
            return true;
        }
        return true;
    default:
        // Every other type asks for 0 before adjusting.
        return true;
    }
}

bool KSV3_dimension_data::effective_angle(double* value, bool raw) const
{
    switch (type()) {
    case ANGLE:
        return this->value(value);
    case PARALLEL:
        *value = raw ? 0.0 : std::numbers::pi;
        return true;
    case PERPENDICULAR:
        *value = std::numbers::pi / 2;
        return true;
    default:
        *value = 0.0;
        return true;
    }
}

bool KSV3_dimension_data::measured_effective_distance(double* value, const KSV3_geometry* g1, const KSV3_geometry* g2,
                                                      KSV3_alias_type alias1, KSV3_alias_type alias2) const
{
    // Data without help points measures the geometries themselves.
    return g1->measured_distance(*g2, value, alias1, alias2, nullptr);
}

bool KSV3_dimension_data::identical_data(const KSV3_dimension_data& other, const KSV3_geometry*,
                                         const KSV3_geometry*) const
{
    if (type() != other.type())
        return false;
    double own = 0.0;
    double theirs = 0.0;
    if (!value(&own) || !other.value(&theirs))
        return true;
    // Data not yet given to a node has no resolutions: only equal values match.
    double tolerance = 0.0;
    if (m_globals != nullptr)
        tolerance = type() == ANGLE ? m_globals->resnor() : m_globals->resabs();
    return std::abs(own - theirs) <= tolerance;
}

KSV3_g_node* KSV3_dimension_data::angle_axis() const
{
    // A planar angle's axis is its node's third geometry, not the host's answer.
    if (type() != ANGLE || external() == nullptr || frustum() == nullptr ||
        frustum()->dimension_type(external()) != KSV3_ANGLE)
        return nullptr;
    return frustum()->angle_axis(external());
}
