// Whether two help parameters made equal stand for one point.

#include "solid/freedom/residual.h"
#include "solid/geometry/vec_3d_operations.h"
#include "solid/graph/equal_parameter_d_node.h"
#include "solid/graph/p_node.h"

double KSV3_equal_parameter_d_node::parameter_point_distance() const
{
    return distance_to_vec(m_first->vector(), m_second->vector());
}

KSV3_accuracy KSV3_equal_parameter_d_node::check_computation(const KSV3_g_node*, const KSV3_g_node*, int, int)
{
    const double distance = parameter_point_distance();
    const double resabs = globals()->resabs();
    if (distance > resabs)
        return 2;
    return distance > resabs / 100.0 ? 1 : 0;
}

bool KSV3_equal_parameter_d_node::satisfied(bool, KSV3_residual* residual)
{
    const double distance = parameter_point_distance();
    if (residual != nullptr)
        residual->add_linear(distance);
    return distance <= globals()->resabs();
}
