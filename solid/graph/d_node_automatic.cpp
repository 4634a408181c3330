#include "solid/foundation/angle_helpers.h"
#include "solid/geometry/geometry.h"
#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/g_node.h"

#include <numbers>

void KSV3_d_node::reset_automatic(bool apply)
{
    if (ignore() || was_inside_set() == nullptr || constraint())
        return;
    const KSV3_g_node* a = gorig_a();
    const KSV3_g_node* o = gorig_o();
    KSV3_dimension_data* data = dimension_data();
    if (a == nullptr || o == nullptr || a->geometry() == nullptr || o->geometry() == nullptr)
        return;
    // No perpendicular table is kept yet: distances are measured directly.
    const dimension_type type = effective_type();
    double value = 0.0;
    if (!a->geometry()->measured_effective_value(nullptr, type, *o->geometry(), &value))
        return;
    if (type == ANGLE)
        value = KSV3_map_into_range(value, -std::numbers::pi, std::numbers::pi);
    if (apply && data != nullptr)
        data->set_variable_value(value);
}

bool KSV3_d_node::major_axes_alignable() const
{
    const KSV3_dimension_data* data = dimension_data();
    return data != nullptr && data->has_major_axes_align();
}
