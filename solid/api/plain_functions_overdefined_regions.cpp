// Plain functions: the over-defined regions and their pieces, and the freedoms left to a rigid set.

#include "solid/api/dimension_system.h"
#include "solid/api/plain_functions.h"

KSV3_overdefined_regions_return KSV3_overdefined_regions(KSV3_dimension_system* system, int* count)
{
    return system->overdefined_regions(count);
}

int KSV3_get_overdefined_region(KSV3_dimension_system* system, int index, KSV3_overdefined_region_type* type, int max,
                                KSV3_piece_data* pieces)
{
    return system->get_overdefined_region(index, type, max, pieces);
}

int KSV3_get_pieces(KSV3_dimension_system* system, void* region, int max, KSV3_piece_data* pieces)
{
    return system->get_pieces(region, max, pieces);
}

KSV3_dof_result_status KSV3_underdefined_dof(KSV3_dimension_system* system, g_node* node, int* rot, int* inst_rot,
                                             int* trans, int* inst_trans, KSV3_dof_status* s1, double* v1,
                                             KSV3_dof_status* s2, double* v2, KSV3_dof_status* s3, double* v3,
                                             KSV3_dof_status* s4, double* v4, KSV3_dof_status* s5, double* v5,
                                             KSV3_dof_status* s6, double* v6)
{
    return system->underdefined_dof(node, rot, inst_rot, trans, inst_trans, s1, v1, s2, v2, s3, v3, s4, v4, s5, v5,
                                    s6, v6);
}
