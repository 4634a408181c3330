#include "solid/geometry/jiggled_evaluation.h"

#include "solid/geometry/g3_globals.h"
#include "solid/geometry/geometry.h"
#include "solid/geometry/jiggled_parametric.h"

bool KSV3_jiggled_evaluation_in_force(const KSV3_g3_globals* globals)
{
    return globals->apply_transforms() == KSV3_AT_STATUS_4 && globals->g3_partition_globals()->jiggled_evaluation();
}

const KSV3_jiggled_parametric* KSV3_jiggled_parametric_for(const KSV3_g3_globals* globals,
                                                           const KSV3_application_geometry* host)
{
    const KSV3_g3_partition_globals* partition = globals->g3_partition_globals();
    const KSV3_jiggled_parametric* active = partition->jig_para_act();
    if (active != nullptr && active->geometry() != nullptr && active->geometry()->cache()->external() == host)
        return active;
    return partition->jig_para_oth();
}
