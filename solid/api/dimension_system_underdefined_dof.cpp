// KSV3_dimension_system: the freedoms left to a rigid set.

#include "solid/api/dimension_system.h"

#include "solid/api/api_call.h"
#include "solid/api/graph_api.h"
#include "solid/api/handle_cast.h"
#include "solid/api/implementation.h"
#include "solid/journal/journal_enum_writers.h"
#include "solid/journal/journalling.h"

KSV3_dof_result_status KSV3_dimension_system::underdefined_dof(g_node* node, int* rot, int* inst_rot, int* trans,
                                                               int* inst_trans, KSV3_dof_status* s1, double* v1,
                                                               KSV3_dof_status* s2, double* v2, KSV3_dof_status* s3,
                                                               double* v3, KSV3_dof_status* s4, double* v4,
                                                               KSV3_dof_status* s5, double* v5, KSV3_dof_status* s6,
                                                               double* v6)
{
    KSV3_api_call call(*this, "KSV3_dimension_system::underdefined_dof", "KSV3_underdefined_dof");
    KSV3_journalling& j = call.record();
    int* const count_outs[4] = {rot, inst_rot, trans, inst_trans};
    KSV3_dof_status* const status_outs[6] = {s1, s2, s3, s4, s5, s6};
    double* const value_outs[6] = {v1, v2, v3, v4, v5, v6};
    j << static_cast<const void*>(node);
    for (int* out : count_outs)
        j << static_cast<const void*>(out);
    for (int i = 0; i < 6; ++i)
        j << static_cast<const void*>(status_outs[i]) << static_cast<const void*>(value_outs[i]);
    j << jendl;

    std::int32_t counts[4];
    KSV3_dof_status statuses[6];
    double values[6][3];
    const KSV3_dof_result_status result =
        implementation().graph_api()->underdefined_dof(KSV3_geometry_node_of(node), counts, statuses, values);
    for (int i = 0; i < 4; ++i)
        if (count_outs[i] != nullptr)
            *count_outs[i] = counts[i];
    for (int i = 0; i < 6; ++i) {
        if (status_outs[i] != nullptr)
            *status_outs[i] = statuses[i];
        if (value_outs[i] != nullptr)
            for (int k = 0; k < 3; ++k)
                value_outs[i][k] = values[i][k];
    }

    j << static_cast<const void*>(node);
    for (const std::int32_t count : counts)
        j << count;
    for (int i = 0; i < 6; ++i)
        j << statuses[i] << values[i][0] << values[i][1] << values[i][2];
    j << returning << result << jendl;
    return result;
}
