// The values a numerical solve asks of a dimension node: the value the
// solver must reach and the target it works towards.

#include "solid/geometry/geometry.h"
#include "solid/graph/cached_dimension_data.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_component.h"
#include "solid/graph/g_node.h"
#include "solid/graph/h_node.h"

#include <cmath>

namespace {

// Both class numbers name one class.
bool one_class(std::int32_t a, std::int32_t b) noexcept
{
    return a > 0 && a == b;
}

} // namespace

bool KSV3_d_node::required_value(KSV3_cf_node*, double* value)
{
    *value = 0.0;
    const bool measured = measured_value(value) || an_angle();
    const KSV3_dimension_data* data = dimension_data();
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    if (data != nullptr && a != nullptr && o != nullptr && a->geometry() != nullptr && o->geometry() != nullptr &&
        !data->allowed_signed_distance(a->geometry(), o->geometry(), false))
        *value = std::fabs(*value);
    return measured;
}

double KSV3_d_node::numerical_desired_value()
{
    double target = 0.0;
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    if (a != nullptr && o != nullptr && a->geometry() != nullptr && o->geometry() != nullptr) {
        const std::uint32_t ca = end_a()->calculate_applies_to().bits();
        const std::uint32_t co = end_o()->calculate_applies_to().bits();
        const KSV3_geometry& ga = *a->geometry();
        const KSV3_geometry& go = *o->geometry();
        const bool same_line = one_class(ga.line_class(), go.line_class());
        const bool own = (ca == 67 && co == 67 && same_line) ||
                         (ca == 34 && co == 34 && one_class(ga.point_class(), go.point_class())) ||
                         (ca == 199 && co == 199 && one_class(ga.circle_class(), go.circle_class())) ||
                         (m_type == TANGENT && ((ca == 199 && co == 67) || (ca == 67 && co == 199)) && same_line);
        if (own) {
            value(&target);
            return target;
        }
    }
    const bool to_circle = dimensioned_to(true) == KSV3_GT_CIRCLE || dimensioned_to(false) == KSV3_GT_CIRCLE;
    effective_value(&target, to_circle);
    return target;
}

void KSV3_d_node::reset_satisfied_value()
{
    // Only data that reads the host's value keeps a value to use.
    if (auto* cached = dynamic_cast<KSV3_cached_dimension_data*>(dimension_data()))
        cached->reset_use_value();
}
