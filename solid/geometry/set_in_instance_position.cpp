#include "solid/geometry/set_in_instance_position.h"

#include "solid/foundation/user_settings.h"
#include "solid/geometry/g3_globals.h"

KSV3_set_in_instance_position::KSV3_set_in_instance_position(KSV3_g3_globals* globals, bool value, bool apply,
                                                             bool force)
    : m_globals(globals), m_saved(globals->g3_partition_globals()->in_instance_position())
{
    if (apply && (force || !KSV3_transform_optimisations_off(globals)))
        globals->set_set_in_instance_position(value);
}

KSV3_set_in_instance_position::~KSV3_set_in_instance_position()
{
    m_globals->set_set_in_instance_position(m_saved);
}

bool KSV3_transform_optimisations_off(const KSV3_g3_globals* globals)
{
    return globals->user_settings()->options().set_transform_optimisations_off();
}
