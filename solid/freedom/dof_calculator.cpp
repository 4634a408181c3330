// The degree-of-freedom calculator of a partition.

#include "solid/freedom/dof_calculator.h"

#include "solid/journal/interface_enums.h"

KSV3_dof_result_status KSV3_dof_calculator::calculate(KSV3_dof_information&, KSV3_i_graph_populator_builder&)
{
    return KSV3_DOF_UNKNOWN;
}
