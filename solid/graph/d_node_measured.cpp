// What a dimension node measures in the current geometry of its ends.

#include "solid/geometry/geometry.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/d_node.h"
#include "solid/graph/g_node.h"

#include <cmath>

bool KSV3_d_node::measured_value(double* value, const KSV3_g_node* a, const KSV3_g_node* o) const
{
    if (a == nullptr)
        a = gact();
    if (o == nullptr)
        o = goth();
    if (a == nullptr || o == nullptr || a->geometry() == nullptr || o->geometry() == nullptr)
        return false;
    const KSV3_geometry& ga = *a->geometry();
    const KSV3_geometry& go = *o->geometry();
    // The aliases are those of the ends the nodes stand for.
    const KSV3_alias_type alias_a = to_alias_type(a == gact() || a == gorig_a() ? bgact() : bgoth());
    const KSV3_alias_type alias_o = to_alias_type(o == goth() || o == gorig_o() ? bgoth() : bgact());
    if (an_angle())
        return ga.measured_angle(go, value, nullptr, alias_a, alias_o, KSV3_ALIAS_SELF);
    const KSV3_dimension_data* data = dimension_data();
    if (data == nullptr)
        return ga.measured_distance(go, value, KSV3_ALIAS_WHOLE, KSV3_ALIAS_WHOLE, nullptr);
    return data->measured_effective_distance(value, &ga, &go, alias_a, alias_o);
}

double KSV3_d_node::measured_alignment() const
{
    const KSV3_g_node* a = gact();
    const KSV3_g_node* o = goth();
    if (a == nullptr || o == nullptr || a->geometry() == nullptr || o->geometry() == nullptr)
        return 0.0;
    return dot(a->geometry()->direction().vec_3d(), o->geometry()->direction().vec_3d());
}

double KSV3_d_node::parallel_weight() const
{
    const double m = measured_alignment();
    switch (alignment()) {
    case KSV3_ALIGNMENT_ALIGN:
        return -10.0 - m;
    case KSV3_ALIGNMENT_ANTI_ALIGN:
        return m - 10.0;
    default:
        return std::fabs(m);
    }
}

bool KSV3_d_node::singular_for_jiggle() const
{
    switch (m_type) {
    case CONCENTRIC:
    case TANGENT:
    case DEPENDENCE:
    case EQUAL_DIRECTION:
    case EQUAL_CURVATURE:
    case EQUAL_FIRST_DERIVATIVE:
    case EQUAL_SECOND_DERIVATIVE:
    case CURVE_LENGTH:
    case COINCIDENT_AROUND_SPINE:
    case COINCIDENT_WITH_SPINE:
    case EQUAL_CURVATURE_VECTOR:
    case SURFACE_NORMAL:
    case SYMMETRY:
    case AXIS_SYMMETRY:
    case DERIVATIVE1:
    case DERIVATIVE2:
    case DERIV1_DIR:
    case DERIV1_LEN:
    case CURVATURE:
    case SPLINE_CP_COI:
    case CLSTAR_END:
    case CLSTAR_CURVE:
    case EQUAL_RELATIVE_TRANSFORM_END:
    case EQUAL_RELATIVE_TRANSFORM_CEN:
    case RESOLVING_DEPENDENCE:
    case EQUAL_CURVATURE_DIRECTION:
    case ARRAY_PATTERN_CEN:
    case ARRAY_PATTERN_END:
        return false;
    default:
        break;
    }
    if (static_cast<std::int32_t>(m_type) == 129 || static_cast<std::int32_t>(m_type) == 130)
        return false;
    if (special_constraint(gact(), goth()) || identity())
        return false;
    double value = -1.0;
    if (!measured_value(&value))
        return true;
    const double tolerance = an_angle() ? globals()->resnor() : globals()->resabs();
    return std::fabs(value) < tolerance;
}
