#include "solid/resolve/switch_to.h"

#include "solid/foundation/user_settings.h"

KSV3_at_status KSV3_switch_to(const KSV3_g3_globals& globals, KSV3_at_status requested)
{
    const KSV3_at_status in_force = globals.apply_transforms();
    if (in_force != KSV3_AT_STATUS_0)
        return in_force;
    if (requested == KSV3_AT_STATUS_1 && globals.user_settings()->local_solve())
        return KSV3_AT_STATUS_2;
    return requested;
}
