#include "solid/geometry/dir_from_angle_bond.h"

#include "solid/geometry/dir_3d.h"
#include "solid/graph/bond_data.h"

std::int32_t KSV3_dir_from_angle_bond(KSV3_g3_globals* g, KSV3_dir_3d* direction, const KSV3_bond_data& bond,
                                      KSV3_current_accuracy accuracy)
{
    direction->from_one_angle(g, bond.dir_f(), bond.value(), bond.daxis(), accuracy);
    return 1;
}
