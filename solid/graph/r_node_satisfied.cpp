// KSV3_r_node: whether the measured geometry has the size, angle or value
// the host asked for.

#include "solid/foundation/resolutions.h"
#include "solid/freedom/residual.h"
#include "solid/freedom/temp_apply_transforms.h"
#include "solid/freedom/temp_resolutions.h"
#include "solid/geometry/base_frustum.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/geometry_type.h"
#include "solid/graph/equal_dimension_value.h"
#include "solid/graph/g_node.h"
#include "solid/graph/r_node.h"
#include "solid/journal/call_back_enums.h"

#include <cmath>

bool KSV3_r_node::an_angle() const
{
    return m_type == HALF_ANGLE ||
           (m_type == PATTERN_VALUE_FREEDOM && m_measured != nullptr && m_measured->type() == KSV3_GT_CIRCULAR_PATTERN);
}

bool KSV3_r_node::measure(double* value) const
{
    if (m_measured == nullptr)
        return false;
    switch (m_type) {
    case RADIUS:
    case MAJOR_RADIUS:
    case MINOR_RADIUS:
    case HALF_ANGLE:
    case PATTERN_VALUE_FREEDOM: {
        const KSV3_g_node* node = m_measured->gnode();
        if (node == nullptr || node->geometry() == nullptr)
            return false;
        *value = node->geometry()->measured_internal_freedom(m_type);
        return true;
    }
    case EQUAL_DIMENSION_VALUE: {
        const KSV3_equal_dimension_value* shared = m_measured->equal_dimension_value();
        if (shared == nullptr)
            return false;
        *value = shared->size();
        return true;
    }
    default:
        // Parameter nodes carry no parameter values yet, so their two types
        // are not measured.
        return false;
    }
}

bool KSV3_r_node::satisfied(bool /*use_value*/, KSV3_residual* residual)
{
    const bool angle = an_angle();
    // A radius below the linear resolution is no value at all.
    const bool radius = m_type == RADIUS || m_type == MAJOR_RADIUS || m_type == MINOR_RADIUS;
    if (radius && m_value < globals()->resabs()) {
        if (residual != nullptr) {
            if (angle)
                residual->set_angular_misaligned();
            else
                residual->set_linear_misaligned();
        }
        return false;
    }
    double measured = 0.0;
    if (!measure(&measured))
        return false;
    const double difference = std::fabs(m_value - measured);
    if (residual != nullptr) {
        if (angle)
            residual->add_angular(difference);
        else
            residual->add_linear(difference);
    }
    return difference < (angle ? globals()->resnor() : globals()->resabs());
}

void KSV3_r_node::apply_satisfied_status(KSV3_satisfied_status status)
{
    if (frustum() != nullptr && application_pointer() != nullptr)
        frustum()->r_satisfied_status(status, application_pointer());
}

KSV3_satisfied_status KSV3_r_node::external_satisfied(double linear_resolution, double size)
{
    if (!KSV3_resolutions::valid(linear_resolution, size))
        return KSV3_SS_INVALID_RESOLUTION;
    KSV3_g3_globals* g = globals();
    const KSV3_temp_resolutions resolutions(g, linear_resolution, linear_resolution / size);
    const KSV3_temp_apply_transforms transforms(g, KSV3_AT_STATUS_5);
    // The host's geometry as it is now, not as a solve left it.
    if (KSV3_g_node* geometry = m_measured != nullptr ? m_measured->gnode() : nullptr) {
        geometry->set_at_identity();
        geometry->update_cache(false, false);
    }
    return satisfied(true, nullptr) ? KSV3_SS_SATISFIED : KSV3_SS_NOT_SATISFIED;
}
