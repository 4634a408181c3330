// Offsetting a dimension's value by a dimension jiggler.

#include "solid/graph/d_node.h"
#include "solid/graph/dimension_data.h"
#include "solid/graph/dimension_type.h"
#include "solid/solve/dimension_jiggler.h"

void KSV3_dimension_data::jiggle(KSV3_dimension_jiggler* jiggler, bool first, bool allow_negative)
{
    if (jiggler == nullptr)
        m_jiggle_value = 0.0;
    else
        m_jiggle_value = first ? jiggler->next_angle_jiggle() : jiggler->next_distance_jiggle();
    // value() already holds the new offset of a dimension that is not
    // variable, so the offset counts twice in this test.
    if (!allow_negative && m_jiggle_value < 0.0 && value() + m_jiggle_value < 0.0)
        m_jiggle_value = 0.0;
}

bool KSV3_d_node::can_jiggle() const
{
    const KSV3_dimension_data* data = dimension_data();
    if (data == nullptr || data->variable() || ignore() || motor() != nullptr || type() == DEPENDENCE)
        return false;
    double fixed = 0.0;
    return !fixed_value(&fixed) && !system(false) && !was_between_rigid(false) && hes_node() == nullptr;
}

bool KSV3_d_node::jiggle(KSV3_dimension_jiggler* jiggler)
{
    if (!can_jiggle())
        return false;
    dimension_data()->jiggle(jiggler, an_angle(), signed_value());
    return true;
}
